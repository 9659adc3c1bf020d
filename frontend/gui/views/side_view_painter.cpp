/*
 * Paints the elevation with QPainter in a fixed order: layer bands, ground, water table, shaft,
 * layer descriptions and then the depth scale. TSidePainter computes one TSideWorld from the
 * rectangle, and At turns world points into painter coordinates offset by the rectangle's corner.
 * The painter keeps a reference to the scene and lives only for one PaintSideView call. That call
 * saves and restores the painter, so pens, brushes and hints set here do not reach the caller.
 */
#include "views/side_view_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "views/layer_texts.h"
#include "views/qt_color.h"
#include "views/side_view_geometry.h"

namespace orvex::gui {

namespace {

class TSidePainter {
 public:
  TSidePainter(QPainter& painter, const QRect& rect, const TModelScene& scene)
      : p_(painter), rect_(rect), scene_(scene), world_(SideWorldOf(scene, rect.width(), rect.height())) {}

  QPointF At(double x, double depth) const {
    const TPoint2 px = world_.ToPixel(x, depth, rect_.width(), rect_.height());
    return {rect_.left() + px.x, rect_.top() + px.y};
  }

  void Layers(const QColor& background) {
    for (const TSceneLayer& layer : scene_.layers) {
      const QPointF top = At(0, layer.top);
      const QPointF bottom = At(0, layer.bottom);
      const QRectF band(rect_.left(), top.y(), rect_.width(), bottom.y() - top.y());
      // The background goes down first and the layer colour at 0.16 on top of it, so the tint
      // comes out the same whatever was painted there before.
      p_.fillRect(band, background);
      p_.fillRect(band, ToQColor(layer.color, 0.16));
      p_.setPen(QPen(Qt::black, 1));
      p_.drawLine(QPointF(rect_.left(), bottom.y()), QPointF(rect_.right(), bottom.y()));
    }
  }

  // Drawn last, each line on its layer's own colour, so that the water table
  // crossing a description never runs through its letters.
  void LayerTexts(const QColor& background) {
    const double textLeft = At(TextColumnX(), 0).x();
    const QFontMetrics metrics(p_.font());
    for (const TSceneLayer& layer : scene_.layers) {
      // The first baseline sits 4 pixels below the layer's top edge.
      double y = At(0, layer.top).y() + 4 + metrics.ascent();
      for (const std::string& line : layer.description) {
        const QString text = QString::fromStdString(line);
        // The patch behind the text is 2 pixels wider on each side, so the water table line stops
        // short of the letters.
        const QRectF behind(textLeft - 2, y - metrics.ascent(), metrics.horizontalAdvance(text) + 4, metrics.height());
        p_.fillRect(behind, background);
        p_.fillRect(behind, ToQColor(layer.color, 0.16));
        p_.setPen(QPen(Qt::black, 1));
        p_.drawText(QPointF(textLeft, y), text);
        y += metrics.lineSpacing();
      }
    }
  }

  void Ground() {
    const double ground = At(0, 0).y();
    p_.setPen(QPen(Qt::black, 1));
    p_.drawLine(QPointF(rect_.left(), ground), QPointF(rect_.right(), ground));
    // 20 short slanted strokes 20 pixels apart; the first stroke is at 120 pixels, which equals
    // kSideShaftLeft.
    for (int i = 1; i <= 20; ++i) {
      const double x = rect_.left() + 100 + 20 * i;
      p_.drawLine(QPointF(x, ground), QPointF(x + 15, ground + 5));
    }
  }

  // A dashed line across the profile with the usual triangle above it.
  void WaterTable() {
    const double y = At(0, scene_.waterDepth).y();
    const QColor blue(0, 90, 220);
    p_.setPen(QPen(blue, 2, Qt::DashLine));
    p_.drawLine(QPointF(rect_.left(), y), QPointF(rect_.right(), y));
    // The triangle sits 25 pixels left of the hatch start, with its tip on the line.
    const double cx = rect_.left() + kSideShaftLeft - 25;
    p_.setPen(QPen(blue, 1));
    p_.setBrush(blue);
    p_.drawPolygon(QPolygonF({QPointF(cx - 7, y - 12), QPointF(cx + 7, y - 12), QPointF(cx, y)}));
    // The brush is cleared so that outlines drawn later are not filled.
    p_.setBrush(Qt::NoBrush);
  }

  // Excluded zones are drawn light grey, while the stem and the bell are drawn darker.
  void Shaft() {
    for (const TShaftQuad& quad : ShaftQuads(scene_.shaft)) {
      QPolygonF polygon;
      for (const TPoint2& corner : quad.corners) polygon << At(corner.x, corner.y);
      p_.setPen(QPen(Qt::black, 1));
      p_.setBrush(quad.part == TShaftPart::ExcludedZone ? QColor(200, 200, 200) : QColor(120, 120, 120));
      p_.drawPolygon(polygon);
    }
    p_.setBrush(Qt::NoBrush);
  }

  // Ticks and depths down the left edge, at a round step.
  void DepthScale() {
    if (scene_.depthRange <= 0) return;
    // Aims at about eight ticks, rounded up to 1, 2, 5 or 10 times a power of ten. Example: range
    // 30 gives a raw step of 3.75 and a decade of 1, so the step is 5 and the ticks fall at 0, 5,
    // …, 30.
    const double rawStep = scene_.depthRange / 8;
    const double decade = std::pow(10.0, std::floor(std::log10(rawStep)));
    double step = decade;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
      if (m * decade >= rawStep) {
        step = m * decade;
        break;
      }
    }
    p_.setPen(QPen(Qt::black, 1));
    const double axis = rect_.left() + 70;
    p_.drawLine(QPointF(axis, At(0, 0).y()), QPointF(axis, At(0, scene_.depthRange).y()));
    const QFontMetrics metrics(p_.font());
    // The 1e-9 slack keeps the last tick when it equals the range but rounding puts it a hair
    // above.
    for (int i = 0; i * step <= scene_.depthRange + 1e-9; ++i) {
      const double y = At(0, i * step).y();
      p_.drawLine(QPointF(axis - 4, y), QPointF(axis, y));
      const QString text = QString::fromStdString(DepthLabel(i * step, scene_.unitSystem));
      // Labels are right-aligned 8 pixels left of the axis and centred on the tick by half the
      // ascent.
      p_.drawText(QPointF(axis - 8 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0), text);
    }
  }

 private:
  // Texts start right of the shaft and its bell.
  double TextColumnX() const {
    // The result is in world units, passed through At: half the wider of shaft and bell, plus 3%
    // of the world's width.
    return std::max(scene_.shaft.baseDiameter, scene_.shaft.diameter) / 2 +
           (world_.right - world_.left) * 0.03;
  }

  QPainter& p_;
  QRect rect_;
  const TModelScene& scene_;
  TSideWorld world_;
};

}  // namespace

// Drawing order matters: the layer texts come after the water table and the shaft so that their
// background patches cover those lines.
void PaintSideView(QPainter& painter, const QRect& rect, const TModelScene& scene, const QColor& background) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(rect, background);
  TSidePainter side(painter, rect, scene);
  side.Layers(background);
  side.Ground();
  side.WaterTable();
  side.Shaft();
  side.LayerTexts(background);
  side.DepthScale();
  painter.restore();
}

}  // namespace orvex::gui
