// The runner as scripts see it, whole processes from exec to exit: start-up
// alone (orvex --version), a typical example, the heaviest job and the job
// with every count at its maximum. Each iteration starts `orvex` as a child
// process in a scratch folder; the time is the wall time from the start of
// the child to its end, and cpu_ms the child's own CPU time (user and system)
// from wait4, which other load on the machine disturbs far less.
//
//   build/bin/orvex_bench_runner           (bench/README.md has a table)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
  bool ok = false;
  double wallMs = 0.0;
  double cpuMs = 0.0;
  double peakMiB = 0.0;
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Runs `orvex` with `arguments` in `dir`, its output thrown away.
ChildRun RunChild(const std::vector<std::string>& arguments, const fs::path& dir) {
  std::vector<std::string> words{ORVEX_RUNNER};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
      run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// `orvex ARGUMENTS...`, with the project (when one is named) copied into a scratch folder first.
void Runner(benchmark::State& state, std::vector<std::string> arguments, const char* project) {
  const fs::path dir = fs::temp_directory_path() / ("orvex-bench-runner-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (project != nullptr) {
    fs::copy_file(project, dir / fs::path(project).filename());
    arguments.push_back(fs::path(project).filename().string());
  }
  double cpuMs = 0.0;
  double peakMiB = 0.0;
  for (auto _ : state) {
    const ChildRun run = RunChild(arguments, dir);
    if (!run.ok) {
      state.SkipWithError("orvex did not end with exit code 0");
      break;
    }
    state.SetIterationTime(run.wallMs / 1e3);
    cpuMs += run.cpuMs;
    peakMiB = std::max(peakMiB, run.peakMiB);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = peakMiB;
  fs::remove_all(dir);
}

BENCHMARK_CAPTURE(Runner, start_up_alone, {"--version"}, nullptr)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->Iterations(10);
BENCHMARK_CAPTURE(Runner, typical_example, {"run"}, ORVEX_TYPICAL_EXAMPLE)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->Iterations(10);
BENCHMARK_CAPTURE(Runner, heaviest_job, {"run"}, ORVEX_HEAVIEST_JOB)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->Iterations(2);
BENCHMARK_CAPTURE(Runner, every_count_at_maximum, {"run"}, ORVEX_EVERY_COUNT_AT_MAXIMUM)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
