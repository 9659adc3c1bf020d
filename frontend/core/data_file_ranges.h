// The physical range of every number a data file carries, in one table with
// the reason for each bound, and the values that look like a unit mix-up.
// A number outside its range is refused before the engine sees it: the
// engine computes in single precision, so a value far outside what soil,
// rock or a shaft can be ends in overflow, nan or a run that never ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvex {

enum class TUnitSystem { English = 1, SI = 2 };

struct TValueRange {
  const char* item;  // the item's name in the data file layout
  double low;
  double high;
  double lowSI;
  double highSI;
  const char* unit;    // English unit ("" for pure numbers)
  const char* unitSI;  // SI unit
  // The lower bound itself is refused (the value must be greater).
  bool lowOpen = false;
  // 0 stands for "not given" or "use the default" below the lower bound.
  bool zeroAllowed = false;
  const char* reason = "";
};

const std::vector<TValueRange>& ValueRanges();
// The range of `item`, or nullptr for an item without one.
const TValueRange* FindValueRange(const std::string& item);

// Why `value` lies outside the range of `item` in `units`, or nothing.
std::optional<std::string> RangeViolation(const TValueRange& range, double value, TUnitSystem units);

// A value that reads fine but looks like it was entered in the other unit
// system, or nothing.
std::optional<std::string> UnitMixupWarning(const std::string& item, double value, TUnitSystem units);

// A value the analysis gives a special meaning that may surprise (a negative
// limit of unit resistance), or nothing.
std::optional<std::string> SpecialValueWarning(const std::string& item, double value, TUnitSystem units);

// A rock modulus far from what the rock's strength suggests (modulus ratio
// outside what rocks show), or nothing. Strength and modulus as written.
std::optional<std::string> RockModulusWarning(double strength, double modulus, TUnitSystem units);

}  // namespace orvex
