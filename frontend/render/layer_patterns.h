// Fills of the soil layer column, by pattern code: 1 back-diagonal hatch,
// 2 forward-diagonal, 3 cross, 4 diagonal cross, 5 horizontal, 6 vertical,
// 7 to 12 pictures of our own (sand, shale, rock, weak rock, gravelly sand,
// gravel); any other code is not filled. The tiles are drawn for the surface's
// resolution, so a printed page gets the same pattern as the screen, finer.
#pragma once

#include <QBrush>

namespace orvex::render {

QBrush LayerBrush(int patternCode, double ppi);

}  // namespace orvex::render
