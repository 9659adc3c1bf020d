/*
 * Clamps a child window's size and position into the visible part of its area.
 */
#include "common/area_placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace orvex::gui {

void KeepInsideArea(QMdiSubWindow& window) {
  QMdiArea* area = window.mdiArea();
  // Maximised and minimised windows are left as they are.
  if (!area || window.isMaximized() || window.isMinimized()) return;
  const QSize room = area->viewport()->size();
  if (room.isEmpty()) return;
  // The minimum size wins over the room. A window whose minimum is wider than the room is clamped
  // to x 0 and still runs past the right edge.
  const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
  const int x = std::clamp(window.x(), 0, std::max(0, room.width() - size.width()));
  const int y = std::clamp(window.y(), 0, std::max(0, room.height() - size.height()));
  window.setGeometry(x, y, size.width(), size.height());
}

}  // namespace orvex::gui
