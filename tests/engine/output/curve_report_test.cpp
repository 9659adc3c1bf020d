/*
 * Checks the fixed-width text blocks that the curve report builders produce. These are the
 * load-settlement table, the t-z and q-w curve tables, the defined-settlement table with its
 * extrapolation note, and the list of unconverged segments. Each test feeds small inputs in
 * pounds, feet and inches to a builder, choosing English or SI with CurveUnits, and compares lines
 * character for character. Any change to spacing, trailing blanks or the 0.dddE+nn field width
 * therefore fails here.
 */
#include "output/curve_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex::engine {
namespace {

std::vector<LoadSettlementPoint> OnePoint() {
  LoadSettlementPoint p;
  p.topLoad = 20000.0f;  // 10 tons
  p.topMovement = 0.25f;
  return {p};
}

// CurveUnits{false} selects English output, so loads print in tons and movements in inches while
// lengths stay in feet.
TEST(CurveReport, LoadSettlementTableInTheRunsUnits) {
  const std::vector<std::string> english =
      LoadSettlementTableLines(CurveBound::Upper, 3.0f, 30.0f, OnePoint(), CurveUnits{false});
  // The block is a blank line, the bound caption, a blank line, diameter and length to four
  // decimals, a blank line, two column headings and then one row per point.
  const std::vector<std::string> expected = {
      "",
      "     RESULT FROM UPPER-BOUND LINE",
      "",
      "     SHAFT DIAMETER           =    3.0000 FT",
      "     SHAFT LENGTH             =   30.0000 FT",
      "",
      "                      TOP  LOAD     TOP MOVEMENT     ",
      "                         TONS             IN.       ",
      "                    0.1000E+02       0.2500E+00",
  };
  // The whole vector is compared, so blank lines and the trailing spaces of the headings count as
  // much as the numbers.
  EXPECT_EQ(english, expected);

  // Diameter and length go in as feet; 3.2808 ft and 32.808 ft are chosen so the SI header shows
  // 1.0000 M and a round length.
  const std::vector<std::string> si = LoadSettlementTableLines(CurveBound::Lower, 3.2808f, 32.808f, OnePoint(), CurveUnits{true});
  // The SI block must keep the same line count, so indices 3, 6, 7 and 8 address the same rows as
  // in English.
  ASSERT_EQ(si.size(), expected.size());
  EXPECT_EQ(si[3], "     SHAFT DIAMETER           =    1.0000 M");
  // The SI heading carries more trailing blanks than the English one, and the exact string is
  // checked.
  EXPECT_EQ(si[6], "                      TOP  LOAD     TOP MOVEMENT        ");
  EXPECT_EQ(si[7], "                         kN              M             ");
  // 10 tons / 0.1124 = 88.97 kN; 0.25 in / 39.37 = 0.00635 m.
  EXPECT_EQ(si[8], "                    0.8897E+02       0.6350E-02");
}

TEST(CurveReport, CurveTablesKeepTheirColumns) {
  const SideCurve side = ScaleSideCurve(1, CurveBound::Trend, 120.0f, 36.0f, 10.0f);
  const std::vector<std::string> tz = TzCurveTableLines({side}, CurveUnits{false});
  ASSERT_EQ(tz.size(), 2u + 1u + 10u);
  EXPECT_EQ(tz[2], "            1         10      0.1000E+02");  // (8X,I5,I11,E16.4): 120 in = 10 ft
  EXPECT_EQ(tz[6], std::string(40, ' ') + "       0.7200E+01      0.1080E+00");  // (40X,E17.4,E16.4)

  const BaseCurve base = ScaleBaseCurve(2, CurveBound::Trend, 36.0f, 100000.0f);
  const std::vector<std::string> qw = QwCurveTableLines(base, CurveUnits{false});
  EXPECT_EQ(qw[0], "        TIP   LOAD        TIP MOVEMENT");
  EXPECT_EQ(qw[3], "        0.1975E+02         0.1800E+00");  // (E18.4,E19.4): .395 x 50 tons at .005 B
}

TEST(CurveReport, AnExtrapolatedSettlementIsMarkedAndExplained) {
  const std::vector<SettlementLoad> loads = {{0.5f, 20000.0f, 0.5f, false}, {3.0f, 60000.0f, 3.0f, true}};
  const std::vector<std::string> lines = DefinedSettlementLines(loads, CurveUnits{false});
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[1], "     RESULT FOR DEFINED SETTLEMENTS");
  EXPECT_EQ(lines[6], "                    0.5000E+00       0.1000E+02");
  EXPECT_EQ(lines[7], "                    0.3000E+01       0.3000E+02 *");
  EXPECT_NE(lines.back().find("EXTRAPOLATED FROM THE LAST TWO POINTS"), std::string::npos);
  EXPECT_EQ(DefinedSettlementLines({loads[0]}, CurveUnits{false}).size(), 7u);  // no note without need
}

TEST(CurveReport, UnconvergedSegmentsAreListedUpToTwenty) {
  EXPECT_TRUE(UnconvergedLines({}).empty());
  const std::vector<UnconvergedSegment> many(25, UnconvergedSegment{0.012f, 3, 114.0f, 0.016f});
  const std::vector<std::string> lines = UnconvergedLines(many);
  ASSERT_EQ(lines.size(), 3u + 20u + 1u);
  EXPECT_EQ(lines[1], "THE MOVEMENT OF A SHAFT SEGMENT DID NOT CONVERGE WITHIN 100 ITERATIONS;");
  EXPECT_EQ(lines[3], "  TIP MOVEMENT = 0.120E-01 IN.  SEGMENT    3 AT DEPTH = 0.114E+03 IN.  LAST CHANGE = 0.160E-01 IN.");
  EXPECT_EQ(lines.back(), "  AND       5 MORE SEGMENTS.");
}

}  // namespace
}  // namespace orvex::engine
