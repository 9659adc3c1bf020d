// The validation refuses a shaft whose results the report could not print,
// naming the inputs that make them too wide; shafts whose results fit pass.
#include "report_fit.h"

#include <gtest/gtest.h>

#include "data_file_check.h"
#include "test_support.h"

namespace orvex {
namespace {

// The minimal sand file (40 ft of sand, a proposed length of 10 ft) with
// another shaft record and proposed length.
std::string SandWith(const std::string& shaft, const std::string& soil = "1 10 30 2 3") {
  std::vector<std::string> lines = test::ReadLines(test::TestData("minimal_sand.ox8d"));
  lines[3] = shaft;
  lines[4] = soil;
  lines[5] = "1 1000 ";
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
      // 40 ft stem, RATIO 5, a 1 degree bell: a 200 ft base, a bell 4583 ft high.
      {"base diameter", SandWith("40 0 5 1 0 0 4000000"), 3, "the base diameter RATIO x"},
      {"bell", SandWith("40 0 5 1 0 0 4000000"), 4, "makes a bell"},
      {"concrete", SandWith("30 0 0 0 0 0 4000000", "1 10 900 2 3"), 1, "of concrete, more than the report"},
      {"concrete of the widest stem", SandWith("3 30 0 0 0 0 4000000", "1 10 900 2 3"), 2, "maximum stem diameter"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const TDataFileProblem& p : OnlyErrors(CheckDataText(c.text))) {
      if (p.line == 4 && p.item == c.item && test::Contains(p.message, c.says)) found = true;
    }
    EXPECT_TRUE(found) << c.name;
  }
}

TEST(ReportFit, ShaftsWhoseResultsFitPass) {
  for (const char* name : {"belled_shaft_ratio_2_at_30_degrees.ox8d", "minimal_sand.ox8d"}) {
    EXPECT_FALSE(HasErrors(CheckDataFile(test::TestData(name)))) << name;
  }
  // Right below each column's width.
  EXPECT_TRUE(ReportFitProblems({10, 0, 0, 0, 990, TUnitSystem::English}).empty());  // 2880 cu. yd
  EXPECT_TRUE(ReportFitProblems({19.9, 0, 5, 75, 100, TUnitSystem::English}).empty());  // a 99.5 ft base
  EXPECT_TRUE(ReportFitProblems({12, 0, 5, 75, 5, TUnitSystem::SI}).empty());  // 60 m base, 1 decimal in SI
}

}  // namespace
}  // namespace orvex
