// The plot data reader's view of a project: the fields it needs and the
// soil layers of table D, in the project's current unit system.
#pragma once

#include "plot_project.h"
#include "program_data.h"

namespace orvex::frontend {

TPlotProject PlotProjectOf(const TProgramData& project);

}  // namespace orvex::frontend
