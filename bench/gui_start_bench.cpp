// From nothing to the main window shown with an example project open: the
// window with its menus, tool bar and icons made, the settings read, the
// data file read and the window exposed and painted once. The application
// object is made once, as it is before the window in the program.
//
// Needs a display; run it under a virtual one:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/orvex_bench_gui_start
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "main/main_window.h"

namespace {

void BM_MainWindowShownWithExample(benchmark::State& state) {
  for (auto _ : state) {
    orvex::gui::TMainWindow window;
    window.OpenArgument(QStringLiteral(ORVEX_START_EXAMPLE));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was never shown");
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.windowTitle());
  }
}
BENCHMARK(BM_MainWindowShownWithExample)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Not the user's settings: the recent list of a bench run is of no use to anyone.
  QApplication::setOrganizationName("Varmek-Bench");
  QApplication::setApplicationName("ORVEX");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
