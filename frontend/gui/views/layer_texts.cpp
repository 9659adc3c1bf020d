/*
 * Builds the texts shown for a soil layer. The first line gives the depth range and the type. For
 * sand, clay and shale a second line gives values read from the top row of the layer's parameter
 * table. Values are formatted by FormatReal and carry units looked up for the project's unit
 * system; anything that cannot be read shows as 0.
 */
#include "views/layer_texts.h"

#include "column_types.h"
#include "grid_table.h"
#include "main_tables.h"
#include "number_text.h"
#include "units.h"

namespace orvex::gui {

namespace {

using frontend::FormatReal;
using Soil = frontend::SoilTypeCode;

// Columns of the top row that the descriptions show.
constexpr int kUnitWeightColumn = 0;
// Column 1 is read as phi for sand and as c for clay and shale, so both names share the index.
constexpr int kFrictionAngleColumn = 1;  // sand
constexpr int kCohesionColumn = 1;       // clay and shale

// The value with its unit ("120 lbs/ft^3"): the column's unit in the
// project's system, or `unit` for a column without one (angles).
std::string TopValue(const frontend::TGridTable* parameters, int column, int unitSystem, const char* unit = "") {
  // A missing table, an empty table or a column past the last one leaves "0" with the fallback
  // unit.
  std::string text = "0";
  std::string units = unit;
  if (parameters != nullptr && parameters->RowCount() >= 1 && column < parameters->ColCount()) {
    // A failed read keeps what was already set: if the value reads but the column lookup throws,
    // the value stays with the fallback unit.
    try {
      text = FormatReal(parameters->GetFloatValue(column, 0));
      const auto* values = dynamic_cast<const frontend::TFloatColumn*>(&parameters->GetColumn(column));
      // Only a float column with a units string replaces the fallback; other columns keep `unit`.
      if (values != nullptr && !values->UnitsString.empty()) units = frontend::UnitText(values->UnitsString, unitSystem);
    } catch (const frontend::EGridTableError&) {
    }
  }
  // No unit leaves the bare number, "0" rather than "0 ".
  return units.empty() ? text : text + " " + units;
}

std::string DepthRangeText(long double top, long double bottom, int unitSystem) {
  // Only the bottom depth carries the unit: top 5, bottom 12.5 in English units gives "depth= 5 -
  // 12.5 ft; ".
  return "depth= " + FormatReal(top) + " - " + DepthLabel(bottom, unitSystem) + "; ";
}

}  // namespace

std::vector<std::string> LayerDescription(int soilType, long double top, long double bottom,
                                          const frontend::TGridTable* parameters, int unitSystem) {
  const std::string unitWeight = "Unit Wt= " + TopValue(parameters, kUnitWeightColumn, unitSystem);
  const auto DepthRange = [&](long double from, long double to) { return DepthRangeText(from, to, unitSystem); };
  switch (static_cast<Soil>(soilType)) {
    case Soil::Sand:
      return {DepthRange(top, bottom) + "Sand", unitWeight + "; phi= " + TopValue(parameters, kFrictionAngleColumn, unitSystem, "deg")};
    case Soil::Clay:
      return {DepthRange(top, bottom) + "Clay", unitWeight + "; c= " + TopValue(parameters, kCohesionColumn, unitSystem)};
    case Soil::Shale:
      // Shale's first line names the type only, without the depth range.
      return {"Shale", unitWeight + "; c= " + TopValue(parameters, kCohesionColumn, unitSystem)};
    case Soil::StrongRock:
    // Both rock codes share one description.
    case Soil::NewStrongRock:
      return {"Strong Rock"};
    case Soil::DecomposedRock:
      return {"Decomposed Rock"};
    case Soil::WeakRock:
      return {"Weak Rock"};
    case Soil::GravellySand:
      return {DepthRange(top, bottom) + "Gravelly Sand"};
    case Soil::Gravel:
      return {DepthRange(top, bottom) + "Gravel"};
    // Codes outside the listed cases still get a line, which names the number.
    default:
      return {DepthRange(top, bottom) + "Unknown soil type " + std::to_string(soilType)};
  }
}

std::string LayerLabel(int index, int soilType) {
  const auto& names = frontend::SoilTypeNames();
  // Soil types index SoilTypeNames from 1, so type 2 reads names[1]; 0, negatives and codes past
  // the list get a generic name.
  const std::string name = soilType >= 1 && soilType <= static_cast<int>(names.size())
                               ? names[static_cast<std::size_t>(soilType - 1)]
                               : "soil type " + std::to_string(soilType);
  // The index is 0-based, so row 0 shows as "Layer 1".
  return "Layer " + std::to_string(index + 1) + ": " + name;
}

std::string DepthLabel(long double depth, int unitSystem) {
  // Only unit system 2 writes metres; any other value writes feet.
  return FormatReal(depth) + (unitSystem == 2 ? " m" : " ft");
}

}  // namespace orvex::gui
