#include "layer_edit_sand.h"

#include <array>

#include "layer_layouts.h"

namespace orvex::frontend {

namespace {

struct TSandMethodColumns {
  TSandMethod method;
  std::array<int, 3> cleared;  // -1 for none
};

constexpr std::array<TSandMethodColumns, 3> kCleared{{
    {TSandMethod::Ko, {kSandBetaColumn, kSandExponentColumn, -1}},
    {TSandMethod::Beta, {kSandKoColumn, kSandInterfaceAngleColumn, kSandExponentColumn}},
    {TSandMethod::ChenKulhawy, {kSandBetaColumn, kSandKoColumn, -1}},
}};

const TSandMethodColumns& ColumnsOf(TSandMethod method) {
  return kCleared[static_cast<std::size_t>(static_cast<int>(method) - 1)];
}

}  // namespace

TSandMethod SandMethodOf(const TGridTable& sand) {
  const int32_t code = sand.RowCount() > 0 ? sand.GetIntValue(kSandMethodColumn, 0) : 1;
  return code >= 1 && code <= 3 ? static_cast<TSandMethod>(code) : TSandMethod::Ko;
}

void ApplySandMethod(TGridTable& sand, TSandMethod method) {
  for (int row = 0; row < sand.RowCount(); ++row) {
    sand.SetIntValue(kSandMethodColumn, row, static_cast<int32_t>(method));
    for (int col : ColumnsOf(method).cleared)
      if (col >= 0) sand.SetFloatValue(col, row, 0);
  }
}

bool SandMethodUsesColumn(TSandMethod method, int col) {
  switch (col) {
    case kSandKoColumn: return method == TSandMethod::Ko;
    case kSandBetaColumn: return method == TSandMethod::Beta;
    case kSandExponentColumn: return method == TSandMethod::ChenKulhawy;
    default: return true;
  }
}

}  // namespace orvex::frontend
