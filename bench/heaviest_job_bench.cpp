// The heaviest job the input allows: 20 stem diameters with design charts
// for 10 settlements over 100 lengths, in a profile of 29 layers. Each
// iteration is a whole analysis in a fresh directory: input, capacity cases,
// load-settlement curves, plot data, design charts and the appends of the
// scratch files. Peak memory is the process's resident high-water mark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "capacity_cases.h"
#include "coefficient_estimates.h"
#include "driver_curves.h"
#include "input_reader.h"
#include "run_control.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The run as IORVEX makes it, with the driver's two halves called in turn.
int32_t AnalyseJob(const std::string& dataText) {
  RunContext ctx;
  RunNames& n = ctx.names;
  n.report = "job.ox8o", n.plot = "job.ox8p", n.runtime = "job.ox8r", n.curve = "job.ox8z";
  n.curveScratch = "job.ox8w", n.plotScratch = "job.ox8t", n.plotScratch2 = "job.ox8q";
  ctx.report.Open(n.report), ctx.plot.Open(n.plot), ctx.runtime.Open(n.runtime), ctx.curve.Open(n.curve);
  ctx.curveScratch.Open(n.curveScratch), ctx.plotScratch.Open(n.plotScratch), ctx.plotScratch2.Open(n.plotScratch2);
  ctx.chart.Open(kChartFile);
  ctx.dataText = dataText;
  ctx.problem = ReadProblem(ctx.dataText);
  std::vector<Layer> estimated = ctx.problem.layers;
  const std::vector<LayerEstimates> estimates = EstimateMissingCoefficients(estimated, ctx.problem.minDiameter);
  ctx.problem.layers = std::move(estimated);
  const CapacityRun run = RunCapacityCases(ctx, estimates);
  if (ctx.status == status::kOk) RunCurvesAndCharts(ctx, run, estimates);
  ctx.curveScratch.Close(), ctx.plotScratch.Close(), ctx.plotScratch2.Close();
  AppendAs80(n.curveScratch, ctx.curve);
  AppendAs80(n.plotScratch, ctx.plot);
  AppendAs80(kTzDiamFile, ctx.plot);
  AppendAs80(n.plotScratch2, ctx.plot);
  return ctx.status;
}

void HeaviestJob(benchmark::State& state) {
  const std::string dataText = ReadText(ORVEX_HEAVIEST_JOB);
  const fs::path dir = fs::temp_directory_path() / "orvex-bench-heaviest-job";
  fs::create_directories(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    if (AnalyseJob(dataText) != status::kOk) state.SkipWithError("the analysis did not end with status 0");
  }
  fs::current_path(previous);
  fs::remove_all(dir);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(HeaviestJob)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orvex::engine

BENCHMARK_MAIN();
