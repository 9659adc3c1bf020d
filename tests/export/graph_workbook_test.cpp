// Workbooks of result graphs: the index, data and chart sheets of a real run,
// the numbers as the engine computed them, the chart's axes and markers, the limit of
// series per chart, and refused or failed exports that leave nothing behind.
#include "graph_workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "main_graphs.h"
#include "main_tables.h"
#include "plot_project_of.h"
#include "program_data.h"
#include "run_pipeline.h"
#include "test_support.h"
#include "workbook_reading.h"

namespace orvex::frontend {
namespace {

namespace fs = std::filesystem;
using test::CellText;
using test::Occurrences;
using test::ScratchDir;
using test::SheetNames;
using test::SheetXml;
using test::WorkbookPart;

// Sorted so that comparisons of folder contents do not depend on the order the directory iterator
// returns.
std::vector<std::string> DirectoryListing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Reads the k-th chart part (numbered from 1) straight out of the workbook archive.
std::string ChartXml(const fs::path& xlsx, int k) {
  return WorkbookPart(xlsx, "xl/charts/chart" + std::to_string(k) + ".xml");
}

// A graph of `lines` curves of `points` points; curve i holds (j + i, 10 j).
std::unique_ptr<TGraphPlot> SmallGraph(int lines = 2, int points = 3) {
  // The name, captions and unit codes are those of the skin-friction graph, so messages that quote
  // the caption can be checked against it.
  auto graph = std::make_unique<TGraphPlot>("pltSkin");
  graph->fCaption = "Ultimate Skin Friction vs Depth";
  graph->fXCaption = "Ultimate Skin Friction ";
  graph->fXUnits = "F2";
  graph->fYCaption = "Depth ";
  graph->fYUnits = "L2";
  graph->SetLineCount(lines);
  graph->SetCount(points);
  for (int i = 0; i < lines; ++i)
    for (int j = 0; j < points; ++j) graph->GetData(i, j) = {static_cast<long double>(j + i), 10.0L * j};
  return graph;
}

// ---------------------------------------------------------------- a real run

// The SI example with design charts, run by the engine and read as the window reads it.
class RunExport : public testing::Test {
 protected:
  // Runs once for the whole suite: it copies the SI example into a scratch folder, runs the engine
  // on it, reads the data file and the plot output as the window does, takes the result graphs,
  // and writes one workbook that every test inspects. An ASSERT failure here only ends this
  // function early; each test's SetUp then fails on the empty graph list or the missing workbook.
  static void SetUpTestSuite() {
    dir_ = new ScratchDir("export-run");
    const fs::path data = *dir_ / "si-belled-lrfd.ox8d";
    fs::copy_file(test::Example("si-belled-lrfd.ox8d"), data);
    const TRunResult run = RunDataFile(data, test::BinaryDir());
    ASSERT_EQ(run.status, 0) << run.message;
    ASSERT_TRUE(run.plot.has_value());
    TMainTables tables;
    TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, data, TProgramData::kCurrentFormat);
    ASSERT_FALSE(read.error) << *read.error;
    graphs_ = new TMainGraphs;
    ASSERT_TRUE(ReadPlotData(*run.plot, false, *read.project, *graphs_)) << graphs_->LastReadError;
    for (TGraphPlot* graph : graphs_->ResultGraphs(PlotProjectOf(*read.project))) chosen_.push_back(graph);
    workbook_ = *dir_ / "si-belled-lrfd.xlsx";
    // Each progress call is stored as "graph-number status" so the index test can check the order
    // of the stages.
    report_ = WriteGraphWorkbook(chosen_, workbook_, {}, [](int graph, const std::string& status) {
      progress_.push_back(std::to_string(graph) + " " + status);
    });
  }
  // Deletes the graphs and the scratch folder created in SetUpTestSuite.
  static void TearDownTestSuite() {
    delete graphs_;
    delete dir_;
  }
  // Checked before every test, so a failed suite setup shows up in each test rather than as
  // misleading passes.
  void SetUp() override {
    ASSERT_GT(chosen_.size(), 10u) << "the example should give the capacity, settlement and design-chart graphs";
    ASSERT_TRUE(fs::exists(workbook_));
  }

  // Static so that the one engine run and one export are shared by all tests of the suite.
  static inline ScratchDir* dir_ = nullptr;
  static inline TMainGraphs* graphs_ = nullptr;
  static inline std::vector<const TGraphPlot*> chosen_;
  static inline fs::path workbook_;
  static inline TWorkbookReport report_;
  static inline std::vector<std::string> progress_;
};

// The expected sheet order is the Legend, then for each graph its data sheet Plot_k followed by
// its chart sheet Page_k.
TEST_F(RunExport, IndexSheetListsAndLinksEveryGraph) {
  std::vector<std::string> expectedSheets = {"Legend"};
  for (std::size_t k = 1; k <= chosen_.size(); ++k) {
    expectedSheets.push_back("Plot_" + std::to_string(k));
    expectedSheets.push_back("Page_" + std::to_string(k));
  }
  EXPECT_EQ(SheetNames(workbook_), expectedSheets);

  const std::string legend = SheetXml(workbook_, "Legend");
  const std::string strings = WorkbookPart(workbook_, "xl/sharedStrings.xml");
  EXPECT_EQ(CellText(legend, strings, "B2"), "     N    ");
  EXPECT_EQ(CellText(legend, strings, "C2"),
            "                             Plot Name                             ");
  EXPECT_EQ(CellText(legend, strings, "D2"), "  Sheet Name  ");
  EXPECT_EQ(CellText(legend, strings, "E2"), "  Chart Name  ");
  EXPECT_EQ(CellText(legend, strings, "F2"), "          Status          ");
  std::vector<std::string> expectedLinks;
  for (std::size_t k = 1; k <= chosen_.size(); ++k) {
    // Row 2 holds the headings, so graph k is listed in row k + 2.
    const std::string row = std::to_string(k + 2);
    EXPECT_EQ(CellText(legend, strings, "B" + row), std::to_string(k));
    EXPECT_EQ(CellText(legend, strings, "C" + row), GraphTitle(*chosen_[k - 1]));
    EXPECT_EQ(CellText(legend, strings, "D" + row), "Plot_" + std::to_string(k));
    EXPECT_EQ(CellText(legend, strings, "E" + row), "Page_" + std::to_string(k));
    EXPECT_EQ(CellText(legend, strings, "F" + row), "Complete");
    expectedLinks.push_back("Plot_" + std::to_string(k) + "!A1");
  }
  // Each row's sheet name links to that graph's data sheet; the first link sits on D3.
  EXPECT_EQ(test::Attributes(legend, "hyperlink", "location"), expectedLinks);
  EXPECT_EQ(test::Attributes(legend, "hyperlink", "ref")[0], "D3");
  // Each graph reports its data stage, then its chart stage; the last report is the last graph's
  // "Complete".
  EXPECT_EQ(progress_.front(), "1 In Progress, Data");
  EXPECT_EQ(progress_[1], "1 In Progress, Chart");
  EXPECT_EQ(progress_.back(), std::to_string(chosen_.size()) + " Complete");
}

// Layout checked for each data sheet: the title in A1; X and Y labels in A2 and A3 with their
// captions beside them; curve i in columns 2i and 2i+1, with its label in row 5, X/Y headings in
// row 6 and points from row 7.
TEST_F(RunExport, DataSheetsHoldEveryCurveAndLinkBack) {
  const std::string strings = WorkbookPart(workbook_, "xl/sharedStrings.xml");
  for (std::size_t k = 1; k <= chosen_.size(); ++k) {
    const TGraphPlot& graph = *chosen_[k - 1];
    SCOPED_TRACE(graph.Name);
    const std::string sheet = SheetXml(workbook_, "Plot_" + std::to_string(k));
    EXPECT_EQ(test::Attributes(sheet, "hyperlink", "location"), std::vector<std::string>{"Legend!A1"});
    EXPECT_EQ(CellText(sheet, strings, "A1"), GraphTitle(graph));
    EXPECT_EQ(CellText(sheet, strings, "A2"), "X");
    EXPECT_EQ(CellText(sheet, strings, "A3"), "Y");
    for (int i = 0; i < graph.GetLineCount(); ++i) {
      const std::string x = test::ColumnName(2 * i), y = test::ColumnName(2 * i + 1);
      EXPECT_FALSE(CellText(sheet, strings, x + "5").empty());
      EXPECT_EQ(CellText(sheet, strings, x + "6"), "X");
      EXPECT_EQ(CellText(sheet, strings, y + "6"), "Y");
      const int last = graph.GetLines(i).GetCount() - 1;
      const std::string row = std::to_string(7 + last);
      // The last point of a curve lands in row 7 + (count - 1) and must equal the graph's value
      // once read back as a double.
      EXPECT_DOUBLE_EQ(std::stod(CellText(sheet, strings, x + row)), static_cast<double>(graph.GetData(i, last).x));
      EXPECT_DOUBLE_EQ(std::stod(CellText(sheet, strings, y + row)), static_cast<double>(graph.GetData(i, last).y));
    }
  }
  // SI captions: forces in kN, elevations (this project shows them) in m.
  const std::string skin = SheetXml(workbook_, "Plot_1");
  // Captions get their units appended in parentheses; this project plots elevation, so the y
  // caption reads Elevation in metres.
  EXPECT_EQ(CellText(skin, strings, "B2"), "Ultimate Skin Friction (kN)");
  EXPECT_EQ(CellText(skin, strings, "B3"), "Elevation (m)");
}

// Elevations grow upwards with the x axis on top; settlements grow downwards.
TEST_F(RunExport, OneChartPerGraphOrientedAsTheWindowDrawsIt) {
  // Counts the archive parts whose path begins with the given prefix.
  const std::vector<std::string> parts = test::WorkbookParts(workbook_);
  const auto count = [&](const std::string& prefix) {
    return std::count_if(parts.begin(), parts.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("xl/charts/chart"), static_cast<long>(chosen_.size()));
  EXPECT_EQ(count("xl/chartsheets/sheet"), static_cast<long>(chosen_.size()));
  int downwards = 0, upwardsOnTop = 0;
  for (std::size_t k = 1; k <= chosen_.size(); ++k) {
    const TGraphPlot& graph = *chosen_[k - 1];
    SCOPED_TRACE(graph.Name);
    const std::string chart = ChartXml(workbook_, static_cast<int>(k));
    EXPECT_EQ(Occurrences(chart, "<c:ser>"), graph.GetLineCount());
    // Exactly one of the two axis settings appears: maxMin when the x axis is on top and y is not
    // reversed, a crossing at max when x is on top and y is reversed.
    EXPECT_EQ(Occurrences(chart, "maxMin"), graph.fXOnTop && !graph.Yreversed ? 1 : 0);
    EXPECT_EQ(Occurrences(chart, "<c:crosses val=\"max\"/>"), graph.fXOnTop && graph.Yreversed ? 1 : 0);
    downwards += graph.fXOnTop && !graph.Yreversed;
    upwardsOnTop += graph.fXOnTop && graph.Yreversed;
  }
  // The run must contain graphs of both orientations, so that both branches are exercised on real
  // data.
  EXPECT_GT(downwards, 0);
  EXPECT_GT(upwardsOnTop, 0);
  EXPECT_TRUE(report_.seriesLimited.empty());
}

// The workbook opens in a spreadsheet program: LibreOffice reads it and
// saves it again with every sheet, heading, link and chart.
TEST_F(RunExport, OpensInASpreadsheetProgram) {
  // Skipped unless LibreOffice is on the PATH.
  if (test::CommandOutput("command -v soffice").empty()) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
  // A scratch HOME keeps LibreOffice's profile out of the real home folder; the 180 s timeout
  // stops a hung conversion from blocking the test run.
  ScratchDir home("export-soffice-home");
  ScratchDir out("export-soffice-out");
  const std::string command = "cd '" + out.path().string() + "' && HOME='" + home.path().string() +
                              "' timeout 180 soffice --headless --norestore --convert-to xlsx --outdir '" +
                              out.path().string() + "' '" + workbook_.string() + "' 2>&1";
  const std::string log = test::CommandOutput(command);
  const fs::path converted = out / "si-belled-lrfd.xlsx";
  ASSERT_TRUE(fs::exists(converted)) << log;

  const std::vector<std::string> sheets = SheetNames(converted);
  EXPECT_EQ(sheets, SheetNames(workbook_));
  const std::string legend = SheetXml(converted, "Legend");
  const std::string strings = WorkbookPart(converted, "xl/sharedStrings.xml");
  EXPECT_EQ(CellText(legend, strings, "C2"),
            "                             Plot Name                             ");
  EXPECT_EQ(CellText(legend, strings, "D3"), "Plot_1");
  EXPECT_NE(legend.find("Plot_1"), std::string::npos);
  // The converted legend must keep one hyperlink per graph, and the converted workbook one chart
  // per graph.
  EXPECT_EQ(Occurrences(legend, "<hyperlink "), static_cast<int>(chosen_.size()));
  const std::vector<std::string> parts = test::WorkbookParts(converted);
  EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                          [](const std::string& p) { return p.rfind("xl/charts/chart", 0) == 0; }),
            static_cast<long>(chosen_.size()));
}

// ------------------------------------------------------------ built graphs

// The engine's numbers are single precision: each point is written as the
// shortest decimal that reads back to its single-precision value, so that
// neither the float's binary tail (65.90000152587891) nor arithmetic on the
// way (an elevation less a depth) shows in the spreadsheet. The library
// writes 16 digits, so a cell reads back as the double nearest that decimal
// and shows it at the spreadsheet's 15 digits.
TEST(GraphWorkbook, NumbersAreWrittenAsTheEngineComputedThem) {
  ScratchDir dir("export-precision");
  struct Case {
    long double value;
    const char* decimal;
  } cases[] = {
      {65.90000152587890625L, "65.9"},  // 65.9 in single precision
      {100.0L - 34.1L, "65.9"},
      {1.0L / 3, "0.33333334"},
      {3.14159265358979L * 1e-7L, "3.1415925E-07"},
      {123456.789012345678L, "123456.79"},
      {-2.5L, "-2.5"},
      {0, "0"},
      {1e300L, "1E+300"},  // beyond single precision: as it stands
  };
  // One curve with one point per case; y is the negated x, so signs are checked as well.
  const int n = static_cast<int>(std::size(cases));
  auto graph = SmallGraph(1, n);
  for (int j = 0; j < n; ++j) graph->GetData(0, j) = {cases[j].value, -cases[j].value};
  // The curve label has its leading spaces stripped when written to A5.
  graph->GetLines(0).fValueS = "  Dia=1.2 m";
  WriteGraphWorkbook({graph.get()}, dir / "p.xlsx", {});

  const std::string sheet = SheetXml(dir / "p.xlsx", "Plot_1");
  const std::string strings = WorkbookPart(dir / "p.xlsx", "xl/sharedStrings.xml");
  EXPECT_EQ(CellText(sheet, strings, "A5"), "Dia=1.2 m");
  // Formats a value to 15 significant digits, the precision the spreadsheet shows.
  const auto shown = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return std::string(text);
  };
  for (int j = 0; j < n; ++j) {
    const std::string row = std::to_string(7 + j);
    const double x = std::stod(CellText(sheet, strings, "A" + row));
    const double y = std::stod(CellText(sheet, strings, "B" + row));
    // Example: 100 - 34.1 in long double is not exactly 65.9, yet its single-precision value is
    // written as the shortest decimal "65.9", which reads back as the double nearest 65.9.
    EXPECT_EQ(x, std::stod(cases[j].decimal)) << cases[j].decimal;
    EXPECT_EQ(y, -std::stod(cases[j].decimal)) << cases[j].decimal;
    EXPECT_EQ(shown(x), cases[j].decimal);
  }
}

TEST(GraphWorkbook, VerticalAxisFollowsTheGraphWindow) {
  struct Case {
    bool xOnTop, yReversed;
    bool reversed, crossesAtMax;
  };
  // Each case pairs the graph's two flags with the axis XML they must produce.
  const Case cases[] = {
      {true, false, true, false},   // depth: grows downwards, the x axis on top
      {true, true, false, true},    // elevation: grows upwards, the x axis still on top
      {false, false, false, false}, // t-z and Q-w curves: an ordinary chart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x on top " << c.xOnTop << ", y reversed " << c.yReversed);
    ScratchDir dir("export-axis");
    auto graph = SmallGraph();
    graph->fXOnTop = c.xOnTop;
    graph->Yreversed = c.yReversed;
    WriteGraphWorkbook({graph.get()}, dir / "a.xlsx", {});
    const std::string chart = ChartXml(dir / "a.xlsx", 1);
    EXPECT_EQ(Occurrences(chart, "<c:orientation val=\"maxMin\"/>"), c.reversed ? 1 : 0);
    EXPECT_EQ(Occurrences(chart, "<c:crosses val=\"max\"/>"), c.crossesAtMax ? 1 : 0);
  }
}

TEST(GraphWorkbook, MarkersAsChosen) {
  ScratchDir dir("export-markers");
  auto graph = SmallGraph(2);
  // The markers option is set per export, so the same graph is written twice.
  WriteGraphWorkbook({graph.get()}, dir / "on.xlsx", {.markers = true});
  WriteGraphWorkbook({graph.get()}, dir / "off.xlsx", {.markers = false});
  const std::string on = ChartXml(dir / "on.xlsx", 1);
  const std::string off = ChartXml(dir / "off.xlsx", 1);
  // With markers on, the two curves get a triangle and a square; with markers off, both get none.
  EXPECT_EQ(Occurrences(on, "<c:symbol val=\"triangle\"/>"), 1);
  EXPECT_EQ(Occurrences(on, "<c:symbol val=\"square\"/>"), 1);
  EXPECT_EQ(Occurrences(off, "<c:symbol val=\"none\"/>"), 2);
  // Curves keep the window's colours: black, then blue.
  EXPECT_NE(on.find("000000"), std::string::npos);
  EXPECT_NE(on.find("0000FF"), std::string::npos);
}

// The chart is capped at 255 series, but the data sheet keeps all 300 curves.
TEST(GraphWorkbook, ChartTakesAtMost255SeriesButTheSheetKeepsEveryCurve) {
  ScratchDir dir("export-series");
  auto wide = SmallGraph(300, 2);
  wide->fCaption = "t-z curves (averaged)";
  auto narrow = SmallGraph(255, 2);
  const TWorkbookReport report = WriteGraphWorkbook({wide.get(), narrow.get()}, dir / "s.xlsx", {});

  EXPECT_EQ(Occurrences(ChartXml(dir / "s.xlsx", 1), "<c:ser>"), 255);
  EXPECT_EQ(Occurrences(ChartXml(dir / "s.xlsx", 2), "<c:ser>"), 255);
  const std::string sheet = SheetXml(dir / "s.xlsx", "Plot_1");
  const std::string strings = WorkbookPart(dir / "s.xlsx", "xl/sharedStrings.xml");
  // Curve 300 sits in columns 598 and 599; its row 8 (the second point, j = 1) holds y = 10.
  EXPECT_EQ(CellText(sheet, strings, test::ColumnName(2 * 299) + "5"), "Curve #300");
  EXPECT_EQ(CellText(sheet, strings, test::ColumnName(2 * 299 + 1) + "8"), "10");
  // Only the graph that was actually cut is reported; the one with exactly 255 curves is not.
  EXPECT_EQ(report.seriesLimited, std::vector<std::string>{"t-z curves (averaged)"});
  EXPECT_EQ(ExportCompletedMessage(report, "/x/s.xlsx"),
            "Export to Excel Completed\nSaved as /x/s.xlsx\n"
            "Some plots show only 255 series because Excel limitation \nPlease check \n"
            "  t-z curves (averaged)\n");
  // An empty report gives only the two completion lines.
  EXPECT_EQ(ExportCompletedMessage({}, "/x/s.xlsx"), "Export to Excel Completed\nSaved as /x/s.xlsx\n");
}

// ------------------------------------------------------------------ failures

TEST(GraphWorkbook, RefusesWhatAWorksheetCannotHoldAndKeepsTheOldFile) {
  // Each case spoils one graph in a way a worksheet cannot hold and gives part of the message
  // expected for it.
  struct Case {
    const char* what;
    std::function<void(TGraphPlot&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"no curves", [](TGraphPlot& g) { g.SetLineCount(0); }, "has no curves to export"},
      {"no points", [](TGraphPlot& g) { g.SetCount(0); }, "has no points to export"},
      {"not a number", [](TGraphPlot& g) { g.GetData(1, 2).y = std::nanl(""); },
       "Point 3 of curve 2 of the graph \"Ultimate Skin Friction vs Depth\" is not a number"},
      {"infinite", [](TGraphPlot& g) { g.GetData(0, 0).x = HUGE_VALL; }, "Point 1 of curve 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir("export-refused");
    // A workbook already exists at the target, so the test can check that a refusal leaves it as
    // it was.
    test::WriteFile(dir / "old.xlsx", "the old workbook");
    auto good = SmallGraph();
    auto bad = SmallGraph();
    c.spoil(*bad);
    try {
      // The bad graph comes second: the whole export is refused even though the first graph is
      // fine, and no partial or temporary file remains beside the old one.
      WriteGraphWorkbook({good.get(), bad.get()}, dir / "old.xlsx", {});
      ADD_FAILURE() << "exported";
    } catch (const EWorkbookExportError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(test::ReadFile(dir / "old.xlsx"), "the old workbook");
    EXPECT_EQ(DirectoryListing(dir.path()), std::vector<std::string>{"old.xlsx"});
  }
  ScratchDir dir("export-none");
  // An empty list of graphs is refused as well, and nothing is created.
  EXPECT_THROW(WriteGraphWorkbook({}, dir / "none.xlsx", {}), EWorkbookExportError);
  EXPECT_TRUE(DirectoryListing(dir.path()).empty());
}

TEST(GraphWorkbook, FailedWriteLeavesNothingBehind) {
  ScratchDir dir("export-failed");
  test::WriteFile(dir / "a-file", "");
  fs::create_directories(dir / "a-folder" / "inside");

  struct Case {
    fs::path target;
    const char* reason;
  };
  // Each reason is the system's error text, appended to the message after the target path.
  std::vector<Case> cases = {
      {dir / "missing" / "w.xlsx", "No such file or directory"},
      {dir / "a-file" / "w.xlsx", "Not a directory"},
      {dir / "a-folder", "Is a directory"},  // written in full, then the rename fails
  };
  const std::vector<std::string> before = DirectoryListing(dir.path());
  auto graph = SmallGraph();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.string());
    try {
      WriteGraphWorkbook({graph.get()}, c.target, {});
      ADD_FAILURE() << "exported";
    } catch (const EWorkbookExportError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot write the workbook " + c.target.string() + ": " + c.reason);
    }
    EXPECT_EQ(DirectoryListing(dir.path()), before);
  }
  // The folder that blocked the rename keeps only what it held before.
  EXPECT_EQ(DirectoryListing(dir / "a-folder"), std::vector<std::string>{"inside"});
}

TEST(GraphWorkbook, UnwritableFolderKeepsTheOldWorkbook) {
  // Root ignores the read-only mode, so the write would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "run as root, whom folder permissions do not stop";
  ScratchDir dir("export-read-only");
  test::WriteFile(dir / "old.xlsx", "the old workbook");
  ::chmod(dir.path().c_str(), 0555);
  auto graph = SmallGraph();
  // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception.
  EXPECT_THROW(
      try { WriteGraphWorkbook({graph.get()}, dir / "old.xlsx", {}); } catch (const EWorkbookExportError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write the workbook " + (dir / "old.xlsx").string() + ": Permission denied");
        throw;
      },
      EWorkbookExportError);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(DirectoryListing(dir.path()), std::vector<std::string>{"old.xlsx"});
  EXPECT_EQ(test::ReadFile(dir / "old.xlsx"), "the old workbook");
}

TEST(GraphWorkbook, ReplacesAnOldWorkbook) {
  ScratchDir dir("export-replace");
  test::WriteFile(dir / "w.xlsx", "the old workbook");
  ::chmod((dir / "w.xlsx").c_str(), 0640);
  auto graph = SmallGraph();
  WriteGraphWorkbook({graph.get()}, dir / "w.xlsx", {});
  EXPECT_EQ(SheetNames(dir / "w.xlsx"), (std::vector<std::string>{"Legend", "Plot_1", "Page_1"}));
  struct stat info {};
  ASSERT_EQ(::stat((dir / "w.xlsx").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // The replacement leaves no temporary file beside the workbook.
  EXPECT_EQ(DirectoryListing(dir.path()), std::vector<std::string>{"w.xlsx"});
}

}  // namespace
}  // namespace orvex::frontend
