#include "general_real_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvex::frontend {

std::string GeneralRealText(long double value, int digits) {
  if (digits < 1) digits = 1;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // d.ddd…e±XX, already rounded to the digits asked for.
  char buffer[128];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  if (ec != std::errc()) return "0";
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string mantissa;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') mantissa += text[i];
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int exponent = std::atoi(text.c_str() + e + 1);

  std::string result = negative ? "-" : "";
  const int count = static_cast<int>(mantissa.size());
  if (exponent < -5 || exponent >= digits) {
    result += mantissa[0];
    if (count > 1) result += "." + mantissa.substr(1);
    result += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else if (count <= exponent + 1) {
    result += mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    result += mantissa.substr(0, integerDigits) + "." + mantissa.substr(integerDigits);
  }
  return result;
}

}  // namespace orvex::frontend
