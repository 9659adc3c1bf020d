#include "unit_entry.h"

#include <cctype>
#include <cmath>

#include "entry_errors.h"
#include "expression_evaluator.h"
#include "units.h"

namespace orvex::frontend {

namespace {

constexpr long double kPound = 0.0044482216152605L;  // kN
constexpr long double kFoot = 0.3048L, kInch = 0.0254L;  // m

}  // namespace

const char* QuantityName(TQuantity quantity) {
  switch (quantity) {
    case TQuantity::kLength: return "a length";
    case TQuantity::kForce: return "a force";
    case TQuantity::kStress: return "a stress or modulus";
    case TQuantity::kUnitWeight: return "a unit weight";
    case TQuantity::kNone: break;
  }
  return "no unit";
}

const std::vector<TTypedUnit>& TypedUnits() {
  using Q = TQuantity;
  static const std::vector<TTypedUnit> units = {
      // unit weights (before the stresses and forces their symbols end with)
      {"kN/m^3", Q::kUnitWeight, 1}, {"kN/m3", Q::kUnitWeight, 1},
      {"lbs/ft^3", Q::kUnitWeight, kPound / (kFoot * kFoot * kFoot)},
      {"lb/ft^3", Q::kUnitWeight, kPound / (kFoot * kFoot * kFoot)},
      {"pcf", Q::kUnitWeight, kPound / (kFoot * kFoot * kFoot)},
      {"pci", Q::kUnitWeight, kPound / (kInch * kInch * kInch)},
      // stresses and moduli
      {"kN/m^2", Q::kStress, 1}, {"kN/m2", Q::kStress, 1},
      {"lbs/ft^2", Q::kStress, kPound / (kFoot * kFoot)}, {"lb/ft^2", Q::kStress, kPound / (kFoot * kFoot)},
      {"lbs/in^2", Q::kStress, kPound / (kInch * kInch)}, {"lb/in^2", Q::kStress, kPound / (kInch * kInch)},
      {"tons/ft^2", Q::kStress, 2000 * kPound / (kFoot * kFoot)},
      {"kPa", Q::kStress, 1}, {"MPa", Q::kStress, 1e3L}, {"GPa", Q::kStress, 1e6L}, {"Pa", Q::kStress, 1e-3L},
      {"psf", Q::kStress, kPound / (kFoot * kFoot)}, {"ksf", Q::kStress, 1000 * kPound / (kFoot * kFoot)},
      {"tsf", Q::kStress, 2000 * kPound / (kFoot * kFoot)},
      {"psi", Q::kStress, kPound / (kInch * kInch)}, {"ksi", Q::kStress, 1000 * kPound / (kInch * kInch)},
      // forces
      {"kN", Q::kForce, 1}, {"MN", Q::kForce, 1e3L}, {"N", Q::kForce, 1e-3L},
      {"lbs", Q::kForce, kPound}, {"lb", Q::kForce, kPound},
      {"kips", Q::kForce, 1000 * kPound}, {"kip", Q::kForce, 1000 * kPound},
      {"tons", Q::kForce, 2000 * kPound}, {"ton", Q::kForce, 2000 * kPound},
      // lengths
      {"mm", Q::kLength, 1e-3L}, {"cm", Q::kLength, 1e-2L}, {"km", Q::kLength, 1e3L}, {"m", Q::kLength, 1},
      {"in", Q::kLength, kInch}, {"ft", Q::kLength, kFoot}, {"yd", Q::kLength, 3 * kFoot},
  };
  return units;
}

namespace {

// One side of a token string: force and length exponents and the size of
// its unit in kN and m in each system. The English sizes come from the exact
// definitions, so that "1 ksf" in a field in lbs/ft^2 is 1000, not a number
// off in the seventh digit through rounded conversion factors.
struct TSide {
  int force = 0, length = 0;
  long double siSize = 1, englishSize = 1;
  bool other = false;  // a token no unit can be typed for
};

int Exponent(std::string_view s, size_t& i) {
  if (i + 1 < s.size() && s[i] == '^' && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
    i += 2;
    return s[i - 1] - '0';
  }
  return 1;
}

TSide ReadSide(std::string_view s) {
  TSide side;
  size_t i = 0;
  while (i < s.size()) {
    const char token = s[i++];
    char digit = '0';
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) digit = s[i++];
    const int e = Exponent(s, i);
    long double si = 1, english = 1;
    if (token == 'F' && (digit == '0' || digit == '1' || digit == '2')) {
      side.force += e;
      english = digit == '0' ? kPound : digit == '1' ? 1000 * kPound : 2000 * kPound;  // lbs, kips, tons
    } else if (token == 'L' && (digit == '0' || digit == '1' || digit == '2')) {
      side.length += e;
      if (digit == '1') si = 1e-3L;               // millimetres
      english = digit == '2' ? kFoot : kInch;      // feet, or inches
    } else {
      side.other = true;
    }
    side.siSize *= std::pow(si, e);
    side.englishSize *= std::pow(english, e);
  }
  return side;
}

struct TFieldUnit {
  TQuantity quantity = TQuantity::kNone;
  long double siSize = 1, englishSize = 1;
};

TFieldUnit FieldUnit(std::string_view unitsString) {
  if (unitsString.empty()) return {};
  const size_t slash = unitsString.find('/');
  const TSide top = ReadSide(unitsString.substr(0, slash));
  const TSide bottom = slash == std::string_view::npos ? TSide{} : ReadSide(unitsString.substr(slash + 1));
  if (top.other || bottom.other) return {};
  const int force = top.force - bottom.force, length = top.length - bottom.length;
  TFieldUnit unit{TQuantity::kNone, top.siSize / bottom.siSize, top.englishSize / bottom.englishSize};
  if (force == 0 && length == 1) unit.quantity = TQuantity::kLength;
  if (force == 1 && length == 0) unit.quantity = TQuantity::kForce;
  if (force == 1 && length == -2) unit.quantity = TQuantity::kStress;
  if (force == 1 && length == -3) unit.quantity = TQuantity::kUnitWeight;
  return unit.quantity == TQuantity::kNone ? TFieldUnit{} : unit;
}

bool EndsANumber(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ')' || c == ' ' || c == '\t';
}

}  // namespace

TQuantity QuantityOf(std::string_view unitsString) { return FieldUnit(unitsString).quantity; }

long double FieldUnitSize(std::string_view unitsString, int system) {
  const TFieldUnit unit = FieldUnit(unitsString);
  return system == kEnglish ? unit.englishSize : unit.siSize;
}

long double EvaluateWithUnit(const std::string& text, std::string_view unitsString, int system) {
  std::string trimmed = text;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
  for (const TTypedUnit& unit : TypedUnits()) {
    const std::string_view symbol = unit.symbol;
    if (trimmed.size() <= symbol.size() || trimmed.compare(trimmed.size() - symbol.size(), symbol.size(), symbol) != 0)
      continue;
    const std::string number = trimmed.substr(0, trimmed.size() - symbol.size());
    if (!EndsANumber(number.back())) continue;  // "sin" does not end in inches
    const TQuantity field = QuantityOf(unitsString);
    if (field == TQuantity::kNone)
      throw EUnitError("Entry could not be evaluated:\n" + std::string(symbol) + " is " + QuantityName(unit.quantity) +
                         "; this field takes a plain number");
    if (field != unit.quantity)
      throw EUnitError("Entry could not be evaluated:\n" + std::string(symbol) + " is " +
                         QuantityName(unit.quantity) + "; this field takes " + QuantityName(field) + " (" +
                         UnitText(unitsString, system) + ")");
    return EvaluateExpression(number) * unit.size / FieldUnitSize(unitsString, system);
  }
  return EvaluateExpression(text);
}

}  // namespace orvex::frontend
