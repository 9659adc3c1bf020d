/*
 * Tests ReadPlotData, which reads a plot data file into the graphs of TMainGraphs using settings
 * from a TPlotProject, and also writes values such as ID2 back into that project. Depth graphs,
 * load-settlement graphs, t-z and Q-w curves and design charts are filled, and the combined graphs
 * copy lines from the single ones. Units, elevations, LRFD, uplift and the old file layout each
 * change captions or values in ways the tests trace number by number. A bad file stops the read
 * with a line-and-item message in LastReadError, clears ShowOutput and keeps what was read so far.
 * ResultGraphs then offers only the graphs that this read filled.
 */
#include "plot_data_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace orvex::frontend {
namespace {

// The fixtures' numbers are chosen so that every expected value below can be
// read off the file: depths 1, 2, 3 ft; side 1.5 and 3; trend loads 10 per row.
TPlotProject EnglishProject() {
  // DSTART 3 names the single case "Dia=3 ft"; one layer of code 2 down to 20 gives the CLAY layer
  // line.
  TPlotProject p;
  p.DSTART = 3;
  p.Layers = {{2, 20}};
  return p;
}

TPlotProject SIProject() {
  // fUnits 2 makes every caption metric; the two layer bottoms, 6 and 12, become elevations 94 and
  // 88 when the top is at 100.
  TPlotProject p = EnglishProject();
  p.fUnits = 2;
  p.DSTART = 0.9L;
  p.Layers = {{1, 6}, {4, 12}};
  return p;
}

// false: errors are kept in LastReadError but not shown.
bool Read(const std::string& fixture, TPlotProject& project, TMainGraphs& graphs) {
  return ReadPlotData(test::TestData(fixture), false, project, graphs);
}

// Points hold long doubles; both sides are compared as double within 1e-9.
void ExpectPoint(const TGraphPlot& graph, int line, int point, long double x, long double y) {
  const TFloatPoint& p = graph.GetData(line, point);
  EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-9)
      << graph.Name << " line " << line << " point " << point;
  EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-9)
      << graph.Name << " line " << line << " point " << point;
}

TEST(PlotDataReader, OneCaseFillsEveryGraph) {
  TPlotProject project = EnglishProject();
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_one_case.ox8p", project, g)) << g.LastReadError;
  EXPECT_TRUE(g.ShowOutput);
  // The file's ID2 is written back into the project; 3 here means the file holds bounds.
  EXPECT_EQ(project.ID2, 3);

  // Depth graphs: the two fixed points, then the computed ones.
  EXPECT_EQ(g.pltSkin.GetLineCount(), 1);
  // Four points: the fixed (0,0) and (0,1), then depths 2 and 3 from the file.
  EXPECT_EQ(g.pltSkin.GetCount(), 4);
  ExpectPoint(g.pltSkin, 0, 0, 0, 0);
  ExpectPoint(g.pltSkin, 0, 1, 0, 1);
  ExpectPoint(g.pltSkin, 0, 2, 1.5L, 2);
  ExpectPoint(g.pltTip, 0, 2, 3, 2);
  ExpectPoint(g.pltTotal, 0, 3, 3, 3);
  // At depth 2 the side is 1.5 and the tip 3; their divided values 0.6 and 1 add up to the total
  // 1.6.
  ExpectPoint(g.FSpltSkin, 0, 2, 0.6L, 2);
  ExpectPoint(g.FSpltTip, 0, 2, 1, 2);
  ExpectPoint(g.FSpltTotal, 0, 2, 1.6L, 2);
  // A zero tip at the shaft tip is kept visible.
  ExpectPoint(g.pltTip, 0, 3, 0.00001L, 3);
  // pltTip shows 0.00001 where the tip is zero so the point still shows, while FSpltTip keeps 0.
  ExpectPoint(g.FSpltTip, 0, 3, 0, 3);

  // Load-settlement: the origin, then 15 rows; the bounds are in the file (ID2 3).
  EXPECT_EQ(g.pltAxial.GetCount(), 16);
  // Row n is at load 10n and settlement 0.01n, so row 15 is (150, 0.15); the bounds at that row
  // are 180 and 120.
  ExpectPoint(g.pltAxial, 0, 0, 0, 0);
  ExpectPoint(g.pltAxial, 0, 1, 10, 0.01L);
  ExpectPoint(g.pltAxial, 0, 15, 150, 0.15L);
  ExpectPoint(g.pltUpper, 0, 15, 180, 0.15L);
  ExpectPoint(g.pltLower, 0, 15, 120, 0.15L);

  // The captions end with a space, and the test expects it.
  EXPECT_EQ(g.FSpltSkin.fXCaption, "Side Resistance/F.S. ");
  EXPECT_EQ(g.FSpltTip.fXCaption, "Tip Resistance/F.S. ");
  EXPECT_EQ(g.FSpltTotal.fXCaption, "Total Resistance/F.S. ");
  EXPECT_EQ(g.pltCombineD.fXCaption, "Resistance/F.S. ");
  for (TGraphPlot* graph : g.DepthGraphs()) {
    EXPECT_EQ(graph->fYCaption, "Depth") << graph->Name;
    EXPECT_FALSE(graph->Yreversed) << graph->Name;
  }
  // Lines are named by the case's diameter, on depth graphs and load-settlement graphs alike.
  for (TGraphPlot* graph : {&g.pltSkin, &g.FSpltTotal, &g.pltAxial, &g.pltLower})
    EXPECT_EQ(graph->GetLines(0).GetLineName(), "Dia=3 ft") << graph->Name;

  // Combined graphs copy the first lines.
  const char* const combined[] = {"  Skin Friction", "  Tip Resistance", "  Total Capacity"};
  const char* const settle[] = {"  Trend (Averaged)", "  Upper Bound", "  Lower Bound"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.pltCombine.GetLines(i).GetLineName(), combined[i]);
    EXPECT_EQ(g.pltCombineD.GetLines(i).GetLineName(), combined[i]);
    EXPECT_EQ(g.pltCombinedSettle.GetLines(i).GetLineName(), settle[i]);
  }
  ExpectPoint(g.pltCombine, 1, 2, 3, 2);
  ExpectPoint(g.pltCombineD, 2, 2, 1.6L, 2);
  ExpectPoint(g.pltCombinedSettle, 1, 15, 180, 0.15L);

  // Layer lines behind the depth graphs.
  for (TGraphPlot* graph : g.DepthGraphs()) {
    // A layer point holds the fill pattern in x (1 for CLAY) and the layer bottom in y (20);
    // without elevations LayersTop is 0.
    ASSERT_EQ(graph->GetLayerLineCount(), 1) << graph->Name;
    EXPECT_EQ(graph->GetLayerLines(0).GetLineName(), " CLAY ");
    EXPECT_EQ(graph->GetLayerData(0, 0).x, 1);
    EXPECT_EQ(graph->GetLayerData(0, 0).y, 20);
    EXPECT_EQ(graph->LayersTop, 0);
  }

  // t-z curves: first value of a pair is t (y), second z (x); Q-w likewise.
  EXPECT_TRUE(g.showtzcurves);
  EXPECT_EQ(g.pltTzAdd.GetLineCount(), 0);
  // Five t-z curves of ten points each, named by their H value; a pair (t, z) is stored as x = z
  // and y = t.
  ASSERT_EQ(g.pltTz.GetLineCount(), 5);
  EXPECT_EQ(g.pltTz.GetCount(), 10);
  EXPECT_EQ(g.pltTz.GetLines(0).GetLineName(), "H=2 ft");
  EXPECT_EQ(g.pltTz.GetLines(4).GetLineName(), "H=10 ft");
  ExpectPoint(g.pltTz, 1, 9, 0.1L, 2);
  ASSERT_EQ(g.pltQw.GetLineCount(), 1);
  EXPECT_EQ(g.pltQw.GetLines(0).GetLineName(), "Dia=3 ft");
  ExpectPoint(g.pltQw, 0, 9, 0.2L, 50);
  // Every graph takes the project's unit system, 1 here.
  for (TGraphPlot* graph : g.All()) EXPECT_EQ(graph->fUnits, 1) << graph->Name;
}

TEST(PlotDataReader, ElevationsResistanceFactorsAndSIChangeCaptionsNotLoads) {
  TPlotProject project = SIProject();
  project.UseElevation = 1;
  project.ValElevation = 100;
  project.NLRFD = 1;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_one_case.ox8p", project, g)) << g.LastReadError;
  // With elevation 100, depth 0 plots at 100 and depth 2 at 98, and the Y axis is reversed.
  ExpectPoint(g.pltSkin, 0, 0, 0, 100);
  ExpectPoint(g.pltSkin, 0, 2, 1.5L, 98);
  // Settlement points keep their values: only depths become elevations.
  ExpectPoint(g.pltAxial, 0, 15, 150, 0.15L);  // settlements are not elevations
  for (TGraphPlot* graph : g.DepthGraphs()) {
    EXPECT_EQ(graph->fYCaption, "Elevation") << graph->Name;
    EXPECT_TRUE(graph->Yreversed) << graph->Name;
    EXPECT_EQ(graph->LayersTop, 100) << graph->Name;
    ASSERT_EQ(graph->GetLayerLineCount(), 2);
    EXPECT_EQ(graph->GetLayerLines(0).GetLineName(), " SAND ");
    // Sand, code 1, gets pattern 7 and a bottom at 100 − 6 = 94; rock, code 4, ends at 100 − 12 =
    // 88.
    EXPECT_EQ(graph->GetLayerData(0, 0).x, 7);
    EXPECT_EQ(graph->GetLayerData(0, 0).y, 94);
    EXPECT_EQ(graph->GetLayerLines(1).GetLineName(), " ROCK ");
    EXPECT_EQ(graph->GetLayerData(1, 0).y, 88);
  }
  // NLRFD 1 turns the divided graphs into LRFD captions.
  EXPECT_EQ(g.FSpltSkin.fXCaption, "LRFD Side Resistance ");
  EXPECT_EQ(g.FSpltTip.fXCaption, "LRFD Tip Resistance ");
  EXPECT_EQ(g.FSpltTotal.fXCaption, "LRFD Total Resistance ");
  EXPECT_EQ(g.pltCombineD.fXCaption, "LRFD Resistance ");
  EXPECT_EQ(g.pltSkin.GetLines(0).GetLineName(), "Dia=0.9 m");
  EXPECT_EQ(g.pltTz.GetLines(0).GetLineName(), "H=2 m");
  for (TGraphPlot* graph : g.All()) EXPECT_EQ(graph->fUnits, 2) << graph->Name;
}

TEST(PlotDataReader, LayersOfEveryCriterionGetTheirNameAndPattern) {
  TPlotProject project = EnglishProject();
  project.Layers.clear();
  const std::vector<std::pair<const char*, int>> expected = {
      {" SAND ", 7}, {" CLAY ", 1}, {" SHALE ", 8}, {" ROCK ", 9},   {" WEAK ROCK ", 10},
      {" GW ", 12},  {" ROCK ", 9}, {" GW ", 11},   {" GRAVEL ", 12}, {"LAYER 10", 0}};
  // Codes 1 to 10 with bottoms 2, 4, …, 20; codes 3 and 7 both map to ROCK, and code 10 has no
  // name and gets pattern 0.
  for (int code = 1; code <= 10; ++code) project.Layers.push_back({code, 2.0L * code});
  TGraphPlot graph;
  graph.SetLineCount(1);
  graph.SetCount(1);
  AddLayersGraphPlot(graph, project);
  ASSERT_EQ(graph.GetLayerLineCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(graph.GetLayerLines(i).GetLineName(), expected[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(graph.GetLayerData(i, 0).x, expected[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(graph.GetLayerData(i, 0).y, 2.0L * (i + 1));
  }
  TGraphPlot empty;
  // A graph with no lines or points gets no layer lines.
  AddLayersGraphPlot(empty, project);  // nothing to draw the layers behind
  EXPECT_EQ(empty.GetLayerLineCount(), 0);
}

TEST(PlotDataReader, SeveralDiametersRepeatTheLastPointOfShorterCases) {
  TPlotProject project = SIProject();
  TMainGraphs g;
  // An earlier reading leaves bounds and t-z curves behind.
  TPlotProject earlier = EnglishProject();
  // The first read fills bounds and t-z curves into g, so the second read must clear them.
  ASSERT_TRUE(Read("plot_one_case.ox8p", earlier, g));
  ASSERT_TRUE(Read("plot_several_diameters.ox8p", project, g)) << g.LastReadError;
  EXPECT_EQ(project.ID2, 1);

  ASSERT_EQ(g.pltSkin.GetLineCount(), 3);
  // The third case has the most points: every line gets them.
  EXPECT_EQ(g.pltSkin.GetCount(), 5);
  EXPECT_EQ(g.pltCombine.GetCount(), 5);
  ExpectPoint(g.pltSkin, 0, 3, 15, 0.9L);
  ExpectPoint(g.pltSkin, 0, 4, 15, 0.9L);
  ExpectPoint(g.pltSkin, 1, 2, 11, 0.6L);
  ExpectPoint(g.pltSkin, 1, 3, 11, 0.6L);
  ExpectPoint(g.FSpltTotal, 1, 4, 10.7L, 0.6L);
  ExpectPoint(g.pltSkin, 2, 4, 20, 1.2L);
  ExpectPoint(g.pltAxial, 2, 15, 1800, 0.15L);
  ExpectPoint(g.pltCombine, 0, 4, 15, 0.9L);

  // The case names go up by 0.152 m from DSTART 0.9.
  const char* const names[] = {"Dia=0.9 m", "Dia=1.052 m", "Dia=1.204 m"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(g.pltTotal.GetLines(k).GetLineName(), names[k]);

  // No bounds in this file: none of the earlier ones may show.
  for (const TFloatPoint& p : g.pltUpper.GetLines(0).fData) EXPECT_EQ(p.x, 0);
  for (const TFloatPoint& p : g.pltCombinedSettle.GetLines(2).fData) EXPECT_EQ(p.x, 0);
  // The file ends after the cases: no t-z section, yet the reading succeeds.
  EXPECT_FALSE(g.showtzcurves);
  EXPECT_TRUE(g.ShowOutput);
}

TEST(PlotDataReader, MultipleLengthsAreNamedByTheirLength) {
  TPlotProject project = SIProject();
  project.IPENT = 1;
  project.UseElevation = 1;
  project.ValElevation = 50;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_several_diameters.ox8p", project, g)) << g.LastReadError;
  // The length, not the elevation of the tip.
  const char* const names[] = {"L =0.9 m", "L =0.6 m", "L =1.2 m"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(g.pltSkin.GetLines(k).GetLineName(), names[k]);
  ExpectPoint(g.pltSkin, 2, 4, 20, 48.8L);
}

TEST(PlotDataReader, UpliftShowsTheSelfWeightUnfactored) {
  TPlotProject project = EnglishProject();
  // KCYCL 2 makes the tip graphs show self-weight: 0.7 on both, so the divided total is 0.1 + 0.7
  // = 0.8.
  project.KCYCL = 2;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_uplift.ox8p", project, g)) << g.LastReadError;
  EXPECT_EQ(project.ID2, 0);
  ExpectPoint(g.pltTip, 0, 2, 0.7L, 2);
  ExpectPoint(g.FSpltTip, 0, 2, 0.7L, 2);  // the file's 0.2 is not used
  ExpectPoint(g.FSpltTotal, 0, 2, 0.8L, 2);
  EXPECT_EQ(g.FSpltTip.fXCaption, "Self-Weight");
  EXPECT_EQ(g.pltCombine.GetLines(1).GetLineName(), "  Self-Weight");
  EXPECT_EQ(g.pltCombineD.GetLines(1).GetLineName(), "  Self-Weight");
}

TEST(PlotDataReader, VersionSixLayoutDerivesTheAllowableValues) {
  TPlotProject project = EnglishProject();
  // In the old layout the divided values are derived: 3/2.5 = 1.2, 6/3 = 2, and their sum is 3.2.
  project.Yesnewversion = 0;
  project.NLRFD = 0;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_version6_layout.ox8p", project, g)) << g.LastReadError;
  // side / 2.5, tip / 3, their sum; the fifth value is not used.
  ExpectPoint(g.pltSkin, 0, 3, 3, 3);
  ExpectPoint(g.pltTip, 0, 3, 6, 3);
  ExpectPoint(g.pltTotal, 0, 3, 9, 3);
  ExpectPoint(g.FSpltSkin, 0, 3, 1.2L, 3);
  ExpectPoint(g.FSpltTip, 0, 3, 2, 3);
  ExpectPoint(g.FSpltTotal, 0, 3, 3.2L, 3);
  ExpectPoint(g.FSpltTotal, 0, 2, 1.6L, 2);
  EXPECT_EQ(g.FSpltSkin.fXCaption, "Side Resistance/F.S. ");
  ExpectPoint(g.pltAxial, 0, 15, 150, 0.15L);
}

TEST(PlotDataReader, DesignChartsComeInFeetAndTonsInEnglish) {
  TPlotProject project = EnglishProject();
  // In English units, chart loads are divided by 2000 and depths by 12 (240 in gives 20 ft);
  // DIAMINCR 0.5 names the second case 3.5 ft.
  project.IChart = 1;
  project.DIAMINCR = 0.5L;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_design_charts.ox8p", project, g)) << g.LastReadError;
  const TGraphPlot& first = g.PltChart[0];
  EXPECT_EQ(first.fCaption, "Design Chart (0.1-in movement)");
  EXPECT_EQ(first.UserCaption, first.fCaption);
  ASSERT_EQ(first.GetLineCount(), 2);
  EXPECT_EQ(first.GetCount(), 3);
  EXPECT_EQ(first.GetLines(0).GetLineName(), "Dia=3 ft");
  EXPECT_EQ(first.GetLines(1).GetLineName(), "Dia=3.5 ft");
  ExpectPoint(first, 0, 0, 50, 20);   // 100000 lbs at 240 in
  ExpectPoint(first, 1, 2, 160, 40);  // 320000 lbs at 480 in
  EXPECT_EQ(g.PltChart[1].fCaption, "Design Chart (0.25-in movement)");
  ExpectPoint(g.PltChart[1], 0, 1, 200, 30);
  // Charts beyond the file's count stay as they were.
  EXPECT_EQ(g.PltChart[2].fCaption, "Design Chart 3");
  EXPECT_EQ(g.PltChart[9].fCaption, "Design Chart  10");
  EXPECT_EQ(g.PltChart[2].GetLineCount(), 0);
  // The cases are named by the chart's diameter step.
  EXPECT_EQ(g.pltSkin.GetLines(1).GetLineName(), "Dia=3.5 ft");
  ExpectPoint(g.pltSkin, 1, 2, 1.8L, 2);
  EXPECT_FALSE(g.showtzcurves);
}

TEST(PlotDataReader, DesignChartsInSIAreShownAsRead) {
  TPlotProject project = SIProject();
  project.IChart = 1;
  project.DSTART = 1;
  // In SI, chart values are plotted as read (320000, 480); the second case is named 1 + 0.15 =
  // 1.15 m.
  project.DIAMINCR = 0;  // the engine steps by 0.15 m then
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_design_charts.ox8p", project, g)) << g.LastReadError;
  EXPECT_EQ(g.PltChart[0].fCaption, "Design Chart (0.1-m movement)");
  EXPECT_EQ(g.PltChart[0].GetLines(0).GetLineName(), "Dia=36 m");
  ExpectPoint(g.PltChart[0], 1, 2, 320000, 480);
  EXPECT_EQ(g.pltSkin.GetLines(1).GetLineName(), "Dia=1.15 m");
}

TEST(PlotDataReader, AdditionalTzCurvesPrecedeTheAveragedOnes) {
  TPlotProject project = EnglishProject();
  project.PrintTZCurves = 1;
  TMainGraphs g;
  ASSERT_TRUE(Read("plot_additional_tz_curves.ox8p", project, g)) << g.LastReadError;
  // The extra t-z curves go to pltTzAdd, and the five averaged curves in pltTz are still read.
  ASSERT_EQ(g.pltTzAdd.GetLineCount(), 2);
  EXPECT_EQ(g.pltTzAdd.GetLines(0).GetLineName(), "H=5 ft");
  EXPECT_EQ(g.pltTzAdd.GetLines(1).GetLineName(), "H=10 ft");
  ExpectPoint(g.pltTzAdd, 1, 4, 0.05L, 1);
  EXPECT_EQ(g.pltTz.GetLineCount(), 5);
  EXPECT_EQ(g.pltQw.GetLineCount(), 1);
  EXPECT_TRUE(g.showtzcurves);
}

TEST(PlotDataReader, BadFilesStopTheReadingWithLineAndItem) {
  const struct {
    const char* fixture;
    const char* message;
  } cases[] = {
      {"plot_cut_in_settlement_rows.ox8p", "This file is either invalid or incomplete."},
      {"plot_word_not_a_number.ox8p",
       "Error on Line 6 Item 3\nA floating point number was expected but not found."},
      {"no_such_file.ox8p", "Cannot open the file"},
  };
  // Each fault gives false, clears ShowOutput, names the file in LastReadError and calls the
  // callback once with a message starting with kPlotReadFailed.
  for (const auto& c : cases) {
    TPlotProject project = EnglishProject();
    TMainGraphs g;
    std::vector<std::string> shown;
    EXPECT_FALSE(ReadPlotData(test::TestData(c.fixture), true, project, g,
                              [&](const std::string& m) { shown.push_back(m); }))
        << c.fixture;
    EXPECT_FALSE(g.ShowOutput);
    EXPECT_NE(g.LastReadError.find(c.message), std::string::npos) << g.LastReadError;
    EXPECT_NE(g.LastReadError.find(c.fixture), std::string::npos) << g.LastReadError;
    ASSERT_EQ(shown.size(), 1u) << c.fixture;
    EXPECT_EQ(shown[0].rfind(kPlotReadFailed, 0), 0u) << shown[0];
  }
  // The graphs keep what was read before the fault; quietly without ReportErrors.
  TPlotProject project = EnglishProject();
  TMainGraphs g;
  int shown = 0;
  // With reporting off the callback is never called; the settlement rows up to index 12 stay from
  // before the cut.
  EXPECT_FALSE(ReadPlotData(test::TestData("plot_cut_in_settlement_rows.ox8p"), false, project, g,
                            [&](const std::string&) { ++shown; }));
  EXPECT_EQ(shown, 0);
  ExpectPoint(g.pltSkin, 0, 2, 1.5L, 2);
  ExpectPoint(g.pltAxial, 0, 12, 120, 0.12L);
}

TEST(PlotDataReader, CountsTheFileCannotHoldAreRefused) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"-1 4 3\n", "Error on Line 1 Item 1\nA count of zero or more was expected but not found."},
      {"1 2000000000 3\n",
       "Error on Line 1 Item 2\nThe count 2000000000 is more than the rest of the file holds.\n"
       "This file is either invalid or incomplete."},
      {"2147483647 4 3\n", "Error on Line 1 Item 1\nThe count 2147483647 is more than"},
      {"1 2.5 3\n", "Error on Line 1 Item 2\nAn integer was expected but not found."},
      {"", "This file is either invalid or incomplete."},
  };
  test::ScratchDir dir;
  // One hundred zeros after the header leave only the header's counts to judge.
  std::string zeros;  // enough words after the header for one case
  for (int i = 0; i < 100; ++i) zeros += " 0";
  for (const auto& c : cases) {
    test::WriteFile(dir / "hostile.ox8p", *c.text ? c.text + zeros : std::string());
    TPlotProject project = EnglishProject();
    TMainGraphs g;
    EXPECT_FALSE(ReadPlotData(dir / "hostile.ox8p", false, project, g)) << c.text;
    EXPECT_NE(g.LastReadError.find(c.message), std::string::npos) << g.LastReadError;
  }
  // More than ten design charts.
  std::string charts = test::ReadFile(test::TestData("plot_design_charts.ox8p"));
  // Turns the 36-character chart count line's 2 into 11, which is more than the ten charts
  // allowed.
  charts.replace(charts.find("           2           2           3"), 36, "          11           2           3");
  test::WriteFile(dir / "charts.ox8p", charts);
  TPlotProject project = EnglishProject();
  project.IChart = 1;
  TMainGraphs g;
  EXPECT_FALSE(ReadPlotData(dir / "charts.ox8p", false, project, g));
  EXPECT_NE(g.LastReadError.find("A number of design charts from 0 to 10 was expected"), std::string::npos)
      << g.LastReadError;
}

// Every cut and every word replaced by text gives an answer, never a crash.
TEST(PlotDataReader, SurvivesEveryCutAndEveryWordReplaced) {
  test::ScratchDir dir;
  const auto file = dir / "sweep.ox8p";
  for (const char* fixture : {"plot_one_case.ox8p", "plot_design_charts.ox8p"}) {
    const std::string text = test::ReadFile(test::TestData(fixture));
    TPlotProject project = EnglishProject();
    project.IChart = std::string(fixture).find("charts") != std::string::npos ? 1 : 0;
    TMainGraphs g;
    // Reads every prefix of the file into the same graphs; only not crashing is checked.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
      test::WriteFile(file, text.substr(0, cut));
      ReadPlotData(file, false, project, g);
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
      // Takes each word that starts the text or follows a space or newline, replaces it with "x",
      // and expects the read to fail.
      if (text[at] == ' ' || text[at] == '\r' || text[at] == '\n') continue;
      if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n') continue;
      const std::size_t end = text.find_first_of(" \r\n", at);
      std::string changed = text;
      changed.replace(at, end - at, "x");
      test::WriteFile(file, changed);
      EXPECT_FALSE(ReadPlotData(file, false, project, g)) << fixture << " word at " << at;
    }
  }
}

}  // namespace
}  // namespace orvex::frontend

namespace orvex::frontend {
namespace {

std::vector<std::string> Names(const std::vector<TGraphPlot*>& graphs) {
  std::vector<std::string> names;
  for (const TGraphPlot* graph : graphs) names.push_back(graph->Name);
  return names;
}

TEST(PlotDataReader, OnlyGraphsWithResultsOfThisReadingAreOffered) {
  const std::vector<std::string> depth = {"pltSkin",   "pltTip",   "pltTotal",   "FSpltSkin",
                                          "FSpltTip",  "FSpltTotal", "pltCombine", "pltCombineD"};
  TMainGraphs g;
  TPlotProject one = EnglishProject();
  ASSERT_TRUE(Read("plot_one_case.ox8p", one, g));
  std::vector<std::string> expected = depth;
  for (const char* name : {"pltAxial", "pltUpper", "pltLower", "pltCombinedSettle", "pltTz", "pltQw"})
    expected.push_back(name);
  // Order matters: the depth graphs first, then settlement, bounds, t-z and Q-w.
  EXPECT_EQ(Names(g.ResultGraphs(one)), expected);

  // No bounds (ID2 1), no t-z section; one design chart of the two read.
  TPlotProject charts = EnglishProject();
  charts.IChart = 1;
  // NPOINTPD 1 offers only PltChart1, although two charts were read; ID2 1 leaves out the bounds.
  charts.NPOINTPD = 1;
  ASSERT_TRUE(Read("plot_design_charts.ox8p", charts, g));
  expected = depth;
  for (const char* name : {"pltAxial", "PltChart1"}) expected.push_back(name);
  EXPECT_EQ(Names(g.ResultGraphs(charts)), expected);

  // After a failed read no graph is offered, even though the earlier read succeeded.
  EXPECT_FALSE(Read("plot_word_not_a_number.ox8p", one, g));
  EXPECT_TRUE(g.ResultGraphs(one).empty());
}

}  // namespace
}  // namespace orvex::frontend
