// The cases of a run: every stem diameter (and, for the multiple-length
// analysis, every length) analysed with the capacity sweep and written to the
// report and the run-time message file, and the most efficient shaft among
// them.
#pragma once

#include <optional>
#include <vector>

#include "capacity/base_zone.h"
#include "capacity/capacity_analysis.h"
#include "output/case_report.h"
#include "capacity/coefficient_estimates.h"
#include "base/run_context.h"

namespace orvex::engine {

inline constexpr int kMaxDiameters = 20;
inline constexpr int kMaxLengths = 100;

// Number of stem diameters: a step of 0.5 ft, or the design-chart diameter
// increment; never more than kMaxDiameters.
int DiameterCount(const Problem& problem);
float DiameterStep(const Problem& problem);
// Number of lengths of the multiple-length analysis (a given shaft length,
// mode 2, only); never more than kMaxLengths.
int LengthCount(const Problem& problem);
// The shaft lengths (ft) of the multiple-length analysis, from the minimum
// length up to the proposed one in steps of the increment; empty when the
// option is off.
std::vector<float> MultipleLengths(const Problem& problem);

struct AnalysedCase {
  int number = 0;
  int lengthVariation = 1;
  int diameterVariation = 1;
  CaseResult result;
  int finalRow = -1;  // the row where the case ends; -1: the design load was not reached
  // Layers of another criterion than the tip's that the base of the final
  // row averages, with their share of its base resistance.
  std::vector<BaseZoneReach> baseZone;
};

struct CapacityRun {
  std::vector<AnalysedCase> cases;
  std::optional<BestShaft> best;
  bool designLoadReached = false;  // analysis mode 1: by at least one case
  int tipLayer = -1;               // layer of the tip of the last case that ended at a row
};

// Makes the case's most efficient row the best shaft when its QU per volume
// is strictly greater than the best so far (an equal later case does not
// replace an earlier one).
void ConsiderForBest(std::optional<BestShaft>& best, const AnalysedCase& c);

// Analyses one shaft of stem diameter `stem` for `problem` (whose proposed
// depth is the length in mode 2); writes nothing.
AnalysedCase AnalyseCase(const Problem& problem, const std::vector<LayerEstimates>& estimates, float stem);

// Writes the report blocks of an analysed case.
void ReportCase(RunContext& ctx, const Problem& problem, const AnalysedCase& c);

// The cases of the diameters of ctx.problem (or, with multiple lengths, of
// the minimum stem diameter at each length), then the most-efficient-shaft
// block; in mode 1 without any case reaching the design load the run stops
// with "NEED ANOTHER SOIL LAYER" and status 7.
CapacityRun RunCapacityCases(RunContext& ctx, const std::vector<LayerEstimates>& estimates);

}  // namespace orvex::engine
