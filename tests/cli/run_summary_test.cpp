// The capacity results that `orvex run` prints per case, as text and as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "plot_words.h"
#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// TEST_F builds a fresh fixture for each test; Copy places a fixture under its own name in the
// scratch folder and returns that path, so copying the same fixture twice in one test fails.
struct RunSummary : ::testing::Test {
  test::ScratchDir dir{"orvex-summary"};
  fs::path Copy(const std::string& fixture) {
    const fs::path target = dir / fixture;
    fs::copy_file(test::TestData(fixture), target);
    return target;
  }
};

TEST_F(RunSummary, TextGivesTheLengthFoundAndTheDesignValues) {
  const fs::path data = Copy("belled_shaft_ratio_2_at_30_degrees.ox8d");
  const test::OrvexOutcome run = test::RunOrvex({"run", data.string()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  // Diameters print with two decimals and the found length with one; the 6.00 FT base equals twice
  // the 3.00 FT diameter.
  EXPECT_NE(run.out.find("  case 1: diameter 3.00 FT, base 6.00 FT, length found 22.0 FT\n"), std::string::npos)
      << run.out;
  // The parts add up: 89.5 + 254.5 = 344.0 tons.
  EXPECT_NE(run.out.find("    QS 89.5, QB 254.5, QU 344.0 TONS\n"), std::string::npos) << run.out;
  // The factored parts add up as well: 49.2 + 101.8 = 151.0 tons.
  EXPECT_NE(run.out.find("    LRFD QS 49.2, LRFD QB 101.8, LRFD QU 151.0 TONS\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  most efficient shaft: diameter 3.00 FT, base 6.00 FT"), std::string::npos) << run.out;
}

TEST_F(RunSummary, JsonCarriesUnitsCasesAndFootByFootRows) {
  const fs::path data = Copy("belled_shaft_ratio_2_at_30_degrees.ox8d");
  const test::OrvexOutcome run = test::RunOrvex({"run", "--json", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const nlohmann::json all = nlohmann::json::parse(run.out);
  ASSERT_EQ(all.size(), 1u);
  const nlohmann::json& file = all[0];
  EXPECT_EQ(file["units"]["length"], "FT");
  EXPECT_EQ(file["units"]["load"], "TONS");
  // The design method is given in lower case, while the units stay as the engine writes them.
  EXPECT_EQ(file["analysis"]["design"], "lrfd");
  ASSERT_EQ(file["cases"].size(), 1u);
  const nlohmann::json& c = file["cases"][0];
  // The JSON length matches the 22.0 FT of the text summary.
  EXPECT_DOUBLE_EQ(c["length"].get<double>(), 22.0);
  // LRFD QU = 0.55·0.5 tsf·π·3 ft·19 ft + 0.4·9 tsf·28.27 ft² = 151.03 tons.
  EXPECT_NEAR(c["design"]["total"].get<double>(), 151.03, 0.01);
  const nlohmann::json& rows = c["rows"];
  ASSERT_GE(rows.size(), 2u);
  // Rows are one foot apart in depth.
  EXPECT_DOUBLE_EQ(rows[1]["depth"].get<double>() - rows[0]["depth"].get<double>(), 1.0);
  // Only the first row is checked for every key.
  for (const char* key : {"depth", "layer", "criterion", "unit_side", "qs", "unit_base", "qb", "qu", "design_side",
                          "design_base", "design_total"}) {
    EXPECT_TRUE(rows[0].contains(key)) << key;
  }
  EXPECT_FALSE(file["most_efficient_shaft"].is_null());
}

TEST_F(RunSummary, StoppedRunSaysTheDesignLoadWasNotReached) {
  const fs::path data = Copy("design_load_beyond_profile.ox8d");
  const test::OrvexOutcome text = test::RunOrvex({"run", data.string()});
  // A run that stops exits nonzero but still prints its case line.
  EXPECT_NE(text.exitCode, 0);
  EXPECT_NE(text.out.find("  case 1: diameter 3.00 FT, design load not reached\n"), std::string::npos) << text.out;
  const test::OrvexOutcome json = test::RunOrvex({"run", "--json", data.string()});
  const nlohmann::json file = nlohmann::json::parse(json.out)[0];
  EXPECT_EQ(file["status"], 7);
  // An unfound length is null in the JSON, not 0.
  EXPECT_TRUE(file["cases"][0]["length"].is_null());
}

TEST_F(RunSummary, SingleCasePrintsItsTrendCurveAsATable) {
  const fs::path data = Copy("uplift_clay_water_at_20_ft.ox8d");
  const test::OrvexOutcome run = test::RunOrvex({"run", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const size_t table = run.out.find("  load-settlement curve (trend):\n      top load, TONS    settlement, IN\n");
  ASSERT_NE(table, std::string::npos) << run.out;
  // 15 rows of two numbers, the settlement growing down the table.
  std::istringstream rows(run.out.substr(run.out.find("IN\n", table) + 3));
  // Starting below zero lets a first settlement of 0 pass the check.
  double previous = -1.0;
  for (int i = 0; i < 15; ++i) {
    double load = 0, settlement = 0;
    ASSERT_TRUE(rows >> load >> settlement) << "row " << i + 1 << "\n" << run.out;
    EXPECT_GE(settlement, previous);
    previous = settlement;
  }
  std::string next;
  rows >> next;
  // The word after row 15 comes from the "most efficient shaft" line, which proves there is no
  // 16th row.
  EXPECT_EQ(next, "most");  // the table ends after 15 rows
}

// The curves and charts of the JSON are those of the plot data file, which
// carries them in E10.3 (English charts in inches and pounds).
TEST_F(RunSummary, JsonCarriesTheThreeCurvesAndTheDesignChartsOfThePlotData) {
  const fs::path data = Copy("design_charts_sand_over_clay.ox8d");
  const test::OrvexOutcome run = test::RunOrvex({"run", "--json", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const nlohmann::json file = nlohmann::json::parse(run.out)[0];
  EXPECT_EQ(file["units"]["movement"], "IN");
  ASSERT_EQ(file["cases"].size(), 2u);

  // WordStream walks the plot data file word by word, in the order the engine wrote it.
  test::WordStream plot(test::ReadLines(dir / "design_charts_sand_over_clay.ox8p"));
  ASSERT_EQ(plot.Integer(), 2);
  // Each case starts with three integers; the middle one is that case's point count, used for the
  // skip below.
  int points = plot.Integer();
  ASSERT_EQ(plot.Integer(), 3);
  for (const nlohmann::json& c : file["cases"]) {
    // The case's first points·7 values are not in the JSON and are skipped.
    for (int v = 0; v < points * 7; ++v) plot.Real();
    // The three curves follow in this order in the file.
    for (const char* bound : {"trend", "upper_bound", "lower_bound"}) {
      const nlohmann::json& curve = c["load_settlement"][bound];
      ASSERT_EQ(curve.size(), 15u) << bound;
      for (const nlohmann::json& point : curve) {
        // Each curve point holds four reals, load and settlement first; the other two are skipped.
        const double load = plot.Real(), settlement = plot.Real();
        plot.Real(), plot.Real();
        // E10.3 keeps four significant figures, so a 0.5% relative tolerance covers the rounding;
        // the small absolute term lets a zero load pass.
        EXPECT_NEAR(point["load"].get<double>(), load, 5e-3 * load + 1e-6) << bound;
        EXPECT_NEAR(point["settlement"].get<double>(), settlement, 5e-3 * settlement + 1e-9) << bound;
      }
    }
    // The next case's three-integer header comes only between cases, because the chart section
    // follows the last case.
    if (&c != &file["cases"].back()) plot.Integer(), points = plot.Integer(), plot.Integer();
  }

  const nlohmann::json& charts = file["design_charts"];
  ASSERT_EQ(charts.size(), 2u);
  ASSERT_EQ(plot.Integer(), 2);
  ASSERT_EQ(plot.Integer(), 2);
  // The count of lengths that every chart row list must match.
  const int lengths = plot.Integer();
  // 26, 36, 46, 56 ft: the minimum of 20 ft is raised to six diameters of 3 ft
  // plus the exclusion zones of 5 and 3 ft.
  EXPECT_EQ(lengths, 4);
  for (const nlohmann::json& chart : charts) {
    // Each chart begins with its settlement.
    EXPECT_DOUBLE_EQ(chart["settlement"].get<double>(), plot.Real());
    ASSERT_EQ(chart["rows"].size(), static_cast<size_t>(lengths));
    for (size_t d = 0; d < 2; ++d) {
      // The file gives diameters in inches and the JSON in feet, so 3 ft appears as 36.
      EXPECT_DOUBLE_EQ(chart["diameters"][d].get<double>() * 12.0, plot.Real());
      for (const nlohmann::json& row : chart["rows"]) {
        // Lengths convert the same way, so 26 ft appears as 312 in.
        EXPECT_DOUBLE_EQ(row["length"].get<double>() * 12.0, plot.Real());
        const double pounds = plot.Real();
        ASSERT_FALSE(row["loads"][d].is_null());
        // Chart loads are in pounds in the file and in tons in the JSON, at 2000 lb per ton.
        EXPECT_NEAR(row["loads"][d].get<double>() * 2000.0, pounds, 5e-3 * pounds);
      }
    }
  }
}

}  // namespace
}  // namespace orvex

namespace orvex {
namespace {

// The settlement at the working load lies on each curve between the two
// points that bracket the load; the text prints the same figures.
TEST(RunWorkingLoad, DesignLoadOrAllowableLoadAndTheirSettlementsOnTheThreeCurves) {
  test::ScratchDir dir{"orvex-working-load"};
  // A load of 0 means the expected working load is the case's design total; source is the label
  // the run must report.
  struct Case {
    const char* example;
    double load;  // 0: the case's design total
    const char* source;
  } cases[] = {{"rock-socket.ox8d", 1000, "design load"},
               {"sand-over-clay.ox8d", 0, "allowable load"},
               {"si-belled-lrfd.ox8d", 0, "factored resistance"}};
  for (const Case& c : cases) {
    const fs::path data = dir / c.example;
    fs::copy_file(test::Example(c.example), data);
    const test::OrvexOutcome run = test::RunOrvex({"run", "--json", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Only the first case of each example is checked.
    const nlohmann::json one = nlohmann::json::parse(run.out).at(0).at("cases").at(0);
    const nlohmann::json& working = one.at("working_load");
    EXPECT_EQ(working.at("source"), c.source);
    const double load = working.at("load").get<double>();
    // The rock-socket example sets a design load of 1000, while the others take their design
    // total.
    EXPECT_DOUBLE_EQ(load, c.load > 0 ? c.load : one.at("design").at("total").get<double>()) << c.example;
    const nlohmann::json& at = one.at("settlement_at_working_load");
    // An empty beyond_curve means the working load falls within all three curves.
    EXPECT_TRUE(at.at("beyond_curve").empty()) << c.example;
    for (const char* bound : {"trend", "upper_bound", "lower_bound"}) {
      const nlohmann::json& curve = one.at("load_settlement").at(bound);
      // Starting at 0 lets the origin bracket a load that lies below the first point.
      double below = 0, settlementBelow = 0;
      for (const nlohmann::json& point : curve) {
        // The first point at or above the load closes the bracket; for example, with points (800,
        // 0.10) and (1200, 0.20) and a load of 1000, the settlement must lie between 0.10 and
        // 0.20.
        if (point.at("load").get<double>() >= load) {
          const double s = at.at(bound).get<double>();
          EXPECT_GE(s, settlementBelow) << c.example << ' ' << bound;
          EXPECT_LE(s, point.at("settlement").get<double>()) << c.example << ' ' << bound;
          EXPECT_GE(load, below);
          break;
        }
        below = point.at("load").get<double>();
        settlementBelow = point.at("settlement").get<double>();
      }
    }
    const test::OrvexOutcome text = test::RunOrvex({"run", data.string()});
    // The text summary prints the source in parentheses, followed by the trend settlement.
    EXPECT_NE(text.out.find(std::string(" (") + c.source + "): trend "), std::string::npos) << text.out;
  }
}

}  // namespace
}  // namespace orvex
