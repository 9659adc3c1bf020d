// Draws one result graph on any QPainter surface: the window, a printer page,
// a PDF page, an image or an SVG drawing, with one routine, so that what is
// printed or saved is what the window shows. Sizes follow the surface's
// pixels per inch: text, ticks and markers keep their size on paper.
//
// Order of drawing: white background (and nothing more on a surface below an
// inch either way), captions, ticks and grid, the curves clipped to the graph
// area, the legend, the soil layer column, the frame.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <string>
#include <vector>

#include "graph_geometry.h"
#include "graph_model.h"
#include "graph_view.h"

namespace orvex::render {

struct TPaintStyle {
  // The window's legend lists every active curve, " *" marking the visible
  // ones; a page or file lists only the visible curves.
  bool screenLegend = false;
  // Print the graph's caption as its title when the user gave none (pages
  // and files made without the window, whose title names the graph).
  bool captionAsTitle = false;
};

struct TLegendEntry {
  int line;  // index of the curve in the graph; -1 for a design mark
  int k;     // its place among the active curves: colour and marker
  std::string text;
  bool visible;
  int mark = -1;  // index of the design mark in the graph, for a design mark
};

// The colour of a design mark: its curve's, else the one of its kind.
QColor DesignMarkColor(const frontend::TDesignMark& mark);

// Where everything of one drawing goes, for painting and for the mouse.
struct TGraphLayout {
  double ppi = 96;
  QRectF target;
  QFont textFont, captionFont, legendFont;
  double textHeight = 0;
  TGraphAreas areas;
  bool drawable = false;  // the surface is at least an inch either way
  QRectF legend;          // empty when no legend is drawn
  double legendItemHeight = 0;
  std::vector<TLegendEntry> legendEntries;
  // The legend entry under `point`, or -1.
  int LegendEntryAt(QPointF point) const;
};

class TGraphPainter {
 public:
  TGraphPainter(const frontend::TGraphPlot& graph, const TGraphView& view, TPaintStyle style = {});

  // The layout on a surface of `ppi` pixels per inch whose fonts measure as on `device`.
  TGraphLayout Layout(const QRectF& target, double ppi, const QPaintDevice* device) const;
  void paint(QPainter& painter, const QRect& target) const;
  void Paint(QPainter& painter, const TGraphLayout& layout) const;

  // The legend text of curve `line` (its name, as the graph's hook may rewrite it).
  static std::string CurveText(const frontend::TGraphPlot& graph, int line);

 private:
  void PaintCaptions(QPainter& p, const TGraphLayout& l) const;
  void PaintTicks(QPainter& p, const TGraphLayout& l) const;
  void PaintCurves(QPainter& p, const TGraphLayout& l) const;
  void PaintDesignMarks(QPainter& p, const TGraphLayout& l) const;
  void PaintLegend(QPainter& p, const TGraphLayout& l) const;
  void PaintLayers(QPainter& p, const TGraphLayout& l) const;
  std::string Title() const;

  const frontend::TGraphPlot& graph_;
  const TGraphView& view_;
  TPaintStyle style_;
};

}  // namespace orvex::render
