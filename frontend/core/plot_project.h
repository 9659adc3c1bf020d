// The project fields that the plot data reader needs, in the project's
// current unit system (lengths in ft or m). The reader writes back only ID2.
#pragma once

#include <vector>

namespace orvex::frontend {

// One row of the soil layer table: criterion code and depth of the layer bottom.
struct TPlotLayer {
  int SoilType = 1;
  long double Bottom = 0;
};

struct TPlotProject {
  int fUnits = 1;          // 1 English (ft, tons, in), 2 SI (m, kN)
  int Yesnewversion = 1;   // 0: the plot file has the 6.0 point layout
  int ID2 = 1;             // third integer of the first case header, read back
  int UseElevation = 0;    // 1: depth graphs show elevations
  long double ValElevation = 0;  // elevation of the shaft top
  int NLRFD = 2;           // 1 resistance factors, else factors of safety
  int KCYCL = 1;           // 1 compression, 2 uplift
  long double FST = 2.5;   // factors of safety, for the 6.0 layout
  long double FSB = 3;
  int IChart = 0;          // design charts were computed
  int NPOINTPD = 5;        // defined settlements: one design chart each
  int IPENT = 0;           // multiple lengths for one diameter
  int PrintTZCurves = 0;   // additional t-z curves were asked for
  long double DSTART = 0;  // first shaft diameter
  long double DIAMINCR = 0;  // diameter increment of the design charts
  int METHOD = 2;          // 1 the design load LPD is given, 2 the shaft length
  long double LPD = 0;     // design load, tons | kN
  std::vector<TPlotLayer> Layers;  // top layer first
};

}  // namespace orvex::frontend
