// The second half of the analysis driver, after the capacity cases and the
// most-efficient-shaft block: the additional t-z curves, the load-settlement
// curves of every analysed case (trend, upper and lower bound from the
// load-transfer curves, or the relation of a rock tip), the plot data with
// the curve scratch files, the design charts, and the block that closes a
// multiple-length analysis (whose lengths are the run's cases).
//
// It returns early, leaving the status set, when a curve routine refuses
// (status 2, 4, or a shaft modulus of 0); run control still completes and
// closes every file. The plot scratch files are written only once every
// analysis has succeeded, so the plot data file is either whole or holds
// nothing that a reader could take for numbers of another block.
#pragma once

#include <optional>
#include <vector>

#include "run/capacity_cases.h"
#include "capacity/coefficient_estimates.h"
#include "settlement/design_charts.h"
#include "settlement/load_settlement.h"
#include "base/run_context.h"

namespace orvex::engine {

// What the second half computed, for the results file: per analysed case
// (in the order of the run's cases) its load-settlement curves as the plot
// data has them, trend, upper and lower bound (lb, in; none when the case has
// no shaft to analyse, one for a weak or decomposed rock tip), and the design
// charts when they were asked for.
struct CurveResults {
  std::vector<std::vector<std::vector<LoadSettlementPoint>>> caseCurves;
  std::optional<DesignCharts> charts;
};

CurveResults RunCurvesAndCharts(RunContext& ctx, const CapacityRun& run, const std::vector<LayerEstimates>& estimates);

}  // namespace orvex::engine
