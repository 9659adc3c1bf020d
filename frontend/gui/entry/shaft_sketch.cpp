/*
 * Paints a schematic of a belled drilled shaft: a ground line, the stem, the flared bell and base,
 * hatched bands for the two zones without side resistance, and the labels B, Lue, Lle, Bb and Ang.
 * Every coordinate is a fraction of the widget's area, inset by one font height on each side. The
 * drawing therefore scales with both the widget size and the font.
 */
#include "entry/shaft_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace orvex::gui {

TShaftSketch::TShaftSketch(QWidget* parent) : QWidget(parent) {
  // The width stays at the size hint, while the height grows with the window.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize TShaftSketch::sizeHint() const {
  // Both sides are in font heights. For example, a 16-pixel line height gives a hint of 224 by 288
  // pixels.
  const int em = fontMetrics().height();
  return {14 * em, 18 * em};
}

void TShaftSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF fm(font());
  const double em = fm.height();
  const QRectF area = QRectF(rect()).adjusted(em, em, -em, -em);

  // Ground line, stem and bell, in proportions of the drawing area.
  const double cx = area.center().x() - em;
  const double stemHalf = area.width() * 0.12;
  const double bellHalf = area.width() * 0.30;
  const double top = area.top() + 1.2 * em;
  // With an area 500 high starting at 0, the bell starts at 310, the flare ends at 400 and the
  // base sits at 440.
  const double bellStart = area.top() + area.height() * 0.62;
  const double bellEnd = area.top() + area.height() * 0.80;
  const double bottom = area.top() + area.height() * 0.88;
  // The upper zone reaches 14% of the height below the ground line. The lower zone ends where the
  // bell starts and reaches 10% above it.
  const double upperZone = top + area.height() * 0.14;
  const double lowerZone = bellStart - area.height() * 0.10;

  const QColor ink = palette().color(QPalette::WindowText);
  p.setPen(QPen(ink, 1));
  p.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));

  // The path goes down the left side, across the base and up the right side, so one closed path
  // can be both filled and outlined.
  QPainterPath shaft;
  shaft.moveTo(cx - stemHalf, top);
  shaft.lineTo(cx - stemHalf, bellStart);
  shaft.lineTo(cx - bellHalf, bellEnd);
  shaft.lineTo(cx - bellHalf, bottom);
  shaft.lineTo(cx + bellHalf, bottom);
  shaft.lineTo(cx + bellHalf, bellEnd);
  shaft.lineTo(cx + stemHalf, bellStart);
  shaft.lineTo(cx + stemHalf, top);
  shaft.closeSubpath();
  p.fillPath(shaft, QColor(200, 200, 200));
  p.drawPath(shaft);

  // The zones without side resistance, hatched.
  p.save();
  p.setBrush(QBrush(ink, Qt::BDiagPattern));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(QPointF(cx - stemHalf, top), QPointF(cx + stemHalf, upperZone)));
  p.drawRect(QRectF(QPointF(cx - stemHalf, lowerZone), QPointF(cx + stemHalf, bellStart)));
  p.restore();

  // Dimension labels.
  const double right = cx + bellHalf + 0.5 * em;
  // Each label is centred by moving it back half of its own advance width.
  p.drawText(QPointF(cx - fm.horizontalAdvance("B") / 2, top - 0.3 * em), QStringLiteral("B"));
  p.drawLine(QPointF(cx - stemHalf, top + 0.6 * em), QPointF(cx + stemHalf, top + 0.6 * em));
  // Adding a third of a font height lowers the baseline, so the text centres roughly on the middle
  // of the zone.
  p.drawText(QPointF(right, (top + upperZone) / 2 + em / 3), QStringLiteral("Lue"));
  p.drawText(QPointF(right, (lowerZone + bellStart) / 2 + em / 3), QStringLiteral("Lle"));
  p.drawText(QPointF(cx - fm.horizontalAdvance("Bb") / 2, bottom + 1.1 * em), QStringLiteral("Bb"));
  p.drawLine(QPointF(cx - bellHalf, bottom + 0.2 * em), QPointF(cx + bellHalf, bottom + 0.2 * em));
  p.drawText(QPointF(cx - bellHalf - fm.horizontalAdvance("Ang") - 0.2 * em, (bellStart + bellEnd) / 2),
             QStringLiteral("Ang"));
  p.setPen(QPen(ink, 1, Qt::DashLine));
  // The dashed line carries the stem's edge down through the flare.
  p.drawLine(QPointF(cx - stemHalf, bellStart), QPointF(cx - stemHalf, bellEnd));
  for (double y : {upperZone, lowerZone, bellStart}) p.drawLine(QPointF(cx + stemHalf, y), QPointF(right - 0.2 * em, y));
  p.drawLine(QPointF(cx + stemHalf, top), QPointF(right - 0.2 * em, top));
}

}  // namespace orvex::gui
