/*
 * Runs a table of chart readings through one parameterised test, each case naming a chart, the
 * curve parameter, the abscissa and the value Read should return to within 1e-5.
 */
#include "rock/weak_rock_charts.h"

#include <gtest/gtest.h>

namespace orvex::engine::weak_rock_chart {
namespace {

// One row of the table; `what` labels the row so a failure names the case that broke.
struct ChartCase {
  const char* what;
  Chart chart;
  // Selects among a chart's curves; a value between two curves expects the reading between them.
  float parameter;
  float x;
  float expected;
};

class ChartReading : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartReading, ReadsTheChart) {
  const ChartCase& c = GetParam();
  // The streamed label appears only when the comparison fails.
  EXPECT_NEAR(Read(c.chart, c.parameter, c.x), c.expected, 1e-5f) << c.what;
}

// Besides points on and between curves, rows below the first curve, past a curve's last point and
// past 1 pin what Read gives outside the drawn range.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartReading,
    ::testing::Values(
        ChartCase{"alpha on a curve", SideShearFactor(), 3.0f, 41660.0f, 0.208f},
        ChartCase{"alpha midway between curves", SideShearFactor(), 3.5f, 41660.0f, 0.5f * (0.208f + 0.245f)},
        ChartCase{"alpha midway along a curve", SideShearFactor(), 1.0f, 31245.0f, 0.5f * (0.145f + 0.107f)},
        ChartCase{"alpha below the first curve", SideShearFactor(), 0.2f, 10415.0f, 0.20f},
        ChartCase{"alpha beyond the last curve and point", SideShearFactor(), 9.0f, 200000.0f, 0.156f},
        ChartCase{"Mn midway between 4 m and 8 m", NormalStressFactor(), 19.685f, 6.89f, 0.855f},
        ChartCase{"Mn below the smallest slump", NormalStressFactor(), 39.37f, 3.0f, 0.35f},
        ChartCase{"n on the short last curve, past its end", RatioN(), 5000.0f, 48.0f, 0.075f},
        ChartCase{"n between 2000 and 3000", RatioN(), 2500.0f, 14.0f, 0.5f * (0.375f + 0.24f)},
        ChartCase{"Em/Ei, closed joints, RQD 60", MassModulusRatio(1), 0.0f, 60.0f, 0.425f},
        ChartCase{"Em/Ei, open joints, RQD 60", MassModulusRatio(3), 0.0f, 60.0f, 0.20f},
        ChartCase{"Em/Ei, RQD below 20", MassModulusRatio(2), 0.0f, 5.0f, 0.05f},
        ChartCase{"phi_j at 0.425", JointFactor(), 0.0f, 0.425f, 0.7625f},
        ChartCase{"phi_j past 1", JointFactor(), 0.0f, 3.0f, 1.0f}));

}  // namespace
}  // namespace orvex::engine::weak_rock_chart
