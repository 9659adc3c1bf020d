/*
 * Maps a layer's position in the profile to one of ten fixed colours, cycling through the table.
 */
#include "views/layer_colors.h"

#include <array>

namespace orvex::gui {

TRgb LayerColor(int index) {
  static constexpr std::array<TRgb, 10> kColors{{{0.8, 0.55, 0},
                                                 {0.55, 0.4, 0.2},
                                                 {0.4, 0.4, 0.2},
                                                 {0.4, 0.4, 0.55},
                                                 {0, 0.5, 0.5},
                                                 {0.2, 0.2, 0.55},
                                                 {0.8, 0, 0.8},
                                                 {0.4, 0.4, 0.55},
                                                 {0.15, 0.15, 0.45},
                                                 {0.65, 0.4, 0.2}}};
  // Negative indices become 0 before the modulo, so index -3 gives the first colour and index 12
  // gives kColors[2].
  if (index < 0) index = 0;
  return kColors[static_cast<std::size_t>(index) % kColors.size()];
}

}  // namespace orvex::gui
