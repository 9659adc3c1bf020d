// Loads the report cannot print. A negative limit of unit base resistance
// imposes its magnitude wherever the base rests in its layer, whatever the
// ground gives; so the base resistance of the shortest shaft of every case,
// and with it the loads and the capacity per volume of concrete printed for
// it, follow from the inputs alone. The validation works out the least they
// can be, the way the engine computes them, and refuses the inputs whose
// loads would certainly be too wide for their fixed columns (which ends a run
// with status 13), naming the limit that imposes them.
//
// Only certainties are refused: a base resting even partly on a layer whose
// base resistance the ground decides (a positive limit only caps it), or on
// strong rock, which the engine averages apart, is left to the run; a run
// whose result still does not fit names the column, the case and the inputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report_fit.h"

namespace orvex {

struct TLoadFitProblem {
  int line;
  int item;
  std::string message;
};

// At most one problem: the first column, in the order of the report, whose
// value would certainly not fit.
std::vector<TLoadFitProblem> LoadFitProblems(const TFitInputs& inputs);

// The stems (feet) of the cases the engine certainly analyses: from the
// minimum stem by its step up to the maximum, at most 20 of them.
std::vector<double> CaseStems(const TFitInputs& inputs);

// The length (feet) of the first row of the capacity table of the case of
// `stemFeet`, the least the engine's rounding may give it, when the profile
// certainly reaches deep enough below it for the row to be computed; every
// later row is longer. Nothing when that is not certain.
std::optional<double> FirstRowLength(const TFitInputs& inputs, double stemFeet);

}  // namespace orvex
