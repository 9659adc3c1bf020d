// One turn of the mouse wheel means the same in every window that zooms.
#pragma once

#include <cmath>

namespace orvex::gui {

// What a wheel turn of `eighths` (of a degree; 120 a notch, touch pads send
// less) does to the span a window shows: a notch away from the user shrinks
// it by a fifth, a notch towards the user grows it back.
inline long double WheelSpanFactor(int eighths) { return std::pow(0.8L, eighths / 120.0L); }

}  // namespace orvex::gui
