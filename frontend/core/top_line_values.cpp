#include "top_line_values.h"

namespace orvex::frontend {

void KeepTopLineValue(TProgramData& project, int row, int column, long double top) {
  const TGridTable& d = project.Tables().D;
  const long double bottom = d.GetFloatValue(column, row);
  const TGridTable* layer = project.Tables().LayerTable(row);
  if (top == bottom || layer == nullptr) return;
  project.TopLineValues.push_back({layer, layer->Identifier(), column, top, bottom});
}

long double TopLineValue(const TProgramData& project, int row, int column) {
  const TGridTable& d = project.Tables().D;
  const long double current = d.GetFloatValue(column, row);
  const TGridTable* layer = project.Tables().LayerTable(row);
  if (layer == nullptr) return current;
  for (const TProgramData::TTopLineValue& kept : project.TopLineValues) {
    if (kept.layerTable == layer && kept.identifier == layer->Identifier() && kept.column == column &&
        kept.bottom == current)
      return kept.top;
  }
  return current;
}

}  // namespace orvex::frontend
