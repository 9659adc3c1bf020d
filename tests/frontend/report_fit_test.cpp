// The validation refuses a shaft whose results the report could not print,
// naming the inputs that make them too wide; shafts whose results fit pass.
#include "report_fit.h"

#include <gtest/gtest.h>

#include "data_file_check.h"
#include "test_support.h"

namespace orvex {
namespace {

// The minimal sand file with another shaft record, soil record and layer
// line (1000 ft of sand unless told).
std::string SandWith(const std::string& shaft, const std::string& soil = "1 10 30 2 3",
                     const std::string& layer = "1 1000 ") {
  std::vector<std::string> lines = test::ReadLines(test::TestData("minimal_sand.ox8d"));
  lines[3] = shaft;
  lines[4] = soil;
  lines[5] = layer;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

TEST(ReportFit, RefusesResultsTooWideForTheirColumnsNamingTheInputs) {
  const struct {
    const char* name;
    std::string text;
    int item;
    const char* says;
  } cases[] = {
      // 40 ft stem, RATIO 2.6 at 60 degrees: a 104 ft base, its zone inside the 1000 ft profile.
      {"base diameter", SandWith("40 0 2.6 60 0 0 4000000"), 3, "the base diameter RATIO x"},
      // 40 ft stem, RATIO 5, a 1 degree bell: a bell 4583 ft high of 2.2 million cu. yd.
      {"bell", SandWith("40 0 5 1 0 0 4000000"), 4, "makes a bell"},
      // 30 ft stem, a 99 ft base at 20 degrees: the bell alone holds 12,700 cu. yd.
      {"concrete", SandWith("30 0 3.3 20 0 0 4000000"), 1, "of concrete, more than the report"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const TDataFileProblem& p : OnlyErrors(CheckDataText(c.text))) {
      if (p.line == 4 && p.item == c.item && test::Contains(p.message, c.says)) found = true;
    }
    EXPECT_TRUE(found) << c.name;
  }
}

// What the most efficient shaft prints is refused only when a case certainly
// has a row: the profile must reach two base diameters and a foot below it.
TEST(ReportFit, ShaftsWhoseResultsFitOrAreNeverPrintedPass) {
  for (const char* name : {"belled_shaft_ratio_2_at_30_degrees.ox8d", "minimal_sand.ox8d"}) {
    EXPECT_FALSE(HasErrors(CheckDataFile(test::TestData(name)))) << name;
  }
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a 30 ft shaft down to 900 ft: the shortest row holds 26 cu. yd", SandWith("30 0 0 0 0 0 4000000", "1 10 900 2 3")},
      {"the narrowest of several stems decides", SandWith("3 30 0 0 0 0 4000000", "1 10 900 2 3")},
      {"a 104 ft base whose zone the 100 ft profile never holds",
       SandWith("40 0 2.6 60 0 0 4000000", "1 10 30 2 3", "1 100 ")},
      {"a 99.5 ft base", SandWith("19.9 0 5 75 0 0 4000000")},
  };
  for (const auto& c : cases) EXPECT_FALSE(HasErrors(CheckDataText(c.text))) << c.name;
}

}  // namespace
}  // namespace orvex
