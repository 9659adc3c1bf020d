// Whole runs through the engine's entry point, as the program makes them:
// the plot data file read back in the order of the front end's reader, the
// cases of the multiple-length analysis, and a shaft with its tip in
// decomposed, weak and strong rock in turn, with the rock warnings where
// they belong.
#include <gtest/gtest.h>

#include <algorithm>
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
using Lines = std::vector<std::string>;

struct WholeRun : ::testing::Test {
  test::ScratchDir dir{"orvex-whole-run"};
  test::CurrentDir cd{dir.path()};
  fs::path base;

  int32_t Run(const std::string& fixture) { return RunText(fs::path(fixture).stem(), test::ReadFile(test::TestData(fixture))); }
  int32_t RunText(const std::string& name, const std::string& input) {
    base = dir.path() / name;
    test::WriteFile(File(".ox8d"), input);
    std::string names = "2017.8.4\r\n0\r\n";
    for (const char* extension : {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"}) {
      names += File(extension).string() + "\r\n";
    }
    test::WriteFile("names.dat", names);
    return RunEngine(4);
  }
  fs::path File(const char* extension) const { return fs::path(base.string() + extension); }
  Lines Read(const char* extension) const { return test::ReadLines(File(extension)); }
};

int Count(const Lines& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// The report cut at every case banner and at the most efficient shaft: the
// input, the lines of each case, then the rest.
std::vector<Lines> ByCase(const Lines& report) {
  std::vector<Lines> blocks(1);
  for (const std::string& line : report) {
    if (line.find("- CASE ANALYZED") != std::string::npos || line.find("THE MOST EFFICIENT SHAFT") != std::string::npos) {
      blocks.emplace_back();
    }
    blocks.back().push_back(line);
  }
  return blocks;
}

// The seven values of each point of every case block, as the front end takes them.
std::vector<std::vector<std::vector<double>>> CapacityPoints(const Lines& plot) {
  test::WordStream in(plot);
  const int cases = in.Integer();
  int points = in.Integer();
  const int curves = in.Integer();
  std::vector<std::vector<std::vector<double>>> all;
  for (int k = 0; k < cases; ++k) {
    all.emplace_back();
    for (int p = 0; p < points; ++p) {
      std::vector<double> values;
      for (int v = 0; v < 7; ++v) values.push_back(in.Real());
      all.back().push_back(values);
    }
    for (int v = 0; v < 15 * 4 * (curves > 2 ? 3 : 1); ++v) in.Real();
    if (k + 1 < cases) in.Integer(), points = in.Integer(), in.Integer();
  }
  return all;
}

struct PlotCase {
  const char* fixture;
  bool designCharts;
  bool additionalAsked;
  int cases;
  int curveSets;
  bool curveSection;  // t-z and q-w curves follow
  int tz, qw;
};

TEST_F(WholeRun, PlotDataReadsWordForWordAsTheFrontEndTakesIt) {
  const PlotCase table[] = {
      // One shaft in uplift: the five t-z curves of its one clay layer, one q-w curve.
      {"uplift_clay_water_at_20_ft.ox8d", false, false, 1, 3, true, 5, 1},
      // Three lengths of one diameter: several shafts, so no t-z curves, but a q-w curve each.
      {"multiple_lengths_20_to_30_ft.ox8d", false, false, 3, 3, true, 0, 3},
      // Rock tips: closed-form relations, no load-transfer curves at all.
      {"soil_over_decomposed_weak_strong_rock.ox8d", false, false, 3, 3, false, -1, -1},
      {"soil_over_decomposed_weak_strong_rock_si.ox8d", false, false, 3, 3, false, -1, -1},
  };
  for (const PlotCase& c : table) {
    SCOPED_TRACE(c.fixture);
    ASSERT_EQ(Run(c.fixture), status::kOk);
    test::PlotFileSummary plot;
    ASSERT_NO_THROW(plot = test::ReadPlotFile(Read(".ox8p"), c.designCharts, c.additionalAsked));
    EXPECT_EQ(plot.cases, c.cases);
    EXPECT_EQ(plot.curveSets, c.curveSets);
    EXPECT_EQ(plot.curveSection, c.curveSection);
    EXPECT_EQ(plot.tz, c.tz);
    EXPECT_EQ(plot.qw, c.qw);
    for (const std::vector<double>& loads : plot.trendLoads) {
      EXPECT_GT(loads.back(), 0.0);
      EXPECT_GE(loads.back(), loads.front());
    }
    for (const std::vector<double>& moves : plot.trendMoves) EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end()));
  }
}

TEST_F(WholeRun, UpliftPlotCarriesTheShaftWeightWithoutAFactorOfSafety) {
  ASSERT_EQ(Run("uplift_clay_water_at_20_ft.ox8d"), status::kOk);
  const auto cases = CapacityPoints(Read(".ox8p"));
  ASSERT_EQ(cases.size(), 1u);
  // 2 fixed points, then 1 to 40 ft; the point at 16 ft (dry): QS = 0.7·0.5
  // tsf·π·3 ft·16 ft = 52.78 tons, WT = 2.025·π/4·9·16/27 = 8.48 tons,
  // side design QS/2 = 26.39, base design WT (FSb taken as 1), total 34.87.
  ASSERT_EQ(cases[0].size(), 42u);
  const std::vector<double>& at16 = cases[0][2 + 15];
  const double expected[] = {16.0, 52.78, 8.48, 61.26, 26.39, 8.48, 34.87};
  for (size_t v = 0; v < 7; ++v) EXPECT_NEAR(at16[v], expected[v], 0.006 * expected[v]) << "value " << v + 1;
}

TEST_F(WholeRun, MultipleLengthsAreCasesOfTheMinimumDiameter) {
  ASSERT_EQ(Run("multiple_lengths_20_to_30_ft.ox8d"), status::kOk);
  const Lines report = Read(".ox8o");
  const std::vector<Lines> blocks = ByCase(report);
  ASSERT_EQ(blocks.size(), 5u);
  const char* const lengths[] = {"   20.000  FT.", "   25.000  FT.", "   30.000  FT."};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Count(blocks[k + 1], "       VARIATION LENGTH   :     " + std::to_string(k + 1)), 1);
    EXPECT_EQ(Count(blocks[k + 1], "       VARIATION DIAMETER :     1"), 1);
    EXPECT_EQ(Count(blocks[k + 1], "      DIAMETER OF STEM          =    3.000  FT."), 1);
    EXPECT_EQ(Count(blocks[k + 1], std::string("      SHAFT LENGTH              =") + lengths[k]), 1);
  }
  EXPECT_EQ(Count(report, "RESULT FROM TREND (AVERAGED) LINE"), 3);
  const Lines tail(std::find(report.begin(), report.end(), "     VARY SHAFT LENGTH FOR INITIAL DIAMETER"),
                   report.end());
  ASSERT_GE(tail.size(), 5u);
  EXPECT_EQ(tail[2], "      MAXIMUM SHAFT LENGTH      =   30.000  FT.");
  EXPECT_EQ(tail[3], "      MINIMUM SHAFT LENGTH      =   20.000  FT.");
  EXPECT_EQ(tail[4], "      SHAFT LENGTH INCREMENT    =    5.000  FT.");

  // The capacity curves of each case end at its own length.
  const auto cases = CapacityPoints(Read(".ox8p"));
  ASSERT_EQ(cases.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(cases[k].back()[0], 20.0 + 5.0 * static_cast<double>(k));
}

// Lengths of 21, 36 and 51 ft (the minimum of 20 ft is raised to six
// diameters plus the upper exclusion zone) put the tip in decomposed rock,
// weak rock and strong rock.
TEST_F(WholeRun, RockTipsInEachRockRunInBothUnitSystems) {
  struct System {
    const char* fixture;
    const char* unitLine;
    double loadPerTon;
  };
  const System systems[] = {
      {"soil_over_decomposed_weak_strong_rock.ox8d", "                         TONS             IN.       ", 1.0},
      {"soil_over_decomposed_weak_strong_rock_si.ox8d", "                         kN              M             ",
       1.0 / 0.1124}};
  std::vector<std::vector<double>> englishLoads;
  for (const System& s : systems) {
    SCOPED_TRACE(s.fixture);
    ASSERT_EQ(Run(s.fixture), status::kOk);
    const std::vector<Lines> blocks = ByCase(Read(".ox8o"));
    ASSERT_EQ(blocks.size(), 5u);
    const Lines& curves = blocks.back();
    // One relation each for decomposed and weak rock, the socket's two runs for strong rock.
    EXPECT_EQ(Count(curves, "LOAD SETTLEMENT RELATIONSHIP"), 4);
    EXPECT_EQ(Count(curves, s.unitLine), 4);
    EXPECT_EQ(Count(curves, "RUN 1: SIDE AND BASE RESISTANCE OF THE SOCKET"), 1);
    EXPECT_EQ(Count(curves, "RUN 2: BASE RESISTANCE ONLY"), 1);
    // The 21 ft shaft ends in decomposed rock 4 ft above the weak rock, which
    // its base resistance averages: the one warning of the run.
    EXPECT_EQ(Count(Read(".ox8r"), "WARNING"), 1);
    EXPECT_EQ(Count(Read(".ox8r"), "LAYER  3 (WEAK ROCK) GIVES"), 1);

    test::PlotFileSummary plot = test::ReadPlotFile(Read(".ox8p"), false, false);
    ASSERT_EQ(plot.trendLoads.size(), 3u);
    if (englishLoads.empty()) {
      englishLoads = plot.trendLoads;
      continue;
    }
    // The same shafts in SI: every top load in kN (E10.3 keeps three digits).
    for (size_t k = 0; k < 3; ++k) {
      for (size_t i = 0; i < 15; ++i) {
        const double kN = englishLoads[k][i] * s.loadPerTon;
        EXPECT_NEAR(plot.trendLoads[k][i], kN, 0.006 * kN) << "case " << k + 1 << " point " << i + 1;
      }
    }
  }
}

// A weak-rock socket of 0.9 ft in soft rock (Ei 5000 psi) fails every socket
// check: each warning goes to the run-time file at every weak-rock foot where
// it holds, and once per case into the report, after the case's table.
// An adhesion factor of 9e9 is within what the engine reads, but the clay's
// resistances made of it overflow the report's columns: the run must not end
// as an analysis.
TEST_F(WholeRun, ResultsThatOverflowTheirColumnsEndTheRunWithStatus13) {
  std::string input = test::ReadFile(test::Example("sand-over-clay.ox8d"));
  // The first clay layer's alpha at top and bottom, the line before the second clay layer.
  const size_t at = input.find("0 0\r\n2 80 ");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 3, "9e9 9e9");
  ASSERT_EQ(RunText("alpha_9e9", input), status::kLimitExceeded);
  for (const char* extension : {".ox8o", ".ox8r"}) {
    const Lines lines = Read(extension);
    EXPECT_EQ(Count(lines, "A RESULT DOES NOT FIT ITS COLUMN OR IS NOT A NUMBER ("), 1) << extension;
    EXPECT_EQ(Count(lines, "CHECK THE INPUT VALUES AND THEIR UNITS"), 1) << extension;
  }
}

TEST_F(WholeRun, AMessageOfEveryFootIsWrittenOnceWithItsCount) {
  ASSERT_EQ(Run("unit_weight_17_pcf_150_ft_deep.ox8d"), status::kOk);
  const Lines runtime = Read(".ox8r");
  EXPECT_EQ(Count(runtime, "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL."), 1);
  const auto message = std::find(runtime.begin(), runtime.end(),
                                 "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER");
  ASSERT_NE(message, runtime.end());
  ASSERT_NE(message + 1, runtime.end());
  EXPECT_TRUE((message + 1)->starts_with("     (THE MESSAGE ABOVE WAS GIVEN")) << *(message + 1);
  // One copy per foot would take some 34 KB.
  EXPECT_LT(fs::file_size(File(".ox8r")), 4000u);
}

TEST_F(WholeRun, SocketWarningsOnceWithTheirCountInTheRuntimeFileOncePerCaseInTheReport) {
  ASSERT_EQ(Run("weak_rock_socket_outside_its_checks.ox8d"), status::kOk);
  const Lines runtime = Read(".ox8r");
  // The weak rock reaches from 25 to 45 ft: 20 feet of socket in each of the
  // two cases, the same two warnings at every foot.
  EXPECT_EQ(Count(runtime, " SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft"), 2);
  EXPECT_EQ(Count(runtime, " Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0"), 2);
  EXPECT_EQ(Count(runtime, "     (THE MESSAGE ABOVE WAS GIVEN    20 TIMES IN THIS CASE)"), 4);
  // Each warning block stays whole, its count right after it.
  const auto diameter = std::find(runtime.begin(), runtime.end(), " AND LESS THAN 1.53 m or 5 ft.");
  ASSERT_NE(diameter, runtime.end());
  EXPECT_EQ(*(diameter + 1), "     (THE MESSAGE ABOVE WAS GIVEN    20 TIMES IN THIS CASE)");
  // L/D beyond 20 from 44 ft on (19 ft / 0.9 ft = 21.111), a new figure at each foot.
  EXPECT_EQ(Count(runtime, " L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0"), 4);

  const std::vector<Lines> blocks = ByCase(Read(".ox8o"));
  ASSERT_EQ(blocks.size(), 4u);
  for (size_t k = 1; k <= 2; ++k) {
    const Lines& c = blocks[k];
    EXPECT_EQ(Count(c, "WARNING MESSAGE"), 3) << "case " << k;
    // Ec/Em = 3.6e6 psi / (0.425 · 5000 psi) at RQD 60.
    EXPECT_EQ(Count(c, " Ec/Em =   1694.118"), 1) << "case " << k;
    EXPECT_EQ(Count(c, " Diameter (FT) =      0.900"), 1) << "case " << k;
    EXPECT_EQ(Count(c, " SOCKET LENGTH/SOCKET DIAMETER =     21.111"), 1) << "case " << k;
    // After the case's capacity table, in lines of 80 characters.
    const auto table = std::find_if(c.begin(), c.end(), [](const std::string& l) { return l.find("QU/VOLUME") != std::string::npos; });
    const auto warning = std::find_if(c.begin(), c.end(), [](const std::string& l) { return l.find("WARNING MESSAGE") != std::string::npos; });
    EXPECT_LT(table, warning) << "case " << k;
    EXPECT_EQ(warning->size(), 80u);
  }
  EXPECT_EQ(Count(blocks.back(), "WARNING MESSAGE"), 0);
}

}  // namespace
}  // namespace orvex::engine
