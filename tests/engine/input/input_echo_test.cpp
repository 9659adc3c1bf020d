/*
 * Tests the input echo. EchoHead, EchoSoil and EchoShaft each turn a read Problem into report
 * lines: the heading values, the layer properties and the shaft data. Problems come either from
 * example files through test::Example and test::ReadFile, or from FromText, which puts a title and
 * a units record in front of the given records. Expected lines are built with Dashes and Row so
 * that column widths match exactly. EchoSoil accepts an optional callback that supplies estimated
 * values, and it marks values given as zero with (*).
 */
#include "input/input_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_reader.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

using Lines = std::vector<std::string>;

// Five blanks, then n dashes to underline the heading above.
std::string Dashes(int n) { return "     " + std::string(static_cast<size_t>(n), '-'); }

// 7 blanks, the label in 50 columns, "=", then the value field (and marker).
std::string Row(const std::string& label, const std::string& field) {
  // The label is padded to column 57 before the "=": a 34-character label gets 16 blanks.
  std::string line = "       " + label;
  line.resize(57, ' ');
  return line + "=" + field;
}

Problem FromText(const std::string& records3to5, const std::string& layers, const std::string& units = "1") {
  // Records are joined with CRLF. The units record follows the title, so "2" makes the problem SI.
  return ReadProblem("Echo test\r\n" + units + " \r\n" + records3to5 + layers);
}

Problem Example(const char* name) { return ReadProblem(test::ReadFile(test::Example(name))); }

// One layer with code 2 and a bottom at 120 ft, then its top and bottom value lines. Nc is the
// first value on each line and alpha is the pair on the last line, both 0 here.
const std::string kClay = "2 120 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 124 0.0 2000 0 0 0 1 1 \r\n0 0\r\n";

TEST(EchoHead, EnglishShaftLengthGivenWithFactorsOfSafety) {
  const Lines expected{
      "     Sand over clay - office building, pier P-3" + std::string(30, ' '),
      "",
      "",
      "     PROPOSED DEPTH =      60.0 FT",
      Dashes(16),
      "",
      "",
      "     NUMBER OF LAYERS =    4",
      Dashes(18),
      "",
      "",
      "     WATER TABLE DEPTH =      10.0 FT.",
      Dashes(19),
      "",
      "",
      "",
      "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50",
      Dashes(55),
      "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00",
      Dashes(54),
  };
  EXPECT_EQ(EchoHead(Example("sand-over-clay.ox8d")), expected);
}

TEST(EchoHead, SiDesignLoadInUpliftWithResistanceFactors) {
  // 1000 kN and 3 m are held as 112.4 tons and 9.8424 ft and print as given.
  const Problem p = FromText("1 2 0.75 1 1 1 0 0 0 0 0\r\n3 0 0 0 1 1 2.5e7\r\n1 3 1000 2.5 3\r\n", kClay, "2");
  const Lines expected{
      "     Echo test" + std::string(63, ' '),
      "",
      "",
      "     TOTAL LOAD =    1000.0 KN",
      Dashes(12),
      "",
      "",
      "     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.750",
      Dashes(46),
      "",
      "",
      "     NUMBER OF LAYERS =    1",
      Dashes(18),
      "",
      "",
      "     WATER TABLE DEPTH =       3.0 M",
      Dashes(19),
      "",
      "",
  };
  EXPECT_EQ(EchoHead(p), expected);
}

TEST(EchoHead, EnglishDesignLoadInTons) {
  const Lines head = EchoHead(Example("rock-socket.ox8d"));
  ASSERT_GE(head.size(), 5u);
  EXPECT_EQ(head[3], "     TOTAL LOAD =    1000.0 TONS");
  EXPECT_EQ(head[4], Dashes(12));
}

TEST(EchoSoil, ClayWithEstimatedAlphaAndNcIsMarked) {
  // Without a callback the zero alpha and Nc print as 0 but are still marked.
  const Problem p = FromText("2 1 1 1 1 2 0 0 0 0 0\r\n3 0 0 0 5 3 4e6\r\n1 10 60 2.5 3\r\n", kClay);
  const Lines expected{
      "",
      "",
      "     SOIL INFORMATION",
      Dashes(15),
      "",
      "     LAYER NO 1----CLAY",
      "",
      "       AT THE TOP",
      "",
      "       UNDRAINED SHEAR STRENGTH, LB/SQ FT                = 0.150E+04",
      "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.000E+00",
      "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.120E+03",
      "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.100E+11",
      "       DEPTH, FT                                         = 0.000E+00",
      "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.000E+00  (*)",
      "       END BEARING COEFFICIENT-Nc                        = 0.000E+00  (*)",
      "",
      "       AT THE BOTTOM",
      "",
      Row("UNDRAINED SHEAR STRENGTH, LB/SQ FT", " 0.200E+04"),
      Row("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 0.000E+00"),
      Row("SOIL UNIT WEIGHT, LB/CU FT", " 0.124E+03"),
      Row("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", " 0.100E+11"),
      Row("DEPTH, FT", " 0.120E+03"),
      Row("STRENGTH REDUCTION FACTOR-ALPHA", " 0.000E+00  (*)"),
      Row("END BEARING COEFFICIENT-Nc", " 0.000E+00  (*)"),
      "",
      "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS",
  };
  EXPECT_EQ(EchoSoil(p), expected);
}

TEST(EchoSoil, PrintsTheEstimatesItIsGivenAndOnlyForValuesGivenAsZero) {
  // Alpha 0 at both ends is estimated; Nc 9 at both ends is used as given.
  const std::string clay = "2 120 \r\n9 120 0.0 1500 0 0 0 1 1 \r\n9 124 0.0 2000 0 0 0 1 1 \r\n0 0\r\n";
  const Problem p = FromText("2 1 1 1 1 2 0 0 0 0 0\r\n3 0 0 0 5 3 4e6\r\n1 10 60 2.5 3\r\n", clay);
  int calls = 0;
  // Called only for the zero alpha, once at each end. The given Nc of 9 is never sent for
  // estimation.
  const EstimatedValue estimate = [&calls](const Problem&, size_t index, Estimate what, LayerEnd end) {
    ++calls;
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(what, Estimate::SideCoefficient);
    return end == LayerEnd::Top ? 0.55f : 0.5f;
  };
  const Lines soil = EchoSoil(p, estimate);
  EXPECT_EQ(calls, 2);
  ASSERT_GE(soil.size(), 26u);
  EXPECT_EQ(soil[14], Row("STRENGTH REDUCTION FACTOR-ALPHA", " 0.550E+00  (*)"));
  // A value that was not estimated gets five blanks where the marker would go.
  EXPECT_EQ(soil[15], Row("END BEARING COEFFICIENT-Nc", " 0.900E+01     "));
  EXPECT_EQ(soil[24], Row("STRENGTH REDUCTION FACTOR-ALPHA", " 0.500E+00  (*)"));
}

struct SandCase {
  const char* procedureLines;
  const char* frictionTop;
  Lines expected;  // the friction angle line and the two procedure lines at the top
};

class SandEcho : public ::testing::TestWithParam<SandCase> {};

TEST_P(SandEcho, ProcedureLinesAndMarkers) {
  const SandCase& c = GetParam();
  // A sand layer with code 1 and a bottom at 40 ft. The friction angle at the top is substituted,
  // and the procedure record follows the value lines.
  const std::string sand = std::string("1 40 \r\n0.0 115 ") + c.frictionTop + " 0 12 0 0 1 1 \r\n0.0 118 33 0 16 0 0 1 1 \r\n" +
                           c.procedureLines;
  const Problem p = FromText("2 1 1 1 1 2 0 0 0 0 0\r\n3 0 0 0 5 3 4e6\r\n1 10 30 2.5 3\r\n", sand);
  const Lines soil = EchoSoil(p);
  ASSERT_GE(soil.size(), 16u);
  EXPECT_EQ((Lines{soil[9], soil[14], soil[15]}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SandEcho,
    ::testing::Values(
        // Ko has no marker field.
        SandCase{"1 \r\n0 0 \r\n",
                 "32",
                 {Row("INTERNAL FRICTION ANGLE, DEG.", " 0.320E+02     "), "       SIDE FRICTION PROCEDURE: Ko METHOD",
                  Row("LATERAL EARTH-PRESSURE COEFFICIENT - Ko", " 0.000E+00")}},
        SandCase{"2 \r\n0 0 \r\n",
                 "0",  // friction angle from the chart
                 {Row("INTERNAL FRICTION ANGLE, DEG.", " 0.000E+00  (*)"),
                  "       SIDE FRICTION PROCEDURE, BETA METHOD",
                  Row("SKIN FRICTION COEFFICIENT- BETA", " 0.000E+00  (*)")}},
        SandCase{"3 \r\n0.8 0.6 \r\n",
                 "32",
                 {Row("INTERNAL FRICTION ANGLE, DEG.", " 0.320E+02     "),
                  "       SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD",
                  Row("PRECONSOLIDATION STRESS EXPONENT - M", " 0.800E+00     ")}}));

TEST(EchoSoil, SiLabelsConvertSoilValuesBackAndKeepRockValuesAsRead) {
  const std::string layers =
      "2 10 \r\n9 18 0.0 100 5 50 0 0.45 0.4 \r\n9 18 0.0 100 5 50 0 0.45 0.4 \r\n0.5 0.5\r\n"
      "4 20 \r\n5000 30000 0.5 0.01 1.2 0 2000000 80 0 0.5 0.55 \r\n5000 30000 0.5 0.01 1.2 0 2000000 80 0 0.5 0.55 \r\n";
  // SI clay over strong rock. The clay values print converted back to kN and m, while the rock
  // values print as read.
  const Problem p = FromText("2 1 1 1 1 1 0 0 0 0 0\r\n1 0 0 0 1 1 2.5e7\r\n2 3 15 2.5 3\r\n", layers, "2");
  const Lines soil = EchoSoil(p);
  const Lines expected{
      "     LAYER NO 1----CLAY",
      "",
      "       AT THE TOP",
      "",
      Row("UNDRAINED SHEAR STRENGTH, KN/SQ M", " 0.100E+03"),
      Row("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 0.500E+01"),
      Row("SOIL UNIT WEIGHT, KN/CU M", " 0.180E+02"),
      Row("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M", " 0.500E+02"),
      Row("DEPTH, M", " 0.000E+00"),
      Row("STRENGTH REDUCTION FACTOR-ALPHA", " 0.500E+00     "),
      Row("END BEARING COEFFICIENT-Nc", " 0.900E+01     "),
      "",
      "       AT THE BOTTOM",
      "",
      Row("UNDRAINED SHEAR STRENGTH, KN/SQ M", " 0.100E+03"),
      Row("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 0.500E+01"),
      Row("SOIL UNIT WEIGHT, KN/CU M", " 0.180E+02"),
      Row("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M", " 0.500E+02"),
      Row("DEPTH, M", " 0.100E+02"),
      Row("STRENGTH REDUCTION FACTOR-ALPHA", " 0.500E+00     "),
      Row("END BEARING COEFFICIENT-Nc", " 0.900E+01     "),
      "",
      "       LRFD RESISTANCE FACTOR (SIDE FRICTION)            = 0.450E+00",
      Row("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", " 0.400E+00"),
      "",
      "    LAYER NO  2----STRONG ROCK",
      "",
      "       AT THE TOP",
      "",
      Row("DIAMETER OF SOCKET, M", " 0.120E+01"),
      Row("SPACING OF DISCONTINUITIES,M", " 0.500E+00"),
      Row("THICKNESS OF INDIVIDUAL DISCONTINUITIES,M", " 0.100E-01"),
      Row("UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M", " 0.500E+04"),
      Row("UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M", " 0.300E+05"),
      Row("ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M.", " 0.200E+07"),
      Row("ROCK QUALITY DESIGNATION (RQD) %", " 0.800E+02"),
      Row("DEPTH, M", " 0.100E+02"),
  };
  ASSERT_GE(soil.size(), 5 + expected.size());
  // The first five lines of the soil echo are skipped.
  EXPECT_EQ(Lines(soil.begin() + 5, soil.begin() + 5 + static_cast<long>(expected.size())), expected);
  // With nothing estimated, the soil echo ends with a blank line and no (*) note.
  EXPECT_EQ(soil.back(), "");  // no value was estimated: no note
}

TEST(EchoSoil, RockAndGravelHeadingsAndLabels) {
  // Each value in this file sits at its own place on its line, so every label can be checked
  // against the value it should show.
  const Problem p = ReadProblem(test::ReadFile(test::TestData("each_value_in_its_place.ox8d")));
  const Lines soil = EchoSoil(p);
  auto has = [&soil](const std::string& line) { return std::find(soil.begin(), soil.end(), line) != soil.end(); };
  for (const char* heading :
       {"     LAYER NO 1----SAND", "     LAYER NO 2----CLAY", "     LAYER NO 3----CLAY SHALE",
        "    LAYER NO  4----STRONG ROCK", "    LAYER NO  5----DECOMPOSED ROCK", "    LAYER NO  6----WEAK ROCK",
        "    LAYER NO  7----STRONG ROCK", "    LAYER NO  8----GRAVELLEY SAND", "    LAYER NO  9----GRAVEL"}) {
    EXPECT_TRUE(has(heading)) << heading;
  }
  // One value of each family at the top of its layer, from its own position on the line.
  for (const std::string& line :
       {Row("SLUMP OF CONCRETE, IN", " 0.613E+03"), Row("ANGLE OF INTERFACE FRICTION, DEG.", " 0.614E+02"),
        Row("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", " 0.514E+03"), Row("POISSION RATIO OF GRAVEL", " 0.513E-01"),
        Row("SKIN FRICTION COEFFICIENT- BETA", " 0.813E+03     "),
        Row("ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.", " 0.717E+03"),
        Row("LRFD RESISTANCE FACTOR (SIDE FRICTION)", " 0.421E+04")}) {
    EXPECT_TRUE(has(line)) << line;
  }
  EXPECT_TRUE(has("       SIDE FRICTION PROCEDURE, BETA METHOD"));
}

TEST(EchoShaft, EnglishAndSi) {
  const Lines english{"",
                      "",
                      "     INPUT DRILLED SHAFT INFORMATION",
                      Dashes(30),
                      "",
                      "      MINIMUM SHAFT DIAMETER    =    3.000  FT.",
                      "      MAXIMUM SHAFT DIAMETER    =    3.000  FT.",
                      "      RATIO BASE/SHAFT DIAMETER =    0.000",
                      "      ANGLE OF BELL             =    0.000  DEG.",
                      "      IGNORED TOP PORTION       =    5.000  FT.",
                      "      IGNORED BOTTOM PORTION    =    3.000  FT.",
                      "      ELASTIC MODULUS, Ec       = 0.400E+07 LB/SQ IN",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "     COMPUTATION RESULTS",
                      Dashes(19)};
  EXPECT_EQ(EchoShaft(Example("sand-over-clay.ox8d")), english);

  // The SI example prints metres and kN/m², and it has the same number of lines as the English
  // one.
  const Lines si = EchoShaft(Example("si-belled-lrfd.ox8d"));
  ASSERT_EQ(si.size(), english.size());
  EXPECT_EQ((Lines(si.begin() + 5, si.begin() + 12)),
            (Lines{"      MINIMUM SHAFT DIAMETER    =    1.200  M", "      MAXIMUM SHAFT DIAMETER    =    1.500  M",
                   "      RATIO BASE/SHAFT DIAMETER =    2.500", "      ANGLE OF BELL             =   30.000  DEG.",
                   "      IGNORED TOP PORTION       =    1.500  M", "      IGNORED BOTTOM PORTION    =    1.200  M",
                   "      ELASTIC MODULUS, Ec       = 0.278E+08 KN/SQ M"}));
}

}  // namespace
}  // namespace orvex::engine
