// The drawing area of a graph window: paints the graph with the shared
// painter, zooms by rubber band (left drag) and out by right click, moves
// the legend by dragging it, toggles a curve by double-clicking its legend
// entry, and reports the values under the mouse.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "graph_model.h"
#include "graph_painter.h"
#include "graph_view.h"

class QRubberBand;

namespace orvex::gui {

class TPlotCanvas : public QWidget {
  Q_OBJECT

 public:
  TPlotCanvas(frontend::TGraphPlot& graph, QWidget* parent = nullptr);

  // Full ranges from the graph's points again (new results); false when
  // they give nothing to scale the axes from.
  bool ResetView();
  // Back to the full ranges, keeping the legend where the user put it.
  void ZoomFull();
  const std::optional<render::TGraphView>& View() const { return view_; }
  render::TGraphLayout CurrentLayout() const;

  QSize sizeHint() const override { return {640, 480}; }

 signals:
  // "X: … Y: …" over the graph area; empty when the mouse left it.
  void PositionChanged(const QString& readout);
  // A curve was shown or hidden from the legend.
  void CurvesChanged();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent*) override;
  // The wheel zooms in (away from the user) and out about the pointer.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowReadout(QPointF at);

  frontend::TGraphPlot& graph_;
  std::optional<render::TGraphView> view_;
  QRubberBand* rubberBand_ = nullptr;
  std::optional<QPoint> zoomOrigin_;
  std::optional<QPointF> legendGrab_;  // where in the legend the drag holds it
};

}  // namespace orvex::gui
