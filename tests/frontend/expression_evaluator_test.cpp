#include "expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace orvex::frontend {
namespace {

struct ValueCase {
  const char* text;
  long double expected;
};

class EvaluatesTo : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatesTo, Value) {
  const ValueCase& c = GetParam();
  EXPECT_NEAR(static_cast<double>(EvaluateExpression(c.text)), static_cast<double>(c.expected),
              1e-12 * std::max(1.0, std::fabs(static_cast<double>(c.expected))))
      << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Operators, EvaluatesTo,
    ::testing::Values(ValueCase{"2^3^2", 64},  // left to right: (2^3)^2
                      ValueCase{"2*3+4", 10}, ValueCase{"2+3*4", 14}, ValueCase{"10%3", 1},
                      ValueCase{"7.9%2", 1},  // both sides truncated first
                      ValueCase{"-7%3", -1}, ValueCase{"3=3", 1}, ValueCase{"3=4", 0},
                      ValueCase{"1+2=3", 1},  // = binds last
                      ValueCase{"0|5", 1}, ValueCase{"0|0", 0}, ValueCase{"2&0", 0}, ValueCase{"0&3", 0},
                      ValueCase{"2&3", 1}, ValueCase{"12 * 3.28", 39.36}, ValueCase{"8/4/2", 1},
                      ValueCase{"10-4-3", 3}));

INSTANTIATE_TEST_SUITE_P(
    Signs, EvaluatesTo,
    ::testing::Values(ValueCase{"-5+2", -3}, ValueCase{"5*-2", -10}, ValueCase{"2e-3", 0.002L},
                      ValueCase{"1.5E-3*2", 0.003L}, ValueCase{"5--3", 8}, ValueCase{"5---3", 2},
                      ValueCase{"2^-1", 0.5L}, ValueCase{"(2-5)*3", -9}, ValueCase{"5-(0-3)", 8},
                      ValueCase{"2*(0-3)", -6}));

INSTANTIATE_TEST_SUITE_P(
    Operands, EvaluatesTo,
    ::testing::Values(ValueCase{"sin(0)", 0}, ValueCase{"sqrt(16)", 4}, ValueCase{"sqrt16", 4},
                      ValueCase{"SQRT(16)", 4}, ValueCase{"sqrt(2)/2", 0.70710678118654752440L},
                      ValueCase{"sin-0.5", -0.47942553860420300027L},
                      ValueCase{"2*sin(-0.5)", -0.95885107720840600054L},  // sign after a function name
                      ValueCase{"cos(pi)", -1}, ValueCase{"-pi", -3.14159265358979323846L},
                      ValueCase{"ln(e)", 1}, ValueCase{"log(1000)", 3}, ValueCase{"sec0", 1},
                      ValueCase{"tanh0", 0}, ValueCase{"arctan1*4", 3.14159265358979323846L},
                      ValueCase{"cosh0+arccosh1", 1}, ValueCase{"abs-4", 4}, ValueCase{"frac2.75", 0.75L},
                      ValueCase{"int-2.75", -2}, ValueCase{"round2.5", 2}, ValueCase{"round3.5", 4},
                      ValueCase{"ceil2.1", 3}, ValueCase{"floor-2.1", -3}, ValueCase{"5!", 120},
                      ValueCase{"-3!", -6}, ValueCase{"0!", 1}, ValueCase{"3!!", 720},
                      ValueCase{"sqrt3!", 2.44948974278317809820L}, ValueCase{"$FF", 255},
                      ValueCase{"$ff+1", 256}, ValueCase{"((1+2)*(3+4))", 21}, ValueCase{"1.5E-6", 1.5e-6L},
                      ValueCase{"1e20/1e19", 10}));

struct FailureCase {
  const char* text;
  const char* reason;
};

class FailsWith : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailsWith, Message) {
  const FailureCase& c = GetParam();
  try {
    EvaluateExpression(c.text);
    FAIL() << c.text << " was accepted";
  } catch (const EAssignError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("Entry could not be evaluated:\n") + c.reason) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FailsWith,
    ::testing::Values(FailureCase{"", "entry cannot be blank"}, FailureCase{"  \t ", "entry cannot be blank"},
                      FailureCase{"1+2)", "() (parentheses) do not match"},
                      FailureCase{")(", "() (parentheses) do not match"},
                      FailureCase{"(1+2", "invalid character(s) in expression"},
                      FailureCase{"5+", "invalid expression"}, FailureCase{"5*", "invalid expression"},
                      FailureCase{"+5", "invalid character(s) in expression"},
                      FailureCase{"abc", "invalid character(s) in expression"},
                      FailureCase{"1,5", "invalid character(s) in expression"},
                      FailureCase{"inf", "invalid character(s) in expression"},
                      FailureCase{"$G", "invalid use of $ (hex function)"},
                      FailureCase{"$", "invalid use of $ (hex function)"},
                      FailureCase{"2.5!", "! (factoral) applicable to integers only"}));

TEST(EvaluateExpression, ArithmeticFaultsAreNotEntryErrors) {
  for (const char* text : {"1/0", "5%0", "sqrt(0-1)", "10^5000", "2000!", "ln0", "$FFFFFFFFFFFFFFFFF%2"}) {
    try {
      EvaluateExpression(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const EMathError&) {
    } catch (const EAssignError& e) {
      // Seventeen hex digits do not fit: that one is the user's to fix.
      EXPECT_STREQ(text, "$FFFFFFFFFFFFFFFFF%2") << e.what();
    }
  }
}

TEST(EvaluateExpression, LongInputNeitherOverflowsNorHangs) {
  std::string nested;
  for (int i = 0; i < 5000; ++i) nested += "sin";
  EXPECT_THROW(EvaluateExpression(nested + "1"), EAssignError);
  EXPECT_EQ(EvaluateExpression(std::string(5000, '(') + "1" + std::string(5000, ')')), 1);
}

// Random entries built from the characters the grammar knows: each either
// gives a finite value or one of the two error kinds, never anything else.
TEST(EvaluateExpression, RandomEntriesGiveAValueOrAnError) {
  const std::string alphabet = "0123456789.+-*/%^&|=!$()eEpisnqrtlogabcfdx ";
  std::mt19937 random(20171);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 14);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    try {
      EXPECT_TRUE(std::isfinite(EvaluateExpression(text))) << text;
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
  }
}

}  // namespace
}  // namespace orvex::frontend
