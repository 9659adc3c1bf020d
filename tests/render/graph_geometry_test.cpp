// Layout, mapping, colours, markers and the legend's place.
#include <gtest/gtest.h>

#include <cmath>

#include "graph_geometry.h"

namespace orvex::render {
namespace {

TEST(LayoutAreas, LeavesRoomForCaptionsLabelsTitleAndLayers) {
  // h 16, ppi 96: the labelled side takes 2*16 + 12 + 2 = 46, the other 24 + 8 = 32.
  const QRectF target(0, 0, 800, 600);
  TGraphAreas a = LayoutAreas({target, 16, 96, true});
  EXPECT_EQ(a.graph, QRectF(QPointF(46, 46), QPointF(800 - 32, 600 - 32)));
  EXPECT_TRUE(a.layers.isEmpty());

  a = LayoutAreas({target, 16, 96, false});
  EXPECT_EQ(a.graph, QRectF(QPointF(46, 32), QPointF(768, 554)));

  a = LayoutAreas({target, 16, 96, true, TTitlePlace::kTop, true});
  EXPECT_EQ(a.graph.top(), 46 + 18);
  EXPECT_EQ(a.graph.right(), 768 - 96);  // one inch for the layer column
  EXPECT_EQ(a.layers, QRectF(QPointF(768 - 96 + 19.2, 64), QPointF(768, 568)));

  a = LayoutAreas({target, 16, 96, true, TTitlePlace::kBottom});
  EXPECT_EQ(a.graph.bottom(), 568 - 18);
}

TEST(PlotMapping, DepthGrowsDownwardsWithTheAxisOnTopAndUpwardsOtherwise) {
  const QRectF area(100, 50, 400, 200);
  const TBounds bounds{{0, 40}, {0, 100}};
  const TPlotMapping depth(area, bounds, true);
  EXPECT_EQ(depth.ToPixel(0, 0), QPointF(100, 50));
  EXPECT_EQ(depth.ToPixel(40, 100), QPointF(500, 250));
  EXPECT_EQ(depth.ToPixel(10, 25), QPointF(200, 100));
  const TPlotMapping up(area, bounds, false);
  EXPECT_EQ(up.ToPixel(0, 0), QPointF(100, 250));
  EXPECT_EQ(up.ToPixel(0, 100), QPointF(100, 50));
  // Elevations: the reversed range puts the highest at the top.
  const TPlotMapping elevation(area, {{0, 40}, {100, 60}}, true);
  EXPECT_EQ(elevation.PixelY(100), 50);
  EXPECT_EQ(elevation.PixelY(60), 250);
  for (const TPlotMapping* map : {&depth, &up, &elevation}) {
    EXPECT_NEAR(static_cast<double>(map->ValueX(map->PixelX(13.5))), 13.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(map->ValueY(map->PixelY(77))), 77, 1e-9);
  }
}

TEST(CurveColor, SeventeenColoursThenBlackAgain) {
  const std::pair<int, QColor> cases[] = {{0, QColor(0, 0, 0)},      {1, QColor(0, 0, 255)},
                                          {2, QColor(255, 0, 0)},    {3, QColor(0, 128, 0)},
                                          {12, QColor(128, 128, 128)}, {16, QColor(0, 255, 255)},
                                          {17, QColor(0, 0, 0)},     {18, QColor(0, 0, 255)}};
  for (auto [k, colour] : cases) EXPECT_EQ(CurveColor(k), colour) << k;
}

TEST(MarkerPolygon, ShapeByCurveFoldedIntoTen) {
  struct Case {
    int curve;
    int corners;
  };
  const Case cases[] = {{0, 3}, {1, 4}, {2, 3}, {3, 4}, {7, 8}, {9, 10}, {10, 3}, {11, 4}, {19, 10}};
  for (const Case& c : cases) EXPECT_EQ(MarkerPolygon(c.curve, {0, 0}, 3).size(), c.corners) << c.curve;
  // Curve 0: a triangle with its apex downwards; curve 2: a triangle with a corner up.
  const QPolygonF down = MarkerPolygon(0, {0, 0}, 3);
  EXPECT_EQ(down[2], QPointF(0, 3));
  const QPolygonF up = MarkerPolygon(2, {10, 10}, 3);
  EXPECT_EQ(up[0], QPointF(10, 7));
  EXPECT_EQ(MarkerPolygon(10, {0, 0}, 3), down);  // the eleventh curve starts again
}

TEST(HasMarker, FirstPointAndEveryNth) {
  EXPECT_TRUE(HasMarker(0, 5));
  EXPECT_FALSE(HasMarker(4, 5));
  EXPECT_TRUE(HasMarker(10, 5));
  EXPECT_TRUE(HasMarker(3, 1));
  EXPECT_FALSE(HasMarker(0, 0));  // never
}

TEST(ChooseLegendRect, TheFreestCornerBottomRightOnTies) {
  const QRectF area(0, 0, 400, 300);
  const QSizeF size(100, 50);
  EXPECT_EQ(ChooseLegendRect(area, size, 5, {}), QRectF(295, 245, 100, 50));
  // A depth curve from top-left to bottom-right leaves the bottom-left free.
  std::vector<QPointF> diagonal;
  for (int i = 0; i <= 40; ++i) diagonal.emplace_back(i * 10, i * 7.5);
  EXPECT_EQ(ChooseLegendRect(area, size, 5, diagonal), QRectF(5, 245, 100, 50));
  // Curves through all four corners (two diagonals) leave the middle of the bottom edge free.
  std::vector<QPointF> cross = diagonal;
  for (int i = 0; i <= 40; ++i) cross.emplace_back(400 - i * 10, i * 7.5);
  EXPECT_EQ(ChooseLegendRect(area, size, 5, cross), QRectF(150, 245, 100, 50));
}

TEST(KeepInside, MovesTheLeastIntoTheClient) {
  const QRectF client(0, 0, 400, 300);
  EXPECT_EQ(KeepInside(QRectF(350, 280, 100, 50), client), QRectF(300, 250, 100, 50));
  EXPECT_EQ(KeepInside(QRectF(-20, -5, 100, 50), client), QRectF(0, 0, 100, 50));
  EXPECT_EQ(KeepInside(QRectF(10, 10, 100, 50), client), QRectF(10, 10, 100, 50));
  EXPECT_EQ(KeepInside(QRectF(10, 10, 500, 50), client).left(), 0);  // larger: its left edge shows
}

}  // namespace
}  // namespace orvex::render
