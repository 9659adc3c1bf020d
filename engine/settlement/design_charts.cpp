#include "settlement/design_charts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

#include "base/fixed_format.h"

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
  long long starredFields = 0;  // fields starred while formatting its warnings
  std::exception_ptr error;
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

// The lengths of one diameter are independent analyses: they are shared out
// among the machine's cores, each thread taking the next length not yet
// taken, and the outcomes are kept by length, so that they are joined in
// order exactly as one thread would have made them.
std::vector<LengthOutcome> AnalyseLengths(const DesignChartGrid& grid, const ChartCaseSource& source,
                                          const SettlementShaft& shaft, const DiameterCapacity& capacity) {
  std::vector<LengthOutcome> outcomes(grid.lengths.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // Each length's starred fields are counted apart and added when the
    // outcomes are joined in order; the thread's own count stays as it was.
    const long long starredBefore = fmt::StarredFields();
    for (size_t l = next++; l < outcomes.size(); l = next++) {
      try {
        outcomes[l] = AnalyseLength(grid, source, shaft, capacity, grid.lengths[l]);
      } catch (...) {
        outcomes[l].error = std::current_exception();
      }
      outcomes[l].starredFields = fmt::StarredFields() - starredBefore;
      fmt::ResetStarredFields();
      fmt::AddStarredFields(starredBefore);
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min<size_t>(cores, outcomes.size()) - (outcomes.empty() ? 0 : 1);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return outcomes;
}

}  // namespace

DesignCharts ComputeDesignCharts(const DesignChartGrid& grid, const ChartCaseSource& source,
                                 const SettlementShaft& shaft) {
  DesignCharts charts;
  charts.grid = grid;
  charts.cells.resize(grid.settlements.size() * grid.diameters.size() * grid.lengths.size());
  for (size_t d = 0; d < grid.diameters.size(); ++d) {
    const DiameterCapacity capacity = source.capacity(grid.diameters[d]);
    std::vector<LengthOutcome> outcomes = AnalyseLengths(grid, source, shaft, capacity);
    // Joined in order: the charts end at the first refused curve, as if the
    // lengths after it had never been analysed.
    for (size_t l = 0; l < outcomes.size(); ++l) {
      LengthOutcome& outcome = outcomes[l];
      fmt::AddStarredFields(outcome.starredFields);
      if (outcome.error) std::rethrow_exception(outcome.error);
      if (outcome.failure.status != 0) {
        charts.failure = std::move(outcome.failure);
        return charts;
      }
      if (!outcome.computed) continue;
      charts.unconverged.insert(charts.unconverged.end(), outcome.unconverged.begin(), outcome.unconverged.end());
      const std::vector<SettlementLoad>& loads = outcome.loads;
      for (size_t s = 0; s < loads.size() && s < grid.settlements.size(); ++s) {
        charts.At(s, d, l) = {loads[s].topLoad / kPoundsPerTon, true, loads[s].extrapolated};
      }
    }
  }
  return charts;
}

}  // namespace orvex::engine
