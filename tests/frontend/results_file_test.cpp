#include "results_file.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace orvex::frontend {
namespace {

const std::string kTwoCases =
    "ORVEX-RESULTS 1\n"
    "UNITS EN\n"
    "UNIT-NAMES FT TONS TSF CU.YDS\n"
    "ANALYSIS 1 UPLIFT ALLOWABLE\n"
    "CASE 1 1 1\n"
    "SHAFT 3 6\n"
    "RESULT 22 89.5 254.5 344 44.75 84.8 129.6\n"
    "ROW 21 1 2 0.5 84.8 9 254.5 339.3 254.5 126.8 42.4 84.4 126.8 50.1\n"
    "ROW 22 1 2 0.5 89.5 9 254.5 344 259.2 129.6 44.75 84.8 129.6 50.2\n"
    "END-CASE\n"
    "CASE 2 1 2\n"
    "SHAFT 3.5 3.5\n"
    "RESULT - 0 0 0 0 0 0\n"
    "END-CASE\n"
    "BEST 3 6 22 6.86 344 50.2\n"
    "END\n";

TEST(ResultsFile, ReadsCasesRowsAndTheBestShaft) {
  const TResults r = ParseResults(kTwoCases, "p.ox8s");
  EXPECT_EQ(r.units, "EN");
  EXPECT_EQ(r.loadUnit, "TONS");
  EXPECT_EQ(r.method, 1);
  EXPECT_TRUE(r.uplift);
  EXPECT_FALSE(r.lrfd);
  ASSERT_EQ(r.cases.size(), 2u);
  EXPECT_TRUE(r.cases[0].ended);
  EXPECT_DOUBLE_EQ(r.cases[0].length, 22);
  EXPECT_DOUBLE_EQ(r.cases[0].baseDiameter, 6);
  ASSERT_EQ(r.cases[0].rows.size(), 2u);
  EXPECT_EQ(r.cases[0].rows[1].criterion, 2);
  EXPECT_DOUBLE_EQ(r.cases[0].rows[1].designTotal, 129.6);
  EXPECT_DOUBLE_EQ(r.cases[0].rows[1].quPerVolume, 50.2);
  EXPECT_FALSE(r.cases[1].ended);
  EXPECT_TRUE(r.cases[1].rows.empty());
  ASSERT_TRUE(r.best.has_value());
  EXPECT_DOUBLE_EQ(r.best->volume, 6.86);
}

TEST(ResultsFile, RefusesWhatItCannotReadWithLineAndItem) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {kTwoCases.substr(0, kTwoCases.size() - 4), "p.ox8s: the file ends after line 15; expected a CASE, BEST or END record"},
      {"ORVEX-RESULTS 2\n", "p.ox8s: line 1, item 2: expected format version 1"},
      {"ORVEX-RESULTS 1\nUNITS EN\nUNIT-NAMES FT TONS TSF CU.YDS\nANALYSIS 2 COMPRESSION LRFD\nCASE 1 1 x\n",
       "p.ox8s: line 5, item 4: expected an integer"},
      {"ORVEX-RESULTS 1\nUNITS EN\nUNIT-NAMES FT TONS TSF CU.YDS\nANALYSIS 2 COMPRESSION LRFD\nCASE 1 1 1\n"
       "SHAFT 3 3\nRESULT 20 1 2 3 4 5 6\nROW 20 1 1 0.5 1,5 1 2 3 4 5 6 7 8 9\n",
       "p.ox8s: line 8, item 6: expected a number"},
      {"", "p.ox8s: the file ends after line 0; expected the line ORVEX-RESULTS 1"},
  };
  for (const auto& c : cases) {
    try {
      ParseResults(c.text, "p.ox8s");
      ADD_FAILURE() << "read: " << c.message;
    } catch (const EResultsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_THROW(ReadResultsFile(test::TestData("no_such_file.ox8s")), EResultsError);
}

TEST(ResultsFile, LivesBesideTheDataFile) {
  EXPECT_EQ(ResultsFileOf("/a/b/pier.ox8d"), std::filesystem::path("/a/b/pier.ox8s"));
}

}  // namespace
}  // namespace orvex::frontend
