// The result graphs of a project read from its plot data file with the
// settings of its data file, as the window reads them after a run; for the
// runner, the tests and the benchmark, which have no window to hold them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main_graphs.h"
#include "plot_project.h"

namespace orvex::render {

struct TProjectGraphs {
  std::unique_ptr<frontend::TMainGraphs> graphs = std::make_unique<frontend::TMainGraphs>();
  frontend::TPlotProject project;
  std::vector<frontend::TGraphPlot*> results;  // the graphs that hold results, in menu order
  std::string error;                           // why reading failed; empty on success
};

TProjectGraphs ReadProjectGraphs(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile);

// A graph made ready to be drawn on a page: every curve active, and the soil
// layer column shown wherever the graph has layers.
void PrepareForPage(frontend::TGraphPlot& graph);

}  // namespace orvex::render
