// The side files with fixed names (CHART.DAT, TZDIAM.DAT, TZDATA.DAT,
// ROCKMSG.DAT) in the data file's folder. Their text passes into the report
// and the plot data, so a file left by an earlier run, or by another user,
// must never stand in for this run's.
#pragma once

#include <string>

#include "base/text_file.h"

namespace orvex::engine {

// Removes every side file an earlier run left and opens `chart` on a new
// CHART.DAT and an empty TZDIAM.DAT. Returns the name of the first side file
// that cannot be removed or made afresh, or an empty text.
std::string CreateSideFilesAfresh(TextFile& chart);

}  // namespace orvex::engine
