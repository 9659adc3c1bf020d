// Reading the data file into the engine's problem state.
//
// Input: the whole text of a data file (records 1 to 10, one record per
// line, values in the file's unit system). Output: a `Problem` in internal
// English units (ft, lb/ft², lb/ft³, tons), with the defaults of the
// multiple-length and design-chart records applied, "no limit" (1e10) in
// place of limits given as 0, a straight shaft for a ratio of 1, the maximum
// diameter raised to the minimum, and a sand layer's interface angle taken
// from its friction angle when it is not given. Rock and geomaterial
// parameters, the shaft modulus and the design-chart settlements stay in the
// file's units.
//
// Values are not judged here (the analyses report unsuitable ones); only a
// file that cannot be read throws `InputError`: a missing record or value, a
// word that is not the number expected, an unknown criterion code or
// procedure code, or a count outside what the engine can hold.
#pragma once

#include <string_view>

#include "input/data_words.h"
#include "base/problem.h"

namespace orvex::engine {

Problem ReadProblem(std::string_view dataText);

// Whether the shaft's proposed depth lies below the last layer, so that the
// run warns that the profile should reach two diameters below the tip.
bool ProfileEndsAboveProposedDepth(const Problem& problem);

}  // namespace orvex::engine
