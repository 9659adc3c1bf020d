#include "found_length.h"

namespace orvex::frontend {

std::optional<double> FoundLength(const TResults& results, int units) {
  if (results.method != 1 || results.cases.empty()) return std::nullopt;
  const TResultCase& first = results.cases.front();
  if (!first.ended || !(first.length > 0)) return std::nullopt;
  constexpr double kFoot = 0.3048;
  const bool si = results.units == "SI";
  if (si && units != 2) return first.length / kFoot;
  if (!si && units == 2) return first.length * kFoot;
  return first.length;
}

std::optional<double> FoundLengthOfRun(const std::filesystem::path& dataFile, int units) {
  try {
    return FoundLength(ReadResultsFile(ResultsFileOf(dataFile), TResultsExtent::kSummary), units);
  } catch (const std::exception&) {  // missing, cut short or malformed: nothing to draw from
    return std::nullopt;
  }
}

}  // namespace orvex::frontend
