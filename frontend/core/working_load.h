// The working load of each analysed shaft and its settlement read from the
// load-settlement curves: the load an engineer checks the shaft's movement
// at. It is the design load when one was given, else the allowable load
// (factors of safety) or the factored resistance (LRFD) at the shaft's
// length. A curve that stops below the working load gives no settlement:
// reading beyond the computed points would be a guess.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "results_file.h"

namespace orvex::frontend {

enum class TWorkingLoadSource { kDesignLoad, kAllowableLoad, kFactoredResistance };

// "design load", "allowable load" or "factored resistance".
const char* WorkingLoadSourceName(TWorkingLoadSource source);

enum class TSettlementReading {
  kRead,         // the curve reaches the working load: `settlement` holds the value
  kBeyondCurve,  // the curve's last point stays below the working load
  kNoCurve,      // this curve was not computed (a rock tip has only the trend)
};

struct TSettlementAtLoad {
  TSettlementReading reading = TSettlementReading::kNoCurve;
  double settlement = 0;    // when read
  double curveMaxLoad = 0;  // the largest load of the curve, when there is one
};

struct TWorkingLoad {
  // Empty when the case has none: no design load given and no length at
  // which the case ended, or a load that is not above zero.
  std::optional<double> load;
  TWorkingLoadSource source = TWorkingLoadSource::kDesignLoad;
  TSettlementAtLoad trend, upper, lower;
};

// The settlement at `load` on a curve that starts at no load and no
// movement, by straight lines between its points; the first crossing counts.
TSettlementAtLoad SettlementAtLoad(const TResultCurve* curve, double load);

// `designLoad` is the project's design load in the results' load unit, given
// when the analysis searched the length for it (mode 1).
TWorkingLoad WorkingLoadOf(const TResults& results, const TResultCase& c, std::optional<double> designLoad);

// The curve of a case with the bound "TREND", "UPPER" or "LOWER", or null.
const TResultCurve* CurveOf(const TResultCase& c, const std::string& bound);

}  // namespace orvex::frontend

namespace orvex::frontend {
class TProgramData;

// The design load of a project that searches the length for it (mode 1), in
// the project's load unit; empty otherwise.
std::optional<double> DesignLoadOf(const TProgramData& project);
// The same read from a data file; empty also when the file cannot be read.
std::optional<double> DesignLoadOfDataFile(const std::filesystem::path& dataFile);

}  // namespace orvex::frontend
