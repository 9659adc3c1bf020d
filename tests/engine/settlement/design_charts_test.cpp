#include "settlement/design_charts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/fixed_format.h"
#include "output/design_chart_report.h"

namespace orvex::engine {
namespace {

// A rigid shaft in one sand layer 0-40 ft whose rows all carry fs = 0.72 tsf
// (10 psi) and QB = 50 tons: at a settlement s the tip moves by s too, so the
// load is the base curve's at s plus every segment's t at s.
DiameterCapacity RigidSand(float stemFt) {
  DiameterCapacity c;
  c.stem = c.base = stemFt;
  Layer sand;
  sand.criterion = Criterion::Sand;
  sand.bottom = 40.0f;
  c.layers = {sand};
  for (int length = 1; length <= 40; ++length) {
    CapacityRow row;
    row.length = length;
    row.unitSide = 0.72f;
    row.qb = 50.0f;
    c.rows.push_back(row);
  }
  return c;
}

TEST(DesignCharts, LoadAtEachSettlementDiameterAndLength) {
  const DesignChartGrid grid{{3.0f, 3.5f}, {20.0f, 23.0f, 50.0f}, {0.0f, 0.108f}};
  SettlementShaft shaft;
  shaft.modulusPsi = 1.0e30f;
  const DesignCharts charts = ComputeDesignCharts(grid, {RigidSand, {}}, shaft);
  ASSERT_EQ(charts.failure.status, 0);

  // 36 in stem, 20 ft: sand base .175 x .6 of 100000 lb; side 20 x 7.2 psi x 3.1416 x 36 x 12.
  EXPECT_NEAR(charts.At(1, 0, 0).load, (10500.0f + 20.0f * 7.2f * 3.1416f * 36.0f * 12.0f) / 2000.0f, 0.01f);
  // 42 in stem, 23 ft: z/D = .00257 gives t/tmax = .66 and w/B the base .09.
  EXPECT_NEAR(charts.At(1, 1, 1).load, (9000.0f + 23.0f * 6.6f * 3.1416f * 42.0f * 12.0f) / 2000.0f, 0.01f);
  EXPECT_TRUE(charts.At(1, 1, 1).computed);
  EXPECT_FALSE(charts.At(1, 1, 1).extrapolated);
  // No settlement, no load; no row at 50 ft, no shaft.
  EXPECT_EQ(charts.At(0, 1, 1).load, 0.0f);
  EXPECT_FALSE(charts.At(1, 0, 2).computed);
}

// The charts end at the first refused curve: what the lengths after it
// found, on whichever core, is not shown.
TEST(DesignCharts, ARefusedCurveEndsTheChartsWhereItStands) {
  const DesignChartGrid grid{{3.0f, 0.0f, 3.5f}, {20.0f, 23.0f}, {0.108f}};  // no stem: a refused curve
  SettlementShaft shaft;
  shaft.modulusPsi = 1.0e30f;
  const DesignCharts charts = ComputeDesignCharts(grid, {RigidSand, {}}, shaft);
  EXPECT_NE(charts.failure.status, 0);
  EXPECT_TRUE(charts.At(0, 0, 0).computed);
  EXPECT_TRUE(charts.At(0, 0, 1).computed);
  for (size_t d : {1u, 2u}) {
    for (size_t l : {0u, 1u}) {
      EXPECT_FALSE(charts.At(0, d, l).computed) << d << ' ' << l;
      EXPECT_EQ(charts.At(0, d, l).load, 0.0f);
    }
  }
}

TEST(DesignCharts, ARockTipTakesItsLoadFromTheClosedFormCurve) {
  const auto rock = [](float stemFt) {
    DiameterCapacity c = RigidSand(stemFt);
    c.layers[0].criterion = Criterion::WeakRock;
    return c;
  };
  // A straight line through (0.1 in, 20000 lb) and (0.3 in, 40000 lb).
  const auto curve = [](const DiameterCapacity&, const SettlementCase&) {
    std::vector<LoadSettlementPoint> points(2);
    points[0].topMovement = 0.1f, points[0].topLoad = 20000.0f;
    points[1].topMovement = 0.3f, points[1].topLoad = 40000.0f;
    return points;
  };
  const DesignChartGrid grid{{3.0f}, {20.0f}, {0.05f, 0.2f, 0.5f}};
  SettlementShaft shaft;
  shaft.modulusPsi = 4.0e6f;
  const DesignCharts charts = ComputeDesignCharts(grid, {rock, curve}, shaft);
  EXPECT_FLOAT_EQ(charts.At(0, 0, 0).load, 5.0f);   // half of 10 tons, from the origin
  EXPECT_FLOAT_EQ(charts.At(1, 0, 0).load, 15.0f);
  EXPECT_FLOAT_EQ(charts.At(2, 0, 0).load, 30.0f);  // beyond the curve, along its last chord
  EXPECT_TRUE(charts.At(2, 0, 0).extrapolated);
  // Without a relation for the tip the shaft is left out.
  EXPECT_FALSE(ComputeDesignCharts(grid, {rock, {}}, shaft).At(1, 0, 0).computed);
}

// The lengths are analysed on the machine's cores and joined in order: every
// field starred on another thread still counts against the run, and a length
// that fails raises its error as if it had been analysed on the run's thread.
TEST(DesignCharts, LengthsSharedOutAmongThreadsCountTheirStarsAndRaiseTheirErrors) {
  const auto rock = [](float stemFt) {
    DiameterCapacity c = RigidSand(stemFt);
    c.layers[0].criterion = Criterion::WeakRock;
    return c;
  };
  const auto starring = [](const DiameterCapacity&, const SettlementCase& shaft) {
    if (static_cast<int>(shaft.length) % 2 == 0) fmt::F(1.0e9, 5, 1);  // does not fit: starred
    std::vector<LoadSettlementPoint> points(1);
    points[0].topMovement = 1.0f, points[0].topLoad = shaft.length;
    return points;
  };
  DesignChartGrid grid{{3.0f, 3.5f}, {}, {1.0f}};
  for (int length = 20; length < 40; ++length) grid.lengths.push_back(static_cast<float>(length));
  SettlementShaft shaft;
  shaft.modulusPsi = 4.0e6f;
  fmt::ResetStarredFields();
  const DesignCharts charts = ComputeDesignCharts(grid, {rock, starring}, shaft);
  EXPECT_EQ(fmt::StarredFields(), 20);  // ten even lengths of two diameters
  for (size_t l = 0; l < grid.lengths.size(); ++l) EXPECT_FLOAT_EQ(charts.At(0, 1, l).load, grid.lengths[l] / 2000.0f);
  fmt::ResetStarredFields();

  const auto failing = [&](const DiameterCapacity& capacity, const SettlementCase& c) {
    if (c.length == 33.0f) throw std::runtime_error("length 33");
    return starring(capacity, c);
  };
  EXPECT_THROW(ComputeDesignCharts(grid, {rock, failing}, shaft), std::runtime_error);
  fmt::ResetStarredFields();
}

TEST(DesignChartGrid, StepsLengthsAndDiametersWithinTheirLimits) {
  Problem p;
  p.minDiameter = 3.0f, p.maxDiameter = 4.2f, p.diameterIncrement = 0.5f;
  p.minLength = 0.3f, p.lengthIncrement = 0.1f;
  p.settlements = {0.1f, 0.5f};
  DesignChartGrid grid = MakeDesignChartGrid(p, 0.9f);
  EXPECT_EQ(grid.diameters, (std::vector<float>{3.0f, 3.5f, 4.0f}));  // int(2.4) + 1
  ASSERT_EQ(grid.lengths.size(), 7u);  // 0.6 / 0.1 lands a hair below 6 in single precision
  EXPECT_EQ(grid.settlements, p.settlements);

  p.maxDiameter = 30.0f;
  p.units = UnitSystem::SI;
  p.settlements = {0.0254f};
  grid = MakeDesignChartGrid(p, 100.0f);
  EXPECT_EQ(grid.diameters.size(), 20u);
  EXPECT_EQ(grid.lengths.size(), 100u);
  EXPECT_NEAR(grid.settlements[0], 1.0f, 1e-4);  // 0.0254 m in inches
}

// Eight diameters, one length, one settlement of 0.1 in, loads of 10 tons.
DesignCharts EightDiameters() {
  DesignCharts charts;
  charts.grid = {{3, 3.5f, 4, 4.5f, 5, 5.5f, 6, 6.5f}, {20.0f}, {0.1f}};
  charts.cells.assign(8, {10.0f, true, false});
  return charts;
}

std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& text) {
  std::vector<std::string> found;
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(DesignChartReport, LabelsFollowTheRunsUnits) {
  struct Case {
    bool si;
    const char* settlement;
    const char* diameterHeading;
    const char* lengthHeading;
    const char* loadHeading;
    const char* row;
  };
  const Case cases[] = {
      {false, "     - SETTLEMENT,    0.1000 IN", "   LENGTH          DIAMETER, FT", "    (FT)      3.00     3.50",
       "                   TOP LOAD, TONS", "    20.00    10.00"},
      {true, "     - SETTLEMENT,    0.0025 M", "   LENGTH          DIAMETER, M", "     (M)      0.91     1.07",
       "                   TOP LOAD, KN", "     6.10    88.97"},
  };
  for (const auto& c : cases) {
    ChartReportOptions options;
    options.units.si = c.si;
    const std::vector<std::string> lines = DesignChartReportLines(EightDiameters(), options);
    SCOPED_TRACE(c.si ? "SI" : "English");
    EXPECT_EQ(Containing(lines, "- SETTLEMENT,"), std::vector<std::string>{c.settlement});
    // Seven columns to a block: two blocks for eight diameters.
    EXPECT_EQ(Containing(lines, "DIAMETER,"), std::vector<std::string>(2, c.diameterHeading));
    EXPECT_EQ(Containing(lines, "TOP LOAD"), std::vector<std::string>(2, c.loadHeading));
    ASSERT_EQ(Containing(lines, c.lengthHeading).size(), 1u);
    EXPECT_EQ(Containing(lines, c.lengthHeading)[0].size(), 9u + 7 * 9);
    EXPECT_EQ(Containing(lines, c.row).size(), 2u);
    EXPECT_TRUE(Containing(lines, "COMPUTATION OF LRFD CHARTS").empty());
  }
}

TEST(DesignChartReport, LrfdDesignListsTheChartParametersFirst) {
  ChartReportOptions options;
  options.lrfd = true;
  options.maxLength = 40, options.minLength = 20, options.lengthIncrement = 3, options.diameterIncrement = 0.5f;
  const std::vector<std::string> lines = DesignChartReportLines(EightDiameters(), options);
  const std::vector<std::string> expected = {
      "     COMPUTATION OF LRFD CHARTS",
      "     --------------------------",
      "      MAXIMUM SHAFT LENGTH      =   40.000  FT.",
      "      MINIMUM SHAFT LENGTH      =   20.000  FT.",
      "      SHAFT LENGTH INCREMENT    =    3.000  FT.",
      "      DIAMETER INCREMENT        =    0.500  FT.",
      "",
      "",
      "         POINT    SETTLEMENT VALUES, IN",
      "           1        0.1000",
  };
  ASSERT_GE(lines.size(), expected.size() + 2);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(expected.size())), expected);
}

}  // namespace
}  // namespace orvex::engine
