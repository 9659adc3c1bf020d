#include "layer_edit.h"

#include <cmath>

#include "column_types.h"
#include "layer_edit_carry_over.h"
#include "main_tables.h"

namespace orvex::frontend {

ELayerLimitError::ELayerLimitError() : std::runtime_error(LayerLimitMessage()) {}

std::string LayerLimitMessage() {
  return "A soil profile holds at most " + std::to_string(kMaxSoilLayers) +
         " layers, the most the analysis takes.";
}

std::optional<std::string> LayerCountNotice(int layers) {
  if (layers <= kMaxSoilLayers) return std::nullopt;
  const std::string most = std::to_string(kMaxSoilLayers);
  return "This profile has " + std::to_string(layers) + " soil layers; the analysis takes at most " + most +
         ", so Run refuses it as it stands. Every layer read is kept: delete or merge layers in the Soil Layers "
         "window (Data menu, Soil Layer Data) until at most " + most + " remain, then save and run.";
}

bool CanAddLayer(const TGridTable& d) { return d.RowCount() < kMaxSoilLayers; }

int AddLayer(TGridTable& d) {
  if (!CanAddLayer(d)) throw ELayerLimitError();
  d.AddRowGroup();
  d.SetChanged(true);
  return d.RowCount() - 1;
}

void InsertLayer(TGridTable& d, int row) {
  if (!CanAddLayer(d)) throw ELayerLimitError();
  d.InsertRowGroup(row);
  d.SetChanged(true);
}

void DeleteLayer(TGridTable& d, int row) {
  d.DeleteRowGroup(row);
  d.SetChanged(true);
}

bool IsIntegerColumn(const TGridTable& table, int col) {
  const ColumnClass cls = table.GetColumn(col).Class();
  return cls == ColumnClass::Int || cls == ColumnClass::Enum;
}

long double CellNumber(const TGridTable& table, int col, int row) {
  if (IsIntegerColumn(table, col)) return table.GetIntValue(col, row);
  return table.GetFloatValue(col, row);
}

void SetCellNumber(TGridTable& table, int col, int row, long double value) {
  if (IsIntegerColumn(table, col)) {
    table.SetIntValue(col, row, static_cast<int32_t>(std::lround(value)));
  } else {
    table.SetFloatValue(col, row, value);
  }
}

std::vector<std::string> ValuesClearedByChange(const TGridTable& d, int row, int code) {
  std::vector<std::string> cleared;
  const int oldCode = d.GetIntValue(kSoilType, row);
  const TGridTable* old = d.GetDataValue(kLayerData, row);
  if (code == oldCode || old == nullptr) return cleared;
  for (const TCarrySlot& slot : CarrySlots()) {
    const int col = slot.ColumnOf(oldCode);
    if (col < 0 || col >= old->ColCount() || slot.ColumnOf(code) >= 0 || slot.choice) continue;
    bool entered = false;
    for (int r = 0; r < 2 && r < old->RowCount(); ++r) entered = entered || CellNumber(*old, col, r) != 0;
    if (entered) cleared.emplace_back(slot.quantity);
  }
  return cleared;
}

void ChangeCriterion(TGridTable& d, int row, int code) {
  const int oldCode = d.GetIntValue(kSoilType, row);
  if (code == oldCode) return;

  constexpr int kRows = 2;  // top and bottom of the layer
  const auto& slots = CarrySlots();
  std::vector<std::array<long double, kRows>> values(slots.size(), {0, 0});
  if (const TGridTable* old = d.GetDataValue(kLayerData, row)) {
    for (std::size_t s = 0; s < slots.size(); ++s) {
      const int col = slots[s].ColumnOf(oldCode);
      if (col < 0 || col >= old->ColCount()) continue;
      for (int r = 0; r < kRows && r < old->RowCount(); ++r) values[s][static_cast<std::size_t>(r)] = CellNumber(*old, col, r);
    }
  }

  d.SetIntValue(kSoilType, row, code);  // rebuilds the parameter table from the new template

  TGridTable* fresh = d.GetDataValue(kLayerData, row);
  if (fresh == nullptr) return;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    const int oldCol = slots[s].ColumnOf(oldCode);
    const int col = slots[s].ColumnOf(code);
    if (oldCol < 0 || col < 0 || col >= fresh->ColCount()) continue;
    for (int r = 0; r < kRows && r < fresh->RowCount(); ++r) SetCellNumber(*fresh, col, r, values[s][static_cast<std::size_t>(r)]);
  }
  d.SetChanged(true);
}

}  // namespace orvex::frontend
