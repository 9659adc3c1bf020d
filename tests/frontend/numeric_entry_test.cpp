/*
 * Tests how TNumericEntry checks typed text and puts it back in normal form. Validate evaluates
 * the text as an arithmetic expression and clamps it into the [MinVal, MaxVal] bounds, replacing
 * the text with the clamped or evaluated result. The bound setters, SetNumber and SetIntegerOnly
 * keep the value and the bounds consistent with each other, except while Loading is set. LabelText
 * adds a units caption that depends on the unit system chosen with SetUnits.
 */
#include "numeric_entry.h"

#include <gtest/gtest.h>

namespace orvex::frontend {
namespace {

TEST(TNumericEntry, ValidationMessagesAndNormalForm) {
  struct Case {
    const char* text;
    long double min, max;
    bool integerOnly;
    const char* message;  // nullptr: accepted
    const char* textAfter;
  };
  // An out-of-range entry is replaced by its bound and still reported; a good expression is
  // replaced by its value ("1/3" gives eight decimals); text that cannot be evaluated is left as
  // typed.
  const Case cases[] = {
      {"12", 2, 10, false, "Entry must be less than or equal to 10; the field now holds 10", "10"},
      {"1", 2, 10, false, "Entry must be greater than or equal to 2; the field now holds 2", "2"},
      {"abc", 2, 10, true, "Entry must be a valid integer.", "abc"},
      {"abc", 2, 10, false, "Entry could not be evaluated:\ninvalid character(s) in expression", "abc"},
      {"2.5", 2, 10, true, "Entry must be an integer.", "2.5"},
      {"12*3.28/4", 0, 100, false, nullptr, "9.84"},
      {"1/3", 0, 1, false, nullptr, "0.33333333"},
      {"4", 2, 10, true, nullptr, "4"},
  };
  for (const Case& c : cases) {
    TNumericEntry entry;
    entry.SetMinVal(c.min);
    entry.SetMaxVal(c.max);
    entry.SetIntegerOnly(c.integerOnly);
    entry.Text = c.text;
    const auto message = entry.Validate();
    // Validate returns an empty optional when it accepts, so both sides use the "(accepted)"
    // placeholder to compare as strings.
    EXPECT_EQ(message.value_or("(accepted)"), c.message ? c.message : "(accepted)") << c.text;
    EXPECT_EQ(entry.OK(), c.message == nullptr) << c.text;
    EXPECT_EQ(entry.Text, c.textAfter) << c.text;
  }

  TNumericEntry entry;
  entry.SetMaxVal(10);
  entry.Text = "12";
  // The first CloseQuery clamps "12" to "10" and refuses; the second sees a valid "10" and
  // accepts.
  EXPECT_FALSE(entry.CloseQuery());  // the dialog stays open
  EXPECT_EQ(entry.Text, "10");
  EXPECT_TRUE(entry.CloseQuery());
}

TEST(TNumericEntry, BoundsMoveTheValue) {
  TNumericEntry entry;
  EXPECT_EQ(entry.MinVal(), -1.18973149535723176E+100L);
  entry.SetNumber(5);
  // Raising the minimum from below 7 to 7 moves a value of 5 up to 7; a maximum of 3 below that
  // minimum is itself raised to 7.
  entry.SetMinVal(7);  // above the current value: the value rises to it
  EXPECT_EQ(entry.Text, "7");
  entry.SetMaxVal(3);  // below the minimum: raised to it
  EXPECT_EQ(entry.MaxVal(), 7);
  entry.SetMaxVal(100);
  entry.SetNumber(250);
  EXPECT_EQ(entry.Text, "100");
  entry.SetMaxVal(1e12L);
  // Integer-only mode narrows a maximum of 1e12 down to 2147483647.
  entry.SetIntegerOnly(true);  // bounds clamp to the 32-bit range
  EXPECT_EQ(entry.MaxVal(), 2147483647.0L);

  TNumericEntry loading;
  // While Loading is set, moving a bound leaves the text at "0".
  loading.Loading = true;
  loading.SetMinVal(7);
  EXPECT_EQ(loading.Text, "0");

  TNumericEntry hex;
  hex.Hex = true;
  // In Hex mode "$ff+1" evaluates to 256, is accepted, and is written back as "$0100".
  hex.Text = "$ff+1";
  EXPECT_FALSE(hex.Validate());
  EXPECT_EQ(hex.Text, "$0100");
}

TEST(TNumericEntry, LabelShowsUnitsOfTheSystem) {
  TNumericEntry entry;
  entry.Caption = "2. Cohesion";
  EXPECT_EQ(entry.LabelText(), "2. Cohesion");
  // With the default system 1, "F/L2^2" is shown as lbs/ft^2.
  entry.UnitsString = "F/L2^2";
  EXPECT_EQ(entry.LabelText(), "2. Cohesion (lbs/ft^2)");
  entry.UnitsString = "L2";
  const char* expected[] = {"2. Cohesion (ft)", "2. Cohesion (m)", "2. Cohesion (L2)"};
  for (int system = 1; system <= 3; ++system) {
    entry.SetUnits(system);
    EXPECT_EQ(entry.LabelText(), expected[system - 1]);
  }
  // Systems outside 1..3 are clamped: 0 becomes 1 and 9 becomes 3.
  entry.SetUnits(0);
  EXPECT_EQ(entry.Units(), 1);
  entry.SetUnits(9);
  EXPECT_EQ(entry.Units(), 3);
}

}  // namespace
}  // namespace orvex::frontend
