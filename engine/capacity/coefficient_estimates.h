// Side coefficients and Nc that the user left at 0, estimated once per run
// before the first sweep from the other parameters of each layer end (the
// methods' own rules: side_sand.h, side_clay.h, side_gravel.h,
// base_resistance.h). The report marks such values "(*)".
#pragma once

#include <vector>

#include "base/problem.h"

namespace orvex::engine {

struct LayerEstimates {
  bool side = false;  // Ko, beta, m or alpha estimated
  bool nc = false;    // Nc estimated (clay and clay shale)
  bool strengthTooHighForClay = false;  // the clay warning of the report
};

// Fills the missing values of every layer (top and bottom) and tells which
// were estimated. `minDiameter` is the minimum stem diameter (ft).
std::vector<LayerEstimates> EstimateMissingCoefficients(std::vector<Layer>& layers, float minDiameter);

}  // namespace orvex::engine
