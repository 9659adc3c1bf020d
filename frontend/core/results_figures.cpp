#include "results_figures.h"

#include <cstdio>

namespace orvex::frontend {

std::string FixedText(double value, int decimals) {
  char text[64];
  // Rounded from the single-precision value the engine computed and printed.
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(static_cast<float>(value)));
  std::string out = text;
  for (char& c : out)
    if (c == ',') c = '.';  // a process locale with a decimal comma
  return out;
}

int LoadDecimals(const TResults& results) { return results.units == "SI" ? 2 : 1; }
int MovementDecimals(const TResults& results) { return results.units == "SI" ? 6 : 4; }

std::string LoadText(const TResults& results, double load) { return FixedText(load, LoadDecimals(results)); }
std::string LengthText(double length) { return FixedText(length, 1); }
std::string DiameterText(double diameter) { return FixedText(diameter, 2); }
std::string MovementText(const TResults& results, double movement) {
  return FixedText(movement, MovementDecimals(results));
}

namespace {
std::string WithUnit(const std::string& number, const std::string& unit) {
  return unit.empty() ? number : number + ' ' + unit;
}
}  // namespace

std::string SettlementText(const TResults& results, const TSettlementAtLoad& at, const std::string& movementUnit,
                           const std::string& loadUnit) {
  switch (at.reading) {
    case TSettlementReading::kRead: return WithUnit(MovementText(results, at.settlement), movementUnit);
    case TSettlementReading::kBeyondCurve:
      return "not reached: the curve ends at " + WithUnit(LoadText(results, at.curveMaxLoad), loadUnit);
    case TSettlementReading::kNoCurve: break;
  }
  return "not computed";
}

}  // namespace orvex::frontend
