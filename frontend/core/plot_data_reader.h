// Reads the engine's plot data file (".ox8p") into the graphs of the main
// window. The file is a stream of numbers read word by word across line ends:
// per case a header of three integers, the capacity points (depth and six
// capacities), 15 load-settlement rows (45 with the bounds), then optionally
// the design charts, the additional and averaged t-z curves and the Q-w curves.
//
// Depths become vertical coordinates: the elevation ValElevation - depth when
// the project shows elevations, else the depth. Loads and lengths are shown in
// the run's unit system (tons and ft, or kN and m) without conversion, except
// the design charts of English runs, which the file gives in pounds and inches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "graph_model.h"
#include "main_graphs.h"
#include "plot_project.h"
#include "word_reader.h"

namespace orvex::frontend {

// The information box shown when a reading fails and errors are reported; the
// details (file, line, item, what was expected) follow it on further lines.
inline constexpr const char* kPlotReadFailed = "An error occurred in running the main program.";

using TInformUser = std::function<void(const std::string& message)>;

// Far more than the largest run writes (20 diameters by 100 lengths of a deep
// profile); a larger file is refused before it is read, as a data file is.
inline constexpr std::uintmax_t kMaxPlotDataBytes = 64u << 20;

// Reads PlotFile into `graphs` and ID2 into `project`; true on success. On an
// input/output error (missing file, early end, a word that is not the number
// expected) the reading stops, the graphs keep what had been read, the details
// go to graphs.LastReadError and, with ReportErrors, `inform` shows them.
bool ReadPlotData(const std::filesystem::path& PlotFile, bool ReportErrors, TPlotProject& project,
                  TMainGraphs& graphs, const TInformUser& inform = {});

// A plot data file taken whole at one moment, to be read into the graphs
// later: a run takes it while it still holds its folder, so that the graphs
// show that run's results even when another run of the same file has
// replaced the file by the time they are read. Holds the file's words, or
// why they could not be taken.
struct TPlotDataTaken {
  std::filesystem::path file;
  std::optional<TWordReader> words;
  std::optional<EInOutError> failure;
};
TPlotDataTaken TakePlotData(const std::filesystem::path& PlotFile);

// ReadPlotData on what was taken; messages name the file it was taken from.
// Pass a copy to keep what was taken for another reading.
bool ReadPlotData(TPlotDataTaken taken, bool ReportErrors, TPlotProject& project, TMainGraphs& graphs,
                  const TInformUser& inform = {});

// Reads design chart number n (0-based) of NCHARTS = ntop: NDIAM = ntry lines
// of NDATA = ndata points. A chart whose number is not below ntop is left as it was.
void ReadPltChart(TGraphPlot& chart, int ntop, TWordReader& reader, int n, int ntry, int ndata,
                  int units);

// One layer line per soil layer: one point at the layer's bottom (vertical
// coordinate) with the fill pattern of its criterion as x, named after it.
// Only for a graph that has at least one line and one point.
void AddLayersGraphPlot(TGraphPlot& graph, const TPlotProject& project);

}  // namespace orvex::frontend
