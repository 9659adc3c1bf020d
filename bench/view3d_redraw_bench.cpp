// Redraw of the 3-D view while it is turned, for the heaviest job with its
// capacity profiles: each iteration sets another view angle and renders the
// frame (read back from the GPU, so the figure is an upper bound of what
// the screen sees). Run under a display: xvfb-run -a ./orvex_bench_view3d_redraw
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "common/project_session.h"
#include "plot_project_of.h"
#include "run_pipeline.h"
#include "views/three_d_view.h"
#include "views/gl_window.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<orvex::gui::TProjectSession> AnalysedHeaviestJob(const fs::path& folder) {
  const fs::path data = folder / "heaviest_job.ox8d";
  fs::copy_file(ORVEX_HEAVIEST_JOB, data, fs::copy_options::overwrite_existing);
  auto session = std::make_unique<orvex::gui::TProjectSession>();
  auto read = orvex::frontend::TProgramData::CreateFromFile(session->Tables(), data, 1);
  if (read.error) return nullptr;
  session->ReplaceProject(std::move(read.project));
  const orvex::TRunResult run = orvex::RunDataFile(data);
  if (!run.plot || !orvex::frontend::ReadPlotData(*run.plot, false, session->Project(), session->Graphs()))
    return nullptr;
  session->SetResultsShown(true);
  return session;
}

// The view of the analysed heaviest job with every label and profile, shown.
std::unique_ptr<orvex::gui::TDlgBlock> OpenView(orvex::gui::TProjectSession& session) {
  auto view = std::make_unique<orvex::gui::TDlgBlock>(session, true);
  orvex::gui::TViewFlags flags;
  flags.ShowUltimateEffects = flags.ShowUltimateEffectsValues = true;
  flags.ShowSoilLayerLabels = flags.ShowSoilLayerDepthLabels = true;
  view->SetFlags(flags);
  view->resize(800, 900);
  view->show();
  QApplication::processEvents();
  view->RenderImage();  // the display lists are built on the first frame
  return view;
}

// kRedraw: the frame on the surface; kPicture: the frame read back with its texts.
enum Measure { kRedraw, kPicture };

void BM_RotateAndRedraw(benchmark::State& state) {
  if (!orvex::gui::OpenGLAvailable()) {
    state.SkipWithError("no OpenGL context on this display");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / "orvex-view3d-bench";
  fs::create_directories(folder);
  auto session = AnalysedHeaviestJob(folder);
  if (!session) {
    state.SkipWithError("the heaviest job did not run");
    return;
  }
  auto view = OpenView(*session);
  int preset = 1;
  for (auto _ : state) {
    view->SetPresetView(preset % 4 + 1);
    ++preset;
    if (state.range(0) == kRedraw) view->RenderFrameNow();
    else benchmark::DoNotOptimize(view->RenderImage());
  }
  state.counters["layers"] = static_cast<double>(view->Scene().layers.size());
  fs::remove_all(folder);
}
BENCHMARK(BM_RotateAndRedraw)->Arg(kRedraw)->Arg(kPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
