#include "views/layer_texts.h"

#include "grid_table.h"
#include "main_tables.h"
#include "number_text.h"

namespace orvex::gui {

namespace {

using frontend::FormatReal;

// Soil types of the front end, as the soil layer table numbers them.
enum SoilType : int {
  kSand = 1,
  kClay = 2,
  kShale = 3,
  kStrongRock = 4,
  kDecomposedRock = 5,
  kWeakRock = 6,
  kNewStrongRock = 7,
  kGravellySand = 8,
  kGravel = 9,
};

// Columns of the top row that the descriptions show.
constexpr int kUnitWeightColumn = 0;
constexpr int kFrictionAngleColumn = 1;  // sand
constexpr int kCohesionColumn = 1;       // clay and shale

std::string TopValue(const frontend::TGridTable* parameters, int column) {
  if (parameters == nullptr || parameters->RowCount() < 1 || column >= parameters->ColCount()) return "0";
  try {
    return FormatReal(parameters->GetFloatValue(column, 0));
  } catch (const frontend::EGridTableError&) {
    return "0";
  }
}

std::string DepthRange(long double top, long double bottom) {
  return "depth= " + FormatReal(top) + " - " + FormatReal(bottom) + "; ";
}

}  // namespace

std::vector<std::string> LayerDescription(int soilType, long double top, long double bottom,
                                          const frontend::TGridTable* parameters) {
  const std::string unitWeight = "Unit Wt= " + TopValue(parameters, kUnitWeightColumn);
  switch (soilType) {
    case kSand:
      return {DepthRange(top, bottom) + "Sand", unitWeight + "; phi= " + TopValue(parameters, kFrictionAngleColumn)};
    case kClay:
      return {DepthRange(top, bottom) + "Clay", unitWeight + "; c= " + TopValue(parameters, kCohesionColumn)};
    case kShale:
      return {"Shale", unitWeight + "; c= " + TopValue(parameters, kCohesionColumn)};
    case kStrongRock:
    case kNewStrongRock:
      return {"Strong Rock"};
    case kDecomposedRock:
      return {"Decomposed Rock"};
    case kWeakRock:
      return {"Weak Rock"};
    case kGravellySand:
      return {DepthRange(top, bottom) + "Gravelly Sand"};
    case kGravel:
      return {DepthRange(top, bottom) + "Gravel"};
    default:
      return {DepthRange(top, bottom) + "Unknown soil type " + std::to_string(soilType)};
  }
}

std::string LayerLabel(int index, int soilType) {
  const auto& names = frontend::SoilTypeNames();
  const std::string name = soilType >= 1 && soilType <= static_cast<int>(names.size())
                               ? names[static_cast<std::size_t>(soilType - 1)]
                               : "soil type " + std::to_string(soilType);
  return "Layer " + std::to_string(index + 1) + ": " + name;
}

std::string DepthLabel(long double depth, int unitSystem) {
  return FormatReal(depth) + (unitSystem == 2 ? " m" : " ft");
}

}  // namespace orvex::gui
