// Where the parts of a graph go on the output rectangle, and the shapes and
// colours of the curves. Pure functions of sizes in device pixels: the same
// numbers serve the window, the printer page and a bitmap of any resolution.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

#include "graph_scale.h"

namespace orvex::render {

// The current ranges of both axes.
struct TBounds {
  TAxisRange x;  // Left … Right
  TAxisRange y;  // Top … Bottom
};

enum class TTitlePlace { kNone, kTop, kBottom };

struct TLayoutInput {
  QRectF target;      // the whole output rectangle
  double textHeight;  // height of the captions' font, in pixels
  double ppi;         // pixels per inch of the surface
  bool xOnTop;        // horizontal axis at the top (depth graphs)
  TTitlePlace title = TTitlePlace::kNone;
  bool layers = false;  // a soil layer column right of the graph area
};

struct TGraphAreas {
  QRectF graph;   // where the curves go
  QRectF layers;  // the soil layer column; empty when not shown
};

// Room for the captions and tick labels around the graph area, and one inch
// for the layer column at the right when it is shown.
TGraphAreas LayoutAreas(const TLayoutInput& in);

// Values to pixels and back. With the horizontal axis on top, the vertical
// values grow downwards from the top edge, as depths do.
class TPlotMapping {
 public:
  TPlotMapping(const QRectF& area, const TBounds& bounds, bool xOnTop);
  double PixelX(long double x) const;
  double PixelY(long double y) const;
  QPointF ToPixel(long double x, long double y) const { return {PixelX(x), PixelY(y)}; }
  long double ValueX(double pixel) const;
  long double ValueY(double pixel) const;
  const QRectF& Area() const { return area_; }

 private:
  QRectF area_;
  TBounds bounds_;
  bool xOnTop_;
};

// The colour of the k-th active curve: a fixed sequence of 17, then again from black.
QColor CurveColor(int k);

// The marker outline of curve `curveIndex` around `centre`: a downward
// triangle, a square, then regular polygons of 3 to 10 corners with a corner
// straight up; the eleventh curve starts again with the triangle.
QPolygonF MarkerPolygon(int curveIndex, QPointF centre, double radius);

// Whether point `index` of a curve carries a marker when markers are shown
// every `every` points (0: never).
bool HasMarker(int index, int every);

// Where the legend goes by default: the corner of the graph area (inset by
// `inset`), or else the middle of an edge, whose box of `size` covers the
// fewest of the curves' sample points; the bottom-right corner when it is as
// free as any.
QRectF ChooseLegendRect(const QRectF& graphArea, QSizeF size, double inset,
                        const std::vector<QPointF>& samples);

// `box` moved the least so that it lies inside `client` (its top-left corner
// when it is larger).
QRectF KeepInside(const QRectF& box, const QRectF& client);

}  // namespace orvex::render
