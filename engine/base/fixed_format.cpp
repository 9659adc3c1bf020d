#include "base/fixed_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orvex::engine::fmt {
namespace {

// Per thread: the window runs the engine off its own thread.
thread_local long long starredFields = 0;

std::string Stars(int w) {
  ++starredFields;
  return std::string(w > 0 ? static_cast<size_t>(w) : 0, '*');
}

std::string RightAlign(const std::string& body, int w) {
  if (static_cast<int>(body.size()) > w) return Stars(w);
  return std::string(static_cast<size_t>(w) - body.size(), ' ') + body;
}

// Adds one unit to the last digit of a string of decimal digits; returns true
// when the carry runs out of the front (999 -> 000).
bool IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

// Enough extra digits that the printed expansion is exact up to the rounding
// digit for any value a single- or double-precision computation produces.
constexpr int kGuardDigits = 40;
// Digits beyond the rounding digit that settle the rounding at once unless
// they read 500, as they do for an exact half and a value just beside one.
constexpr int kQuickDigits = 3;

// |x| written by to_chars (the exact binary value, rounded halves to even, as
// printf does) with `kept` digits after the point, then the digits beyond that
// round it halves away from zero by the first of them: three more (quick),
// unless those read 500, as for an exact half or a value just beside one;
// then `guarded` digits after the point, enough to tell them apart. Empty
// when the text does not fit.
std::string DigitsBeyond(double magnitude, std::chars_format format, int kept, int guarded) {
  char buffer[512];
  for (const int precision : {kept + kQuickDigits, guarded}) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, precision);
    if (ec != std::errc()) return {};
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t digitsEnd = format == std::chars_format::scientific ? text.find('e') : text.size();
    if (precision == guarded || text.substr(digitsEnd - kQuickDigits, kQuickDigits) != "500") {
      return std::string(text);
    }
  }
  return {};
}

}  // namespace

std::string F(double x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x) || d < 0) return Stars(w);
  const bool negative = std::signbit(x);
  const std::string text = DigitsBeyond(std::fabs(x), std::chars_format::fixed, d, d + kGuardDigits);
  if (text.empty()) return Stars(w);
  const size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(d));
  const char next = text[point + 1 + static_cast<size_t>(d)];
  if (next >= '5' && IncrementDigits(digits)) digits.insert(digits.begin(), '1');
  std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(d));
  std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(d));
  // Strip leading zeros of the integer part; a lone zero is optional.
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
  const bool isZero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
  // A value that rounds to zero prints without a minus sign.
  const std::string sign = (negative && !isZero) ? "-" : "";
  std::string body = intPart + "." + fracPart;
  if (intPart.empty()) {
    const bool roomForZero = static_cast<int>(sign.size() + body.size()) < w;
    if (roomForZero || d == 0) body = "0" + body;
  }
  return RightAlign(sign + body, w);
}

std::string E(double x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x) || d <= 0) return Stars(w);
  const bool negative = std::signbit(x) && x != 0.0;
  std::string digits;
  int exponent = 0;
  if (x == 0.0) {
    digits.assign(static_cast<size_t>(d), '0');
  } else {
    const std::string text = DigitsBeyond(std::fabs(x), std::chars_format::scientific, d - 1, d + kGuardDigits);
    if (text.empty()) return Stars(w);
    const size_t ePos = text.find('e');
    const std::string mantissa = text.substr(0, 1) + text.substr(2, ePos - 2);
    exponent = std::stoi(text.substr(ePos + 1)) + 1;  // 0.d1d2… form
    digits = mantissa.substr(0, static_cast<size_t>(d));
    if (mantissa[static_cast<size_t>(d)] >= '5' && IncrementDigits(digits)) {
      digits = "1" + std::string(static_cast<size_t>(d) - 1, '0');
      ++exponent;
    }
  }
  const int magnitude = std::abs(exponent);
  // Two exponent digits after an E, three without one (Ew.d with a large exponent).
  if (magnitude > 999) return Stars(w);
  const std::string exp = (magnitude <= 99 ? "E" : "") + std::string(1, exponent < 0 ? '-' : '+') +
                          I(magnitude, magnitude <= 99 ? 2 : 3, magnitude <= 99 ? 2 : 3);
  const std::string sign = negative ? "-" : "";
  std::string body = "." + digits + exp;
  if (static_cast<int>(sign.size() + body.size()) < w) body = "0" + body;
  return RightAlign(sign + body, w);
}

std::string I(long long n, int w, int m) {
  if (w <= 0) return {};
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
  return RightAlign((n < 0 ? "-" : "") + digits, w);
}

std::string A(std::string_view s, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + std::string(s);
}

std::string X(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::string Repeat(char c, int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, c); }

std::string FreeInt(long long n) { return " " + std::to_string(n); }

std::string FreeReal(float x) {
  // A value that is not a number must not pass for one in the plot data.
  if (!std::isfinite(x)) {
    ++starredFields;
    return " NaN";
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  // Keep a decimal point on every real so that it reads as one.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return " " + text;
}

long long StarredFields() { return starredFields; }
void ResetStarredFields() { starredFields = 0; }
void AddStarredFields(long long count) { starredFields += count; }

}  // namespace orvex::engine::fmt
