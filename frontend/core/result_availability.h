// Which result graphs a run produced: the plot data reader keeps a graph of
// every kind but clears to zeros the curves a run did not write (the upper
// and lower bounds of a shaft with its tip in weak rock), so a graph counts as
// produced only when some curve leaves the origin.
#pragma once

#include "graph_model.h"

namespace orvex::frontend {

bool HasCurves(const TGraphPlot& graph);

}  // namespace orvex::frontend
