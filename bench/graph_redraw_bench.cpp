// Redrawing a result graph must keep up with the window: well under 16 ms
// for the heaviest graphs, the design charts of the heaviest job, painted
// into an image of a window's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "graph_painter.h"
#include "project_graphs.h"
#include "run_pipeline.h"

namespace {

namespace fs = std::filesystem;

// The heaviest job run once by the engine in a folder of its own.
orvex::render::TProjectGraphs& HeaviestJobGraphs() {
  static orvex::render::TProjectGraphs graphs = [] {
    const fs::path dir = fs::temp_directory_path() / "orvex-graph-redraw-bench";
    fs::create_directories(dir);
    const fs::path data = dir / "heaviest_job.ox8d";
    fs::copy_file(ORVEX_HEAVIEST_JOB, data, fs::copy_options::overwrite_existing);
    const orvex::TRunResult run = orvex::RunDataFile(data);
    if (!run.plot) {
      std::cerr << "the engine wrote no plot data: " << run.message << '\n';
      std::exit(1);
    }
    return orvex::render::ReadProjectGraphs(*run.plot, data);
  }();
  return graphs;
}

void BM_RedrawGraph(benchmark::State& state, const char* name) {
  orvex::frontend::TGraphPlot* graph = nullptr;
  for (orvex::frontend::TGraphPlot* g : HeaviestJobGraphs().results)
    if (g->Name == name) graph = g;
  if (!graph) {
    state.SkipWithError("the heaviest job has no such graph");
    return;
  }
  orvex::render::PrepareForPage(*graph);
  const auto view = orvex::render::FullView(*graph);
  if (!view) {
    state.SkipWithError("nothing to draw");
    return;
  }
  QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
  const orvex::render::TGraphPainter painter(*graph, *view, {.screenLegend = true});
  for (auto _ : state) {
    QPainter p(&image);
    painter.paint(p, image.rect());
  }
  state.counters["curves"] = graph->GetLineCount();
  state.counters["points"] = graph->GetLineCount() * graph->GetCount();
}

BENCHMARK_CAPTURE(BM_RedrawGraph, PltChart1, "PltChart1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawGraph, PltChart5, "PltChart5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawGraph, pltCombine, "pltCombine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawGraph, PltChart10, "PltChart10")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
