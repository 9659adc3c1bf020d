// Checks of a layer value where it is typed, so that the profile never holds
// what the data-file check would call an error: every layer's bottom lies
// below the bottom of the layer above it (the first below the ground surface).
#pragma once

#include <optional>
#include <string>

#include "grid_table.h"

namespace orvex::frontend {

// Why `depth` cannot be the bottom of layer `row` (0-based) of D in the unit
// system `units`, or nothing when it can. The layer below bounds it only when
// its bottom has been given (a new layer's 0 has not).
std::optional<std::string> BottomDepthProblem(const TGridTable& d, int row, long double depth, int units);

}  // namespace orvex::frontend
