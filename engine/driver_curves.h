// The second half of the analysis driver, after the capacity cases and the
// most-efficient-shaft block: the additional t-z curves, the load-settlement
// curves of every analysed case (trend, upper and lower bound from the
// load-transfer curves, or the relation of a rock tip), the plot data with
// the curve scratch files, and the design charts.
//
// It returns early, leaving the status set, when a curve routine refuses
// (status 2, 4, or a shaft modulus of 0); run control still completes and
// closes every file. The plot scratch files are written only once every
// analysis has succeeded, so the plot data file is either whole or holds
// nothing that a reader could take for numbers of another block.
#pragma once

#include <vector>

#include "capacity_cases.h"
#include "coefficient_estimates.h"
#include "run_context.h"

namespace orvex::engine {

void RunCurvesAndCharts(RunContext& ctx, const CapacityRun& run, const std::vector<LayerEstimates>& estimates);

}  // namespace orvex::engine
