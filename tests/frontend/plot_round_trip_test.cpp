// A project built in code, saved, run through the pipeline and the engine, and
// its plot data read back into the graphs: once in English and once in SI.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "main_graphs.h"
#include "main_tables.h"
#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "program_data.h"
#include "run_pipeline.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

namespace fs = std::filesystem;

// A 3 ft shaft, 20 ft long, in one uniform clay layer 40 ft deep: cohesion
// 1000 psf, alpha 0.55, the water table below it. Every foot of shaft adds
// fs * perimeter = (0.55 * 1000 / 2000 tsf) * (3.1416 * 3 ft) = 2.59182 tons.
constexpr long double kSideTonsPerFoot = 0.275L * 3.1416L * 3;

struct RunGraphs {
  TPlotProject project;
  std::unique_ptr<TMainGraphs> graphs = std::make_unique<TMainGraphs>();
};

RunGraphs BuildRunAndRead(const fs::path& dir, int units) {
  TMainTables tables;
  std::unique_ptr<TProgramData> project = TProgramData::Create(tables);
  project->Title = "Uniform clay, round trip";
  project->DSTART = 3;
  project->PD = 20;
  project->WTD = 50;
  project->EPILE = 4000000;
  tables.D.SetIntValue(kSoilType, 0, 2);
  tables.D.SetFloatValue(kBottomDepth, 0, 40);
  TGridTable& clay = *tables.LayerTable(0);
  for (int row = 0; row < 2; ++row) {
    clay.SetFloatValue(0, row, 120);   // total unit weight, pcf
    clay.SetFloatValue(1, row, 1000);  // cohesion, psf
    clay.SetFloatValue(3, row, 0.55L);  // alpha
  }
  project->SetUnits(units);
  project->FileName = (dir / (units == 2 ? "clay-si.ox8d" : "clay-en.ox8d")).string();
  project->Save();

  const TRunResult run = RunDataFile(project->FileName, test::BinaryDir());
  EXPECT_EQ(run.status, 0) << run.message;
  RunGraphs result;
  EXPECT_TRUE(run.plot.has_value());
  if (run.plot) {
    EXPECT_TRUE(ReadPlotData(*run.plot, false, *project, *result.graphs)) << result.graphs->LastReadError;
  }
  result.project = PlotProjectOf(*project);
  return result;
}

// The plot file carries three significant digits (E10.3): each value is off
// by up to half a unit in its third digit, 0.5 % at worst, and a value
// derived from two of them by up to twice that.
void ExpectClose(long double actual, long double expected, const std::string& what) {
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
              static_cast<double>(0.01L * std::fabs(expected) + 1e-3L))
      << what;
}

void ExpectPoint(const TGraphPlot& graph, int line, int point, long double x, long double y) {
  EXPECT_EQ(graph.GetData(line, point).x, x) << graph.Name << " point " << point;
  EXPECT_EQ(graph.GetData(line, point).y, y) << graph.Name << " point " << point;
}

void CheckEnglishRun(const RunGraphs& run) {
  const TMainGraphs& g = *run.graphs;
  EXPECT_EQ(run.project.ID2, 3);  // clay: trend, upper and lower bound
  ASSERT_EQ(g.pltSkin.GetLineCount(), 1);
  EXPECT_EQ(g.pltSkin.GetLines(0).GetLineName(), "Dia=3 ft");
  const int points = g.pltSkin.GetCount();
  ASSERT_GE(points, 6);
  // Uniform clay from the ground: the side resistance at a depth is the
  // resistance of one foot times the depth, foot by foot down to the tip.
  for (int j = 2; j < points; ++j) {
    const TFloatPoint& here = g.pltSkin.GetData(0, j);
    EXPECT_EQ(here.y, j - 1) << "depth of point " << j;
    ExpectClose(here.x, kSideTonsPerFoot * here.y, "side resistance at point " + std::to_string(j));
  }
  EXPECT_EQ(g.pltSkin.GetData(0, points - 1).y, 20);
  // Total = side + tip; allowable = ultimate / 2.5 on the side, / 3 on the tip.
  for (int j = 2; j < points; ++j) {
    const std::string at = " at point " + std::to_string(j);
    const long double side = g.pltSkin.GetData(0, j).x;
    const long double tip = g.pltTip.GetData(0, j).x;
    ExpectClose(g.pltTotal.GetData(0, j).x, side + tip, "total" + at);
    ExpectClose(g.FSpltSkin.GetData(0, j).x, side / 2.5L, "allowable side" + at);
    ExpectClose(g.FSpltTip.GetData(0, j).x, tip / 3, "allowable tip" + at);
  }
  // Load-settlement: from the origin, settlements growing under positive
  // loads (clay softens past its peak, so a load may fall back a little).
  for (const TGraphPlot* graph : {&g.pltAxial, &g.pltUpper, &g.pltLower}) {
    ASSERT_EQ(graph->GetCount(), 16) << graph->Name;
    ExpectPoint(*graph, 0, 0, 0, 0);
    for (int j = 1; j < 16; ++j) {
      EXPECT_GT(graph->GetData(0, j).x, 0) << graph->Name << " point " << j;
      EXPECT_GT(graph->GetData(0, j).y, graph->GetData(0, j - 1).y) << graph->Name << " point " << j;
    }
  }
  // One case: the t-z curves (five for the one layer) and the Q-w curve follow.
  EXPECT_TRUE(g.showtzcurves);
  EXPECT_EQ(g.pltTz.GetLineCount(), 5);
  EXPECT_EQ(g.pltQw.GetLineCount(), 1);
  EXPECT_EQ(g.pltQw.GetLines(0).GetLineName(), "Dia=3 ft");
}

TEST(PlotRoundTrip, EnglishAndSIRunsGiveTheSameGraphs) {
  test::ScratchDir dir("round-trip");
  const RunGraphs english = BuildRunAndRead(dir.path(), 1);
  if (HasFailure()) return;
  CheckEnglishRun(english);
  const RunGraphs si = BuildRunAndRead(dir.path(), 2);
  if (HasFailure()) return;

  // The SI run shows the same shaft in m and kN (settlements in m, not in).
  // The name carries the diameter as the unit switch left it in memory,
  // 0.9144 m to the 8 digits the project keeps.
  const std::string name = si.graphs->pltSkin.GetLines(0).GetLineName();
  EXPECT_EQ(name.rfind("Dia=0.9144", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 2), " m") << name;
  const long double kNPerTon = 8.896443L;
  const struct {
    const TGraphPlot& en;
    const TGraphPlot& si;
    long double xFactor;
    long double yFactor;
  } pairs[] = {
      {english.graphs->pltSkin, si.graphs->pltSkin, kNPerTon, 0.3048L},
      {english.graphs->pltTip, si.graphs->pltTip, kNPerTon, 0.3048L},
      {english.graphs->FSpltTotal, si.graphs->FSpltTotal, kNPerTon, 0.3048L},
      {english.graphs->pltAxial, si.graphs->pltAxial, kNPerTon, 0.0254L},
      {english.graphs->pltLower, si.graphs->pltLower, kNPerTon, 0.0254L},
  };
  for (const auto& pair : pairs) {
    ASSERT_EQ(pair.si.GetCount(), pair.en.GetCount()) << pair.en.Name;
    for (int j = 0; j < pair.en.GetCount(); ++j) {
      const std::string at = pair.en.Name + " point " + std::to_string(j);
      ExpectClose(pair.si.GetData(0, j).x, pair.en.GetData(0, j).x * pair.xFactor, at + " x");
      ExpectClose(pair.si.GetData(0, j).y, pair.en.GetData(0, j).y * pair.yFactor, at + " y");
    }
  }
  for (TGraphPlot* graph : si.graphs->All()) EXPECT_EQ(graph->fUnits, 2) << graph->Name;
}

}  // namespace
}  // namespace orvex::frontend
