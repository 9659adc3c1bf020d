// Text forms of numbers in the front end: the general format in which reals
// are shown, typed back and written to the data file. Always "." as decimal
// separator, whatever the process locale.
#pragma once

#include <cstdint>
#include <string>

namespace orvex::frontend {

// `value` rounded to `digits` significant digits in its shortest form:
// no trailing zeros, a point only when needed ("2.5", "3", "0.1",
// "30000000"). Exponent form (mantissa, "E", exponent without plus sign or
// leading zeros: "1.5E-6", "1E20") when the magnitude is below 0.00001 or
// has more than `digits` integer digits. Non-finite values give "INF",
// "-INF" or "NAN".
std::string FormatGeneral(long double value, int digits);

// The general format with the 8 significant digits of stored values.
inline std::string FormatReal(long double value) { return FormatGeneral(value, 8); }

std::string FormatInteger(int64_t value);

}  // namespace orvex::frontend
