/*
 * Tests for the case report's text output and the helpers that count and rank analysed cases. They
 * cover table headings and rows for each mix of unit system, loading and design method, the
 * legend, which rows get printed, the most-efficient-shaft block, the shaft geometry block,
 * diameter and length counts, and the choice of best shaft. Options builds a Problem with only
 * three switches set. Row supplies one capacity row that several formats reuse. Expected strings
 * are compared character for character, so column widths, padding and spacing are all part of what
 * is checked.
 */
#include "output/case_report.h"

#include <gtest/gtest.h>

#include "capacity/base_resistance.h"
#include "run/capacity_cases.h"

namespace orvex::engine {
namespace {

// Only units, loading and lrfd are set; every other Problem field keeps its default. Loading 2
// selects uplift and 1 compression; lrfd 1 turns LRFD on and 2 turns it off.
Problem Options(bool si, bool uplift, bool lrfd) {
  Problem p;
  p.units = si ? UnitSystem::SI : UnitSystem::English;
  p.loading = uplift ? 2 : 1;
  p.lrfd = lrfd ? 1 : 2;
  return p;
}

TEST(TableHeading, FourVariantsKeepTheColumnStarts) {
  const ReportLines compression = TableHeading(Options(false, false, false));
  ASSERT_EQ(compression.size(), 3u);
  // Uplift puts WT in place of QB. LRFD puts the three LRFD columns in place of QBD, QDN and
  // QU/VOLUME. Either way the column starts stay where they are.
  EXPECT_EQ(compression[1], "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME");
  EXPECT_EQ(compression[2], "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)");
  EXPECT_EQ(TableHeading(Options(false, true, false))[1],
            "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME");
  EXPECT_EQ(TableHeading(Options(false, false, true))[1],
            "     LENGTH  VOLUME     QS      QB      QU       LRFD QS  LRFD QB   LRFD QU");
  EXPECT_EQ(TableHeading(Options(false, true, true))[1],
            "     LENGTH  VOLUME     QS      WT      QU       LRFD QS  LRFD QB   LRFD QU");
  EXPECT_EQ(TableHeading(Options(true, false, false))[2],
            "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) ");
}

TEST(Legend, UpliftShowsTheWeightInBothDesignMethods) {
  for (bool lrfd : {false, true}) {
    const ReportLines legend = ResultsLegend(Options(false, true, lrfd));
    bool weight = false;
    // Once any line of the legend contains "WT ", weight stays true.
    for (const std::string& line : legend) weight = weight || line.find("WT ") != std::string::npos;
    EXPECT_TRUE(weight);
  }
}

CapacityRow Row() {
  CapacityRow row;
  row.length = 30;
  row.volume = 7.854f;
  row.qs = 100.0f;
  row.qb = 200.0f;
  row.qu = 300.0f;
  row.qbd = 166.67f;
  row.qdn = 116.67f;
  row.lrfdQs = 55.0f;
  row.lrfdQb = 80.0f;
  row.lrfdQu = 135.0f;
  // 300 / 7.854 ≈ 38.197, which prints as 38.20 in the last column.
  row.quPerVolume = 300.0f / 7.854f;
  return row;
}

TEST(TableRow, FixedColumnsInEachUnitSystem) {
  EXPECT_EQ(TableRow(Options(false, false, false), Row()),
            "     30.0      7.9    100.0    200.0    300.0    166.7    116.7     38.20");
  EXPECT_EQ(TableRow(Options(false, false, true), Row()),
            "     30.0      7.9    100.0    200.0    300.0     55.0     80.0    135.00");
  // 30 ft = 9.14 m, 7.854 cu.yd = 6.01 m³, 100 tons = 889.68 kN; QU/V in kN/m³.
  EXPECT_EQ(TableRow(Options(true, false, false), Row()).substr(0, 36), "      9.1     6.01   889.68  1779.36");
  // The first four columns are nine characters each, so QU occupies characters 36 to 44. A QU of
  // 1e9 does not fit there and is printed as asterisks.
  CapacityRow huge = Row();
  huge.qu = 1.0e9f;
  EXPECT_EQ(TableRow(Options(false, false, false), huge).substr(36, 9), "*********");
}

TEST(PrintedRows, EveryOutputIncrementAndTheFinalRow) {
  std::vector<CapacityRow> rows;
  for (int length = 9; length <= 20; ++length) {
    CapacityRow row;
    row.length = length;
    rows.push_back(row);
  }
  // The step counts from the first length, 9. The third argument is the index of the final row,
  // and -1 means the last row. With a step of 2.5, the thresholds 11.5, 14, 16.5 and 19 pick the
  // first rows that reach them, and the last row (20) is added at the end.
  EXPECT_EQ(PrintedRows(rows, 3.0f, 8), (std::vector<size_t>{0, 3, 6, 8}));  // 9, 12, 15 and 17
  EXPECT_EQ(PrintedRows(rows, 2.5f, -1), (std::vector<size_t>{0, 3, 5, 8, 10, 11}));  // 9, 12, 14, 17, 19, 20
  EXPECT_EQ(PrintedRows(rows, 1.0f, 2), (std::vector<size_t>{0, 1, 2}));
  EXPECT_TRUE(PrintedRows({}, 1.0f, -1).empty());
}

TEST(MostEfficientShaft, EnglishAndSiBlocks) {
  // Values are passed in feet, cubic yards and tons and converted on print. For example, 32.808 ft
  // prints as 10. M, 1.3078 cu.yd as 1.00 CU.M, and 0.8594586 tons/cu.yd as 10.00 KN /CU.M.
  const BestShaft best{3.0f, 3.0f, 22.0f, 5.76f, 173.75f, 30.17f};
  const ReportLines english = MostEfficientShaft(Options(false, false, false), best);
  ASSERT_EQ(english.size(), 16u);
  EXPECT_EQ(english[3], " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:");
  EXPECT_EQ(english[5], "  DIAMETER OF STEM       = 3.00 FT.");
  EXPECT_EQ(english[9], "  ESTIMATED SHAFT LENGTH =  22. FT.");
  EXPECT_EQ(english[13], "  ULTIMATE LOAD CAPACITY =    173.75 TONS");
  EXPECT_EQ(english[15], "  QU/VOLUME OF CONCRETE  =  30.17 TONS/CU.YD.");
  // 3.2808 ft = 1.0 m; 173.75 tons = 1545.82 kN.
  const ReportLines si = MostEfficientShaft(Options(true, false, false), BestShaft{3.2808f, 3.2808f, 32.808f, 1.3078f,
                                                                                   173.75f, 0.8594586f});
  EXPECT_EQ(si[3], " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:");
  EXPECT_EQ(si[5], " DIAMETER OF STEM       =   1.0 M");
  EXPECT_EQ(si[9], " ESTIMATED SHAFT LENGTH =   10. M");
  EXPECT_EQ(si[11], " VOLUME OF CONCRETE     =    1.00 CU.M");
  EXPECT_EQ(si[13], " ULTIMATE LOAD CAPACITY =    1545.82 KN  ");
  EXPECT_EQ(si[15], " QU/VOLUME OF CONCRETE  =   10.00 KN /CU.M");
  // A stem of 100 ft does not fit F5.2.
  EXPECT_EQ(MostEfficientShaft(Options(false, false, false), BestShaft{100.0f, 100.0f, 22, 1, 1, 1})[5],
            "  DIAMETER OF STEM       =***** FT.");
}

// The line of `lines` that starts with `label` after its indent.
std::string LineOf(const ReportLines& lines, const std::string& label) {
  for (const std::string& line : lines) {
    // A missing label returns a placeholder instead of failing here, so the EXPECT_EQ that follows
    // reports which label was absent.
    if (line.rfind("      " + label, 0) == 0) return line;
  }
  return "(no line " + label + ")";
}

TEST(ShaftBlock, SteelAreaUnderreamVolumeAndBellHeightInEachUnitSystem) {
  // Worked by hand with π: steel = 1 % of πD²/4 (in sq in, or sq m in SI);
  // a 30° bell to twice the stem is a cone of (B − D)/(2 tan 30°) on a toe of
  // 0.25 ft (0.5 ft above a 3.52 ft stem), its volume a frustum plus a cylinder.
  const struct {
    bool si;
    float stemFeet;
    float bellRatio;
    const char* steel;
    const char* bellHeight;
    const char* volume;
  } cases[] = {
      {false, 3.0f, 0.0f, "   10.179  SQ.IN.", "    0.000  FT.", "    0.000  CU.YDS."},
      {false, 3.0f, 2.0f, "   10.179  SQ.IN.", "    2.848  FT.", "    1.849  CU.YDS."},
      {true, 3.0f * 3.2808f, 0.0f, "    0.071  SQ. M", "    0.000  M", "    0.000  CU. M"},
      {true, 1.5f * 3.2808f, 2.0f, "    0.018  SQ. M", "    1.451  M", "    6.434  CU. M"},
  };
  for (const auto& c : cases) {
    Problem p = Options(c.si, false, false);
    // Straight cases keep a bell angle of 0, and belled cases use 30°, to match the hand
    // calculation above.
    p.bellAngle = c.bellRatio > 0.0f ? 30.0f : 0.0f;
    const ReportLines block = CaseShaftBlock(p, MakeShaftGeometry(c.stemFeet, c.bellRatio, p.bellAngle));
    const std::string where = std::string(c.si ? "SI" : "English") + (c.bellRatio > 0.0f ? " belled" : " straight");
    EXPECT_EQ(LineOf(block, "AREA OF ONE PERCENT STEEL ="), std::string("      AREA OF ONE PERCENT STEEL =") + c.steel)
        << where;
    EXPECT_EQ(LineOf(block, "END OF STEM TO BASE       ="), std::string("      END OF STEM TO BASE       =") + c.bellHeight)
        << where;
    EXPECT_EQ(LineOf(block, "VOLUME OF UNDERREAM       ="), std::string("      VOLUME OF UNDERREAM       =") + c.volume)
        << where;
  }
}

TEST(Cases, NumberOfDiameters) {
  Problem p;
  p.minDiameter = 3.0f;
  const struct {
    float max;
    int charts;
    float increment;
    int expected;
  } cases[] = {{3.0f, 0, 0, 1}, {5.2f, 0, 0, 5}, {5.0f, 0, 0, 5}, {4.0f, 1, 0.25f, 5},
               {3.0f + 2.0f * 0.49212f, 1, 0.49212f, 3}, {40.0f, 0, 0, 20}};
  for (const auto& c : cases) {
    p.maxDiameter = c.max;
    p.designCharts = c.charts;
    p.diameterIncrement = c.increment;
    EXPECT_EQ(DiameterCount(p), c.expected) << c.max << " step " << c.increment;
  }
  p.multipleLengths = 1;
  p.loadOrLength = 100.0f;
  p.minLength = 70.0f;
  p.lengthIncrement = 3.0f;
  // Lengths run from 70 to 100 by 3, which gives 11. A step of 0.1 would give 301 lengths, but the
  // count comes out at 100.
  EXPECT_EQ(LengthCount(p), 11);
  p.lengthIncrement = 0.1f;
  EXPECT_EQ(LengthCount(p), 100);
}

// The case has a single row, and finalRow 0 points at it, so ConsiderForBest judges the case by
// that row's QU/volume.
AnalysedCase CaseWithRatio(float stem, float ratio) {
  AnalysedCase c;
  c.result.shaft.stem = stem;
  CapacityRow row;
  row.length = 20;
  row.quPerVolume = ratio;
  c.result.rows = {row};
  c.finalRow = 0;
  return c;
}

TEST(Cases, AnEquallyEfficientLaterShaftDoesNotReplaceTheFirst) {
  std::optional<BestShaft> best;
  ConsiderForBest(best, CaseWithRatio(3.0f, 25.0f));
  // A tie at 25.0 keeps the 3.0 ft stem. Only a strictly higher ratio, 25.5, replaces it.
  ConsiderForBest(best, CaseWithRatio(3.5f, 25.0f));
  ASSERT_TRUE(best.has_value());
  EXPECT_FLOAT_EQ(best->stem, 3.0f);
  ConsiderForBest(best, CaseWithRatio(4.0f, 25.5f));
  EXPECT_FLOAT_EQ(best->stem, 4.0f);
}

}  // namespace
}  // namespace orvex::engine
