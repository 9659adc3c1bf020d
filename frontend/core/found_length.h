// The shaft length a run analysed when it was given a design load: the length
// at which the first case (the smallest diameter) carries the load. The
// model views draw the shaft this long, not down to the end of the profile.
#pragma once

#include <optional>

#include "results_file.h"

namespace orvex::frontend {

// The found length in the unit system `units` (1 ft, 2 m), or nothing when
// the run was given the length, or the design load was not reached.
std::optional<double> FoundLength(const TResults& results, int units);

// The same from the results file beside the report of `dataFile`; nothing
// when that file is missing or cannot be read.
std::optional<double> FoundLengthOfRun(const std::filesystem::path& dataFile, int units);

}  // namespace orvex::frontend
