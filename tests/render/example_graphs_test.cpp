// Every graph of every example, run through the engine and rendered as a
// file would be, at 100 % and at twice the pixels, into
// screenshots/graphs/<example>-<graph>[@2x].png for a reviewer to open.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <filesystem>

#include "graph_files.h"
#include "project_graphs.h"
#include "test_support.h"

namespace orvex::render {
namespace {

namespace fs = std::filesystem;

// Share of pixels that are not white: blank pages and solid fills both show.
double InkShare(const QImage& image) {
  long ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  return double(ink) / (double(image.width()) * image.height());
}

class ExampleGraphs : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleGraphs, EveryGraphRendersLegiblyAtOneAndTwoTimesThePixels) {
  test::ScratchDir dir;
  const fs::path data = dir / GetParam();
  fs::copy_file(test::Example(GetParam()), data);
  const test::OrvexOutcome run = test::RunOrvex({"run", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  TProjectGraphs read = ReadProjectGraphs(fs::path(data).replace_extension(".ox8p"), data);
  ASSERT_TRUE(read.error.empty()) << read.error;
  ASSERT_GE(read.results.size(), 12u);
  QDir().mkpath(ORVEX_GRAPH_SCREENSHOT_DIR);
  const std::string stem = fs::path(GetParam()).stem().string();
  for (frontend::TGraphPlot* graph : read.results) {
    PrepareForPage(*graph);
    const auto view = FullView(*graph);
    ASSERT_TRUE(view) << graph->Name;
    for (double ratio : {1.0, 2.0}) {
      const QImage image = RenderGraphImage(*graph, *view, {900, 600}, 96, {.captionAsTitle = true}, ratio);
      EXPECT_EQ(image.width(), 900 * ratio);
      const double ink = InkShare(image);
      EXPECT_GT(ink, 0.01) << graph->Name;  // curves, grid, captions
      EXPECT_LT(ink, 0.6) << graph->Name;
      const std::string name = stem + "-" + graph->Name + (ratio > 1 ? "@2x" : "") + ".png";
      EXPECT_TRUE(image.save(QString::fromStdString(fs::path(ORVEX_GRAPH_SCREENSHOT_DIR) / name)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleGraphs,
                         ::testing::Values("sand-over-clay.ox8d", "rock-socket.ox8d", "si-belled-lrfd.ox8d"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace orvex::render
