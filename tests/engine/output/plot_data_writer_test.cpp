// Builds plot data files from the writers' blocks, assembles them as a run
// does (case blocks and charts written directly, the scratch files appended
// as 80-character records) and reads them back word by word in the order the
// front end's plot data reader takes them.
#include "output/plot_data_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_words.h"
#include "run/run_control.h"
#include "test_support.h"
#include "base/text_file.h"

namespace orvex::engine {
namespace {

using test::ScratchDir;
using test::WordStream;

void WriteLines(TextFile& file, const std::vector<std::string>& lines) {
  for (const auto& line : lines) file.Line(line);
}

std::vector<LoadSettlementPoint> Curve(float scale) {
  std::vector<LoadSettlementPoint> curve(15);
  for (int i = 0; i < 15; ++i) {
    const float k = static_cast<float>(i + 1);
    curve[static_cast<size_t>(i)] = {2000.0f * k * scale, 0.01f * k, 1000.0f * k, 0.005f * k, {}};
  }
  return curve;
}

PlotCase MakeCase(int depths, int curves) {
  PlotCase c;
  for (int i = 0; i < depths; ++i) {
    const float d = static_cast<float>(10 + i);
    c.points.push_back({d, 12.5f + d, 4.0f, 16.5f + d, 6.25f, 2.0f, 8.25f});
  }
  for (int i = 0; i < curves; ++i) c.curves.push_back(Curve(static_cast<float>(i + 1)));
  return c;
}

std::vector<SideCurve> TzCurves(int count) {
  std::vector<SideCurve> curves;
  for (int i = 0; i < count; ++i) {
    curves.push_back(ScaleSideCurve(1, CurveBound::Trend, 30.0f * static_cast<float>(i), 36.0f, 10.0f));
  }
  return curves;
}

struct Scenario {
  std::vector<PlotCase> cases;
  const DesignCharts* charts = nullptr;
  std::vector<SideCurve> additional;  // written when asked for
  bool additionalAsked = false;
  std::vector<SideCurve> tz;
  std::vector<BaseCurve> qw;
  CurveUnits units;
};

// Writes the plot file and its scratch files, then appends them as a run does.
std::vector<std::string> Assemble(const ScratchDir& dir, const Scenario& s) {
  const std::string plotPath = (dir / "job.ox8p").string();
  const std::string scratchPath = (dir / "job.ox8t").string();
  const std::string diamPath = (dir / "TZDIAM.DAT").string();
  const std::string scratch2Path = (dir / "job.ox8q").string();
  std::vector<std::string> scratchLines;
  {
    TextFile scratch, diam, scratch2;
    scratch.Open(scratchPath), diam.Open(diamPath), scratch2.Open(scratch2Path);
    if (s.additionalAsked) WriteLines(scratch, AdditionalTzPlotLines(s.additional, s.units));
    WriteLines(scratch, TzPlotLines(s.tz, s.units));
    WriteLines(diam, QwCountLines(static_cast<int>(s.qw.size())));
    for (size_t i = 0; i < s.qw.size(); ++i) {
      WriteLines(scratch2, QwPlotLines(static_cast<int>(i + 1), 3.0f + 0.5f * static_cast<float>(i), s.qw[i], s.units));
    }
  }
  for (const auto& path : {scratchPath, diamPath, scratch2Path}) {
    for (const auto& line : test::ReadLines(path)) EXPECT_LE(line.size(), 80u) << "cut when appended: " << line;
  }
  std::vector<std::string> direct;
  for (const auto& c : s.cases) {
    for (const auto& line : PlotCaseLines(c, static_cast<int>(s.cases.size()), s.units)) direct.push_back(line);
  }
  if (s.charts) {
    for (const auto& line : DesignChartPlotLines(*s.charts, s.units)) direct.push_back(line);
  }
  TextFile plot;
  plot.Open(plotPath);
  WriteLines(plot, direct);
  const size_t directLines = direct.size();
  AppendAs80(scratchPath, plot);
  AppendAs80(diamPath, plot);
  AppendAs80(scratch2Path, plot);
  plot.Close();
  const std::vector<std::string> lines = test::ReadLines(plotPath);
  for (size_t i = directLines; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 80u);
  return lines;
}

// The curve sets after the charts: a count, then per curve its header words
// and ten pairs. Returns the values of the first pair of the first curve.
struct CurveSetRead {
  int count = 0;
  double headerValue = 0;  // depth or diameter of the first curve
  double first = 0, second = 0;  // the second pair of the first curve
};
CurveSetRead ReadCurveSet(WordStream& in, bool diameterInMiddle) {
  CurveSetRead r;
  r.count = in.Integer();
  for (int c = 0; c < r.count; ++c) {
    double header;
    if (diameterInMiddle) {
      in.Integer(), header = in.Real(), in.Integer();
    } else {
      in.Integer(), in.Integer(), header = in.Real();
    }
    if (c == 0) r.headerValue = header;
    for (int p = 0; p < 10; ++p) {
      const double a = in.Real(), b = in.Real();
      if (c == 0 && p == 1) r.first = a, r.second = b;
    }
  }
  return r;
}

TEST(PlotData, OneCaseWithTheTrendOnlyReadsBackWordForWord) {
  ScratchDir dir("plot-one-case");
  Scenario s;
  s.cases = {MakeCase(3, 1)};
  s.tz = TzCurves(5);
  s.qw = {ScaleBaseCurve(1, CurveBound::Trend, 36.0f, 100000.0f)};
  WordStream in(Assemble(dir, s));

  EXPECT_EQ(in.Integer(), 1);  // cases
  EXPECT_EQ(in.Integer(), 5);  // 2 fixed points + 3 depths
  EXPECT_EQ(in.Integer(), 1);  // trend only
  for (int v = 0; v < 7; ++v) EXPECT_EQ(in.Real(), 0.0);
  EXPECT_DOUBLE_EQ(in.Real(), 10.0);  // the depth of the first computed point
  for (int v = 0; v < 6; ++v) EXPECT_EQ(in.Real(), 0.0);
  const double firstPoint[] = {10.0, 22.5, 4.0, 26.5, 6.25, 2.0, 8.25};
  for (double expected : firstPoint) EXPECT_NEAR(in.Real(), expected, 1e-9);
  for (int v = 0; v < 14; ++v) in.Real();
  // Load-settlement rows: top load in tons, top movement in inches, then the tip.
  EXPECT_DOUBLE_EQ(in.Real(), 1.0);
  EXPECT_DOUBLE_EQ(in.Real(), 0.01);
  EXPECT_DOUBLE_EQ(in.Real(), 0.5);
  EXPECT_DOUBLE_EQ(in.Real(), 0.005);
  for (int v = 0; v < 14 * 4; ++v) in.Real();
  in.NextLine();
  ASSERT_TRUE(in.WordsLeft());

  const CurveSetRead tz = ReadCurveSet(in, false);
  EXPECT_EQ(tz.count, 5);
  EXPECT_DOUBLE_EQ(tz.headerValue, 0.0);  // depth of the first curve, ft
  EXPECT_NEAR(tz.first, 3.35, 1e-6);      // t = .335 x 10 psi
  EXPECT_NEAR(tz.second, 0.036, 1e-7);    // z = .001 x 36 in
  const CurveSetRead qw = ReadCurveSet(in, true);
  EXPECT_EQ(qw.count, 1);
  EXPECT_DOUBLE_EQ(qw.headerValue, 3.0);  // diameter, ft
  EXPECT_NEAR(qw.first, 8.75, 1e-6);      // .175 x 100000 lb = 8.75 tons
  EXPECT_NEAR(qw.second, 0.18, 1e-7);     // .005 x 36 in
  EXPECT_FALSE(in.WordsLeft());
}

TEST(PlotData, SeveralDiametersWithChartsAndAdditionalCurvesReadBack) {
  ScratchDir dir("plot-several");
  DesignCharts charts;
  charts.grid = {{3.0f, 3.5f}, {20.0f, 23.0f, 26.0f}, {0.1f, 0.5f}};
  charts.cells.resize(2 * 2 * 3);
  charts.At(1, 1, 2) = {150.0f, true, false};
  Scenario s;
  s.cases = {MakeCase(4, 3), MakeCase(2, 3)};
  s.charts = &charts;
  s.additionalAsked = true;
  s.additional = TzCurves(2);
  s.tz = {};  // several cases: no t-z curves of one shaft, but the count keeps its place
  s.qw = {ScaleBaseCurve(2, CurveBound::Trend, 36.0f, 1000.0f), ScaleBaseCurve(2, CurveBound::Trend, 42.0f, 1000.0f)};
  WordStream in(Assemble(dir, s));

  const int cases = in.Integer();
  int points = in.Integer();
  const int curves = in.Integer();
  ASSERT_EQ(cases, 2);
  ASSERT_EQ(curves, 3);
  EXPECT_EQ(points, 6);
  for (int k = 0; k < cases; ++k) {
    for (int v = 0; v < points * 7; ++v) in.Real();
    double lastTopLoad = 0;
    for (int row = 0; row < 45; ++row) {
      const double load = in.Real();
      in.Real(), in.Real(), in.Real();
      if (row == 44) lastTopLoad = load;
    }
    EXPECT_DOUBLE_EQ(lastTopLoad, 45.0);  // lower bound: 2000 x 15 x 3 lb
    if (k + 1 < cases) {
      in.Integer();
      points = in.Integer();
      in.Integer();
      EXPECT_EQ(points, 4);
    }
  }
  // Design charts: English lengths and diameters in inches, loads in pounds.
  EXPECT_EQ(in.Integer(), 2);
  EXPECT_EQ(in.Integer(), 2);
  EXPECT_EQ(in.Integer(), 3);
  for (int t = 0; t < 2; ++t) {
    EXPECT_NEAR(in.Real(), t == 0 ? 0.1 : 0.5, 1e-7);
    for (int d = 0; d < 2; ++d) {
      EXPECT_DOUBLE_EQ(in.Real(), d == 0 ? 36.0 : 42.0);
      for (int l = 0; l < 3; ++l) {
        EXPECT_DOUBLE_EQ(in.Real(), 240.0 + 36.0 * l);
        EXPECT_DOUBLE_EQ(in.Real(), t == 1 && d == 1 && l == 2 ? 300000.0 : 0.0);
      }
    }
  }
  in.NextLine();
  const CurveSetRead added = ReadCurveSet(in, false);
  EXPECT_EQ(added.count, 2);
  EXPECT_EQ(ReadCurveSet(in, false).count, 0);
  const CurveSetRead qw = ReadCurveSet(in, true);
  EXPECT_EQ(qw.count, 2);
  EXPECT_FALSE(in.WordsLeft());
}

TEST(PlotData, SIRunsWriteMetresAndKilonewtons) {
  const CurveUnits si{true};
  PlotCase c = MakeCase(1, 1);
  const std::vector<std::string> lines = PlotCaseLines(c, 1, si);
  WordStream in(lines);
  for (int v = 0; v < 3 + 7; ++v) in.Word();
  // E10.3 keeps three digits: 3.048 m prints as 0.305E+01, 200.18 kN as 0.200E+03.
  EXPECT_DOUBLE_EQ(in.Real(), 3.05);  // depth of the first point, m
  for (int v = 0; v < 6; ++v) in.Real();
  EXPECT_DOUBLE_EQ(in.Real(), 3.05);
  EXPECT_DOUBLE_EQ(in.Real(), 200.0);  // QS 22.5 tons in kN
  for (int v = 0; v < 5; ++v) in.Real();
  EXPECT_DOUBLE_EQ(in.Real(), 8.9);                 // top load: 1 ton, 8.897 kN
  EXPECT_NEAR(in.Real(), 0.01 / 39.3696, 1e-6);    // top movement: 0.01 in

  DesignCharts charts;
  charts.grid = {{1.35f * 3.2808f}, {30.0f / 0.3048f}, {0.0254f * 39.3696f}};
  charts.cells = {{11.24f, true, false}};
  WordStream chart(DesignChartPlotLines(charts, si));
  for (int v = 0; v < 3; ++v) chart.Integer();
  EXPECT_NEAR(chart.Real(), 0.0254, 1e-6);  // settlement, m
  EXPECT_EQ(chart.Word(), "1.35");  // metres as entered, without the noise of converting back
  EXPECT_NEAR(chart.Real(), 30.0 / (0.3048 * 3.2808), 1e-3);  // length, m
  EXPECT_NEAR(chart.Real(), 100.0, 1e-3);                     // 11.24 tons in kN
}

}  // namespace
}  // namespace orvex::engine
