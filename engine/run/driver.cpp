#include "run/driver.h"

#include <cstdio>

#include "run/capacity_cases.h"
#include "output/case_report.h"
#include "capacity/coefficient_estimates.h"
#include "run/driver_curves.h"
#include "capacity/friction_chart.h"
#include "input/input_echo.h"
#include "input/input_reader.h"
#include "run/results_file.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

// The values the engine uses where the input gave 0, for the "(*)" of the echo.
EstimatedValue EstimatesFor(const std::vector<Layer>& estimated) {
  return [&estimated](const Problem& problem, size_t index, Estimate what, LayerEnd end) -> float {
    const Layer& layer = estimated[index];
    const bool top = end == LayerEnd::Top;
    switch (what) {
      case Estimate::SideCoefficient:
        return top ? layer.sideCoefficient.top : layer.sideCoefficient.bottom;
      case Estimate::Nc:
        return top ? layer.nc.top : layer.nc.bottom;
      case Estimate::FrictionAngle: {
        const float depth = top ? layer.top : layer.bottom;
        const float stress = StressProfile(problem.layers, problem.waterTable).At(depth);
        return FrictionAngleFromChart(top ? layer.blowCount.top : layer.blowCount.bottom, stress);
      }
      case Estimate::Never:
        break;
    }
    return 0.0f;
  };
}

}  // namespace

void RunDriver(RunContext& ctx) {
  // Results of an earlier run must not pass for this one's.
  std::remove(ResultsFileName(ctx.names.report).c_str());
  try {
    ctx.problem = ReadProblem(ctx.dataText);
  } catch (const InputError& error) {
    // A file that cannot be read ends the run before any analysis; run
    // control still completes and closes every file.
    WriteInputError(ctx, error);
    ctx.status = error.status();
    return;
  }
  Problem& problem = ctx.problem;
  std::vector<Layer> estimated = problem.layers;
  const std::vector<LayerEstimates> estimates = EstimateMissingCoefficients(estimated, problem.minDiameter);
  WriteInputEcho(ctx, EstimatesFor(estimated));
  for (const std::string& line : EstimateWarnings(problem.layers, estimates)) ctx.report.Line(line);
  problem.layers = std::move(estimated);

  const CapacityRun run = RunCapacityCases(ctx, estimates);
  // The results file serves scripts even when the run stops for want of soil,
  // or when the curves stop it later: then it holds the capacity results alone.
  // A run that goes on writes it once, with its curves and charts.
  const std::string resultsFile = ResultsFileName(ctx.names.report);
  if (ctx.status != status::kOk) {
    WriteResultsFile(resultsFile, problem, run);
    return;
  }
  CurveResults curves;
  try {
    curves = RunCurvesAndCharts(ctx, run, estimates);
  } catch (...) {
    WriteResultsFile(resultsFile, problem, run);
    throw;
  }
  WriteResultsFile(resultsFile, problem, run, ctx.status == status::kOk ? &curves : nullptr);
}

}  // namespace orvex::engine
