#include "base/fixed_format.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace orvex::engine::fmt
