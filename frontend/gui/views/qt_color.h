// A layer or profile colour as Qt paints it.
#pragma once

#include <QColor>

#include "views/layer_colors.h"

namespace orvex::gui {

inline QColor ToQColor(const TRgb& c, double opacity = 1) {
  return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                          static_cast<float>(opacity));
}

}  // namespace orvex::gui
