#include "unit_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_errors.h"
#include "numeric_entry.h"

namespace orvex::frontend {
namespace {

// Every unit of the table against the field unit of its own kind in SI
// (m, kN, kN/m^2, kN/m^3): one of it is its size.
TEST(UnitEntry, EveryTypedUnitConvertsByItsSize) {
  const char* fieldOf[] = {"", "L2", "F", "F/L2^2", "F/L2^3"};
  for (const TTypedUnit& unit : TypedUnits()) {
    const std::string field = fieldOf[static_cast<int>(unit.quantity)];
    EXPECT_NEAR(double(EvaluateWithUnit(std::string("1 ") + unit.symbol, field, 2)), double(unit.size),
                1e-12 * double(unit.size))
        << unit.symbol;
  }
}

TEST(UnitEntry, ConvertsToTheFieldsUnitInEitherSystem) {
  struct Case {
    const char* text;
    const char* field;
    int system;
    double value;
  } cases[] = {
      {"900 mm", "L2", 1, 2.9527559055},      // a diameter in feet
      {"3 ft", "L2", 2, 0.9144},              // in metres
      {"3ft", "L2", 1, 3},
      {"1.5*0.8 m", "L2", 2, 1.2},            // an expression before the unit
      {"(1+2) ft", "L2", 1, 3},
      {"12 in", "L1", 2, 304.8},              // a field in millimetres (SI) …
      {"25.4 mm", "L1", 1, 1},                // … and inches (English)
      {"27800 MPa", "F/L2^2", 2, 27800000},
      {"1 tsf", "F/L2^2", 1, 2000},
      {"1 ksi", "F/L2^2", 1, 144000},
      {"120 pcf", "F/L2^3", 2, 18.850495},
      {"18.85 kN/m^3", "F/L2^3", 1, 119.9968},
      {"2 kips", "F2", 1, 1},                 // a load in tons
      {"100 kN", "F2", 1, 11.24044715},
      {"5", "L2", 1, 5},                      // no unit: the field's
      {"sin(0)", "L2", 1, 0},                 // a function is no unit
      {"2e3", "L2", 1, 2000},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(double(EvaluateWithUnit(c.text, c.field, c.system)), c.value, 1e-6 * std::max(1.0, c.value))
        << c.text << " in " << c.field;
}

// Units of the field's own system give round numbers, not values off in the
// seventh digit through the rounded factors that switch a project's units.
TEST(UnitEntry, UnitsOfTheFieldsOwnSystemGiveRoundNumbers) {
  struct Case {
    const char* text;
    const char* field;
    int system;
    double value;
  } cases[] = {
      {"1 ksf", "F/L2^2", 1, 1000}, {"12 in", "L2", 1, 1},   {"2000 lbs", "F2", 1, 1},
      {"1 kip", "F", 1, 1000},      {"1 ft", "L", 1, 12},    {"1728 pci", "F/L2^3", 1, 1728 * 1728},
      {"1.5 MPa", "F/L2^2", 2, 1500}, {"250 mm", "L2", 2, 0.25}, {"2 m", "L1", 2, 2000},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(double(EvaluateWithUnit(c.text, c.field, c.system)), c.value, 1e-12 * c.value) << c.text << " in " << c.field;
}

TEST(UnitEntry, RefusesAUnitOfAnotherKindNamingBoth) {
  struct Case {
    const char* text;
    const char* field;
    const char* message;
  } cases[] = {
      {"900 kN", "L2", "kN is a force; this field takes a length (ft)"},
      {"3 ft", "F/L2^2", "ft is a length; this field takes a stress or modulus (lbs/ft^2)"},
      {"2 MPa", "F/L2^3", "MPa is a stress or modulus; this field takes a unit weight (lbs/ft^3)"},
      {"3 m", "", "m is a length; this field takes a plain number"},
      {"30 m", "Deg", "m is a length; this field takes a plain number"},
  };
  for (const Case& c : cases) {
    try {
      EvaluateWithUnit(c.text, c.field, 1);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const EAssignError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Entry could not be evaluated:\n") + c.message) << c.text;
    }
  }
  EXPECT_THROW(EvaluateWithUnit("3 furlongs", "L2", 1), EAssignError);
}

TEST(UnitEntry, AFieldStoresTheConvertedValueInNormalForm) {
  TNumericEntry diameter;
  diameter.UnitsString = "L2";
  diameter.SetUnits(1);
  diameter.Text = "900 mm";
  EXPECT_FALSE(diameter.Validate());
  EXPECT_EQ(diameter.Text, "2.9527559");
}

}  // namespace
}  // namespace orvex::frontend
