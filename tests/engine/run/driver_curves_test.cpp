// The driver's second half on the example projects: the capacity cases are
// analysed as the driver does, then the curves, plot data and charts are
// written and the scratch files appended as run control does, and the plot
// data file is read back in the order of the front end's reader.
#include "run/driver_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input_reader.h"
#include "plot_words.h"
#include "run/run_control.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

struct Output {
  Problem problem;
  int status = 0;
  std::vector<std::string> plot, report, runtime, curve, tzData;
};

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

Output RunExample(const std::string& example) {
  test::ScratchDir dir("driver-curves");
  test::CurrentDir here(dir.path());
  Output out;
  {
    RunContext ctx;
    RunNames& n = ctx.names;
    n.report = "job.ox8o", n.plot = "job.ox8p", n.runtime = "job.ox8r", n.curve = "job.ox8z";
    n.curveScratch = "job.ox8w", n.plotScratch = "job.ox8t", n.plotScratch2 = "job.ox8q";
    for (auto [file, name] : {std::pair{&ctx.report, n.report}, {&ctx.plot, n.plot}, {&ctx.runtime, n.runtime},
                              {&ctx.curve, n.curve}, {&ctx.curveScratch, n.curveScratch},
                              {&ctx.plotScratch, n.plotScratch}, {&ctx.plotScratch2, n.plotScratch2}}) {
      file->Open(name);
    }
    ctx.chart.Open(kChartFile);
    ctx.dataText = test::ReadFile(test::Example(example));
    ctx.problem = ReadProblem(ctx.dataText);
    // As the driver does before its cases.
    std::vector<Layer> estimated = ctx.problem.layers;
    const std::vector<LayerEstimates> estimates = EstimateMissingCoefficients(estimated, ctx.problem.minDiameter);
    ctx.problem.layers = std::move(estimated);
    const CapacityRun run = RunCapacityCases(ctx, estimates);
    if (ctx.status == status::kOk) RunCurvesAndCharts(ctx, run, estimates);
    ctx.curveScratch.Close(), ctx.plotScratch.Close(), ctx.plotScratch2.Close();
    AppendAs80(n.curveScratch, ctx.curve);
    AppendAs80(n.plotScratch, ctx.plot);
    AppendAs80(kTzDiamFile, ctx.plot);
    AppendAs80(n.plotScratch2, ctx.plot);
    out.problem = ctx.problem;
    out.status = ctx.status;
  }
  out.plot = test::ReadLines("job.ox8p");
  out.report = test::ReadLines("job.ox8o");
  out.runtime = test::ReadLines("job.ox8r");
  out.curve = test::ReadLines("job.ox8z");
  if (fs::exists(kTzDataFile)) out.tzData = test::ReadLines(kTzDataFile);
  return out;
}

TEST(DriverCurves, OneShaftInSoilWithAdditionalCurves) {
  const Output out = RunExample("sand-over-clay.ox8d");
  ASSERT_EQ(out.status, 0);
  test::PlotFileSummary plot;
  ASSERT_NO_THROW(plot = test::ReadPlotFile(out.plot, false, true));
  EXPECT_EQ(plot.cases, 1);
  EXPECT_EQ(plot.curveSets, 3);
  // 60 ft of shaft through four layers: five t-z curves each; two requested depths.
  EXPECT_EQ(plot.tz, 20);
  EXPECT_EQ(plot.additional, 2);
  EXPECT_EQ(plot.qw, 1);
  EXPECT_EQ(plot.qwDiameters, std::vector<double>{3.0});
  // The top load grows with the settlement (the clay sides soften a little
  // after their peak, so not at every point).
  const std::vector<double>& loads = plot.trendLoads[0];
  EXPECT_GT(loads.front(), 0.0);
  EXPECT_GT(loads.back(), loads[9]);
  EXPECT_TRUE(std::is_sorted(plot.trendMoves[0].begin(), plot.trendMoves[0].end()));

  EXPECT_TRUE(Has(out.report, "     ADDITIONAL TZ CURVES"));
  EXPECT_EQ(Count(out.report, "RESULT FROM TREND (AVERAGED) LINE"), 2);  // additional curves and load-settlement
  EXPECT_EQ(Count(out.report, "RESULT FROM LOWER-BOUND LINE"), 2);
  EXPECT_TRUE(Has(out.curve, "        TZ CURVE DATA"));
  EXPECT_TRUE(Has(out.curve, "        QW CURVE DATA"));  // appended from the curve scratch file
  EXPECT_EQ(Count(out.tzData, "ASSUMED TIP MOVEMENT"), 45);
  EXPECT_EQ(std::count(out.tzData.begin(), out.tzData.end(), "1"), 2);
}

TEST(DriverCurves, DesignChartsOfSeveralBelledDiametersInSI) {
  const Output out = RunExample("si-belled-lrfd.ox8d");
  ASSERT_EQ(out.status, 0);
  test::PlotFileSummary plot;
  ASSERT_NO_THROW(plot = test::ReadPlotFile(out.plot, true, false));
  EXPECT_EQ(plot.cases, 3);  // 1.2 to 1.5 m in steps of 0.15 m
  EXPECT_EQ(plot.charts, 5);
  ASSERT_EQ(plot.chartDiameters, 3);
  // 10 m to 15 m in steps of 1 m.
  EXPECT_EQ(plot.chartLengths, 6);
  EXPECT_NEAR(plot.chartSettlements[0], 0.00254, 1e-7);
  for (int d = 0; d < 3; ++d) EXPECT_NEAR(plot.chartDiameterValues[static_cast<size_t>(d)], 1.2 + 0.15 * d, 1e-3);
  // A longer shaft carries more at the same settlement.
  for (int d = 0; d < 3; ++d) {
    const auto first = plot.chartLoads.begin() + (4 * 3 + d) * 6;
    EXPECT_TRUE(std::is_sorted(first, first + 6)) << "diameter " << d;
    EXPECT_GT(*first, 0.0);
  }
  // Several shafts: no t-z curves of one shaft, but a q-w curve for each.
  EXPECT_EQ(plot.tz, 0);
  EXPECT_EQ(plot.qw, 3);

  EXPECT_TRUE(Has(out.report, "     COMPUTATION OF LRFD CHARTS"));
  EXPECT_TRUE(Has(out.report, "   POINT    SETTLEMENT VALUES, M"));
  EXPECT_EQ(Count(out.report, "     - SETTLEMENT,    0.0025 M"), 1);
  EXPECT_EQ(Count(out.report, "TOP LOAD, KN"), 5);
  EXPECT_EQ(Count(out.report, "RESULT FOR DEFINED SETTLEMENTS"), 9);
  EXPECT_FALSE(Has(out.report, "TOP LOAD, TONS"));
  EXPECT_TRUE(out.tzData.empty());
}

TEST(DriverCurves, ARockTipTakesTheRelationOfItsCriterion) {
  const Output out = RunExample("rock-socket.ox8d");
  ASSERT_EQ(out.status, 0);
  test::PlotFileSummary plot;
  ASSERT_NO_THROW(plot = test::ReadPlotFile(out.plot, false, false));
  EXPECT_EQ(plot.cases, 1);
  EXPECT_EQ(plot.curveSets, 3);     // the socket's two runs as trend, upper and lower bound
  EXPECT_FALSE(plot.curveSection);  // no load-transfer curves for a rock tip
  EXPECT_TRUE(Has(out.report, "LOAD SETTLEMENT RELATIONSHIP"));
}

}  // namespace
}  // namespace orvex::engine
