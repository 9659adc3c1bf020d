// The analysis of a data file before and after conversion: both texts are run
// through the engine, one after the other, as "project.ox8d" in one private
// folder, so that their reports may differ only in the date and time of the
// analysis. A conversion that changes a single result line changes what the
// engineer signs, and is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvex::cli {

// Nothing when both texts analyse to the same report and status; otherwise
// what differs (the status, or the first report line that differs, with both
// readings), or why the analyses could not be compared. `folder` is where the
// private folder is made (the folder of the file to write, never TMPDIR).
std::optional<std::string> AnalysisDifference(const std::string& original, const std::string& converted,
                                              const std::filesystem::path& folder);

}  // namespace orvex::cli
