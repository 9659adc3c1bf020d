// The result graphs of a project read from its plot data file with the
// settings of its data file, as the window reads them after a run; for the
// runner, the tests and the benchmark, which have no window to hold them.
// No painting here: the runner lists graphs without loading what draws them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main_graphs.h"
#include "plot_project.h"

namespace orvex::frontend {

struct TProjectGraphs {
  std::unique_ptr<TMainGraphs> graphs = std::make_unique<TMainGraphs>();
  TPlotProject project;
  std::vector<TGraphPlot*> results;  // the graphs that hold results, in menu order
  std::string error;                 // why reading failed; empty on success
};

TProjectGraphs ReadProjectGraphs(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile);

}  // namespace orvex::frontend
