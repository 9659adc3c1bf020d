// The design charts of the weak-rock (cohesive intermediate geomaterial)
// socket method as data, with one interpolation routine for all of them.
// Sources: O'Neill, Townsend, Hassan, Buller and Chan (1996, FHWA-RD-95-172)
// and O'Neill and Reese (1999, FHWA-IF-99-025), chapter on cohesive
// intermediate geomaterials:
//   NormalStressFactor  Mn against slump (in), one curve per depth of fluid
//                       concrete zc (ft), from pressures of fluid concrete
//                       measured in drilled-shaft excavations
//   SideShearFactor     α against qu (psf), one curve per σn/pa
//   RatioN              n against qu/pa, one curve per Em/σn
//   MassModulusRatio    Em/Ei against RQD (%), closed (k = 1, 2) and open
//                       (k = 3, 4) joints
//   JointFactor         φj against Em/Ei
// A chart is a family of curves, each a list of points (x ascending) and a
// curve parameter (ascending). A value between two curves is interpolated
// linearly in the parameter; beyond the ends of a curve its end value holds;
// beyond the first or last curve that curve is used.
#pragma once

#include <span>

namespace orvex::engine::weak_rock_chart {

struct Point {
  float x;
  float y;
};

struct Curve {
  float parameter;
  std::span<const Point> points;
};

using Chart = std::span<const Curve>;

// y of `chart` at abscissa x on the curve of parameter p.
float Read(Chart chart, float parameter, float x);

Chart NormalStressFactor();  // parameter zc (ft), x slump (in)
Chart SideShearFactor();     // parameter σn/pa, x qu (psf)
Chart RatioN();              // parameter Em/σn, x qu/pa
Chart MassModulusRatio(int interfaceCondition);  // one curve, x RQD (%)
Chart JointFactor();         // one curve, x Em/Ei

}  // namespace orvex::engine::weak_rock_chart
