// The input as the engine understood it, at the head of the report: title,
// design load or proposed depth, uplift factor, number of layers, water
// table, factors of safety, the soil information of every layer, the input
// shaft information and the heading of the computation results. Values are
// converted back from the internal English units for an SI report.
//
// Values that the engine estimates because they were given as 0 carry the
// marker "(*)". The estimates themselves come from the capacity methods
// through `EstimatedValue`; without one the echo prints the value as read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "capacity/criteria.h"
#include "input/data_words.h"
#include "base/run_context.h"

namespace orvex::engine {

// The value that the engine uses in place of `what` given as 0 at `end` of
// layer `index` (0-based), in internal units.
using EstimatedValue =
    std::function<float(const Problem& problem, size_t index, Estimate what, LayerEnd end)>;

// Title, load or depth, uplift factor, number of layers, water table and
// factors of safety.
std::vector<std::string> EchoHead(const Problem& problem);
// "SOIL INFORMATION" with every layer, and the "(*)" note when a marker was
// printed.
std::vector<std::string> EchoSoil(const Problem& problem, const EstimatedValue& estimated = {});
// "INPUT DRILLED SHAFT INFORMATION" and the "COMPUTATION RESULTS" heading.
std::vector<std::string> EchoShaft(const Problem& problem);
// The warning that the profile ends above the proposed depth.
std::vector<std::string> DeeperProfileWarning();

// Writes the echo to the report, with the warning of a profile that ends
// above the proposed depth in the report and the run-time message file.
void WriteInputEcho(RunContext& ctx, const EstimatedValue& estimated = {});

// Writes a data file that cannot be read to the report and the run-time
// message file, with the file's name, the line and the item.
void WriteInputError(RunContext& ctx, const InputError& error);

}  // namespace orvex::engine
