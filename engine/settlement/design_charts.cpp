#include "settlement/design_charts.h"

#include <algorithm>
#include <cmath>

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

DesignCharts ComputeDesignCharts(const DesignChartGrid& grid, const ChartCaseSource& source,
                                 const SettlementShaft& shaft) {
  DesignCharts charts;
  charts.grid = grid;
  charts.cells.resize(grid.settlements.size() * grid.diameters.size() * grid.lengths.size());
  for (size_t d = 0; d < grid.diameters.size(); ++d) {
    const DiameterCapacity capacity = source.capacity(grid.diameters[d]);
    for (size_t l = 0; l < grid.lengths.size(); ++l) {
      const std::optional<SettlementCase> c = CaseAtLength(capacity, shaft, grid.lengths[l]);
      if (!c) continue;
      std::vector<SettlementLoad> loads;
      if (UsesLoadTransfer(c->tipCriterion)) {
        BoundRun run = RunBound(*c, CurveBound::Trend, grid.settlements, false);
        if (run.curves.failure.status != 0) {
          charts.failure = std::move(run.curves.failure);
          return charts;
        }
        charts.unconverged.insert(charts.unconverged.end(), run.firstPass.unconverged.begin(),
                                  run.firstPass.unconverged.end());
        charts.unconverged.insert(charts.unconverged.end(), run.defined.unconverged.begin(),
                                  run.defined.unconverged.end());
        loads = std::move(run.defined.loads);
      } else if (source.closedForm) {
        const std::vector<LoadSettlementPoint> curve = source.closedForm(capacity, *c);
        for (float s : grid.settlements) loads.push_back(LoadOnCurve(curve, s));
      } else {
        continue;
      }
      for (size_t s = 0; s < loads.size() && s < grid.settlements.size(); ++s) {
        charts.At(s, d, l) = {loads[s].topLoad / kPoundsPerTon, true, loads[s].extrapolated};
      }
    }
  }
  return charts;
}

}  // namespace orvex::engine
