// The design on the result graphs: the design load, the length and the
// working load with its settlements, drawn where their values fall.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <filesystem>

#include "graph_painter.h"
#include "project_graphs.h"
#include "test_support.h"

namespace orvex::render {
namespace {

namespace fs = std::filesystem;
using TKind = frontend::TDesignMark::TKind;

// Pixels of column `x` (or row `y`) inside `area` close to `colour`.
int PixelsOfColour(const QImage& image, const QRectF& area, QColor colour, int x, int y) {
  int count = 0;
  const auto close = [&](QRgb p) {
    return std::abs(qRed(p) - colour.red()) < 40 && std::abs(qGreen(p) - colour.green()) < 40 &&
           std::abs(qBlue(p) - colour.blue()) < 40;
  };
  if (x >= 0) {
    for (int row = int(area.top()) + 2; row < int(area.bottom()) - 2; ++row) count += close(image.pixel(x, row));
  } else {
    for (int column = int(area.left()) + 2; column < int(area.right()) - 2; ++column)
      count += close(image.pixel(column, y));
  }
  return count;
}

struct DesignMarks : ::testing::Test {
  test::ScratchDir dir{"orvex-design-marks"};
  TProjectGraphs Run(const char* example) {
    const fs::path data = dir / example;
    fs::copy_file(test::Example(example), data);
    const test::OrvexOutcome run = test::RunOrvex({"run", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const test::OrvexOutcome png =
        test::RunOrvex({"graphs", fs::path(data).replace_extension(".ox8p").string(), "--png", (dir / "png").string()});
    EXPECT_EQ(png.exitCode, 0) << png.out << png.err;
    TProjectGraphs read = ReadProjectGraphs(fs::path(data).replace_extension(".ox8p"), data);
    EXPECT_TRUE(read.error.empty()) << read.error;
    return read;
  }
};

TEST_F(DesignMarks, DesignLoadAndLengthLinesLieAtTheirPixelsInTheSavedPicture) {
  TProjectGraphs read = Run("rock-socket.ox8d");  // design load 1000 tons, length found 29 ft
  frontend::TGraphPlot& graph = read.graphs->FSpltTotal;
  ASSERT_EQ(graph.fDesignMarks.size(), 2u);
  EXPECT_EQ(graph.fDesignMarks[0].name, "Design load 1000.0 tons");
  EXPECT_EQ(graph.fDesignMarks[1].name, "Length found 29.0 ft");
  const QImage image(QString::fromStdString((dir / "png" / "FSpltTotal.png").string()));
  ASSERT_FALSE(image.isNull());
  QDir().mkpath(ORVEX_GRAPH_SCREENSHOT_DIR);
  image.save(QString::fromStdString((fs::path(ORVEX_GRAPH_SCREENSHOT_DIR) / "design_lines-FSpltTotal.png").string()));

  // The layout the runner drew with.
  PrepareForPage(graph);
  const auto view = FullView(graph);
  ASSERT_TRUE(view);
  const TGraphLayout layout = TGraphPainter(graph, *view, {.captionAsTitle = true}).Layout(QRectF(0, 0, 864, 576), 96, &image);
  const TPlotMapping map(layout.areas.graph, view->current, graph.fXOnTop);
  const int x = int(map.PixelX(1000));
  const int y = int(map.PixelY(29));
  const QColor load = DesignMarkColor(graph.fDesignMarks[0]), length = DesignMarkColor(graph.fDesignMarks[1]);
  const double height = layout.areas.graph.height(), width = layout.areas.graph.width();
  int best = 0;
  for (int dx = -1; dx <= 1; ++dx) best = std::max(best, PixelsOfColour(image, layout.areas.graph, load, x + dx, -1));
  EXPECT_GT(best, height / 4) << "no design-load line at x " << x;
  EXPECT_LT(PixelsOfColour(image, layout.areas.graph, load, x - 15, -1), height / 20);
  best = 0;
  for (int dy = -1; dy <= 1; ++dy)
    best = std::max(best, PixelsOfColour(image, layout.areas.graph, length, -1, y + dy));
  EXPECT_GT(best, width / 4) << "no length line at y " << y;
  // Both are in the legend, after the curves.
  ASSERT_GE(layout.legendEntries.size(), 2u);
  EXPECT_EQ(layout.legendEntries.back().text, "Length found 29.0 ft");
}

TEST_F(DesignMarks, FirstCaseOnCombinedGraphsAndOnTheOthersOnlyForOneCase) {
  // Three diameters: only the combined graphs, which show the first, carry the marks.
  TProjectGraphs several = Run("si-belled-lrfd.ox8d");
  EXPECT_TRUE(several.graphs->pltAxial.fDesignMarks.empty());
  EXPECT_TRUE(several.graphs->FSpltTotal.fDesignMarks.empty());
  const auto& settle = several.graphs->pltCombinedSettle.fDesignMarks;
  ASSERT_EQ(settle.size(), 4u);
  EXPECT_EQ(settle[0].kind, TKind::kVertical);
  EXPECT_EQ(settle[0].name, "Working load 3775.39 kN (factored resistance)");
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(settle[i].kind, TKind::kPointFromAxis);
    EXPECT_DOUBLE_EQ(double(settle[i].x), double(settle[0].x)) << i;
    EXPECT_EQ(settle[i].curve, int(i - 1));
  }
  EXPECT_EQ(several.graphs->pltCombineD.fDesignMarks.size(), 1u);  // the length: no design load in mode 2

  // One case: every graph of the case has its marks, each settlement on its own curve.
  TProjectGraphs one = Run("sand-over-clay.ox8d");
  for (frontend::TGraphPlot* graph : one.graphs->DepthGraphs()) EXPECT_EQ(graph->fDesignMarks.size(), 1u) << graph->Name;
  ASSERT_EQ(one.graphs->pltLower.fDesignMarks.size(), 2u);
  EXPECT_EQ(one.graphs->pltLower.fDesignMarks[1].name.rfind("Settlement, lower bound ", 0), 0u);
  const auto view = FullView(one.graphs->pltLower);
  ASSERT_TRUE(view);
  // The axis reaches the working load even where the curve does not.
  EXPECT_GE(view->full.x.High(), one.graphs->pltLower.fDesignMarks[0].x);
}

}  // namespace
}  // namespace orvex::render
