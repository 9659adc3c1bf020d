// The values of QS, QB, RS and RB that a layer's top parameter line gives
// apart from its bottom line (TProgramData::TopLineValues): kept by the data
// file readers, written back by the writer, so that opening and saving a
// file never changes a value the user did not edit.
#pragma once

#include "program_data.h"

namespace orvex::frontend {

// Keeps `top` for soil layer `row` and column `column` of D when it differs
// from the value D now holds (the bottom line's).
void KeepTopLineValue(TProgramData& project, int row, int column, long double top);

// What the top parameter line of layer `row` carries for `column`: the kept
// value while the layer is as read, otherwise D's value.
long double TopLineValue(const TProgramData& project, int row, int column);

}  // namespace orvex::frontend
