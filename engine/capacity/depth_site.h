// What every capacity method sees at one depth of the sweep: the layer's
// parameters interpolated at that depth in the engine's internal units, the
// effective vertical stress, the shaft, and the problem options.
//
// Units: depths, lengths and diameters in ft; unit weights in lb/ft³;
// stresses and strengths in lb/ft² (psf); angles in degrees; limits of unit
// side and base resistance in tons/ft² (tsf). The rock parameters (strengths,
// spacing, thickness and socket diameter), which the reader leaves in the
// file's units, are converted here: SI kN/m² × 20.885 to psf, m × 3.2808 to ft.
#pragma once

#include "base/problem.h"
#include "rock/weak_rock.h"

namespace orvex::engine {

// Geometry of the shaft analysed in one case.
struct ShaftGeometry {
  float stem = 0.0f;             // stem diameter Ds, ft
  float base = 0.0f;             // base diameter Db, ft
  float bellHeight = 0.0f;       // end of stem to base hb, ft (0 for a straight shaft)
  float baseArea = 0.0f;         // 0.7854·Db², ft²
  float underreamVolume = 0.0f;  // bell volume, cu.yd
  int averagingFeet = 0;         // nz: whole feet in two base diameters
};

// A layer's parameters at one depth.
struct DepthValues {
  float unitWeight = 0.0f;        // lb/ft³
  float frictionAngle = 0.0f;     // degrees
  float interfaceAngle = 0.0f;    // degrees (sand: the friction angle where it interpolates to 0)
  float blowCount = 0.0f;         // SPT N
  float cohesion = 0.0f;          // psf
  float nc = 0.0f;                // bearing capacity factor
  float sideCoefficient = 0.0f;   // Ko, beta, m or alpha as interpolated
  float sideLimit = 0.0f;         // tsf
  float baseLimit = 0.0f;         // tsf
  float rockStrength = 0.0f;      // psf
  float concreteStrength = 0.0f;  // psf
  float spacing = 0.0f;           // ft
  float thickness = 0.0f;         // ft
  float socketDiameter = 0.0f;    // ft
};

DepthValues ValuesAt(const Layer& layer, float depth, UnitSystem units);

struct DepthSite {
  const Problem& problem;  // the (rounded) layer table and the options
  int layer = 0;           // index into problem.layers
  float depth = 0.0f;      // ft
  float stress = 0.0f;     // effective vertical stress σ'v, psf
  DepthValues values;
  const ShaftGeometry& shaft;
  bool sideEstimated = false;  // the layer's side coefficient was estimated
  float frictionAngle = 0.0f;  // sand: the angle the side method used (degrees), for the base
  WeakRockCaseState* weakRock = nullptr;  // what weak rock carries from depth to depth in a case
  float sideSoFar = 0.0f;      // QS above this depth, tons

  const Layer& CurrentLayer() const { return problem.layers[static_cast<size_t>(layer)]; }
};

// Degrees to radians as the methods' published constants assume.
inline constexpr float kDegreesPerRadian = 57.29f;
inline constexpr float kPi = 3.1416f;

}  // namespace orvex::engine
