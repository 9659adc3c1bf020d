// The shortest general text of a real, as legends and captions show numbers:
// rounded to `digits` significant digits, trailing zeros dropped, a point only
// when needed ("4", "0.5", "1.304"); scientific form ("1.5E-6", "1E20") when
// the magnitude is below 0.00001 or has more than `digits` integer digits.
// Always "." as separator, whatever the locale.
#pragma once

#include <string>

namespace orvex::frontend {

std::string GeneralRealText(long double value, int digits = 15);

}  // namespace orvex::frontend
