// The plot data reader's view of a project: the fields it needs and the
// soil layers of table D, in the project's current unit system.
#pragma once

#include <filesystem>

#include "main_graphs.h"
#include "plot_data_reader.h"
#include "plot_project.h"
#include "program_data.h"

namespace orvex::frontend {

TPlotProject PlotProjectOf(const TProgramData& project);

// ReadPlotData with the settings of `project`; the ID2 read from the file is
// stored back into the project.
bool ReadPlotData(const std::filesystem::path& PlotFile, bool ReportErrors, TProgramData& project,
                  TMainGraphs& graphs, const TInformUser& inform = {});

}  // namespace orvex::frontend
