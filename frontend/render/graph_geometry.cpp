/*
 * Computes graph geometry in device pixels. LayoutAreas splits the output rectangle into the curve
 * area and an optional soil layer column. TPlotMapping converts values to pixels and back within
 * the curve area. The remaining helpers pick curve colours, marker shapes, marker spacing, a
 * legend position and a box kept within the client. No function keeps changing state between
 * calls, so equal sizes give equal geometry on any surface.
 */
#include "graph_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvex::render {

TGraphAreas LayoutAreas(const TLayoutInput& in) {
  const double h = in.textHeight;
  const double ppi = in.ppi;
  // Two text rows (caption and tick labels) on the side of the labelled axis.
  const double labelledSide = 2 * h + ppi / 8 + h / 8;
  double left = in.target.left() + labelledSide;
  double right = in.target.right() - ppi / 4 - h / 2;
  double top, bottom;
  if (in.xOnTop) {
    top = in.target.top() + labelledSide;
    bottom = in.target.bottom() - ppi / 4 - h / 2;
  } else {
    top = in.target.top() + h / 2 + ppi / 4;
    bottom = in.target.bottom() - labelledSide;
  }
  // The title takes one more text row plus an eighth of a row on its own side.
  if (in.title == TTitlePlace::kTop) top += h + h / 8;
  if (in.title == TTitlePlace::kBottom) bottom -= h + h / 8;
  TGraphAreas areas;
  if (in.layers) {
    // The column is 0.8 inch wide at the right edge. The graph gives up a full inch, which leaves
    // 0.2 inch between the two.
    areas.layers = QRectF(QPointF(right - ppi + ppi / 5, top), QPointF(right, bottom));
    right -= ppi;
  }
  areas.graph = QRectF(QPointF(left, top), QPointF(right, bottom));
  return areas;
}

TPlotMapping::TPlotMapping(const QRectF& area, const TBounds& bounds, bool xOnTop)
    : area_(area), bounds_(bounds), xOnTop_(xOnTop) {}

double TPlotMapping::PixelX(long double x) const {
  // Precondition: the bounds must differ on each axis, because the spans are divisors here and in
  // the inverse methods.
  const long double span = bounds_.x.end - bounds_.x.start;
  return area_.left() + static_cast<double>((x - bounds_.x.start) / span) * area_.width();
}

double TPlotMapping::PixelY(long double y) const {
  const long double span = bounds_.y.end - bounds_.y.start;
  const double d = static_cast<double>((y - bounds_.y.start) / span) * area_.height();
  // Example: with y bounds 0 to 10 in an area with top 100 and height 200, y = 2 lands at 140 with
  // the axis on top and at 260 otherwise.
  return xOnTop_ ? area_.top() + d : area_.bottom() - d;
}

long double TPlotMapping::ValueX(double pixel) const {
  const long double fraction = (pixel - area_.left()) / area_.width();
  return bounds_.x.start + fraction * (bounds_.x.end - bounds_.x.start);
}

long double TPlotMapping::ValueY(double pixel) const {
  // This mirrors PixelY, so ValueY(PixelY(v)) returns v up to rounding.
  const double d = xOnTop_ ? pixel - area_.top() : area_.bottom() - pixel;
  return bounds_.y.start + (d / area_.height()) * (bounds_.y.end - bounds_.y.start);
}

QColor CurveColor(int k) {
  static constexpr std::array<QRgb, 17> kSequence = {
      qRgb(0, 0, 0),       qRgb(0, 0, 255),     qRgb(255, 0, 0),     qRgb(0, 128, 0),
      qRgb(128, 0, 128),   qRgb(128, 0, 0),     qRgb(0, 0, 128),     qRgb(255, 0, 255),
      qRgb(128, 128, 0),   qRgb(0, 128, 128),   qRgb(128, 128, 128), qRgb(0, 255, 0),
      qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(192, 192, 192), qRgb(255, 255, 0),
      qRgb(0, 255, 255)};
  const int n = static_cast<int>(kSequence.size());
  // The double remainder keeps a negative k in range: k = -1 gives entry 16, and k = 17 starts
  // again at entry 0.
  return QColor(kSequence[static_cast<std::size_t>(((k % n) + n) % n)]);
}

QPolygonF MarkerPolygon(int curveIndex, QPointF centre, double radius) {
  int corners = curveIndex + 1;
  // Above 10 the count wraps modulo 10, with 0 read as 10. Curve index 10 gives 11, hence 1 and
  // the triangle; index 19 gives 10 corners.
  if (corners > 10) corners = corners % 10 == 0 ? 10 : corners % 10;
  QPolygonF shape;
  // Window y runs down, so the two corners at -radius are on top and the point at +radius is
  // below, making a downward triangle. Negative indices fall here as well.
  if (corners <= 1) {
    shape << centre + QPointF(-radius, -radius) << centre + QPointF(radius, -radius)
          << centre + QPointF(0, radius);
  } else if (corners == 2) {
    shape << centre + QPointF(-radius, -radius) << centre + QPointF(radius, -radius)
          << centre + QPointF(radius, radius) << centre + QPointF(-radius, radius);
  } else {
    for (int i = 0; i < corners; ++i) {
      // Angles start straight up and run clockwise on screen, so each polygon has a corner on top.
      const double angle = 2 * std::numbers::pi * i / corners;
      shape << centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
  }
  return shape;
}

// Index 0 is marked whenever markers are on.
bool HasMarker(int index, int every) { return every > 0 && index % every == 0; }

QRectF ChooseLegendRect(const QRectF& graphArea, QSizeF size, double inset,
                        const std::vector<QPointF>& samples) {
  const QRectF inner = graphArea.adjusted(inset, inset, -inset, -inset);
  const double leftX = inner.left(), rightX = inner.right() - size.width();
  const double topY = inner.top(), bottomY = inner.bottom() - size.height();
  const double middleX = (leftX + rightX) / 2, middleY = (topY + bottomY) / 2;
  // The corners, bottom-right first: it wins every tie; then the middles of
  // the edges, which a curve along a corner's diagonal often leaves free.
  const std::array<QPointF, 8> places = {QPointF(rightX, bottomY), QPointF(leftX, bottomY),  QPointF(rightX, topY),
                                         QPointF(leftX, topY),     QPointF(middleX, bottomY), QPointF(rightX, middleY),
                                         QPointF(middleX, topY),   QPointF(leftX, middleY)};
  QRectF best;
  // -1 means no candidate yet. The strict test below keeps the earlier place on a tie, which gives
  // bottom-right its priority. With no samples every count is 0 and bottom-right wins.
  long covered = -1;
  for (const QPointF& place : places) {
    const QRectF box(place, size);
    // Each candidate scans every sample, so there are eight passes in all.
    const long count = std::count_if(samples.begin(), samples.end(),
                                     [&box](const QPointF& p) { return box.contains(p); });
    if (covered < 0 || count < covered) {
      covered = count;
      best = box;
    }
  }
  return best;
}

QRectF KeepInside(const QRectF& box, const QRectF& client) {
  QRectF moved = box;
  // Right and bottom are fixed before left and top, so for a box larger than the client the later
  // moves win. Example: a box from 80 to 130 in a client from 0 to 100 moves to 50 to 100.
  if (moved.right() > client.right()) moved.moveRight(client.right());
  if (moved.bottom() > client.bottom()) moved.moveBottom(client.bottom());
  if (moved.left() < client.left()) moved.moveLeft(client.left());
  if (moved.top() < client.top()) moved.moveTop(client.top());
  return moved;
}

}  // namespace orvex::render
