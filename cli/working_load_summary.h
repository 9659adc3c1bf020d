// The working load of each case and its settlement on the trend, upper- and
// lower-bound curves, for `orvex run` and its JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "results_file.h"

namespace orvex::cli {

// One line under the case: the working load, where it comes from, and the
// three settlements (or why a curve gives none).
void PrintWorkingLoad(std::ostream& out, const frontend::TResults& results, const frontend::TResultCase& c,
                      std::optional<double> designLoad);

// Adds "working_load" and "settlement_at_working_load" to a case's object.
void AddWorkingLoadJson(nlohmann::ordered_json& caseJson, const frontend::TResults& results,
                        const frontend::TResultCase& c, std::optional<double> designLoad);

}  // namespace orvex::cli
