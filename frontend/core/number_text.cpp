#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvex::frontend {

std::string FormatGeneral(long double value, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  if (digits < 1) digits = 1;

  // Scientific text with `digits` significant digits: [-]d.ddddde[+-]xx.
  // Rounding happens here once, so 9.99999999 becomes 1.0000000e+01.
  char buffer[80];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, digits - 1);
  const std::string text(buffer, result.ptr);
  const std::size_t ePos = text.find('e');
  const bool negative = text[0] == '-';
  std::string mantissa;
  for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (text[i] != '.') mantissa += text[i];
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent < -5 || exponent >= digits) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else {
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= integerDigits) {
      out += mantissa + std::string(integerDigits - mantissa.size(), '0');
    } else {
      out += mantissa.substr(0, integerDigits) + "." + mantissa.substr(integerDigits);
    }
  }
  return out;
}

std::string FormatInteger(int64_t value) { return std::to_string(value); }

}  // namespace orvex::frontend
