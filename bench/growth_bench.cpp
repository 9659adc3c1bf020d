// How a run grows: each of the profile depth, the number of layers, of stem
// diameters, of shaft lengths and of settlements doubled in turn from a
// typical job (the others held) up to the heaviest job the input allows, then
// where the time of the heaviest job goes. Each run is a whole run through the
// engine's entry point in a scratch folder; its peak memory is that of a child
// process that makes the same run alone.
//
//   build/bin/orvex_bench_growth            (bench/README.md has a table)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/run_context.h"
#include "capacity/coefficient_estimates.h"
#include "input/input_echo.h"
#include "input/input_reader.h"
#include "run/capacity_cases.h"
#include "run/driver_curves.h"
#include "run/results_file.h"
#include "run/run_control.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

// A job of `layers` alternating sand and clay layers of equal thickness down
// to `depthFt`, with design charts for `settlements` values over `diameters`
// stems (from 2 ft by 0.5 ft) and `lengths` lengths (from 20 ft to the
// proposed length, 2 stem diameters above the profile's bottom).
struct Job {
  int depthFt = 120;
  int layers = 2;
  int diameters = 2;
  int lengths = 6;
  int settlements = 2;
};
constexpr Job kTypical{};
constexpr Job kHeaviest{1000, 29, 20, 100, 10};

std::string JobText(const Job& job) {
  const double maxStem = 2.0 + 0.5 * (job.diameters - 1);
  const double length = job.depthFt - 2.0 * maxStem - 1.0;
  const double lengthStep = job.lengths > 1 ? (length - 20.0) / (job.lengths - 1) : 1.0;
  std::ostringstream out;
  out << "Growth job\r\n1\r\n2 1 1 1 1 2 0 1 0 0 0\r\n";
  out << "2 " << maxStem << " 0 0 0 0 4000000\r\n";
  out << job.layers << " 10 " << length << " 2.5 3\r\n";
  out << "20 " << lengthStep << " 0.5 " << job.settlements << "\r\n";
  for (int i = 0; i < job.settlements; ++i) out << 0.1 * (i + 1) << ' ';
  out << "\r\n";
  for (int i = 0; i < job.layers; ++i) {
    const double bottom = static_cast<double>(job.depthFt) * (i + 1) / job.layers;
    if (i % 2 == 0) {
      out << "1 " << bottom << "\r\n0.0 115 32 0 12 0 0 1 1\r\n0.0 118 33 0 16 0 0 1 1\r\n2\r\n0 0\r\n";
    } else {
      out << "2 " << bottom << "\r\n0 122 0.0 1500 0 0 0 1 1\r\n0 124 0.0 2000 0 0 0 1 1\r\n0 0\r\n";
    }
  }
  return out.str();
}

std::string NamesText(const fs::path& dir) {
  std::string names = "2017.8.4\r\n0\r\n";
  for (const char* extension : {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"}) {
    names += (dir / "job").string() + extension + "\r\n";
  }
  return names;
}

fs::path PrepareFolder(const std::string& jobText) {
  const fs::path dir = fs::temp_directory_path() / ("orvex-bench-growth-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "job.ox8d", std::ios::binary) << jobText;
  std::ofstream(dir / "names.dat", std::ios::binary) << NamesText(dir);
  return dir;
}

// The peak resident memory (MiB) of a child process that makes the run alone.
double PeakMemoryOfOneRun(const fs::path& dir) {
  const pid_t child = fork();
  if (child == 0) {
    fs::current_path(dir);
    _exit(RunEngine(4));
  }
  int wstatus = 0;
  rusage usage{};
  wait4(child, &wstatus, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunJob(benchmark::State& state, const Job& job) {
  const fs::path dir = PrepareFolder(JobText(job));
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    if (RunEngine(4) != status::kOk) {
      state.SkipWithError("the run did not end with status 0");
      break;
    }
  }
  fs::current_path(previous);
  const Problem problem = ReadProblem(JobText(job));
  state.counters["depth_ft"] = job.depthFt;
  state.counters["layers"] = job.layers;
  state.counters["diameters"] = DiameterCount(problem);
  state.counters["lengths"] = job.lengths;  // design-chart lengths, from 20 ft to the proposed length
  state.counters["settlements"] = static_cast<double>(problem.settlements.size());
  state.counters["peak_MiB"] = PeakMemoryOfOneRun(dir);
  fs::remove_all(dir);
}

// One dimension of the typical job doubled up to its heaviest value.
void Grow(const char* name, int Job::*member) {
  for (int value = kTypical.*member;; value *= 2) {
    Job job = kTypical;
    job.*member = std::min(value, kHeaviest.*member);
    benchmark::RegisterBenchmark((std::string("Grow/") + name + "/" + std::to_string(job.*member)).c_str(),
                                 [job](benchmark::State& state) { RunJob(state, job); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(job.*member == kTypical.*member ? 5 : 2);
    if (value >= kHeaviest.*member) break;
  }
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The heaviest job's time, phase by phase: reading and echoing the input, the
// capacity cases (with their report blocks), the load–settlement curves, the
// design charts (the curves run again with the charts, less the curves
// alone), and the rest of a whole run: the results file, the appends of the
// scratch files and the closing of the set.
void HeaviestJobPhases(benchmark::State& state) {
  const std::string text = JobText(kHeaviest);
  const fs::path dir = PrepareFolder(text);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  double input = 0, capacity = 0, curves = 0, withCharts = 0, whole = 0;
  for (auto _ : state) {
    RunContext ctx;
    std::string error;
    ReadRunNames("names.dat", ctx.names, error);
    for (auto [file, name] : {std::pair{&ctx.report, ctx.names.report}, {&ctx.plot, ctx.names.plot},
                              {&ctx.runtime, ctx.names.runtime}, {&ctx.curve, ctx.names.curve},
                              {&ctx.curveScratch, ctx.names.curveScratch}, {&ctx.plotScratch, ctx.names.plotScratch},
                              {&ctx.plotScratch2, ctx.names.plotScratch2}}) {
      file->Open(name);
    }
    ctx.chart.Open(kChartFile);
    const auto t0 = Clock::now();
    ctx.problem = ReadProblem(text);
    std::vector<Layer> estimated = ctx.problem.layers;
    const std::vector<LayerEstimates> estimates = EstimateMissingCoefficients(estimated, ctx.problem.minDiameter);
    WriteInputEcho(ctx);
    ctx.problem.layers = std::move(estimated);
    const auto t1 = Clock::now();
    const CapacityRun run = RunCapacityCases(ctx, estimates);
    const auto t2 = Clock::now();
    const int charts = ctx.problem.designCharts;
    ctx.problem.designCharts = 0;
    RunCurvesAndCharts(ctx, run, estimates);
    const auto t3 = Clock::now();
    ctx.problem.designCharts = charts;
    RunCurvesAndCharts(ctx, run, estimates);
    const auto t4 = Clock::now();
    RunEngine(4);
    const auto t5 = Clock::now();
    input += Seconds(t0, t1), capacity += Seconds(t1, t2), curves += Seconds(t2, t3);
    withCharts += Seconds(t3, t4), whole += Seconds(t4, t5);
  }
  fs::current_path(previous);
  fs::remove_all(dir);
  const double n = static_cast<double>(state.iterations()) / 1000.0;  // ms per run
  state.counters["input_ms"] = input / n;
  state.counters["capacity_ms"] = capacity / n;
  state.counters["load_settlement_ms"] = curves / n;
  state.counters["design_charts_ms"] = (withCharts - curves) / n;
  state.counters["writing_ms"] = (whole - input - capacity - withCharts) / n;
  state.counters["whole_run_ms"] = whole / n;
}

}  // namespace
}  // namespace orvex::engine

int main(int argc, char** argv) {
  using orvex::engine::Job;
  orvex::engine::Grow("depth_ft", &Job::depthFt);
  orvex::engine::Grow("layers", &Job::layers);
  orvex::engine::Grow("diameters", &Job::diameters);
  orvex::engine::Grow("lengths", &Job::lengths);
  orvex::engine::Grow("settlements", &Job::settlements);
  benchmark::RegisterBenchmark("Grow/heaviest_job", [](benchmark::State& state) {
    orvex::engine::RunJob(state, orvex::engine::kHeaviest);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("HeaviestJobPhases", orvex::engine::HeaviestJobPhases)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
