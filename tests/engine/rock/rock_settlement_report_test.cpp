/*
 * Checks the text blocks built from rock-tip load-settlement curves. These are a single curve
 * printed in English or SI units, and the strong-rock layout where each run gets its own block
 * with captions. Curve loads are held in tons and settlements in feet. The builders convert them
 * to inches or to kN and metres when printing.
 */
#include "rock/rock_settlement_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex::engine {
namespace {

// Point i carries i·10 tons at i·0.01 ft.
RockCurve Ramp() {
  // Point i carries 10·i tons at 0.01·i ft, so each printed row can be checked by hand.
  RockCurve curve;
  for (int i = 1; i <= kRockCurvePoints; ++i) {
    curve.points[static_cast<size_t>(i - 1)] = {10.0f * static_cast<float>(i), 0.01f * static_cast<float>(i)};
  }
  return curve;
}

TEST(RockSettlementReport, EnglishBlockInTonsAndInches) {
  const std::vector<std::string> lines = LoadSettlementRelationshipBlock(Ramp(), UnitSystem::English);
  // Three heading lines, two column headings and one row for each of the 15 points.
  ASSERT_EQ(lines.size(), 3u + 2u + 15u);
  EXPECT_EQ(lines[1], "       LOAD SETTLEMENT RELATIONSHIP      ");
  EXPECT_EQ(lines[3], "                      TOP  LOAD     TOP MOVEMENT     ");
  EXPECT_EQ(lines[4], "                         TONS             IN.       ");
  EXPECT_EQ(lines[5], "                    0.1000E+02       0.1200E+00");  // 0.01 ft = 0.12 in
  // The last row is point 15: 150 tons at 0.15 ft, which is 1.8 in.
  EXPECT_EQ(lines[19], "                    0.1500E+03       0.1800E+01");
}

TEST(RockSettlementReport, SiBlockInKilonewtonsAndMetres) {
  const std::vector<std::string> lines = LoadSettlementRelationshipBlock(Ramp(), UnitSystem::SI);
  // The SI column heading has more trailing blanks than the English one.
  EXPECT_EQ(lines[3], "                      TOP  LOAD     TOP MOVEMENT        ");
  EXPECT_EQ(lines[4], "                         kN              M             ");
  // 10 tons = 88.96 kN; 0.01 ft = 0.0030480 m.
  EXPECT_EQ(lines[5], "                    0.8896E+02       0.3048E-02");
}

TEST(RockSettlementReport, StrongRockRunsAreCaptionedAndTheNoteComesFirst) {
  StrongRockSettlement s;
  s.runs = {Ramp(), Ramp()};
  const std::vector<std::string> lines = StrongRockLoadSettlementBlocks(s, UnitSystem::English, true);
  const std::vector<std::string> caption = StrongRockMethodCaption();
  EXPECT_EQ(lines[3], caption[0]);
  EXPECT_EQ(lines[5], StrongRockRunCaption(1));
  EXPECT_EQ(lines[7], "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)");
  EXPECT_EQ(lines[12], "IN END BEARING.");
  // The first block has 31 lines. The second block has no note, so its column heading sits at
  // offset 7 instead of 14.
  const size_t second = 3 + 4 + 7 + 2 + 15;  // first block: heading, captions, note, columns, rows
  EXPECT_EQ(lines[second + 1], "       LOAD SETTLEMENT RELATIONSHIP      ");
  EXPECT_EQ(lines[second + 5], StrongRockRunCaption(2));
  EXPECT_EQ(lines[second + 7], "                      TOP  LOAD     TOP MOVEMENT     ");
}

}  // namespace
}  // namespace orvex::engine
