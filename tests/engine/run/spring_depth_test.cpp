// The side springs of the load-settlement analysis act where the capacity
// counts side resistance: each takes the soil at its own depth, and none acts
// in the bottom exclusion zone or the bell. A belled shaft in clay (2.5 ft
// stem, 4 ft bell at 25 ft, upper zone 5 ft, bottom zone 2.5 ft) carries, at
// a top movement of 0.5 in, about the capacity's side resistance times the
// clay side curve's ratio there plus its base resistance times the clay base
// curve's ratio: 0.8892·QS + 0.5717·QB (the shaft is nearly rigid). Springs
// read by their row's own depth and acting over the bell gave 254 kips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plot_words.h"
#include "base/run_context.h"
#include "run/run_control.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

// Runs a fixture through the entry point and returns its plot data lines.
std::vector<std::string> RunFixture(const fs::path& dir, const std::string& fixture) {
  const fs::path base = dir / fs::path(fixture).stem();
  test::WriteFile(base.string() + ".ox8d", test::ReadFile(test::TestData(fixture)));
  std::string names = "2017.8.4\r\n0\r\n";
  for (const char* extension : {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"}) {
    names += base.string() + extension + "\r\n";
  }
  test::WriteFile(dir / "names.dat", names);
  EXPECT_EQ(RunEngine(4), status::kOk);
  return test::ReadLines(base.string() + ".ox8p");
}

// The load at a top movement, linear between the points of the curve.
double LoadAt(const std::vector<double>& loads, const std::vector<double>& moves, double movement) {
  for (size_t i = 1; i < moves.size(); ++i) {
    if (moves[i] >= movement) {
      return loads[i - 1] + (loads[i] - loads[i - 1]) * (movement - moves[i - 1]) / (moves[i] - moves[i - 1]);
    }
  }
  return loads.back();
}

TEST(SpringDepth, ABelledShaftInClayCarriesTheCapacitysSideAndBaseTimesTheCurveRatios) {
  test::ScratchDir dir{"orvex-spring-depth"};
  test::CurrentDir cd{dir.path()};
  const std::vector<std::string> plot = RunFixture(dir.path(), "belled_shaft_in_clay_with_both_zones.ox8d");

  // The capacity of the 25 ft row (the proposed length): 15 ft of side
  // (6 to 20 ft) and the base averaged in the stiff clay below the bell.
  test::WordStream in(plot);
  const int cases = in.Integer();
  const int points = in.Integer();
  in.Integer();
  ASSERT_EQ(cases, 1);
  double qs = 0, qb = 0;
  for (int p = 0; p < points; ++p) {
    std::vector<double> values;
    for (int v = 0; v < 7; ++v) values.push_back(in.Real());
    if (values[0] == 25.0) qs = values[1], qb = values[2];
  }
  // Tons, as the plot data rounds them: 50.11 and 339.29 kips.
  EXPECT_NEAR(qs, 25.055, 0.05);
  EXPECT_NEAR(qb, 169.65, 0.5);

  const test::PlotFileSummary summary = test::ReadPlotFile(plot, false, false);
  ASSERT_EQ(summary.trendLoads.size(), 1u);
  const double load = LoadAt(summary.trendLoads[0], summary.trendMoves[0], 0.5);
  EXPECT_NEAR(load, 0.8892 * qs + 0.5717 * qb, 0.02 * load);
  EXPECT_NEAR(load * 2.0, 238.5, 0.02 * 238.5) << "kips";
}

}  // namespace
}  // namespace orvex::engine
