#include "layer_edit_checks.h"

#include "main_tables.h"
#include "number_text.h"
#include "units.h"

namespace orvex::frontend {

std::optional<std::string> BottomDepthProblem(const TGridTable& d, int row, long double depth, int units) {
  const std::string field = "Depth at Bottom of layer " + std::to_string(row + 1);
  const std::string unit = " " + UnitText("L2", units);
  const long double above = row > 0 ? d.GetFloatValue(kBottomDepth, row - 1) : 0;
  if (!(depth > above)) {
    const std::string what = row > 0 ? "the bottom of layer " + std::to_string(row) : "the ground surface";
    return field + " must be greater than " + FormatReal(above) + unit + ", " + what + ".";
  }
  if (row + 1 < d.RowCount()) {
    const long double below = d.GetFloatValue(kBottomDepth, row + 1);
    if (below > 0 && !(depth < below)) {
      return field + " must be less than " + FormatReal(below) + unit + ", the bottom of layer " +
             std::to_string(row + 2) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace orvex::frontend
