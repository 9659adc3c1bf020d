#include "units.h"

#include <gtest/gtest.h>

#include "unit_categories.h"

namespace orvex::frontend {
namespace {

struct RenderCase {
  const char* units;
  const char* english;
  const char* si;
  const char* symbolic;
};

TEST(UnitText, LabelFormNamesOnlyTheFirstTokenKindFound) {
  const RenderCase cases[] = {
      {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L2^2"},
      {"L2", "ft", "m", "L2"},
      {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L2^3"},
      {"F/L^2", "lbs/in^2", "kN/m^2", "F/L^2"},
      {"F2", "tons", "kN", "F2"},
      {"Deg", "Deg", "Deg", "Deg"},
      // Only the first kind is named: the plain F stays a token.
      {"F1*F", "kips*F", "kN*F", "F1*F"},
  };
  for (const RenderCase& c : cases) {
    EXPECT_EQ(UnitText(c.units, kEnglish), c.english) << c.units;
    EXPECT_EQ(UnitText(c.units, kSI), c.si) << c.units;
    EXPECT_EQ(UnitText(c.units, kSymbolic), c.symbolic) << c.units;
  }
  EXPECT_EQ(UnitText("L2", 0), "ft");  // out-of-range systems are clamped
  EXPECT_EQ(UnitText("L2", 9), "L2");
}

TEST(HeadingUnits, HeadingFormNamesEveryToken) {
  const RenderCase cases[] = {
      {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L^2"},
      {"F1*F", "kips*lbs", "kN*kN", "F*F"},
      {"F4/L1", "lb-sec2/in/in", "Mg/mm", "M/L"},
      {"L3", "rad", "rad", "L"},
  };
  for (const RenderCase& c : cases) {
    EXPECT_EQ(HeadingUnits(c.units, kEnglish), c.english) << c.units;
    EXPECT_EQ(HeadingUnits(c.units, kSI), c.si) << c.units;
    EXPECT_EQ(HeadingUnits(c.units, kSymbolic), c.symbolic) << c.units;
  }
}

TEST(ConversionFactor, FromSIToEnglishAndBack) {
  struct Case {
    const char* units;
    long double siToEnglish;
  };
  const Case cases[] = {
      {"F/L2^2", 224.8089237L / (3.280839895L * 3.280839895L)},  // about 20.885 psf per kPa
      {"F/L2^3", 224.8089237L / (3.280839895L * 3.280839895L * 3.280839895L)},
      {"F/L^2", 224.8089237L / (39.37007874L * 39.37007874L)},  // 0.1450377 psi per kPa
      {"L2", 3.280839895L},
      {"L", 39.37007874L},
      {"F2", 0.1124044745L},
      {"F0^2L1", 224.8089237L * 224.8089237L * 0.03937007874L},
      {"F3", 224.8089237L},  // no F3: the digit is not a token digit, so plain F
      {"", 1},
      {"Deg", 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(ConversionFactor(kSI, kEnglish, c.units)),
                static_cast<double>(c.siToEnglish), 1e-12 * static_cast<double>(c.siToEnglish))
        << c.units;
    EXPECT_NEAR(static_cast<double>(ConversionFactor(kEnglish, kSI, c.units)),
                static_cast<double>(1 / c.siToEnglish), 1e-12 / static_cast<double>(c.siToEnglish))
        << c.units;
    EXPECT_EQ(ConversionFactor(kEnglish, kEnglish, c.units), 1);
    EXPECT_EQ(ConversionFactor(kSymbolic, kSI, c.units), 1);
  }
  EXPECT_NEAR(static_cast<double>(ConversionFactor(kSI, kEnglish, "F/L2^2")), 20.8854324, 1e-6);
}

TEST(TCategories, CatalogueConvertsAndGuardsNames) {
  TCategories catalogue;
  EXPECT_EQ(catalogue.CategoriesCount(), 6);
  EXPECT_EQ(catalogue.Categories(0).Caption(), "Length");
  EXPECT_EQ(catalogue.Categories(5).Caption(), "Computer Bits");
  EXPECT_FALSE(catalogue.Modified());

  TCategory& length = catalogue.Categories(catalogue.InCategory("ft"));
  ASSERT_TRUE(length.SetActiveUnit("ft"));
  ASSERT_TRUE(length.SetSelectedUnit("in"));
  length.Value = 2;
  EXPECT_NEAR(static_cast<double>(length.ConvertToSelected()), 24, 1e-12);
  EXPECT_FALSE(length.SetSelectedUnit("furlong"));

  TCategory& temperature = catalogue.Categories(catalogue.InCategory("C"));
  temperature.SetActiveUnit("C");
  temperature.Value = 100;
  EXPECT_NEAR(static_cast<double>(temperature.Convert(temperature.IndexOf("F"))), 212, 1e-9);

  EXPECT_EQ(catalogue.InCategory("no such unit"), -1);
  EXPECT_THROW(catalogue.AddCategory("Length"), eNameError);
  try {
    length.AddUnit("Another foot", "ft", 0.3048L);
    FAIL();
  } catch (const eNameError& e) {
    EXPECT_STREQ(e.what(), "ft already exists. A unit's symbol must be unique.");
  }
  try {
    catalogue.Categories(6);
    FAIL();
  } catch (const eNameError& e) {
    EXPECT_STREQ(e.what(), "6 Out of Range 0-6");
  }

  catalogue.AddCategory("Pressure").AddUnit("Pascal", "Pa", 1);
  length.AddUnit("Furlong", "fur", 201.168L);
  EXPECT_TRUE(catalogue.Modified());
  catalogue.ClearUserCategories();
  EXPECT_EQ(catalogue.CategoriesCount(), 6);
  EXPECT_EQ(length.IndexOf("fur"), -1);
  EXPECT_EQ(length.Units(length.SelectedUnit()).Symbol, "in");
}

}  // namespace
}  // namespace orvex::frontend
