// The heaviest job the input allows: 20 stem diameters with design charts
// for 10 settlements over 100 lengths, in a profile of 29 layers. Each
// iteration is a whole run through the engine's entry point in a scratch
// directory, as the program makes it: names.dat, input, capacity cases,
// load-settlement curves, plot data, design charts and the appends of the
// scratch files. Peak memory is the process's resident high-water mark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/run_context.h"
#include "run/run_control.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

void CopyJobAndWriteNames(const fs::path& dir) {
  fs::copy_file(ORVEX_HEAVIEST_JOB, dir / "job.ox8d", fs::copy_options::overwrite_existing);
  std::ostringstream names;
  names << "2017.8.4\r\n0\r\n";
  for (const char* extension : {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"}) {
    names << (dir / "job").string() << extension << "\r\n";
  }
  std::ofstream(dir / "names.dat", std::ios::binary) << names.str();
}

void HeaviestJob(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "orvex-bench-heaviest-job";
  fs::remove_all(dir);
  fs::create_directories(dir);
  CopyJobAndWriteNames(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    if (RunEngine(4) != status::kOk) {
      state.SkipWithError("the run did not end with status 0");
      break;
    }
  }
  fs::current_path(previous);
  state.counters["plot_data_KiB"] = static_cast<double>(fs::file_size(dir / "job.ox8p")) / 1024.0;
  state.counters["report_KiB"] = static_cast<double>(fs::file_size(dir / "job.ox8o")) / 1024.0;
  fs::remove_all(dir);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(HeaviestJob)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orvex::engine

BENCHMARK_MAIN();
