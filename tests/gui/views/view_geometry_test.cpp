// The 3-D view's camera as plain numbers: fit, zoom, zoom box, presets,
// restart and the mouse drags and wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "views/view_geometry.h"

namespace orvex::gui {
namespace {

TViewState ModelView(double fitScale, double zoom) {
  TViewState view;
  view.depthRange = 60;
  view.planWidth = 36;
  view.fitScale = fitScale;
  RestartView(view);
  view.angleY = view.angleX = 0;  // straight on: the cases below turn it themselves
  view.zoom = zoom;
  return view;
}

// The window pixels of the eight corners of the layer blocks.
std::vector<TPoint2> BlockCorners(const TViewState& view, double width, double height) {
  std::vector<TPoint2> corners;
  const double half = view.planWidth / 2;
  for (double depth : {0.0, view.depthRange})
    for (double y : {-half, half})
      for (double z : {-half, half}) corners.push_back(ProjectToWindow(view, {depth, y, z}, width, height));
  return corners;
}

// Seen at the opening angles the turned blocks fit the window with a margin
// of 25 pixels, touching it on the side that decides.
TEST(FitScale, FitsTheTurnedModelWithAMarginAndStaysPositive) {
  struct Case {
    double width, height, plan, depth;
  } cases[] = {
      {450, 650, 20, 60},    // depth decides
      {250, 650, 20, 60},    // plan decides
      {900, 300, 36, 15},    // a thin profile in a wide window
  };
  for (const Case& c : cases) {
    TViewState view;
    view.planWidth = c.plan;
    view.depthRange = c.depth;
    view.fitScale = FitScale(c.width, c.height, c.plan, c.depth);
    RestartView(view);
    double left = c.width, right = 0, top = c.height, bottom = 0;
    for (const TPoint2& p : BlockCorners(view, c.width, c.height)) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const double room = std::min(left, top);
    EXPECT_NEAR(room, 25, 1e-9) << c.width << " x " << c.height;
    EXPECT_GE(std::min(c.width - right, c.height - bottom), 25 - 1e-9) << c.width << " x " << c.height;
  }
  EXPECT_EQ(FitScale(800, 600, 0, 60), 1);  // no plan extent
  EXPECT_EQ(FitScale(800, 600, 20, 0), 1);  // empty profile
  // A window smaller than the margin still shows the model upright.
  EXPECT_GT(FitScale(40, 30, 10, 10), 0);
}

TEST(Zoom, InThenOutReturnsToTheZoomBefore) {
  for (double start : {1.0, 0.37, 12.5, kMinZoom * 1.2}) {
    TViewState view = ModelView(3, start);
    ZoomBy(view, kZoomStep);
    ZoomBy(view, 1 / kZoomStep);
    EXPECT_NEAR(view.zoom, start, 1e-4) << start;
  }
}

TEST(ZoomBox, WithoutWidthOrHeightLeavesTheViewAlone) {
  struct Case {
    double x0, y0, x1, y1;
  } cases[] = {{100, 50, 100, 300}, {100, 50, 400, 50}, {7, 7, 7, 7}};
  for (const Case& c : cases) {
    TViewState view = ModelView(3, 2);
    view.angleY = 30;
    const TViewState before = view;
    EXPECT_FALSE(ApplyZoomBox(view, c.x0, c.y0, c.x1, c.y1, 800, 600));
    EXPECT_EQ(view.zoom, before.zoom);
    EXPECT_EQ(view.pan.x, before.pan.x);
    EXPECT_EQ(view.pan.y, before.pan.y);
  }
}

TEST(ZoomBox, CentresTheBoxAndFillsTheWindowWithIt) {
  TViewState view = ModelView(5, 1);
  view.angleY = 25;
  view.angleX = -40;
  const double width = 800, height = 600;
  // The model point under the box centre (found by projecting candidates).
  const TVec3 target{40, 6, 0};
  const TPoint2 at = ProjectToWindow(view, target, width, height);
  ASSERT_TRUE(ApplyZoomBox(view, at.x - 100, at.y - 50, at.x + 100, at.y + 50, width, height));
  EXPECT_NEAR(view.zoom, 4, 1e-12);  // min(800 / 200, 600 / 100)
  const TPoint2 now = ProjectToWindow(view, target, width, height);
  EXPECT_NEAR(now.x, width / 2, 1e-9);
  EXPECT_NEAR(now.y, height / 2, 1e-9);
}

TEST(PresetViews, TurnByQuarterTurnsAndRestartCentresTheModel) {
  struct Case {
    int code;
    double z, y, x;
  } cases[] = {{1, 0, 0, 0}, {2, 0, 0, 90}, {3, 0, 90, 0}, {4, 0, 0, 180}, {0, 11, 22, 33}, {5, 11, 22, 33}};
  for (const Case& c : cases) {
    TViewState view = ModelView(2, 1);
    view.angleZ = 11, view.angleY = 22, view.angleX = 33;
    SetPresetView(view, c.code);
    EXPECT_EQ(view.angleZ, c.z) << c.code;
    EXPECT_EQ(view.angleY, c.y) << c.code;
    EXPECT_EQ(view.angleX, c.x) << c.code;
  }
  TViewState view = ModelView(2, 7);
  view.angleZ = 12;
  view.angleY = 50;
  view.pan = {3, 4, 5};
  RestartView(view);
  EXPECT_EQ(view.zoom, 1);
  EXPECT_EQ(view.angleZ, 0);
  EXPECT_EQ(view.angleY, kOpeningTilt);
  EXPECT_EQ(view.angleX, kOpeningTurn);
  const TPoint2 middle = ProjectToWindow(view, {30, 0, 0}, 400, 300);  // half the depth, on the axis
  EXPECT_NEAR(middle.x, 200, 1e-9);
  EXPECT_NEAR(middle.y, 150, 1e-9);
  // Depth runs straight down the screen.
  EXPECT_NEAR(ProjectToWindow(view, {50, 0, 0}, 400, 300).x, middle.x, 1e-9);
  EXPECT_GT(ProjectToWindow(view, {50, 0, 0}, 400, 300).y, middle.y);
}

// The opening view looks from above and from the side: the ground surface
// and two side faces of the blocks face the viewer (screen z towards them),
// so the layers show their thickness and the shaft its roundness.
TEST(PresetViews, TheOpeningViewShowsTheTopAndTwoSides) {
  TViewState view = ModelView(2, 1);
  RestartView(view);
  const TMat3 r = ViewRotation(view);
  const auto towardsViewer = [&r](TVec3 normal) { return r[6] * normal.x + r[7] * normal.y + r[8] * normal.z; };
  EXPECT_GT(towardsViewer({-1, 0, 0}), 0.2) << "ground surface";
  EXPECT_GT(std::abs(towardsViewer({0, 1, 0})), 0.2) << "side face";
  EXPECT_GT(std::abs(towardsViewer({0, 0, 1})), 0.2) << "other side face";
}

// The wheel zooms about the pointer: the model point under it stays under it,
// whatever the turn, the pan and the zoom bounds.
TEST(Wheel, ZoomsAboutThePointer) {
  struct Case {
    double angleY, angleX, zoom, factor, x, y;
  } cases[] = {{0, 0, 1, 1.25, 300, 120},   {20, 30, 1, 1.5625, 90, 500}, {-40, 75, 3, 0.8, 610, 20},
               {20, 30, 900, 4, 400, 300},   // stops at the largest zoom
               {20, 30, 0.012, 0.5, 5, 590}};  // and at the smallest
  for (const Case& c : cases) {
    TViewState view = ModelView(4, c.zoom);
    view.angleY = c.angleY;
    view.angleX = c.angleX;
    // A model point under the pointer: the one in the screen plane through the model's middle.
    const TPoint2 centre = ProjectToWindow(view, {30, 0, 0}, 800, 600);
    const TMat3 r = ViewRotation(view);
    const double s = view.Scale();
    const double sx = (c.x - centre.x) / s, sy = (centre.y - c.y) / s;
    const TVec3 under{30 + r[0] * sx + r[3] * sy, r[1] * sx + r[4] * sy, r[2] * sx + r[5] * sy};
    const TPoint2 before = ProjectToWindow(view, under, 800, 600);
    ASSERT_NEAR(before.x, c.x, 1e-9);
    ASSERT_NEAR(before.y, c.y, 1e-9);
    ZoomAbout(view, c.factor, c.x, c.y, 800, 600);
    EXPECT_NEAR(view.zoom, std::clamp(c.zoom * c.factor, kMinZoom, kMaxZoom), 1e-12);
    const TPoint2 after = ProjectToWindow(view, under, 800, 600);
    EXPECT_NEAR(after.x, c.x, 1e-6) << c.x << ", " << c.y;
    EXPECT_NEAR(after.y, c.y, 1e-6) << c.x << ", " << c.y;
  }
}

TEST(MouseDrag, ZoomingPastTheWindowHeightKeepsTheModelTheRightWayOut) {
  for (double drag : {1.0, 1.5, 10.0}) {
    const TViewState down = ModelView(4, 1);
    TDrag zoomDrag{0, drag * 600, 800, 600};
    const TViewState zoomed = DragView(down, TMouseMode::Zoom, zoomDrag);
    EXPECT_GE(zoomed.zoom, kMinZoom) << drag;
    // The next pan still has a scale to work with.
    const TViewState panned = DragView(zoomed, TMouseMode::Pan, {30, 20, 800, 600});
    EXPECT_TRUE(std::isfinite(panned.pan.x) && std::isfinite(panned.pan.y)) << drag;
  }
}

TEST(MouseDrag, PanMovesTheModelWithTheMouseAtEveryScale) {
  struct Case {
    double fit, zoom, angleY, angleX, dx, dy;
  } cases[] = {{1, 1, 0, 0, 40, -25}, {4, 2.5, 0, 0, -70, 10}, {0.3, 1, 35, -20, 15, 60}, {12, 0.5, 90, 0, 5, 5}};
  for (const Case& c : cases) {
    TViewState down = ModelView(c.fit, c.zoom);
    down.angleY = c.angleY;
    down.angleX = c.angleX;
    const TVec3 point{20, 3, -2};
    const TPoint2 before = ProjectToWindow(down, point, 800, 600);
    const TViewState after = DragView(down, TMouseMode::Pan, {c.dx, c.dy, 800, 600});
    const TPoint2 moved = ProjectToWindow(after, point, 800, 600);
    EXPECT_NEAR(moved.x - before.x, c.dx, 1e-9) << "scale " << c.fit * c.zoom;
    EXPECT_NEAR(moved.y - before.y, c.dy, 1e-9) << "scale " << c.fit * c.zoom;
  }
}

TEST(MouseDrag, ShiftKeepsOnlyTheDominantDirection) {
  const TViewState down = ModelView(2, 1);
  const TViewState panned = DragView(down, TMouseMode::Pan, {50, 10, 800, 600, true});
  const TPoint2 before = ProjectToWindow(down, {0, 0, 0}, 800, 600);
  const TPoint2 after = ProjectToWindow(panned, {0, 0, 0}, 800, 600);
  EXPECT_NEAR(after.x - before.x, 50, 1e-9);
  EXPECT_NEAR(after.y - before.y, 0, 1e-9);
  const TViewState turned = DragView(down, TMouseMode::Rotate, {5, 300, 800, 600, true});
  EXPECT_NEAR(std::hypot(turned.angleX, std::hypot(turned.angleY, turned.angleZ)), 45, 1e-9);
}

}  // namespace
}  // namespace orvex::gui
