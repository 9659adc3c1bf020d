#include "numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "expression_evaluator.h"
#include "number_text.h"
#include "unit_entry.h"
#include "units.h"

namespace orvex::frontend {

namespace {

constexpr long double kIntMin = -2147483648.0L;
constexpr long double kIntMax = 2147483647.0L;

}  // namespace

long double TNumericEntry::ClampToIntegers(long double x) const {
  return integerOnly_ ? std::clamp(x, kIntMin, kIntMax) : x;
}

void TNumericEntry::SetMinVal(long double x) {
  if (Loading) {
    min_ = x;
    return;
  }
  min_ = ClampToIntegers(std::min(x, max_));
  try {
    if (Number() < min_) SetNumber(min_);
  } catch (const EAssignError&) {
  }
}

void TNumericEntry::SetMaxVal(long double x) {
  if (Loading) {
    max_ = x;
    return;
  }
  max_ = ClampToIntegers(std::max(x, min_));
  try {
    if (Number() > max_) SetNumber(max_);
  } catch (const EAssignError&) {
  }
}

void TNumericEntry::SetIntegerOnly(bool integerOnly) {
  integerOnly_ = integerOnly;
  if (integerOnly && !Loading) {
    SetMaxVal(max_);
    SetMinVal(min_);
  }
}

long double TNumericEntry::Number() const { return EvaluateWithUnit(Text, UnitsString, units_); }

void TNumericEntry::SetNumber(long double x) { Text = NormalForm(std::clamp(x, min_, std::max(min_, max_))); }

void TNumericEntry::SetUnits(int system) { units_ = std::clamp(system, 1, 3); }

std::string TNumericEntry::LabelText() const {
  if (UnitsString.empty()) return Caption;
  return Caption + " (" + UnitText(UnitsString, units_) + ")";
}

std::string TNumericEntry::NormalForm(long double value) const {
  if (!Hex) return FormatReal(value);
  const long double rounded = std::nearbyint(value);
  const auto bits = static_cast<uint64_t>(
      static_cast<int64_t>(std::clamp(rounded, -9223372036854775808.0L, 9223372036854775807.0L)));
  char digits[24];
  std::snprintf(digits, sizeof digits, "%04llX", static_cast<unsigned long long>(bits));
  return std::string("$") + digits;
}

std::optional<std::string> TNumericEntry::Validate() {
  ok_ = false;
  long double value = 0;
  try {
    value = Number();
  } catch (const EAssignError& e) {
    return integerOnly_ ? std::string("Entry must be a valid integer.") : std::string(e.what());
  }
  if (integerOnly_ && std::trunc(value) != value) return std::string("Entry must be an integer.");
  // The field is moved onto the bound it passed: say so, so that nobody
  // takes the bound for the value typed.
  if (value < min_) {
    Text = NormalForm(min_);
    return "Entry must be greater than or equal to " + Text + "; the field now holds " + Text;
  }
  if (!(value <= max_)) {
    Text = NormalForm(max_);
    return "Entry must be less than or equal to " + Text + "; the field now holds " + Text;
  }
  Text = NormalForm(value);
  ok_ = true;
  return std::nullopt;
}

}  // namespace orvex::frontend
