/*
 * Formats an axis's tick values in one notation. The power of ten of the step comes from the
 * smallest nonzero gap between neighbours. Plain decimals are chosen only when every magnitude is
 * below a million and the step needs at most five places. Each value is then formatted with that
 * same exponent, so all labels share the notation and precision.
 */
#include "tick_labels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvex::render {

namespace {

constexpr long double kPlainBelow = 1e6L;  // larger values get powers of ten
constexpr int kMostPlaces = 5;             // finer steps get powers of ten

// The power of ten of the step's leading digit: -1 for 0.5, 3 for 2000.
int StepExponent(const std::vector<long double>& values) {
  long double step = 0;
  // The smallest positive gap is taken: 0, 0.5, 1 gives 0.5, and repeated values are ignored.
  for (std::size_t i = 1; i < values.size(); ++i) {
    const long double gap = std::fabs(values[i] - values[i - 1]);
    if (gap > 0 && (step == 0 || gap < step)) step = gap;
  }
  if (step == 0) {  // one label: its own leading digit decides
    // The last nonzero value is kept, which for a single label is that label itself.
    for (long double v : values)
      if (v != 0) step = std::fabs(v);
    // All zeros give exponent 0, so every label prints as "0".
    if (step == 0) return 0;
  }
  // A hair above the leading digit, so that 0.09999… counts as 0.1.
  return static_cast<int>(std::floor(std::log10(step) + 1e-9L));
}

std::string Plain(long double value, int places) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed,
                                 places).ptr;
  std::string text(buffer, end);
  // A value that rounds to zero, such as -0.0001 at two places ("-0.00"), is printed without its
  // sign as "0.00".
  if (text.find_first_not_of("-0.") == std::string::npos) return places > 0 ? "0." + std::string(places, '0') : "0";
  return text;
}

std::string Scientific(long double value, int stepExponent) {
  if (value == 0) return "0";
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // The mantissa keeps digits down to the step: 1.5E6 with a step of 5E5 has exponent 6 against 5,
  // so one place.
  const int places = std::max(0, exponent - stepExponent);
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::scientific, places).ptr;
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  // Trailing zeros go only after a decimal point: "2.0e+06" becomes "2", while "10" keeps its
  // zero.
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  // atoi drops the plus sign and leading zeros, so "e+06" becomes "E6" and "e-07" becomes "E-7".
  return mantissa + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
}

}  // namespace

std::vector<std::string> TickLabels(const std::vector<long double>& values) {
  std::vector<std::string> labels;
  if (values.empty()) return labels;
  const int stepExponent = StepExponent(values);
  long double largest = 0;
  for (long double v : values) largest = std::max(largest, std::fabs(v));
  // A step of 0.00001 (exponent -5) stays plain with five places, while 0.000001 switches to
  // powers of ten.
  const bool plain = largest < kPlainBelow && -stepExponent <= kMostPlaces;
  for (long double v : values)
    labels.push_back(plain ? Plain(v, std::max(0, -stepExponent)) : Scientific(v, stepExponent));
  return labels;
}

}  // namespace orvex::render
