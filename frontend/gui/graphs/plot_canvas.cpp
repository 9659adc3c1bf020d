/*
 * Turns mouse and wheel input on the graph area into changes of the shared view, then repaints
 * through the render painter. Each handler rebuilds the layout with CurrentLayout from the
 * widget's present rectangle, so hit tests on the legend and the graph area match what paintEvent
 * draws. A left press starts either a legend drag (legendGrab_) or a rubber-band zoom
 * (zoomOrigin_). mouseMoveEvent follows whichever is set, and mouseReleaseEvent ends both. Most
 * handlers do nothing while view_ is empty.
 */
#include "graphs/plot_canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>
#include <algorithm>

#include "common/wheel_zoom.h"
#include "general_real_text.h"

namespace orvex::gui {

namespace {

constexpr int kReadoutDigits = 5;

// Formats one readout number with kReadoutDigits digits through GeneralRealText.
QString Value(long double v) { return QString::fromStdString(frontend::GeneralRealText(v, kReadoutDigits)); }

}  // namespace

TPlotCanvas::TPlotCanvas(frontend::TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(160, 120);
  rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
  // Runs in the constructor so view_ starts from the graph's full ranges before the first paint.
  ResetView();
}

bool TPlotCanvas::ResetView() {
  // FullView builds a whole new view, so the legend position is saved first and put back only when
  // a new view exists; on the first call there is no view and it stays nullopt.
  std::optional<QPointF> legendAt = view_ ? view_->legendAt : std::nullopt;
  view_ = render::FullView(graph_);
  if (view_) view_->legendAt = legendAt;
  update();
  // False tells the caller, such as Reload, that the graph gave nothing to scale the axes from.
  return view_.has_value();
}

void TPlotCanvas::ZoomFull() {
  if (!view_) return;
  // Only current changes; full and legendAt stay as they are.
  view_->current = view_->full;
  update();
}

render::TGraphLayout TPlotCanvas::CurrentLayout() const {
  // With no view the layout is default-built, so its rectangles are empty and every contains test
  // fails.
  if (!view_) return {};
  return render::TGraphPainter(graph_, *view_, {.screenLegend = true})
      .Layout(QRectF(rect()), logicalDpiY(), this);
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!view_) {
    // With WA_OpaquePaintEvent the widget must cover each pixel itself, so the empty case still
    // fills white.
    painter.fillRect(rect(), Qt::white);
    return;
  }
  render::TGraphPainter(graph_, *view_, {.screenLegend = true}).Paint(painter, CurrentLayout());
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
  if (!view_) return;
  const render::TGraphLayout layout = CurrentLayout();
  const QPointF at = event->position();
  if (event->button() == Qt::LeftButton && layout.legend.contains(at)) {
    // Keeps the pointer's offset from the legend's top-left, so the legend moves with the pointer
    // instead of its corner jumping to it; the legend test comes first, so a legend lying over the
    // graph area is dragged, not zoomed.
    legendGrab_ = at - layout.legend.topLeft();
  } else if (event->button() == Qt::LeftButton && layout.areas.graph.contains(at)) {
    zoomOrigin_ = event->position().toPoint();
    // The band starts with zero size at the press point and grows in mouseMoveEvent.
    rubberBand_->setGeometry(QRect(*zoomOrigin_, QSize()));
    rubberBand_->show();
  } else if (event->button() == Qt::RightButton && layout.areas.graph.contains(at)) {
    const render::TPlotMapping map(layout.areas.graph, view_->current, graph_.fXOnTop);
    // Both axes zoom out about the clicked data value, bounded by the full ranges.
    view_->current.x = render::ZoomOut(map.ValueX(at.x()), view_->current.x, view_->full.x);
    view_->current.y = render::ZoomOut(map.ValueY(at.y()), view_->current.y, view_->full.y);
    update();
  }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (legendGrab_ && view_) {
    const QPointF corner = at - *legendGrab_;
    // legendAt is kept as fractions of the widget size, clamped to 0..1, so it follows resizing: a
    // corner at x 320 in a 640-wide widget gives 0.5.
    view_->legendAt = QPointF(std::clamp(corner.x() / width(), 0.0, 1.0), std::clamp(corner.y() / height(), 0.0, 1.0));
    update();
  } else if (zoomOrigin_) {
    rubberBand_->setGeometry(QRect(*zoomOrigin_, at.toPoint()).normalized());
  }
  // The readout follows every move, with or without a button held.
  ShowReadout(at);
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The legend drag ends on any left release, before the view check, so it cannot stay active.
  legendGrab_.reset();
  if (!zoomOrigin_ || !view_) return;
  rubberBand_->hide();
  const render::TGraphLayout layout = CurrentLayout();
  // The band is cut to the graph area, so a drag past its edge zooms only up to that edge.
  const QRectF band = QRectF(QRect(*zoomOrigin_, event->position().toPoint()).normalized()) & layout.areas.graph;
  zoomOrigin_.reset();
  // A click, or a hand that slipped a pixel or two, is no zoom box: zooming
  // into it would leave an empty plot a few pixels of data wide.
  const int smallest = std::max(4, QApplication::startDragDistance() / 2);
  // With a drag distance of 10 the smallest box side is 5 pixels; with 6 it stays at 4.
  if (band.width() < smallest || band.height() < smallest) return;
  const render::TPlotMapping map(layout.areas.graph, view_->current, graph_.fXOnTop);
  // Band edges become data values through the mapping of the current view, taken before current is
  // changed.
  view_->current.x = render::ZoomIn(map.ValueX(band.left()), map.ValueX(band.right()), view_->full.x);
  view_->current.y = render::ZoomIn(map.ValueY(band.top()), map.ValueY(band.bottom()), view_->full.y);
  update();
}

void TPlotCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const render::TGraphLayout layout = CurrentLayout();
  const int entry = layout.LegendEntryAt(event->position());
  // A negative entry means no legend entry lies under the pointer.
  if (entry < 0 || layout.legendEntries[static_cast<std::size_t>(entry)].line < 0) return;  // a design line
  frontend::TLine& line = graph_.GetLines(layout.legendEntries[static_cast<std::size_t>(entry)].line);
  line.fVisible = !line.fVisible;
  update();
  // Lets the form rebuild its curve menu items to match the new visibility.
  emit CurvesChanged();
}

// An empty readout clears the values from the window title.
void TPlotCanvas::leaveEvent(QEvent*) { emit PositionChanged({}); }

void TPlotCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  const render::TGraphLayout layout = CurrentLayout();
  const int eighths = event->angleDelta().y();  // 120 a notch; touch pads send less
  if (!view_ || eighths == 0 || !layout.areas.graph.contains(at)) {
    // An ignored wheel event goes on to the parent widget.
    event->ignore();
    return;
  }
  const long double factor = WheelSpanFactor(eighths);
  const render::TPlotMapping map(layout.areas.graph, view_->current, graph_.fXOnTop);
  // Both axes zoom about the data value under the pointer, by the factor from the wheel delta,
  // bounded by the full ranges.
  view_->current.x = render::ZoomAbout(map.ValueX(at.x()), factor, view_->current.x, view_->full.x);
  view_->current.y = render::ZoomAbout(map.ValueY(at.y()), factor, view_->current.y, view_->full.y);
  event->accept();
  update();
  // The pointer has not moved, but the value under it has, so the readout is refreshed.
  ShowReadout(at);
}

void TPlotCanvas::ShowReadout(QPointF at) {
  if (!view_) return;
  const render::TGraphLayout layout = CurrentLayout();
  const QRectF& area = layout.areas.graph;
  // Outside the graph area the readout is cleared, except during a rubber-band drag.
  if (!area.contains(at) && !zoomOrigin_) {
    emit PositionChanged({});
    return;
  }
  // Clamping to the area makes a drag past the edge show the edge value, matching the clipped band
  // on release.
  const QPointF clamped(std::clamp(at.x(), area.left(), area.right()), std::clamp(at.y(), area.top(), area.bottom()));
  const render::TPlotMapping map(area, view_->current, graph_.fXOnTop);
  emit PositionChanged(" X: " + Value(map.ValueX(clamped.x())) + " Y: " + Value(map.ValueY(clamped.y())));
}

}  // namespace orvex::gui
