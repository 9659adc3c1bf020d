// The carry-over slots: one row per quantity a soil or rock criterion can
// hold, with the parameter-table column each criterion keeps it in (-1 where
// it has none). When a layer's criterion changes, its values go into the
// slots of the old criterion and come out in the columns of the new one, so
// a value only ever lands in a column of the same quantity.
//
// Every column of every parameter table has exactly one slot.
#pragma once

#include <array>
#include <vector>

namespace orvex::frontend {

struct TCarrySlot {
  const char* quantity;
  std::array<int, 9> column;  // by criterion code 1..9; -1: the criterion has no such value
  bool choice = false;        // a code picked from a list (every layer of the criterion holds one)

  int ColumnOf(int code) const { return code >= 1 && code <= 9 ? column[static_cast<std::size_t>(code - 1)] : -1; }
};

const std::vector<TCarrySlot>& CarrySlots();

}  // namespace orvex::frontend
