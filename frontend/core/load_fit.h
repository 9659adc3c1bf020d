// Loads the report cannot print. Some loads follow from the inputs alone: a
// negative limit of unit base resistance imposes its magnitude wherever the
// base rests in its layer, whatever the ground gives; a pulled shaft's weight
// stands in for its base resistance; and the side resistance of a clay is its
// adhesion factor times its strength, foot by foot. The validation works out
// the least the loads, and with them the capacity per volume of concrete, can
// be in the rows the engine certainly computes and prints (every case's first
// row, and the row of a proposed length), the way the engine computes them,
// and refuses the inputs whose loads would certainly be too wide for their
// fixed columns (which ends a run with status 13), naming the input that
// makes them so.
//
// Only certainties are refused: a base resting even partly on a layer whose
// base resistance the ground decides (a positive limit only caps it), or on
// strong rock, which the engine averages apart, is left to the run, as is side
// resistance above which other ground may take some away (a submerged sand
// lighter than water does); a run whose result still does not fit names the
// column, the case and the inputs.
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
