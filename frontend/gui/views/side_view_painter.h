// Paints the elevation of the profile and the shaft. One routine for the
// window, the printer and the saved picture: the rectangle is in logical
// pixels of the painter (a printer gets a window of screen-like size).
#pragma once

#include <QColor>
#include <QRect>

#include "views/model_scene.h"

class QPainter;

namespace orvex::gui {

void PaintSideView(QPainter& painter, const QRect& rect, const TModelScene& scene,
                   const QColor& background = Qt::white);

}  // namespace orvex::gui
