#include "layer_patterns.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace orvex::render {

namespace {

// Draws one tile of `size` pixels, `s` being one twelfth of it.
void DrawTile(QPainter& p, int code, double size) {
  const double s = size / 12;
  auto line = [&](double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
  };
  auto dot = [&](double x, double y, double r) {
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x * s, y * s), r * s, r * s);
    p.setBrush(Qt::NoBrush);
  };
  auto ring = [&](double x, double y, double r) { p.drawEllipse(QPointF(x * s, y * s), r * s, r * s); };
  // Diagonals are drawn three times, shifted by a tile, so they join across tiles.
  auto diagonal = [&](bool forward) {
    for (double shift : {-12.0, 0.0, 12.0}) {
      if (forward) line(shift, 12, shift + 12, 0);
      else line(shift, 0, shift + 12, 12);
    }
  };
  switch (code) {
    case 1: diagonal(false); break;
    case 2: diagonal(true); break;
    case 3: line(0, 6, 12, 6); line(6, 0, 6, 12); break;
    case 4: diagonal(false); diagonal(true); break;
    case 5: line(0, 6, 12, 6); break;
    case 6: line(6, 0, 6, 12); break;
    case 7:  // sand: scattered grains
      for (auto [x, y] : {std::pair{2.0, 2.0}, {8.0, 3.0}, {5.0, 7.0}, {11.0, 9.0}, {2.0, 10.5}})
        dot(x, y, 0.55);
      break;
    case 8:  // shale: staggered short laminae
      line(1, 3, 7, 3); line(6, 9, 12, 9); line(0, 9, 1, 9);
      break;
    case 9:  // rock: courses of blocks
      line(0, 0, 12, 0); line(0, 6, 12, 6);
      line(3, 0, 3, 6); line(9, 6, 9, 12);
      break;
    case 10:  // weak rock: broken blocks with grains
      line(0, 0, 5, 0); line(7, 0, 12, 0); line(0, 6, 4, 6); line(8, 6, 12, 6);
      line(3, 0, 3, 4); line(9, 8, 9, 12);
      dot(6, 3, 0.5); dot(2, 9, 0.5);
      break;
    case 11:  // gravelly sand: pebbles among grains
      ring(3.5, 3.5, 2.0); ring(9.5, 9, 1.6);
      dot(9, 2.5, 0.5); dot(2.5, 9.5, 0.5); dot(6.5, 6.5, 0.5);
      break;
    case 12:  // gravel: packed pebbles
      ring(3, 3, 2.3); ring(9, 4, 2.0); ring(4, 9.5, 2.0); ring(10, 10, 1.6);
      break;
    default: break;
  }
}

QImage MakeTile(int code, int size) {
  QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::white);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing, code >= 7);
  p.setPen(QPen(Qt::black, std::max(1.0, size / 24.0)));
  DrawTile(p, code, size);
  return tile;
}

}  // namespace

QBrush LayerBrush(int patternCode, double ppi) {
  if (patternCode < 1 || patternCode > 12) return QBrush(Qt::NoBrush);
  // A tile an eighth of an inch across, at least 12 pixels so the picture survives.
  const int size = std::max(12, static_cast<int>(std::lround(ppi / 8)));
  static std::map<std::pair<int, int>, QImage> tiles;  // painting is single-threaded
  auto [it, made] = tiles.try_emplace({patternCode, size});
  if (made) it->second = MakeTile(patternCode, size);
  return QBrush(it->second);
}

}  // namespace orvex::render
