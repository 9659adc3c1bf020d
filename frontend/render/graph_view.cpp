#include "graph_view.h"

#include <cmath>
#include <limits>

namespace orvex::render {

namespace {

struct TExtent {
  long double min = std::numeric_limits<long double>::infinity();
  long double max = -std::numeric_limits<long double>::infinity();
  void Add(long double v) {
    if (!std::isfinite(v)) return;
    if (v < min) min = v;
    if (v > max) max = v;
  }
};

constexpr int kMaxActiveCurves = 20;

}  // namespace

std::optional<TGraphView> FullView(const frontend::TGraphPlot& graph) {
  TExtent x, y;
  for (int i = 0; i < graph.GetLineCount(); ++i) {
    for (const frontend::TFloatPoint& p : graph.GetLines(i).fData) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      x.Add(p.x);
      y.Add(p.y);
    }
  }
  // The design lines are part of the picture, also where they lie beyond the curves.
  // A little room on both sides keeps a line off the frame (the length found is where the curves end).
  if (x.min <= x.max) {
    const long double xRoom = (x.max - x.min) / 50, yRoom = (y.max - y.min) / 50;
    using TKind = frontend::TDesignMark::TKind;
    for (const frontend::TDesignMark& mark : graph.fDesignMarks) {
      if (mark.kind == TKind::kVertical || mark.kind == TKind::kPointFromAxis) {
        x.Add(mark.x - xRoom);
        x.Add(mark.x + xRoom);
      }
      if (mark.kind == TKind::kHorizontal) {
        y.Add(mark.y - yRoom);
        y.Add(mark.y + yRoom);
      }
    }
  }
  const auto xRange = FullRange(x.min, x.max);
  const auto yRange = FullRange(y.min, y.max, graph.Yreversed);
  if (!xRange || !yRange) return std::nullopt;
  TGraphView view;
  view.full = {*xRange, *yRange};
  view.current = view.full;
  return view;
}

void ActivateCurves(frontend::TGraphPlot& graph) {
  for (int i = 0; i < graph.GetLineCount(); ++i)
    graph.GetLines(i).fActive = !graph.fLimitActive || i < kMaxActiveCurves;
}

}  // namespace orvex::render
