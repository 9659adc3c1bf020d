/*
 * Lays out and paints one graph on a QPainter. Layout builds fonts sized from the surface's pixels
 * per inch, asks LayoutAreas for the graph, caption and layer areas, and places the legend. The
 * legend goes where the view put it, else where ChooseLegendRect puts it given points sampled
 * along the curves; if that still covers a sample and the legend is narrow enough, the graph gives
 * up room on the right for it. Paint draws the layout's pieces in a fixed order so later ones
 * cover earlier ones. paint() lays out and paints in one call; a caller that needs the layout for
 * mouse hits calls Layout and then Paint with the same result. A curve's colour and marker index
 * counts only active curves, in both Layout and PaintCurves.
 */
#include "graph_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "graph_csv.h"
#include "layer_patterns.h"
#include "tick_labels.h"

namespace orvex::render {

namespace {

using frontend::TGraphPlot;

constexpr double kTextPoints = 9;   // tick labels, captions and layer names at font scale 10
constexpr const char* kFontFamily = "Times New Roman";

QFont GraphFont(double points, double ppi, QFont::Weight weight) {
  QFont font(kFontFamily);
  font.setStyleHint(QFont::Serif);
  // Points become pixels at 72 points per inch: 9 points at 96 ppi gives 12 px, at 600 ppi 75 px.
  // The floor of 1 keeps a tiny scale from giving a zero or negative size.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * ppi / 72))));
  font.setWeight(weight);
  return font;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

std::string Trimmed(const std::string& s) {
  // Only spaces are stripped; a string of spaces or an empty one yields an empty string.
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Pen width of curves and frames: one pixel on the screen, thicker on paper.
double BaseLineWidth(double ppi) { return std::round(ppi / 300) + 1; }

// Points along the visible curves, to find a corner where the legend hides nothing.
std::vector<QPointF> CurveSamples(const TGraphPlot& graph, const TPlotMapping& map) {
  // Three extra points per segment between consecutive finite points, so a segment crossing a
  // corner counts even when both its ends lie outside the legend box.
  constexpr int kPerSegment = 4;
  std::vector<QPointF> samples;
  for (int i = 0; i < graph.GetLineCount(); ++i) {
    const frontend::TLine& line = graph.GetLines(i);
    if (!line.fActive || !line.fVisible) continue;
    QPointF previous;
    bool havePrevious = false;
    for (const frontend::TFloatPoint& p : line.fData) {
      // A non-finite point ends the run, so no samples bridge the gap, just as PaintCurves leaves
      // it undrawn.
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        havePrevious = false;
        continue;
      }
      const QPointF point = map.ToPixel(p.x, p.y);
      if (havePrevious)
        for (int s = 1; s < kPerSegment; ++s)
          samples.push_back(previous + (point - previous) * (double(s) / kPerSegment));
      samples.push_back(point);
      previous = point;
      havePrevious = true;
    }
  }
  // The design lines too, a sample every few pixels along them.
  const QRectF area = map.Area();
  // Legend-only marks are drawn nowhere on the graph, so they fall to the continue below and add
  // no samples.
  for (const frontend::TDesignMark& mark : graph.fDesignMarks) {
    QLineF segment;
    if (mark.kind == frontend::TDesignMark::TKind::kVertical) {
      const double x = map.PixelX(mark.x);
      segment = QLineF(x, area.top(), x, area.bottom());
    } else if (mark.kind == frontend::TDesignMark::TKind::kHorizontal) {
      const double y = map.PixelY(mark.y);
      segment = QLineF(area.left(), y, area.right(), y);
    } else if (mark.kind == frontend::TDesignMark::TKind::kPointFromAxis) {
      const QPointF point = map.ToPixel(mark.x, mark.y);
      // Runs from the left edge at the point's height to the point, the same line PaintDesignMarks
      // draws.
      segment = QLineF(QPointF(area.left(), point.y()), point);
    } else {
      continue;
    }
    // About one sample per 8 pixels: a 400 px vertical line gives 50 steps and 51 samples. At
    // least one step, so a zero-length segment still adds its two ends and never divides by zero.
    const int steps = std::max(1, static_cast<int>(segment.length() / 8));
    for (int s = 0; s <= steps; ++s) samples.push_back(segment.pointAt(double(s) / steps));
  }
  return samples;
}

// Design lines are dashed, a little wider than the curves.
QPen DesignPen(const frontend::TDesignMark& mark, double ppi) {
  // BaseLineWidth is 1 at 96 ppi and 3 at 600 ppi, so the dash pen is 1.5 or 4.5 pixels.
  QPen pen(DesignMarkColor(mark), BaseLineWidth(ppi) * 1.5, Qt::DashLine);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Draws `text` centred in `box`, rotated a quarter turn to read upwards.
void DrawUpwards(QPainter& p, const QRectF& box, const QString& text) {
  // save and restore keep the translation and rotation from leaking into later drawing.
  p.save();
  p.translate(box.center());
  p.rotate(-90);
  // After the quarter turn the box's width and height swap, so the text rectangle is the box's
  // height wide, centred on the new origin.
  p.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter, text);
  p.restore();
}

// The interval of `length` centred on `centre`, moved inside low … high.
std::pair<double, double> CentredInside(double centre, double length, double low, double high) {
  // The high end is enforced first and the low end last, so an interval longer than the room
  // starts at low. Centre 10, length 40, room 0 to 100: -10 becomes 0, giving 0 to 40.
  double start = centre - length / 2;
  start = std::min(start, high - length);
  start = std::max(start, low);
  return {start, start + length};
}

}  // namespace

QColor DesignMarkColor(const frontend::TDesignMark& mark) {
  // A mark tied to a curve takes the colour from that index.
  if (mark.curve >= 0) return CurveColor(mark.curve);
  // Loads in dark orange, lengths in dark cyan: colours the first curves do not use.
  return mark.kind == frontend::TDesignMark::TKind::kHorizontal ? QColor(0, 150, 160) : QColor(220, 110, 0);
}

int TGraphLayout::LegendEntryAt(QPointF point) const {
  // Rows are all legendItemHeight tall from the legend's top: with rows 18 px tall, a point 40 px
  // down is row 2.
  if (legend.isEmpty() || !legend.contains(point) || legendItemHeight <= 0) return -1;
  const int row = static_cast<int>((point.y() - legend.top()) / legendItemHeight);
  // A point inside the legend but below the last row, in the bottom padding, gives -1.
  return row >= 0 && row < static_cast<int>(legendEntries.size()) ? row : -1;
}

TGraphPainter::TGraphPainter(const TGraphPlot& graph, const TGraphView& view, TPaintStyle style)
    : graph_(graph), view_(view), style_(style) {}

std::string TGraphPainter::CurveText(const TGraphPlot& graph, int line) {
  std::string text = graph.GetLines(line).GetLineName();
  // The hook, when set, may rewrite the name in place.
  if (graph.fonGetCaption) graph.fonGetCaption(graph, line, text);
  return text;
}

std::string TGraphPainter::Title() const {
  // A user caption is the title whatever captionAsTitle says.
  if (!graph_.UserCaption.empty()) return Trimmed(graph_.UserCaption);
  return style_.captionAsTitle ? Trimmed(graph_.fCaption) : std::string();
}

TGraphLayout TGraphPainter::Layout(const QRectF& target, double ppi, const QPaintDevice* device) const {
  TGraphLayout l;
  l.ppi = ppi;
  l.target = target;
  // fSizeFont 12 gives scale 1.2 and 10.8-point text; zero or negative leaves the scale at 1.
  const double scale = graph_.fSizeFont > 0 ? graph_.fSizeFont / 10.0 : 1.0;
  l.textFont = GraphFont(kTextPoints * scale, ppi, QFont::Normal);
  l.captionFont = GraphFont(kTextPoints * scale, ppi, QFont::Bold);
  // The legend's stored size (11 at creation) reads in the same scale as the text's 10.
  l.legendFont = GraphFont(kTextPoints * scale * graph_.fLegendFont / 11.0, ppi, QFont::Normal);
  // The bold caption font's height serves as the row height of every text band and as the unit for
  // tick spacing.
  l.textHeight = QFontMetricsF(l.captionFont, device).height();

  TLayoutInput in{target, l.textHeight, ppi, graph_.fXOnTop};
  // The graph's own caption always goes on top; a user caption goes on top only with
  // UserCaptionOnTop. PaintCaptions repeats this rule, and the two must agree.
  if (!Title().empty())
    in.title = graph_.UserCaption.empty() || graph_.UserCaptionOnTop ? TTitlePlace::kTop
                                                                     : TTitlePlace::kBottom;
  in.layers = graph_.fShowLayers && graph_.GetLayerLineCount() > 0;
  l.areas = LayoutAreas(in);
  // Below an inch in either direction only the white background is painted.
  l.drawable = target.width() >= ppi && target.height() >= ppi && l.areas.graph.width() > 0 &&
               l.areas.graph.height() > 0;
  if (!l.drawable || !graph_.fShowLegend) return l;

  // k counts every active curve, hidden ones too, so hiding a curve does not shift the colours of
  // the others.
  int k = 0;
  for (int i = 0; i < graph_.GetLineCount(); ++i) {
    const frontend::TLine& line = graph_.GetLines(i);
    if (!line.fActive) continue;
    // On screen, hidden active curves are listed as well, so the user can find them.
    if (style_.screenLegend || line.fVisible) l.legendEntries.push_back({i, k, CurveText(graph_, i), line.fVisible});
    ++k;
  }
  for (std::size_t m = 0; m < graph_.fDesignMarks.size(); ++m)
    l.legendEntries.push_back({-1, -1, graph_.fDesignMarks[m].name, false, static_cast<int>(m)});
  if (l.legendEntries.empty()) return l;
  const QFontMetricsF fm(l.legendFont, device);
  double widest = 0;
  for (const TLegendEntry& e : l.legendEntries)
    widest = std::max(widest, fm.horizontalAdvance(Text(e.text) + (style_.screenLegend && e.mark < 0 ? " *" : "")));
  l.legendItemHeight = 1.5 * fm.height();
  // At 96 ppi the width is the widest text plus 24 + 6 + 12 px, and the height is the rows plus 3
  // px of padding.
  const QSizeF size(ppi / 4 + ppi / 16 + widest + ppi / 8,
                    static_cast<double>(l.legendEntries.size()) * l.legendItemHeight + 3 * ppi / 96);
  if (view_.legendAt) {
    // The stored corner is a fraction of the target: 0.5, 0.25 on an 800 by 600 target at the
    // origin gives 400, 150.
    const QPointF corner(target.left() + view_.legendAt->x() * target.width(),
                         target.top() + view_.legendAt->y() * target.height());
    l.legend = KeepInside(QRectF(corner, size), target);
  } else {
    const TPlotMapping map(l.areas.graph, view_.current, graph_.fXOnTop);
    const std::vector<QPointF> samples = CurveSamples(graph_, map);
    l.legend = ChooseLegendRect(l.areas.graph, size, ppi / 16, samples);
    // ChooseLegendRect may have found no free corner, so its result is checked against every
    // sample.
    const bool hidesCurves = std::any_of(samples.begin(), samples.end(),
                                         [&l](const QPointF& p) { return l.legend.contains(p); });
    // No corner is free: the legend goes beside the graph, which gives up the room.
    if (hidesCurves && size.width() < target.width() / 3) {
      // The target's right edge moves in and the areas are laid out again, narrowing the graph;
      // the samples are not recomputed for the new width.
      in.target.setRight(target.right() - size.width() - ppi / 8);
      l.areas = LayoutAreas(in);
      // The legend then sits at the target's right edge, level with the new graph top.
      l.legend = QRectF(QPointF(target.right() - size.width() - ppi / 16, l.areas.graph.top()), size);
    }
  }
  return l;
}

void TGraphPainter::paint(QPainter& painter, const QRect& target) const {
  const QPaintDevice* device = painter.device();
  // Without a device the surface counts as 96 ppi.
  const double ppi = device ? device->logicalDpiY() : 96;
  Paint(painter, Layout(QRectF(target), ppi, device));
}

void TGraphPainter::Paint(QPainter& p, const TGraphLayout& l) const {
  p.save();
  p.fillRect(l.target, Qt::white);
  if (l.drawable) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintCaptions(p, l);
    PaintTicks(p, l);
    PaintCurves(p, l);
    PaintDesignMarks(p, l);
    PaintLegend(p, l);
    PaintLayers(p, l);
    // The frame comes last, over curve, grid and layer strokes at the area's edge.
    p.setPen(QPen(Qt::black, BaseLineWidth(l.ppi)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.areas.graph);
  }
  p.restore();
}

void TGraphPainter::PaintCaptions(QPainter& p, const TGraphLayout& l) const {
  const double h = l.textHeight;
  const QRectF& area = l.areas.graph;
  const std::string title = Title();
  // Same placement rule as in Layout.
  const bool titleOnTop = !title.empty() && (graph_.UserCaption.empty() || graph_.UserCaptionOnTop);
  p.setPen(Qt::black);
  p.setFont(l.captionFont);
  if (!title.empty()) {
    const double y = titleOnTop ? l.target.top() + l.ppi / 16 : l.target.bottom() - l.ppi / 16 - h;
    p.drawText(QRectF(l.target.left(), y, l.target.width(), h), Qt::AlignCenter, Text(title));
  }
  const QString xCaption = Text(frontend::AxisText(graph_.fXCaption, graph_.fXUnits, graph_.fUnits));
  double xCaptionTop;
  if (graph_.fXOnTop) {
    // With the X axis on top, its caption goes below a top title with a gap of an eighth of a text
    // height.
    xCaptionTop = l.target.top() + l.ppi / 16 + (titleOnTop ? h + h / 8 : 0);
  } else {
    const bool titleBelow = !title.empty() && !titleOnTop;
    xCaptionTop = l.target.bottom() - l.ppi / 16 - h - (titleBelow ? h + h / 8 : 0);
  }
  p.drawText(QRectF(area.left(), xCaptionTop, area.width(), h), Qt::AlignCenter, xCaption);
  const QString yCaption = Text(frontend::AxisText(graph_.fYCaption, graph_.fYUnits, graph_.fUnits));
  DrawUpwards(p, QRectF(l.target.left() + l.ppi / 16, area.top(), h, area.height()), yCaption);
}

void TGraphPainter::PaintTicks(QPainter& p, const TGraphLayout& l) const {
  const QRectF& area = l.areas.graph;
  const double h = l.textHeight;
  // Each axis gets ticks for its own length; if either has none, neither axis is drawn.
  std::vector<TTick> xTicks = Ticks(view_.current.x, area.width(), h);
  std::vector<TTick> yTicks = Ticks(view_.current.y, area.height(), h);
  if (xTicks.empty() || yTicks.empty()) return;
  const TPlotMapping map(area, view_.current, graph_.fXOnTop);
  const double mark = l.ppi / 16;
  const QPen tickPen(Qt::black, BaseLineWidth(l.ppi));
  // The grid pen is 1 px at 96 ppi and 2 px at 600 ppi, dotted grey.
  QPen gridPen(QColor(128, 128, 128), BaseLineWidth(l.ppi) / 2 + 0.5, Qt::DotLine);
  const QFontMetricsF fm(l.textFont, p.device());
  p.setFont(l.textFont);
  // The labels of one axis share one notation.
  const auto labelsOf = [](const std::vector<TTick>& ticks) {
    std::vector<long double> values;
    for (const TTick& tick : ticks)
      if (tick.major) values.push_back(tick.value);
    return TickLabels(values);
  };
  const std::vector<std::string> xLabels = labelsOf(xTicks), yLabels = labelsOf(yTicks);
  // Labels were collected in tick order, so this counter walks them in step with the major ticks.
  std::size_t nextLabel = 0;

  for (const TTick& tick : xTicks) {
    const double x = map.PixelX(tick.value);
    const double edge = graph_.fXOnTop ? area.top() : area.bottom();
    // Tick marks point into the graph from whichever edge carries the X axis.
    const double inward = graph_.fXOnTop ? mark : -mark;
    if (tick.major) {
      p.setPen(gridPen);
      p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
      const QString label = Text(xLabels[nextLabel++]);
      const double width = fm.horizontalAdvance(label);
      // The label is centred on its tick and shifted to stay within the target.
      const auto [left, right] = CentredInside(x, width, l.target.left(), l.target.right());
      const double top = graph_.fXOnTop ? area.top() - h - l.ppi / 32 : area.bottom() + l.ppi / 16;
      p.setPen(Qt::black);
      p.drawText(QRectF(left, top, right - left, h), Qt::AlignCenter, label);
    }
    p.setPen(tickPen);
    p.drawLine(QPointF(x, edge), QPointF(x, edge + inward));
  }
  nextLabel = 0;
  for (const TTick& tick : yTicks) {
    const double y = map.PixelY(tick.value);
    if (tick.major) {
      p.setPen(gridPen);
      p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
      const QString label = Text(yLabels[nextLabel++]);
      const double width = fm.horizontalAdvance(label);
      // Within the plot's height: the corner belongs to the X labels.
      const auto [top, bottom] = CentredInside(y, width, area.top(), area.bottom());
      p.setPen(Qt::black);
      DrawUpwards(p, QRectF(area.left() - h - l.ppi / 32, top, h, bottom - top), label);
    }
    p.setPen(tickPen);
    p.drawLine(QPointF(area.left(), y), QPointF(area.left() + mark, y));
  }
}

void TGraphPainter::PaintCurves(QPainter& p, const TGraphLayout& l) const {
  // Nothing is drawn without a curve or when GetCount is below 2.
  if (graph_.GetLineCount() < 1 || graph_.GetCount() < 2) return;
  p.save();
  p.setClipRect(l.areas.graph);
  const TPlotMapping map(l.areas.graph, view_.current, graph_.fXOnTop);
  // fWidthLine below 1 counts as 1.
  const double width = BaseLineWidth(l.ppi) * std::max(1, graph_.fWidthLine);
  const double radius = l.ppi / 32;
  p.setBrush(Qt::NoBrush);
  int k = 0;
  for (int i = 0; i < graph_.GetLineCount(); ++i) {
    const frontend::TLine& line = graph_.GetLines(i);
    if (!line.fActive) continue;
    // The colour index is taken before the visibility test, matching k in Layout.
    const int colourIndex = k++;
    if (!line.fVisible) continue;
    p.setPen(QPen(CurveColor(colourIndex), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF run;
    std::vector<QPointF> markers;
    for (int j = 0; j < line.GetCount(); ++j) {
      const frontend::TFloatPoint& point = line.Point(j);
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) {  // a gap, not a jump to infinity
        p.drawPolyline(run);
        run.clear();
        continue;
      }
      run << map.ToPixel(point.x, point.y);
      // Markers are gathered here and drawn after the line, so they sit on top of it.
      if (HasMarker(j, graph_.fMarkers)) markers.push_back(run.back());
    }
    p.drawPolyline(run);
    p.setPen(QPen(CurveColor(colourIndex), BaseLineWidth(l.ppi)));
    // The brush was cleared above, so markers are hollow.
    for (const QPointF& centre : markers) p.drawPolygon(MarkerPolygon(colourIndex, centre, radius));
  }
  p.restore();
}

void TGraphPainter::PaintDesignMarks(QPainter& p, const TGraphLayout& l) const {
  if (graph_.fDesignMarks.empty()) return;
  p.save();
  p.setClipRect(l.areas.graph);
  const TPlotMapping map(l.areas.graph, view_.current, graph_.fXOnTop);
  const QRectF& area = l.areas.graph;
  using TKind = frontend::TDesignMark::TKind;
  for (const frontend::TDesignMark& mark : graph_.fDesignMarks) {
    p.setPen(DesignPen(mark, l.ppi));
    p.setBrush(Qt::NoBrush);
    switch (mark.kind) {
      case TKind::kVertical: {
        const double x = map.PixelX(mark.x);
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        break;
      }
      case TKind::kHorizontal: {
        const double y = map.PixelY(mark.y);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        break;
      }
      case TKind::kPointFromAxis: {
        const QPointF point = map.ToPixel(mark.x, mark.y);
        p.drawLine(QPointF(area.left(), point.y()), point);
        // The point itself gets a filled dot of radius ppi/24, 4 px at 96 ppi.
        p.setPen(QPen(DesignMarkColor(mark), BaseLineWidth(l.ppi)));
        p.setBrush(DesignMarkColor(mark));
        const double r = l.ppi / 24;
        p.drawEllipse(point, r, r);
        break;
      }
      // Legend-only marks appear only in the legend.
      case TKind::kLegendOnly: break;
    }
  }
  p.restore();
}

void TGraphPainter::PaintLegend(QPainter& p, const TGraphLayout& l) const {
  if (l.legend.isEmpty()) return;
  p.setPen(QPen(Qt::black, BaseLineWidth(l.ppi)));
  p.setBrush(Qt::white);
  p.drawRect(l.legend);
  p.setFont(l.legendFont);
  const double sample = l.ppi / 4;
  const double pad = l.ppi / 16;
  for (std::size_t row = 0; row < l.legendEntries.size(); ++row) {
    const TLegendEntry& e = l.legendEntries[row];
    // Rows stack from the legend's top, matching LegendEntryAt.
    const QRectF item(l.legend.left(), l.legend.top() + static_cast<double>(row) * l.legendItemHeight,
                      l.legend.width(), l.legendItemHeight);
    if (e.mark >= 0) {
      const frontend::TDesignMark& mark = graph_.fDesignMarks[static_cast<std::size_t>(e.mark)];
      const double y = item.center().y();
      // A legend-only mark shows its name in its colour, with no line sample.
      if (mark.kind != frontend::TDesignMark::TKind::kLegendOnly) {
        p.setPen(DesignPen(mark, l.ppi));
        p.drawLine(QPointF(item.left() + pad, y), QPointF(item.left() + pad + sample, y));
      }
      p.setPen(DesignMarkColor(mark));
      p.drawText(item.adjusted(2 * pad + sample, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Text(e.text));
      continue;
    }
    const QColor colour = CurveColor(e.k);
    const double y = item.center().y();
    // Same line width as in PaintCurves.
    p.setPen(QPen(colour, BaseLineWidth(l.ppi) * std::max(1, graph_.fWidthLine)));
    p.drawLine(QPointF(item.left() + pad, y), QPointF(item.left() + pad + sample, y));
    if (graph_.fMarkers > 0) {
      p.setPen(QPen(colour, BaseLineWidth(l.ppi)));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(MarkerPolygon(e.k, QPointF(item.left() + pad + sample / 2, y), l.ppi / 32));
    }
    p.setPen(colour);
    // On screen the star marks the visible curves.
    const QString text = Text(e.text) + (style_.screenLegend && e.visible ? " *" : "");
    p.drawText(item.adjusted(2 * pad + sample, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
}

void TGraphPainter::PaintLayers(QPainter& p, const TGraphLayout& l) const {
  const QRectF& column = l.areas.layers;
  if (column.isEmpty()) return;
  p.save();
  p.setClipRect(column);
  const TPlotMapping map(l.areas.graph, view_.current, graph_.fXOnTop);
  const QPen outline(Qt::black, BaseLineWidth(l.ppi));
  // The brush origin at the column's corner keeps pattern tiles aligned with the column, not the
  // device.
  p.setBrushOrigin(column.topLeft());
  // Layers stack downwards: each runs from the previous layer's bottom, or LayersTop for the
  // first, to its own first point's y, whose x holds the pattern code.
  long double previous = graph_.LayersTop;
  for (int i = 0; i < graph_.GetLayerLineCount(); ++i) {
    const frontend::TLine& layer = graph_.GetLayerLines(i);
    // An empty layer is skipped without moving previous, so the next layer starts where the last
    // one ended.
    if (layer.GetCount() < 1) continue;
    const frontend::TFloatPoint& bottom = layer.Point(0);
    const double y0 = map.PixelY(previous), y1 = map.PixelY(bottom.y);
    previous = bottom.y;
    const QRectF box(QPointF(column.left(), std::min(y0, y1)), QPointF(column.right(), std::max(y0, y1)));
    p.setPen(outline);
    p.setBrush(LayerBrush(static_cast<int>(bottom.x), l.ppi));
    p.drawRect(box);
    // The name on white, in a font small enough to fit the column; none on a sliver.
    const QString name = Text(Trimmed(layer.GetLineName()));
    QFont font = l.textFont;
    QFontMetricsF fm(font, p.device());
    const double room = column.width() - l.ppi / 16;
    if (fm.horizontalAdvance(name) > room && room > 0) {
      // The font shrinks in proportion: a name 120 px wide in 60 px of room gets half the pixel
      // size, never below 1.
      font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / fm.horizontalAdvance(name))));
      fm = QFontMetricsF(font, p.device());
    }
    const QRectF shown = box & column;  // a layer reaching below the graph is named in its visible part
    // No name when the visible part is shorter than a line of text.
    if (shown.height() < fm.height() || name.isEmpty()) continue;
    const QSizeF label(fm.horizontalAdvance(name) + l.ppi / 24, fm.height());
    const QRectF labelBox(shown.center() - QPointF(label.width() / 2, label.height() / 2), label);
    p.fillRect(labelBox, Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(labelBox, Qt::AlignCenter, name);
  }
  p.restore();
  // The outline is drawn after restore, so the clip does not cut it.
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawRect(column);
}

}  // namespace orvex::render
