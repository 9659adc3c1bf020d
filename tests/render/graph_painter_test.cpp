// What the painting puts where: depth downwards, the layer column, the
// legend's entries, and nothing on a surface below an inch.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "graph_files.h"
#include "graph_painter.h"
#include "graph_view.h"

namespace orvex::render {
namespace {

// Two straight depth curves over 0 … 40 ft, the first hidden so that the
// second (blue) is the only colour in the graph area.
void FillDepthGraph(frontend::TGraphPlot& g) {
  g.fXCaption = "Ultimate Skin Friction ";
  g.fXUnits = "F2";
  g.fYCaption = "Depth ";
  g.fYUnits = "L2";
  g.fShowLegend = false;
  g.SetLineCount(2);
  g.SetCount(5);
  for (int j = 0; j < 5; ++j) {
    g.GetData(0, j) = {j * 10.0L, j * 10.0L};
    g.GetData(1, j) = {j * 10.0L, j * 10.0L};
  }
  g.GetLines(0).fVisible = false;
}

bool IsBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120; }

// Whether any pixel within `radius` of `at` is blue.
bool BlueNear(const QImage& image, QPointF at, int radius = 4) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = at.toPoint() + QPoint(dx, dy);
      if (image.rect().contains(p) && IsBlue(image.pixel(p))) return true;
    }
  return false;
}

TEST(GraphPainter, DepthGrowsDownwardsFromTheTopEdge) {
  frontend::TGraphPlot graph;
  FillDepthGraph(graph);
  const TGraphView view = *FullView(graph);
  const QImage image = RenderGraphImage(graph, view, {600, 400}, 96);
  const QRectF area = TGraphPainter(graph, view).Layout(QRectF(0, 0, 600, 400), 96, &image).areas.graph;
  EXPECT_TRUE(BlueNear(image, area.topLeft() + QPointF(area.width() / 4, area.height() / 4)));
  EXPECT_TRUE(BlueNear(image, area.topLeft() + QPointF(area.width() * 0.75, area.height() * 0.75)));
  EXPECT_FALSE(BlueNear(image, area.topLeft() + QPointF(area.width() / 4, area.height() * 0.75)));

  graph.fXOnTop = false;  // values grow upwards: the same line now rises
  const QImage rising = RenderGraphImage(graph, view, {600, 400}, 96);
  const QRectF up = TGraphPainter(graph, view).Layout(QRectF(0, 0, 600, 400), 96, &rising).areas.graph;
  EXPECT_TRUE(BlueNear(rising, up.topLeft() + QPointF(up.width() / 4, up.height() * 0.75)));
}

TEST(GraphPainter, SurfaceBelowAnInchStaysWhite) {
  frontend::TGraphPlot graph;
  FillDepthGraph(graph);
  const TGraphView view = *FullView(graph);
  for (QSize size : {QSize(90, 400), QSize(400, 90)}) {
    const QImage image = RenderGraphImage(graph, view, size, 96);
    bool white = true;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) white = white && image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white) << size.width() << " x " << size.height();
  }
}

TEST(GraphPainter, LayerColumnIsFilledBesideTheGraph) {
  frontend::TGraphPlot graph;
  FillDepthGraph(graph);
  graph.SetLayerLineCount(2);
  graph.SetLayerCount(1);
  graph.GetLayerData(0, 0) = {7, 15};  // sand to 15 ft
  graph.GetLayerData(1, 0) = {99, 40};  // an unknown pattern: outlined, not filled
  graph.fShowLayers = true;
  const TGraphView view = *FullView(graph);
  const QImage image = RenderGraphImage(graph, view, {600, 400}, 96);
  const TGraphLayout layout = TGraphPainter(graph, view).Layout(QRectF(0, 0, 600, 400), 96, &image);
  ASSERT_FALSE(layout.areas.layers.isEmpty());
  EXPECT_GT(layout.areas.layers.left(), layout.areas.graph.right());
  auto inkIn = [&image](QRectF box) {
    int ink = 0;
    for (int y = int(box.top()) + 3; y < int(box.bottom()) - 3; ++y)
      for (int x = int(box.left()) + 3; x < int(box.right()) - 3; ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
  };
  const QRectF column = layout.areas.layers;
  const TPlotMapping map(layout.areas.graph, view.current, true);
  // Sand: grains between the top and 15 ft (above the name's white box).
  EXPECT_GT(inkIn(QRectF(QPointF(column.left(), column.top()), QPointF(column.right(), map.PixelY(4)))), 5);
  EXPECT_EQ(inkIn(QRectF(QPointF(column.left(), map.PixelY(16)), QPointF(column.right(), map.PixelY(22)))), 0);
}

TEST(GraphPainter, ScreenLegendListsActiveCurvesAndFindsTheEntryUnderTheMouse) {
  frontend::TGraphPlot graph;
  FillDepthGraph(graph);
  graph.fShowLegend = true;
  graph.SetLineCount(3);
  graph.GetLines(2).fActive = false;
  const TGraphView view = *FullView(graph);
  const QImage device(10, 10, QImage::Format_RGB32);
  const TGraphLayout screen = TGraphPainter(graph, view, {.screenLegend = true}).Layout(QRectF(0, 0, 600, 400), 96, &device);
  ASSERT_EQ(screen.legendEntries.size(), 2u);  // the hidden one too, not the inactive one
  EXPECT_EQ(screen.LegendEntryAt(screen.legend.topLeft() + QPointF(5, screen.legendItemHeight * 1.5)), 1);
  EXPECT_EQ(screen.LegendEntryAt(screen.legend.topLeft() - QPointF(5, 5)), -1);
  const TGraphLayout page = TGraphPainter(graph, view).Layout(QRectF(0, 0, 600, 400), 96, &device);
  ASSERT_EQ(page.legendEntries.size(), 1u);  // a page lists the visible curves
  EXPECT_EQ(page.legendEntries[0].line, 1);
  EXPECT_EQ(page.legendEntries[0].k, 1);  // its colour stays that of the second active curve
}

TEST(ActivateCurves, TwentyActiveAtMostWhenLimited) {
  frontend::TGraphPlot graph;
  graph.SetLineCount(22);
  ActivateCurves(graph);
  EXPECT_TRUE(graph.GetLines(19).fActive);
  EXPECT_FALSE(graph.GetLines(20).fActive);
  graph.fLimitActive = false;
  ActivateCurves(graph);
  EXPECT_TRUE(graph.GetLines(21).fActive);
}

}  // namespace
}  // namespace orvex::render
