// A workbook (.xlsx) of result graphs: a "Legend" index sheet that lists and
// links every graph, then for graph k a data sheet "Plot_k" (the graph's
// title and axes, and one pair of X/Y columns per curve) and a chart sheet
// "Page_k" drawing the curves as scatter lines.
//
// The workbook is written to a temporary file beside the target and renamed
// over it only when complete: a failed export leaves an old file untouched
// and nothing new behind.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "graph_model.h"

namespace orvex::frontend {

// A chart of the spreadsheet program takes at most this many series.
inline constexpr int kMaxChartSeries = 255;

// Texts of the index sheet's status column.
inline constexpr const char* kStatusData = "In Progress, Data";
inline constexpr const char* kStatusChart = "In Progress, Chart";
inline constexpr const char* kStatusComplete = "Complete";

// The export could not be done; what() names the file or graph and the reason.
class EWorkbookExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TWorkbookOptions {
  bool markers = true;  // a marker at every point of every charted curve
};

struct TWorkbookReport {
  // Titles of the graphs whose chart shows only the first kMaxChartSeries curves.
  std::vector<std::string> seriesLimited;
};

// Told each status of graph k (1-based) as the export moves on.
using TWorkbookProgress = std::function<void(int graph, const std::string& status)>;

// The title a graph is known by: the user's caption, else its own, without trailing blanks.
std::string GraphTitle(const TGraphPlot& graph);

// Writes `graphs` (at least one, in this order) to `target`. Raises
// EWorkbookExportError when a graph does not fit a worksheet or the file
// cannot be written.
TWorkbookReport WriteGraphWorkbook(const std::vector<const TGraphPlot*>& graphs,
                                   const std::filesystem::path& target, const TWorkbookOptions& options,
                                   const TWorkbookProgress& progress = {});

// The message that closes an export.
std::string ExportCompletedMessage(const TWorkbookReport& report, const std::filesystem::path& target);

}  // namespace orvex::frontend
