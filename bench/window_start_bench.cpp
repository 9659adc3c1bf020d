// The window program's start as a user sees it, measured from outside the
// process: from exec of winorvex2017 with an example project to the first map
// of one of its windows on the display, the libraries' loading, the
// application object and the example's reading included. Each iteration
// starts the program afresh (with scratch settings, so that the user's list
// of recent files is left alone) and ends it once its window is mapped.
//
// Needs a display; run it under a virtual one:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/orvex_bench_window_start
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Waits up to `limit` for a window to be mapped on the root of `display`.
bool WaitForFirstMap(Display* display, Clock::time_point limit) {
  const int fd = ConnectionNumber(display);
  while (Clock::now() < limit) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return true;
    }
    pollfd ready{fd, POLLIN, 0};
    poll(&ready, 1, 10);
  }
  return false;
}

void WindowStart(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const fs::path settings = fs::temp_directory_path() / ("orvex-bench-window-" + std::to_string(getpid()));
  fs::create_directories(settings);
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("XDG_CONFIG_HOME=" + settings.string());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = ORVEX_WINDOW_PROGRAM, example = ORVEX_START_EXAMPLE;
  char* argv[] = {program.data(), example.data(), nullptr};

  for (auto _ : state) {
    XSync(display, True);  // no map of an earlier start may count
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("winorvex2017 could not be started");
      break;
    }
    const bool mapped = WaitForFirstMap(display, start + std::chrono::seconds(20));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
      state.SkipWithError("no window was mapped within 20 s");
      break;
    }
  }
  XCloseDisplay(display);
  fs::remove_all(settings);
}
BENCHMARK(WindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
