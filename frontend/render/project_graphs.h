// The result graphs of a project read from its plot data file (the core's
// reader), and made ready to be drawn on a page.
#pragma once

#include "main_graphs.h"
#include "project_graph_reader.h"

namespace orvex::render {

using frontend::ReadProjectGraphs;
using frontend::TProjectGraphs;

// A graph made ready to be drawn on a page: every curve active, and the soil
// layer column shown wherever the graph has layers.
void PrepareForPage(frontend::TGraphPlot& graph);

}  // namespace orvex::render
