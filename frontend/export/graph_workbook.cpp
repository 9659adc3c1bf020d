/*
 * Writes a list of graphs to an .xlsx workbook through libxlsxwriter. WriteGraphWorkbook first
 * checks every graph with CheckFits, before any file is made. TWorkbookWriter then fills the
 * workbook in a TWorkbookTarget's temporary file: the Legend sheet first, then for each graph a
 * data sheet and a chart sheet whose series read from that data sheet. Each step updates the
 * graph's Legend status cell and the progress callback. Only after Close saves without error does
 * Commit put the file in place, and ExportCompletedMessage names the graphs whose charts were cut
 * to kMaxChartSeries series.
 */
#include "graph_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "chart_style.h"
#include "general_real_text.h"
#include "graph_csv.h"
#include "workbook_target.h"

namespace orvex::frontend {

namespace {

constexpr const char* kLegendSheet = "Legend";
// The headings are padded with blanks because their lengths give the Legend columns their starting
// widths.
constexpr std::array<std::string_view, 5> kLegendHeadings = {
    "     N    ", "                             Plot Name                             ", "  Sheet Name  ",
    "  Chart Name  ", "          Status          "};
// Rows and columns are zero-based here, so row 1 is the sheet's row 2.
constexpr lxw_row_t kHeadingRow = 1;  // row 2; graph k is listed in row k + 2
constexpr lxw_col_t kFirstLegendColumn = 1;  // column B
// Data sheet: the curves' names in row 5, "X" and "Y" in row 6, points from row 7.
constexpr lxw_row_t kCurveNameRow = 4;
// kCurveNameRow + 1, row 6 on the sheet, holds each curve's "X" and "Y" labels.
constexpr lxw_row_t kFirstPointRow = 6;

// Strips blanks at both ends, so "  Load " gives "Load". An empty text, or one of only blanks,
// gives an empty string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // The length runs from the first to the last non-blank character inclusive, hence the + 1.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// libxlsxwriter reads 0 as "no colour": black has its own code.
lxw_color_t ChartColour(int curve) {
  const uint32_t rgb = CurveColour(curve);
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// The engine computes in single precision: a point's value is written as the
// shortest decimal that reads back to that single-precision number (65.9,
// not 65.90000000000001 left by arithmetic on the way). A value beyond the
// single-precision range is written as it stands.
double SinglePrecisionValue(long double value) {
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) return static_cast<double>(value);
  char digits[32];
  // Without a precision, to_chars writes the shortest text that reads back to the same float.
  // Parsing that text as a double gives the double nearest 65.9 rather than the float's widened
  // 65.90000152587891.
  const auto written = std::to_chars(digits, digits + sizeof digits, single);
  double shortest = 0;
  std::from_chars(digits, written.ptr, shortest);
  return shortest;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A graph the worksheet cannot hold is refused before anything is written.
void CheckFits(const TGraphPlot& graph) {
  const std::string name = Quoted(GraphTitle(graph));
  if (graph.GetLineCount() == 0) throw EWorkbookExportError("The graph " + name + " has no curves to export.");
  // Each curve takes two columns, so a graph may have at most LXW_COL_MAX / 2 curves. The long
  // cast keeps the doubling from overflowing int.
  if (2 * static_cast<long>(graph.GetLineCount()) > LXW_COL_MAX) {
    throw EWorkbookExportError("The graph " + name + " has " + std::to_string(graph.GetLineCount()) +
                               " curves; a worksheet holds at most " + std::to_string(LXW_COL_MAX / 2) + ".");
  }
  bool anyPoint = false;
  for (int i = 0; i < graph.GetLineCount(); ++i) {
    const TLine& line = graph.GetLines(i);
    // Points start at kFirstPointRow, which leaves LXW_ROW_MAX - kFirstPointRow rows for a curve's
    // points.
    if (static_cast<long>(line.GetCount()) > static_cast<long>(LXW_ROW_MAX - kFirstPointRow)) {
      throw EWorkbookExportError("Curve " + std::to_string(i + 1) + " of the graph " + name + " has " +
                                 std::to_string(line.GetCount()) + " points; a worksheet holds at most " +
                                 std::to_string(LXW_ROW_MAX - kFirstPointRow) + ".");
    }
    for (int j = 0; j < line.GetCount(); ++j) {
      const TFloatPoint& p = line.Point(j);
      // NaN and infinities are refused. The message numbers the point and the curve from 1.
      if (!std::isfinite(static_cast<double>(p.x)) || !std::isfinite(static_cast<double>(p.y))) {
        throw EWorkbookExportError("Point " + std::to_string(j + 1) + " of curve " + std::to_string(i + 1) +
                                   " of the graph " + name + " is not a number a workbook can hold (" +
                                   GeneralRealText(p.x) + ", " + GeneralRealText(p.y) + ").");
      }
    }
    // A curve without points is allowed as long as some curve of the graph has a point.
    anyPoint = anyPoint || line.GetCount() > 0;
  }
  if (!anyPoint) throw EWorkbookExportError("The graph " + name + " has no points to export.");
}

// Owns the libxlsxwriter workbook from construction until Close or destruction. Write must run
// before Close, because it creates the formats and the Legend sheet that SetStatus writes into.
class TWorkbookWriter {
 public:
  TWorkbookWriter(const std::string& file, const std::filesystem::path& target, const TWorkbookOptions& options,
                  const TWorkbookProgress& progress)
      : target_(target), options_(options), progress_(progress) {
    // `file` is the temporary path. `target` appears only in error messages.
    book_ = workbook_new(file.c_str());
    if (book_ == nullptr) throw EWorkbookExportError("Cannot start the workbook " + target.string() + ".");
  }
  ~TWorkbookWriter() {
    if (book_ != nullptr) workbook_close(book_);  // frees it after a failure; the file is discarded
  }
  TWorkbookWriter(const TWorkbookWriter&) = delete;
  TWorkbookWriter& operator=(const TWorkbookWriter&) = delete;

  // The formats are made first because WriteLegend already uses centred_ and link_. Graph k's
  // status goes Data, Chart, Complete; an exception stops the export with the last status written.
  TWorkbookReport Write(const std::vector<const TGraphPlot*>& graphs) {
    centred_ = workbook_add_format(book_);
    format_set_align(centred_, LXW_ALIGN_CENTER);
    link_ = workbook_add_format(book_);
    format_set_underline(link_, LXW_UNDERLINE_SINGLE);
    format_set_font_color(link_, LXW_COLOR_BLUE);
    WriteLegend(graphs);
    TWorkbookReport report;
    // k counts from 1 to match the sheet names and the Legend rows.
    for (std::size_t k = 1; k <= graphs.size(); ++k) {
      const TGraphPlot& graph = *graphs[k - 1];
      SetStatus(static_cast<int>(k), kStatusData);
      WriteData(static_cast<int>(k), graph);
      SetStatus(static_cast<int>(k), kStatusChart);
      if (WriteChart(static_cast<int>(k), graph)) report.seriesLimited.push_back(GraphTitle(graph));
      SetStatus(static_cast<int>(k), kStatusComplete);
    }
    return report;
  }

  // book_ is cleared before Check so that the destructor does not close the workbook a second time
  // after a failed save.
  void Close() {
    const lxw_error error = workbook_close(book_);
    book_ = nullptr;
    Check(error, "saving");
  }

 private:
  // Turns a libxlsxwriter error code into an EWorkbookExportError that names the target and the
  // step.
  void Check(lxw_error error, const std::string& what) const {
    if (error != LXW_NO_ERROR) {
      throw EWorkbookExportError("Cannot write the workbook " + target_.string() + " (" + what +
                                 "): " + lxw_strerror(error));
    }
  }
  // Passes on an object libxlsxwriter created, or raises when it gave null.
  template <typename T>
  T* Require(T* made, const std::string& what) const {
    if (made == nullptr) {
      throw EWorkbookExportError("Cannot write the workbook " + target_.string() + ": cannot add " + what + ".");
    }
    return made;
  }
  void Text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& text,
            lxw_format* format = nullptr) {
    Check(worksheet_write_string(sheet, row, col, text.c_str(), format), "text of " + std::string(sheet->name));
  }
  void Link(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& place, const std::string& text) {
    // The "internal:" prefix makes the link point inside the workbook, e.g. "internal:Plot_3!A1".
    const std::string url = "internal:" + place;
    Check(worksheet_write_url_opt(sheet, row, col, url.c_str(), link_, text.c_str(), nullptr),
          "link to " + place);
  }

  // Headings go in row 2 from column B. Graph k is listed in row k + 2 with its number, its title,
  // a link to Plot_k and the name Page_k. The status column F is filled later by SetStatus.
  void WriteLegend(const std::vector<const TGraphPlot*>& graphs) {
    legend_ = Require(workbook_add_worksheet(book_, kLegendSheet), "the sheet Legend");
    std::array<std::size_t, kLegendHeadings.size()> widths{};
    for (std::size_t c = 0; c < kLegendHeadings.size(); ++c) {
      Text(legend_, kHeadingRow, kFirstLegendColumn + static_cast<lxw_col_t>(c), std::string(kLegendHeadings[c]),
           centred_);
      widths[c] = kLegendHeadings[c].size();
    }
    for (std::size_t k = 1; k <= graphs.size(); ++k) {
      const lxw_row_t row = kHeadingRow + static_cast<lxw_row_t>(k);
      Check(worksheet_write_number(legend_, row, kFirstLegendColumn, static_cast<double>(k), centred_), "number");
      const std::string title = GraphTitle(*graphs[k - 1]);
      Text(legend_, row, kFirstLegendColumn + 1, title);
      // Only the title column widens to its content; the other columns keep their headings'
      // widths.
      widths[1] = std::max(widths[1], title.size());
      Link(legend_, row, kFirstLegendColumn + 2, DataSheetName(k) + "!A1", DataSheetName(k));
      Text(legend_, row, kFirstLegendColumn + 3, ChartSheetName(k), centred_);
    }
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const lxw_col_t col = kFirstLegendColumn + static_cast<lxw_col_t>(c);
      // Each width is its longest counted text plus one character.
      Check(worksheet_set_column(legend_, col, col, static_cast<double>(widths[c]) + 1, nullptr), "column width");
    }
  }

  // Writes the status into column F of the graph's Legend row, then tells the progress callback,
  // if one was given.
  void SetStatus(int graph, const char* status) {
    Text(legend_, kHeadingRow + static_cast<lxw_row_t>(graph), kFirstLegendColumn + 4, status, centred_);
    if (progress_) progress_(graph, status);
  }

  // The sheet holds the title in A1, a link back to the Legend in G1 and the axis captions in B2
  // and B3. Curve i takes columns 2i and 2i+1, so curve 2 uses E and F: its name in row 5, its
  // labels in row 6 and its points from row 7.
  void WriteData(int k, const TGraphPlot& graph) {
    const std::string name = DataSheetName(k);
    lxw_worksheet* sheet = Require(workbook_add_worksheet(book_, name.c_str()), "the sheet " + name);
    Text(sheet, 0, 0, GraphTitle(graph));
    Link(sheet, 0, 6, std::string(kLegendSheet) + "!A1", "Back to Legend");
    Text(sheet, 1, 0, "X");
    Text(sheet, 1, 1, AxisText(graph.fXCaption, graph.fXUnits, graph.fUnits));
    Text(sheet, 2, 0, "Y");
    Text(sheet, 2, 1, AxisText(graph.fYCaption, graph.fYUnits, graph.fUnits));
    for (int i = 0; i < graph.GetLineCount(); ++i) {
      const TLine& line = graph.GetLines(i);
      const lxw_col_t x = static_cast<lxw_col_t>(2 * i);
      Text(sheet, kCurveNameRow, x, Trimmed(line.GetLineName()));
      Text(sheet, kCurveNameRow + 1, x, "X", centred_);
      Text(sheet, kCurveNameRow + 1, x + 1, "Y", centred_);
      for (int j = 0; j < line.GetCount(); ++j) {
        const lxw_row_t row = kFirstPointRow + static_cast<lxw_row_t>(j);
        // Each coordinate goes through SinglePrecisionValue so the cells show the engine's
        // single-precision values.
        Check(worksheet_write_number(sheet, row, x, SinglePrecisionValue(line.Point(j).x), nullptr), "point");
        Check(worksheet_write_number(sheet, row, x + 1, SinglePrecisionValue(line.Point(j).y), nullptr), "point");
      }
    }
  }

  // True when the graph has more curves than a chart takes.
  bool WriteChart(int k, const TGraphPlot& graph) {
    const std::string data = DataSheetName(k);
    const std::string name = ChartSheetName(k);
    lxw_chart* chart = Require(
        workbook_add_chart(book_, options_.markers ? LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS : LXW_CHART_SCATTER_STRAIGHT),
        "the chart " + name);
    // Curves past kMaxChartSeries keep their data columns but get no series.
    const int charted = std::min(graph.GetLineCount(), kMaxChartSeries);
    for (int i = 0; i < charted; ++i) {
      const int points = graph.GetLines(i).GetCount();
      if (points == 0) continue;  // nothing to draw; its columns still list its name
      const lxw_col_t x = static_cast<lxw_col_t>(2 * i);
      // For example, 10 points fill zero-based rows 6 to 15.
      const lxw_row_t last = kFirstPointRow + static_cast<lxw_row_t>(points - 1);
      lxw_chart_series* series = Require(chart_add_series(chart, nullptr, nullptr), "a curve to " + name);
      // A scatter series takes its X values from the categories range and its Y values from the
      // values range, both in the curve's two columns of the data sheet.
      chart_series_set_categories(series, data.c_str(), kFirstPointRow, x, last, x);
      chart_series_set_values(series, data.c_str(), kFirstPointRow, x + 1, last, x + 1);
      // The series name points at the curve's name cell in row 5.
      chart_series_set_name_range(series, data.c_str(), kCurveNameRow, x);
      lxw_chart_line line{};
      // The colour follows the curve index i, so skipping an empty curve does not shift the
      // colours of the curves after it.
      line.color = ChartColour(i);
      line.width = 1.5;
      chart_series_set_line(series, &line);
      if (options_.markers) {
        chart_series_set_marker_type(series, CurveMarkerType(i));
        chart_series_set_marker_size(series, 5);
        lxw_chart_line outline{};
        outline.color = ChartColour(i);
        chart_series_set_marker_line(series, &outline);
        lxw_chart_fill fill{};
        // The markers are hollow outlines in the curve's colour.
        fill.none = LXW_TRUE;
        chart_series_set_marker_fill(series, &fill);
      } else {
        chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
      }
    }
    const std::string title = GraphTitle(graph);
    const std::string xAxis = AxisText(graph.fXCaption, graph.fXUnits, graph.fUnits);
    const std::string yAxis = AxisText(graph.fYCaption, graph.fYUnits, graph.fUnits);
    chart_title_set_name(chart, title.c_str());
    chart_axis_set_name(chart->x_axis, xAxis.c_str());
    chart_axis_set_name(chart->y_axis, yAxis.c_str());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    // The horizontal axis on top: depth grows downwards, as in the graph
    // window; elevations (already reversed) still grow upwards.
    if (graph.fXOnTop && !graph.Yreversed) {
      chart_axis_set_reverse(chart->y_axis);
    } else if (graph.fXOnTop) {
      // When the values are already reversed, the horizontal axis is made to cross at the vertical
      // maximum instead, which sits at the top.
      chart_axis_set_crossing_max(chart->y_axis);
    }
    // The chart sheet is added after the data sheet, so the sheets run Legend, Plot_1, Page_1,
    // Plot_2, and so on.
    lxw_chartsheet* sheet = Require(workbook_add_chartsheet(book_, name.c_str()), "the chart sheet " + name);
    Check(chartsheet_set_chart(sheet, chart), "chart of " + name);
    return graph.GetLineCount() > kMaxChartSeries;
  }

  static std::string DataSheetName(std::size_t k) { return "Plot_" + std::to_string(k); }
  static std::string ChartSheetName(std::size_t k) { return "Page_" + std::to_string(k); }

  // book_ is null after Close. The sheet and format pointers belong to the workbook.
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* legend_ = nullptr;
  lxw_format* centred_ = nullptr;
  lxw_format* link_ = nullptr;
  std::filesystem::path target_;
  TWorkbookOptions options_;
  TWorkbookProgress progress_;
};

}  // namespace

// A user caption of only blanks is not empty, so it is chosen and trims to an empty title.
std::string GraphTitle(const TGraphPlot& graph) {
  return Trimmed(graph.UserCaption.empty() ? graph.fCaption : graph.UserCaption);
}

// Every graph is checked before the temporary file exists. On an exception at any later step, the
// writer's destructor closes the workbook, and then the target's destructor removes the temporary.
TWorkbookReport WriteGraphWorkbook(const std::vector<const TGraphPlot*>& graphs,
                                   const std::filesystem::path& target, const TWorkbookOptions& options,
                                   const TWorkbookProgress& progress) {
  if (graphs.empty()) throw EWorkbookExportError("No graph was chosen to export.");
  for (const TGraphPlot* graph : graphs) CheckFits(*graph);
  // file is declared before writer, so writer is destroyed first and closes the workbook before
  // the temporary file is unlinked.
  TWorkbookTarget file(target);
  TWorkbookWriter writer(file.TemporaryPath(), target, options, progress);
  TWorkbookReport report = writer.Write(graphs);
  writer.Close();
  file.Commit();
  return report;
}

std::string ExportCompletedMessage(const TWorkbookReport& report, const std::filesystem::path& target) {
  std::string message = "Export to Excel Completed\nSaved as " + target.string() + "\n";
  if (!report.seriesLimited.empty()) {
    // Each cut graph's title follows on its own line, indented by two blanks.
    message += "Some plots show only 255 series because Excel limitation \nPlease check \n";
    for (const std::string& title : report.seriesLimited) message += "  " + title + "\n";
  }
  return message;
}

}  // namespace orvex::frontend
