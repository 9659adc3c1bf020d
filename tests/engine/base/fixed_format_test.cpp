#include "base/fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvex::engine::fmt {
namespace {

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* expected;
};

class FFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FFormat, FormatsFixedPoint) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(F(c.value, c.width, c.decimals), c.expected)
      << "F" << c.width << "." << c.decimals << " of " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FFormat,
    ::testing::Values(
        FixedCase{12.345, 8, 1, "    12.3"}, FixedCase{0.5, 5, 2, " 0.50"}, FixedCase{-0.5, 5, 2, "-0.50"},
        FixedCase{-0.5, 4, 2, "-.50"},           // no room for the leading zero
        FixedCase{0.125, 5, 2, " 0.13"},          // an exact half rounds away from zero
        FixedCase{-0.125, 5, 2, "-0.13"}, FixedCase{2.675, 6, 2, "  2.67"},  // 2.675 is 2.67499… in binary
        FixedCase{9.96, 4, 1, "10.0"}, FixedCase{99.96, 4, 1, "****"},  // rounding carries out of the field
        FixedCase{100.0, 5, 2, "*****"},           // a 100 ft stem in F5.2
        FixedCase{-0.004, 5, 2, " 0.00"},          // no minus sign on a zero
        FixedCase{0.0, 10, 1, "       0.0"}, FixedCase{1234567.0, 10, 1, " 1234567.0"},
        FixedCase{3.0, 5, 0, "   3."}, FixedCase{0.4, 3, 0, " 0."}, FixedCase{1.0 / 0.0, 6, 2, "******"}));

class EFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(EFormat, FormatsExponentForm) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(E(c.value, c.width, c.decimals), c.expected)
      << "E" << c.width << "." << c.decimals << " of " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EFormat,
    ::testing::Values(FixedCase{1234.5, 10, 3, " 0.123E+04"}, FixedCase{-1234.5, 10, 3, "-0.123E+04"},
                      FixedCase{0.0, 10, 3, " 0.000E+00"}, FixedCase{0.00012345, 10, 3, " 0.123E-03"},
                      FixedCase{0.99951, 10, 3, " 0.100E+01"},  // rounding carries into the exponent
                      FixedCase{1.0, 17, 4, "       0.1000E+01"}, FixedCase{1.5e-6, 9, 2, " 0.15E-05"},
                      FixedCase{-1234.5, 9, 3, "-.123E+04"},  // no room for the leading zero
                      FixedCase{1234.5, 8, 3, ".123E+04"}, FixedCase{1234.5, 7, 3, "*******"}, FixedCase{1.0e120, 10, 3, " 0.100+121"},
                      FixedCase{0.0 / 0.0, 10, 3, "**********"}));

TEST(IFormat, IntegersAndLeadingZeros) {
  EXPECT_EQ(I(29, 5), "   29");
  EXPECT_EQ(I(-3, 3), " -3");
  EXPECT_EQ(I(123456, 5), "*****");
  EXPECT_EQ(I(7, 2, 2), "07");
  EXPECT_EQ(I(0, 2, 2), "00");
  EXPECT_EQ(I(2017, 4), "2017");
}

TEST(AFormat, CutsOnTheRightAndPadsOnTheLeft) {
  EXPECT_EQ(A("SAND", 6), "  SAND");
  EXPECT_EQ(A("2017.8.4.12345", 12), "2017.8.4.123");
  EXPECT_EQ(X(3), "   ");
  EXPECT_EQ(Repeat('-', 4), "----");
}

TEST(FreeFormat, WritesABlankThenTheShortestNumber) {
  EXPECT_EQ(FreeInt(3), " 3");
  EXPECT_EQ(FreeInt(-12), " -12");
  EXPECT_EQ(FreeReal(2.5f), " 2.5");
  EXPECT_EQ(FreeReal(3.0f), " 3.0");
  EXPECT_EQ(FreeReal(0.1f), " 0.1");
  EXPECT_EQ(FreeReal(1.0e-6f), " 1E-06");
  EXPECT_EQ(std::stof(FreeReal(123.456f)), 123.456f);  // reads back to the same float
}


// The oracle for the rounding of F and E: the whole exact expansion of the
// binary value (no double has more than 1100 digits after its point), rounded
// halves away from zero by hand.
std::string ExactExpansion(const char* format, double magnitude) {
  std::vector<char> text(1500);
  std::snprintf(text.data(), text.size(), format, magnitude);
  return text.data();
}

bool RoundUpAt(std::string& digits, size_t kept) {  // true when the carry runs out of the front
  const bool up = digits[kept] >= '5';
  digits.resize(kept);
  for (size_t i = kept; up && i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return up;
}

std::string ExactF(double x, int d) {
  const std::string text = ExactExpansion("%.1100f", std::fabs(x));
  const size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  if (RoundUpAt(digits, point + static_cast<size_t>(d))) digits.insert(0, "1");
  const size_t intDigits = digits.size() - static_cast<size_t>(d);
  std::string intPart = digits.substr(0, intDigits);
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
  const std::string body = intPart + "." + digits.substr(intDigits);
  const bool zero = body.find_first_not_of("0.") == std::string::npos;
  return (std::signbit(x) && !zero ? "-" : "") + body;
}

std::string ExactE(double x, int d) {
  const std::string text = ExactExpansion("%.1100e", std::fabs(x));
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = std::stoi(text.substr(e + 1)) + 1;
  if (RoundUpAt(digits, static_cast<size_t>(d))) {
    digits = "1" + digits.substr(1);
    ++exponent;
  }
  char exp[16];
  // A three-digit exponent takes the place of the E.
  if (std::abs(exponent) > 99) {
    std::snprintf(exp, sizeof exp, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  } else {
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  return (std::signbit(x) ? "-0." : "0.") + digits + exp;
}

// Exact halves at a few decimals, the doubles just beside them, decimals that
// binary cannot hold, values that carry into a new digit, and a spread of
// single-precision results as the engine computes them.
std::vector<double> RoundingSamples() {
  std::vector<double> values{0.125, 2.5, 0.375, 1.5, 125.0, 0.0625, 1.005, 2.675, 9.995, 99.95, 0.5e-3, 1.25e-4};
  for (int k = 0; k < 64; ++k) values.push_back((2 * k + 1) / 128.0 + k);
  const size_t halves = values.size();
  for (size_t i = 0; i < halves; ++i) {
    values.push_back(std::nextafter(values[i], 0.0));
    values.push_back(std::nextafter(values[i], 1.0e9));
    values.push_back(static_cast<double>(static_cast<float>(values[i])));
  }
  // The smallest doubles, whose exponents take three digits.
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::min());
  std::mt19937 random(2017);
  // Doubles of every digit, whose products by a power of ten round.
  std::uniform_real_distribution<double> wide(1.0, 10.0);
  for (int e = -20; e <= 20; e += 3) values.push_back(wide(random) * std::pow(10.0, e));
  std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
  std::uniform_int_distribution<int> exponent(-8, 8);
  for (int i = 0; i < 600; ++i) {
    values.push_back(static_cast<double>(mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)))));
  }
  const size_t positive = values.size();
  for (size_t i = 0; i < positive; i += 3) values.push_back(-values[i]);
  return values;
}

TEST(Rounding, FAndEAgreeWithTheWholeExactExpansion) {
  for (const double x : RoundingSamples()) {
    for (int d = 0; d <= 7; ++d) {
      const std::string f = ExactF(x, d);
      EXPECT_EQ(F(x, 40, d), std::string(40 - f.size(), ' ') + f) << "F40." << d << " of " << x;
      if (d == 0) continue;
      const std::string e = ExactE(x, d);
      EXPECT_EQ(E(x, 40, d), std::string(40 - e.size(), ' ') + e) << "E40." << d << " of " << x;
    }
  }
}

// The listings put E fields straight into a line's characters.
TEST(Rounding, EWrittenIntoALineIsTheSameField) {
  for (const double x : RoundingSamples()) {
    for (int w : {1, 6, 8, 9, 10, 14, 60}) {
      for (int d = 1; d <= 6; ++d) {
        std::string line(static_cast<size_t>(w) + 2, '#');
        char* end = WriteE(line.data() + 1, x, w, d);
        EXPECT_EQ(end - line.data(), w + 1);
        EXPECT_EQ(line, "#" + E(x, w, d) + "#") << "E" << w << "." << d << " of " << x;
      }
    }
  }
}

}  // namespace
}  // namespace orvex::engine::fmt
