// Whole runs of the capacity analysis through the engine's entry point: the
// cases in the report, the stop for want of soil, the results file, and a
// profile at the limits of the engine's storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_context.h"
#include "run/run_control.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char* const kExtensions[] = {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"};

struct CapacityRun : ::testing::Test {
  test::ScratchDir dir{"orvex-capacity"};
  test::CurrentDir cd{dir.path()};
  fs::path base;

  int32_t RunText(const std::string& name, const std::string& data) {
    base = dir.path() / name;
    test::WriteFile(File(".ox8d"), data);
    std::string names = "2017.8.4\r\n0\r\n";
    for (const char* extension : kExtensions) names += File(extension).string() + "\r\n";
    test::WriteFile("names.dat", names);
    return RunEngine(4);
  }
  int32_t Run(const fs::path& source) { return RunText(source.stem().string(), test::ReadFile(source)); }
  fs::path File(const char* extension) const { return fs::path(base.string() + extension); }
};

bool Contains(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The numbers of the table row of `length` (ft), or nothing.
std::vector<double> TableRow(const Lines& report, double length) {
  for (const std::string& line : report) {
    std::istringstream words(line);
    std::vector<double> values;
    double value = 0;
    while (words >> value) values.push_back(value);
    if (values.size() == 8 && values[0] == length && line.size() == 73) return values;
  }
  return {};
}

TEST_F(CapacityRun, DesignLoadBeyondTheProfileStopsWithStatus7) {
  ASSERT_EQ(Run(test::TestData("design_load_beyond_profile.ox8d")), status::kNeedAnotherLayer);
  Lines report = test::ReadLines(File(".ox8o"));
  while (!report.empty() && report.back().empty()) report.pop_back();
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), "   *********** NEED ANOTHER SOIL LAYER ************");
  EXPECT_TRUE(Contains(test::ReadLines(File(".ox8r")), "   *********** NEED ANOTHER SOIL LAYER ************"));
  const Lines results = test::ReadLines(File(".ox8s"));
  EXPECT_TRUE(Contains(results, "RESULT - 0 0 0 0 0 0"));
  EXPECT_EQ(results.back(), "END");
}

TEST_F(CapacityRun, UpliftTableCarriesTheBuoyantShaftWeight) {
  ASSERT_EQ(Run(test::TestData("uplift_clay_water_at_20_ft.ox8d")), status::kOk);
  const Lines report = test::ReadLines(File(".ox8o"));
  EXPECT_TRUE(Contains(report, "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME"));
  // 16 ft, dry: V = 4.189 cu.yd, WT = 2.025·V = 8.48 tons, QS = 0.7·0.5 tsf·π·3 ft·16 ft = 52.78 tons.
  const std::vector<double> dry = TableRow(report, 16.0);
  ASSERT_EQ(dry.size(), 8u);
  EXPECT_NEAR(dry[1], 4.2, 0.051);
  EXPECT_NEAR(dry[2], 52.8, 0.051);
  EXPECT_NEAR(dry[3], 8.5, 0.051);
  EXPECT_NEAR(dry[4], 61.3, 0.051);
  EXPECT_NEAR(dry[5], 61.3, 0.051);  // the weight takes no factor of safety
  EXPECT_NEAR(dry[6], 34.9, 0.051);  // 52.78/2 + 8.48
  // 36 ft, 16 ft under water: WT = 19.09 − 16·7.0686·62.4/2000 = 15.56 tons.
  const std::vector<double> wet = TableRow(report, 36.0);
  ASSERT_EQ(wet.size(), 8u);
  EXPECT_NEAR(wet[3], 15.6, 0.051);
  EXPECT_NEAR(wet[6], 74.9, 0.051);
  // The proposed depth of 40 ft is the last row printed.
  EXPECT_EQ(TableRow(report, 41.0).size(), 0u);
  EXPECT_EQ(TableRow(report, 40.0).size(), 8u);
}

TEST_F(CapacityRun, BelledShaftFindsTheLengthForTheFactoredLoad) {
  ASSERT_EQ(Run(test::TestData("belled_shaft_ratio_2_at_30_degrees.ox8d")), status::kOk);
  const Lines report = test::ReadLines(File(".ox8o"));
  EXPECT_TRUE(Contains(report, "      DIAMETER OF BASE          =    6.000  FT."));
  EXPECT_TRUE(Contains(report, "      END OF STEM TO BASE       =    2.848  FT."));
  // Side summed to L − 3 ft; QB = 9·1 tsf·28.27 ft². LRFD QU = 0.55·QS + 0.4·QB
  // first exceeds 150 tons at 22 ft (148.4 at 21 ft).
  const std::vector<double> row = TableRow(report, 22.0);
  ASSERT_EQ(row.size(), 8u);
  EXPECT_NEAR(row[1], 6.9, 0.051);
  EXPECT_NEAR(row[2], 89.5, 0.051);
  EXPECT_NEAR(row[3], 254.5, 0.051);
  EXPECT_NEAR(row[5], 49.2, 0.051);
  EXPECT_NEAR(row[6], 101.8, 0.051);
  EXPECT_NEAR(row[7], 151.03, 0.0051);
  EXPECT_EQ(TableRow(report, 23.0).size(), 0u);
  const Lines results = test::ReadLines(File(".ox8s"));
  ASSERT_GE(results.size(), 6u);
  EXPECT_EQ(results[3], "ANALYSIS 1 COMPRESSION LRFD");
  EXPECT_EQ(results[5], "SHAFT 3 6");
  EXPECT_EQ(results[6].substr(0, 10), "RESULT 22 ");
}

TEST_F(CapacityRun, EchoShowsTheEstimatedCoefficients) {
  ASSERT_EQ(Run(test::Example("sand-over-clay.ox8d")), status::kOk);
  const Lines report = test::ReadLines(File(".ox8o"));
  // Sand beta at the surface: 1.5·12/15 = 1.2; at 15 ft: 1.5 − 0.135·√15 = 0.977.
  const std::string beta = "       SKIN FRICTION COEFFICIENT- BETA                   = ";
  EXPECT_TRUE(Contains(report, beta + "0.120E+01  (*)"));
  EXPECT_TRUE(Contains(report, beta + "0.977E+00  (*)"));
  // Clay of 1500 to 2800 psf, below 1.5 atmospheres: alpha 0.55; Nc 6·(1 + 0.2·28/3) limited to 9.
  EXPECT_TRUE(Contains(report, "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.550E+00  (*)"));
  EXPECT_TRUE(Contains(report, "       END BEARING COEFFICIENT-Nc                        = 0.900E+01  (*)"));
  EXPECT_TRUE(Contains(report, "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS"));
}

TEST_F(CapacityRun, StrongClayIsWarnedToBeAnIntermediateGeomaterial) {
  // 7000 psf is 3.3 atmospheres: alpha 0.4 and the warning.
  const std::string data =
      "Strong clay\r\n1 \r\n2 1 0.7 1 0 2 0 0 0 0 0\r\n3 0 0 0 0 0 3600000\r\n1 100 30 2 3\r\n2 60 \r\n"
      "9 120 0.0 7000 0 0 0 1 1 \r\n9 120 0.0 7000 0 0 0 1 1 \r\n0 0\r\n";
  ASSERT_EQ(RunText("strong_clay", data), status::kOk);
  const Lines report = test::ReadLines(File(".ox8o"));
  EXPECT_TRUE(Contains(report, "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.400E+00  (*)"));
  EXPECT_TRUE(Contains(report, "       THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH"));
}

TEST_F(CapacityRun, ProposedLengthWithoutTwoDiametersBelowItIsNoted) {
  // 60 ft of clay under a 3 ft shaft: the last length with two diameters and
  // a foot of soil below is 53 ft, short of the proposed 58 ft.
  const std::string data =
      "Proposed length near the profile bottom\r\n1 \r\n2 1 0.7 1 0 2 0 0 0 0 0\r\n3 0 0 0 0 0 3600000\r\n"
      "1 100 58 2 3\r\n2 60 \r\n9 120 0.0 2000 0 0 0 1 1 \r\n9 120 0.0 2000 0 0 0 1 1 \r\n0.5 0.5\r\n";
  ASSERT_EQ(RunText("short_of_tip", data), status::kOk);
  EXPECT_TRUE(Contains(test::ReadLines(File(".ox8r")), " NOTE: Please add at least 2-diameter depth to the "));
  EXPECT_EQ(TableRow(test::ReadLines(File(".ox8o")), 53.0).size(), 8u);
  EXPECT_TRUE(Contains(test::ReadLines(File(".ox8s")), "END"));
}

// 29 layers of 20 ft or so reaching 600 ft, 20 stem diameters: the deepest
// profile and the most cases the engine holds.
TEST_F(CapacityRun, TwentyNineLayersTo600FeetWithTwentyDiameters) {
  std::string data = "Twenty-nine layers to 600 ft\r\n1 \r\n2 1 0.7 1 1 2 0 0 0 0 0\r\n";
  data += "2 11.5 0 0 1 1 3600000\r\n29 30 560 2 3\r\n";
  const int criteria[] = {1, 2, 3, 8, 9, 4, 7, 5, 6};
  for (int i = 1; i <= 29; ++i) {
    const int criterion = criteria[(i - 1) % 9];
    // Bottoms of x.5 and x.4 ft round up and down to whole feet.
    const std::string bottom = i == 29 ? "600" : std::to_string(i * 20) + (i % 2 == 1 ? ".5" : ".4");
    data += std::to_string(criterion) + " " + bottom + " \r\n";
    for (int end = 0; end < 2; ++end) {
      switch (criterion) {
        case 1: data += "0.0 120 0 0 25 0 0 1 1 \r\n"; break;
        case 2:
        case 3: data += "0 122 0.0 3000 10 0 0 1 1 \r\n"; break;
        case 8:
        case 9: data += "125 30 0 0 0 1 1 \r\n"; break;
        case 4:
        case 7: data += "720000 576000 2 0.02 0 0 2000000 75 0 1 1 \r\n"; break;
        case 5: data += "125 40 0.3 0 0 0 0 1 1 \r\n"; break;
        case 6: data += "300000 1 7 30 0 0 500000 80 0 1 1 \r\n"; break;
      }
    }
    if (criterion == 1) data += "2 \r\n0 0 \r\n";
    if (criterion == 2 || criterion == 3) data += "0 0\r\n";
  }
  const int32_t result = RunText("twenty_nine_layers", data);
  EXPECT_TRUE(result == status::kOk || result == status::kNeedAnotherLayer) << result;
  const Lines results = test::ReadLines(File(".ox8s"));
  EXPECT_EQ(std::count_if(results.begin(), results.end(), [](const std::string& l) { return l.rfind("CASE ", 0) == 0; }),
            20);
  EXPECT_EQ(results.back(), "END");
  EXPECT_TRUE(Contains(test::ReadLines(File(".ox8o")), "     - CASE ANALYZED      :    20"));
}

}  // namespace
}  // namespace orvex::engine
