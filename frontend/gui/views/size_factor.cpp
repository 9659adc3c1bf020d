#include "views/size_factor.h"

#include <cmath>

namespace orvex::gui {

namespace {

// Leading digit m and decade k of f = m.xxx * 10^k, with a little slack so
// that 0.3 (held as 0.29999...) reads as 3 * 10^-1.
struct Decade {
  double power;
  double leading;
};

Decade DecadeOf(double factor) {
  constexpr double kSlack = 1e-9;
  const double k = std::floor(std::log10(factor) + kSlack);
  const double power = std::pow(10.0, k);
  return {power, std::floor(factor / power + kSlack)};
}

// Drops the binary noise of the multiplication (0.30000000000000004).
double Tidy(double value) {
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - 12);
  return std::round(value / unit) * unit;
}

bool Usable(double factor) { return std::isfinite(factor) && factor > 0; }

}  // namespace

double SizeFactorUp(double factor) {
  if (!Usable(factor)) factor = 1;
  const Decade d = DecadeOf(factor);
  return Tidy((d.leading >= 10 ? 20 : d.leading + 1) * d.power);
}

double SizeFactorDown(double factor) {
  if (!Usable(factor)) factor = 1;
  const Decade d = DecadeOf(factor);
  return Tidy(d.leading <= 1 ? 0.9 * d.power : (d.leading - 1) * d.power);
}

}  // namespace orvex::gui
