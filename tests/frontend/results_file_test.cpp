#include "results_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
      {kTwoCases.substr(0, kTwoCases.size() - 4), "p.ox8s: the file ends after line 15; expected a CASE, BEST, CHART or END record"},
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

const std::string kCurvesAndCharts =
    "ORVEX-RESULTS 1\n"
    "UNITS SI\n"
    "UNIT-NAMES M KN KN/SQ.M CU.M\n"
    "ANALYSIS 2 COMPRESSION ALLOWABLE\n"
    "CASE 1 1 1\n"
    "SHAFT 1.2 1.2\n"
    "RESULT 10 1 2 3 4 5 6\n"
    "CURVE TREND 2\n"
    "POINT 100 0.001\n"
    "POINT 250.5 0.004\n"
    "CURVE LOWER 1\n"
    "POINT 90 0.001\n"
    "END-CASE\n"
    "CHART 0.0254 2 2\n"
    "CHART-DIAMETERS 1.2 1.35\n"
    "CHART-ROW 10 1200 C 1300 E\n"
    "CHART-ROW 11 - - 1400 C\n"
    "END\n";

TEST(ResultsFile, ReadsLoadSettlementCurvesAndDesignCharts) {
  const TResults r = ParseResults(kCurvesAndCharts, "p.ox8s");
  EXPECT_EQ(r.movementUnit, "M");
  ASSERT_EQ(r.cases.size(), 1u);
  const std::vector<TResultCurve>& curves = r.cases[0].curves;
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].bound, "TREND");
  ASSERT_EQ(curves[0].points.size(), 2u);
  EXPECT_DOUBLE_EQ(curves[0].points[1].load, 250.5);
  EXPECT_DOUBLE_EQ(curves[0].points[1].settlement, 0.004);
  EXPECT_EQ(curves[1].bound, "LOWER");
  ASSERT_EQ(r.charts.size(), 1u);
  const TDesignChart& chart = r.charts[0];
  EXPECT_DOUBLE_EQ(chart.settlement, 0.0254);
  EXPECT_EQ(chart.diameters, (std::vector<double>{1.2, 1.35}));
  ASSERT_EQ(chart.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(chart.rows[0].cells[0].load.value(), 1200);
  EXPECT_FALSE(chart.rows[0].cells[0].extrapolated);
  EXPECT_TRUE(chart.rows[0].cells[1].extrapolated);
  EXPECT_FALSE(chart.rows[1].cells[0].load.has_value());
  EXPECT_EQ(ParseResults(kTwoCases, "p.ox8s").movementUnit, "IN");
}

TEST(ResultsFile, RefusesDamagedCurvesAndChartsWithLineAndItem) {
  const auto replaced = [](const std::string& from, const std::string& to) {
    std::string text = kCurvesAndCharts;
    return text.replace(text.find(from), from.size(), to);
  };
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {replaced("CURVE LOWER 1", "CURVE SIDEWAYS 1"), "p.ox8s: line 11, item 2: expected TREND, UPPER or LOWER"},
      {replaced("CURVE LOWER 1", "CURVE LOWER -1"), "p.ox8s: line 11, item 3: expected a count from 0 to 1000"},
      {replaced("CURVE TREND 2", "CURVE TREND 3"), "p.ox8s: line 11, item 1: expected the record POINT"},
      {replaced("1300 E", "1300 X"), "p.ox8s: line 16, item 6: expected C, E, or - after -"},
      {replaced("- - 1400", "- C 1400"), "p.ox8s: line 17, item 3: expected a number"},
      {replaced("CHART-ROW 11 - - 1400 C\n", ""), "p.ox8s: line 17, item 1: expected the record CHART-ROW"},
  };
  for (const auto& c : cases) {
    try {
      ParseResults(c.text, "p.ox8s");
      ADD_FAILURE() << "read: " << c.message;
    } catch (const EResultsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ResultsFile, ASummaryKeepsTheRowWhereEachCaseEndsAndNoCharts) {
  // The case ends at the second of three rows, and a later row repeats its length.
  std::string text = kTwoCases;
  text.insert(text.find("END-CASE"), "ROW 22 1 2 0.5 1 9 2 3 4 5 6 7 8 9\n");
  const TResults whole = ParseResults(text, "p.ox8s");
  const TResults summary = ParseResults(text, "p.ox8s", TResultsExtent::kSummary);
  ASSERT_EQ(summary.cases.size(), 2u);
  ASSERT_EQ(summary.cases[0].rows.size(), 1u);
  EXPECT_DOUBLE_EQ(summary.cases[0].rows[0].depth, 22);
  EXPECT_DOUBLE_EQ(summary.cases[0].rows[0].qdn, whole.cases[0].rows[1].qdn);
  EXPECT_DOUBLE_EQ(summary.cases[0].rows[0].quPerVolume, 50.2);
  EXPECT_DOUBLE_EQ(summary.cases[0].designTotal, whole.cases[0].designTotal);
  EXPECT_TRUE(summary.cases[1].rows.empty());
  ASSERT_TRUE(summary.best.has_value());
  EXPECT_DOUBLE_EQ(summary.best->qu, 344);

  const TResults charted = ParseResults(kCurvesAndCharts, "p.ox8s", TResultsExtent::kSummary);
  EXPECT_TRUE(charted.charts.empty());
  ASSERT_EQ(charted.cases.size(), 1u);
  ASSERT_EQ(charted.cases[0].curves.size(), 2u);
  EXPECT_DOUBLE_EQ(charted.cases[0].curves[0].points[1].load, 250.5);
}

TEST(ResultsFile, ASummaryStillRefusesAFileCutShortOrOutOfStep) {
  const auto replaced = [](const std::string& text, const std::string& from, const std::string& to) {
    std::string changed = text;
    return changed.replace(changed.find(from), from.size(), to);
  };
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {kTwoCases.substr(0, kTwoCases.size() - 4), "p.ox8s: the file ends after line 15; expected a CASE, BEST, CHART or END record"},
      {replaced(kTwoCases, "ROW 21", "RAW 21"), "p.ox8s: line 8, item 1: expected the record ROW"},
      {replaced(kTwoCases, "ROW 22 1 2 0.5 89.5", "ROW 22 1 2 0.5 x"), "p.ox8s: line 9, item 6: expected a number"},
      {replaced(kCurvesAndCharts, "CHART-ROW 11 - - 1400 C\n", ""),
       "p.ox8s: line 17, item 1: expected the record CHART-ROW"},
      {replaced(kCurvesAndCharts, "CHART-ROW 11 - - 1400 C\nEND\n", ""),
       "p.ox8s: the file ends after line 16; expected the record CHART-ROW"},
  };
  for (const auto& c : cases) {
    try {
      ParseResults(c.text, "p.ox8s", TResultsExtent::kSummary);
      ADD_FAILURE() << "read: " << c.message;
    } catch (const EResultsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ResultsFile, ReadsAFileWholeOrAsASummary) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvex_results_file_test.ox8s";
  const auto write = [&file](const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  };
  write(kCurvesAndCharts);
  EXPECT_EQ(ReadResultsFile(file).charts.size(), 1u);
  EXPECT_EQ(ReadResultsFile(file, TResultsExtent::kSummary).cases[0].curves.size(), 2u);

  // A file read in blocks: records cross every block boundary, and the last
  // one has no newline.
  std::string big = kTwoCases.substr(0, kTwoCases.find("END-CASE"));
  for (int depth = 23; depth < 3023; ++depth) {
    big += "ROW " + std::to_string(depth) + " 1 2 0.5 89.5 9 254.5 344 259.2 129.6 44.75 84.8 129.6 " +
           std::to_string(depth) + ".25\n";
  }
  big += kTwoCases.substr(kTwoCases.find("END-CASE"));
  big.pop_back();
  write(big);
  const TResults read = ReadResultsFile(file);
  ASSERT_EQ(read.cases.size(), 2u);
  ASSERT_EQ(read.cases[0].rows.size(), 3002u);
  for (size_t i = 2; i < read.cases[0].rows.size(); ++i) {
    ASSERT_DOUBLE_EQ(read.cases[0].rows[i].quPerVolume, static_cast<double>(i + 21) + 0.25) << i;
  }
  EXPECT_TRUE(read.best.has_value());
  EXPECT_EQ(ReadResultsFile(file, TResultsExtent::kSummary).cases[0].rows.size(), 1u);
  write(big.substr(0, big.size() / 2));
  EXPECT_THROW(ReadResultsFile(file), EResultsError);
  std::filesystem::remove(file);
}

TEST(ResultsFile, LivesBesideTheDataFile) {
  EXPECT_EQ(ResultsFileOf("/a/b/pier.ox8d"), std::filesystem::path("/a/b/pier.ox8s"));
}

}  // namespace
}  // namespace orvex::frontend
