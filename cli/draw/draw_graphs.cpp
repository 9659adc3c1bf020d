// The drawing half of `orvex graphs`: every result graph drawn as the window
// draws it, on the offscreen platform, so that a script needs no display.
#include "draw_graphs.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

#include "graph_files.h"
#include "project_graphs.h"
#include "write_failure.h"

namespace orvex::cli {
namespace {

// Pictures of a size that reads well on a report page: 9 by 6 inches at 96 pixels per inch.
constexpr double kPicturePpi = 96;
const QSize kPictureSize(864, 576);

int DrawGraphs(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile,
               const std::string& pngDir, const std::string& pdfFile) {
  render::TProjectGraphs read = render::ReadProjectGraphs(plotFile, dataFile);
  if (!read.error.empty()) {
    std::cerr << "orvex graphs: " << read.error << '\n';
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "orvex";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  try {
    for (frontend::TGraphPlot* graph : read.results) render::PrepareForPage(*graph);
    if (!pngDir.empty()) {
      std::filesystem::create_directories(pngDir);
      const render::TImageAttributes picture{kPictureSize.width() / kPicturePpi,
                                             kPictureSize.height() / kPicturePpi,
                                             static_cast<int>(kPicturePpi), render::TColourDepth::kTrueColour};
      for (const frontend::TGraphPlot* graph : read.results) {
        const auto view = render::FullView(*graph);
        if (!view) continue;  // no point to scale the axes from
        const std::filesystem::path file = std::filesystem::path(pngDir) / (graph->Name + ".png");
        render::SaveGraphFile(*graph, *view, file, picture, {.captionAsTitle = true});
        std::cout << file.string() << '\n';
      }
    }
    if (!pdfFile.empty()) {
      render::WriteGraphsPdf({read.results.begin(), read.results.end()}, pdfFile);
      std::cout << pdfFile << '\n';
    }
  } catch (const std::exception& e) {
    return WriteFailed(e);
  }
  std::cout.flush();
  return 0;
}

}  // namespace
}  // namespace orvex::cli

extern "C" __attribute__((visibility("default"))) int OrvexDrawGraphs(const char* plotFile, const char* dataFile,
                                                                      const char* pngDir, const char* pdfFile) {
  // The runner's signature, checked here where the entry point is defined.
  [[maybe_unused]] constexpr orvex::cli::DrawGraphsFunction kSignature = &OrvexDrawGraphs;
  try {
    return orvex::cli::DrawGraphs(plotFile, dataFile, pngDir, pdfFile);
  } catch (const std::exception& e) {  // nothing may cross back into the runner but the exit code
    return orvex::cli::WriteFailed(e);
  }
}
