/*
 * Reports the working load of a result case and its settlements on the trend, upper- and
 * lower-bound curves, as one text line or as JSON fields; both functions take these from
 * frontend::WorkingLoadOf and write no line, or nulls, when it gives no load.
 */
#include "working_load_summary.h"

#include "results_figures.h"
#include "working_load.h"

namespace orvex::cli {

using frontend::TResultCase;
using frontend::TResults;
using frontend::TSettlementAtLoad;
using frontend::TSettlementReading;
using frontend::TWorkingLoad;

void PrintWorkingLoad(std::ostream& out, const TResults& r, const TResultCase& c, std::optional<double> designLoad) {
  const TWorkingLoad w = frontend::WorkingLoadOf(r, c, designLoad);
  if (!w.load) return;
  // Each curve's reading goes through SettlementText in the results' movement and load units.
  const auto bound = [&](const TSettlementAtLoad& at) {
    return frontend::SettlementText(r, at, r.movementUnit, r.loadUnit);
  };
  out << "    settlement at the working load of " << frontend::LoadText(r, *w.load) << ' ' << r.loadUnit << " ("
      << frontend::WorkingLoadSourceName(w.source) << "): trend " << bound(w.trend) << ", upper bound "
      << bound(w.upper) << ", lower bound " << bound(w.lower) << '\n';
}

void AddWorkingLoadJson(nlohmann::ordered_json& caseJson, const TResults& r, const TResultCase& c,
                        std::optional<double> designLoad) {
  const TWorkingLoad w = frontend::WorkingLoadOf(r, c, designLoad);
  // Both keys stay present as null, so a case object has them whether or not there is a working
  // load.
  if (!w.load) {
    caseJson["working_load"] = nullptr;
    caseJson["settlement_at_working_load"] = nullptr;
    return;
  }
  caseJson["working_load"] = {{"load", *w.load}, {"source", frontend::WorkingLoadSourceName(w.source)}};
  nlohmann::ordered_json settlements;
  // Starts as an empty array so that "beyond_curve" is [] rather than null when no curve runs out.
  nlohmann::ordered_json beyond = nlohmann::ordered_json::array();
  const std::pair<const char*, const TSettlementAtLoad*> bounds[] = {
      {"trend", &w.trend}, {"upper_bound", &w.upper}, {"lower_bound", &w.lower}};
  for (const auto& [key, at] : bounds) {
    // A settlement is a number only when it was read; any other reading gives null, and a curve
    // beyond which the load lies is also named in beyond_curve.
    settlements[key] = at->reading == TSettlementReading::kRead ? nlohmann::ordered_json(at->settlement)
                                                                 : nlohmann::ordered_json(nullptr);
    if (at->reading == TSettlementReading::kBeyondCurve) beyond.push_back(key);
  }
  settlements["beyond_curve"] = beyond;
  caseJson["settlement_at_working_load"] = settlements;
}

}  // namespace orvex::cli
