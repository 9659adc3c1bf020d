// What one drawing of a graph adds to the graph itself: the full ranges
// computed from the data, the current (zoomed) ranges, and where the user put
// the legend. The window keeps one; a file rendering makes one on the spot.
#pragma once

#include <QPointF>
#include <optional>

#include "graph_geometry.h"
#include "graph_model.h"

namespace orvex::render {

struct TGraphView {
  TBounds full;
  TBounds current;
  // Top-left corner of the legend as fractions of the output rectangle, once
  // the user moved it; else it goes to the freest corner of the graph area.
  std::optional<QPointF> legendAt;
};

// The view of `graph` at full range; nothing when the graph has no point with
// finite coordinates to scale the axes from.
std::optional<TGraphView> FullView(const frontend::TGraphPlot& graph);

// Makes every curve active, as a new window does; with fLimitActive, curves
// after the twentieth start inactive so the graph stays readable.
void ActivateCurves(frontend::TGraphPlot& graph);

}  // namespace orvex::render
