#include "settlement/design_charts.h"

#include <algorithm>
#include <cmath>

#include "base/in_order_parallel.h"

namespace orvex::engine {
namespace {

constexpr float kPoundsPerTon = 2000.0f;
constexpr float kInchesPerMetre = 12.0f * 3.2808f;
// Keeps the last step of a range when the division lands a hair below it.
constexpr float kStepSlack = 1.0e-4f;

int StepCount(float from, float to, float step, int most) {
  if (!(step > 0.0f) || to <= from) return 1;
  const int count = static_cast<int>((to - from) / step + kStepSlack) + 1;
  return std::clamp(count, 1, most);
}

std::vector<float> Steps(float from, float step, int count) {
  std::vector<float> values;
  values.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(from + static_cast<float>(i) * step);
  return values;
}

}  // namespace

DesignChartGrid MakeDesignChartGrid(const Problem& problem, float longestFt) {
  DesignChartGrid grid;
  const float dStep = problem.diameterIncrement;
  grid.diameters = Steps(problem.minDiameter, dStep,
                         StepCount(problem.minDiameter, problem.maxDiameter, dStep, kMaxChartDiameters));
  const float lStep = problem.lengthIncrement;
  grid.lengths = Steps(problem.minLength, lStep, StepCount(problem.minLength, longestFt, lStep, kMaxChartLengths));
  grid.settlements = SettlementsInInches(problem);
  return grid;
}

std::vector<float> SettlementsInInches(const Problem& problem) {
  std::vector<float> inches;
  for (float s : problem.settlements) inches.push_back(problem.isSI() ? s * kInchesPerMetre : s);
  return inches;
}

SettlementLoad LoadOnCurve(const std::vector<LoadSettlementPoint>& curve, float settlement) {
  SettlementLoad result{settlement, 0.0f, settlement, false};
  result.topLoad = ValueAtTopMovement(curve, settlement, &LoadSettlementPoint::topLoad, result.extrapolated);
  return result;
}

namespace {

// What the analysis of one length gives the charts.
struct LengthOutcome {
  bool computed = false;  // false: no row at this length, or no relation for its tip
  std::vector<SettlementLoad> loads;
  std::vector<UnconvergedSegment> unconverged;
  CurveFailure failure;
};

LengthOutcome AnalyseLength(const DesignChartGrid& grid, const ChartCaseSource& source,
                            const SettlementShaft& shaft, const DiameterCapacity& capacity, float length) {
  LengthOutcome out;
  const std::optional<SettlementCase> c = CaseAtLength(capacity, shaft, length);
  if (!c) return out;
  if (UsesLoadTransfer(c->tipCriterion)) {
    BoundRun run = RunBound(*c, CurveBound::Trend, grid.settlements, false);
    if (run.curves.failure.status != 0) {
      out.failure = std::move(run.curves.failure);
      return out;
    }
    out.unconverged = std::move(run.firstPass.unconverged);
    out.unconverged.insert(out.unconverged.end(), run.defined.unconverged.begin(), run.defined.unconverged.end());
    out.loads = std::move(run.defined.loads);
  } else if (source.closedForm) {
    const std::vector<LoadSettlementPoint> curve = source.closedForm(capacity, *c);
    for (float s : grid.settlements) out.loads.push_back(LoadOnCurve(curve, s));
  } else {
    return out;
  }
  out.computed = true;
  return out;
}

}  // namespace

DesignCharts ComputeDesignCharts(const DesignChartGrid& grid, const ChartCaseSource& source,
                                 const SettlementShaft& shaft) {
  DesignCharts charts;
  charts.grid = grid;
  charts.cells.resize(grid.settlements.size() * grid.diameters.size() * grid.lengths.size());
  // The capacity of each diameter, then every length of every diameter, are
  // independent analyses, shared out among the cores.
  const size_t lengthCount = grid.lengths.size();
  const size_t settlementCount = grid.settlements.size();
  std::vector<InOrderOutcome<DiameterCapacity>> capacities = RunInOrderParallel<DiameterCapacity>(
      grid.diameters.size(), [&](size_t d) { return source.capacity(grid.diameters[d]); });
  std::vector<InOrderOutcome<LengthOutcome>> outcomes =
      RunInOrderParallel<LengthOutcome>(grid.diameters.size() * lengthCount, [&](size_t job) {
        const size_t d = job / lengthCount;
        const size_t l = job % lengthCount;
        const InOrderOutcome<DiameterCapacity>& capacity = capacities[d];
        // A diameter whose capacity failed is never joined past its capacity.
        if (capacity.error) return LengthOutcome{};
        LengthOutcome outcome = AnalyseLength(grid, source, shaft, capacity.value, grid.lengths[l]);
        // The loads go to the job's own cells at once, so that the room they
        // took serves the next length instead of waiting for the join.
        if (outcome.computed) {
          for (size_t s = 0; s < outcome.loads.size() && s < settlementCount; ++s) {
            charts.At(s, d, l) = {outcome.loads[s].topLoad / kPoundsPerTon, true, outcome.loads[s].extrapolated};
          }
        }
        outcome.loads = {};
        return outcome;
      });
  for (size_t d = 0; d < grid.diameters.size(); ++d) {
    Joined(capacities[d]);
    // Joined in order: the charts end at the first refused curve, as if the
    // lengths after it had never been analysed.
    for (size_t l = 0; l < lengthCount; ++l) {
      LengthOutcome& outcome = Joined(outcomes[d * lengthCount + l]);
      if (outcome.failure.status != 0) {
        for (size_t job = d * lengthCount + l; job < outcomes.size(); ++job) {
          for (size_t s = 0; s < settlementCount; ++s) charts.At(s, job / lengthCount, job % lengthCount) = {};
        }
        charts.failure = std::move(outcome.failure);
        return charts;
      }
      if (!outcome.computed) continue;
      charts.unconverged.insert(charts.unconverged.end(), outcome.unconverged.begin(), outcome.unconverged.end());
    }
  }
  return charts;
}

}  // namespace orvex::engine
