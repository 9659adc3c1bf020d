// The design drawn on the result graphs: the design load as a vertical line
// on the factored capacity graphs, the shaft's length as a horizontal line
// on every depth graph, and on the load-settlement graphs the working load
// with the settlement it gives on each curve. The marks belong to the first
// case, as the combined graphs do; a graph of one line per case carries them
// only when there is one case.
#pragma once

#include <filesystem>
#include <optional>

#include "main_graphs.h"
#include "plot_project.h"
#include "results_file.h"

namespace orvex::frontend {

// Replaces the design marks of every graph; `results` null clears them.
void SetDesignMarks(TMainGraphs& graphs, const TPlotProject& project, const TResults* results);

// The same from results read earlier; results in other units than the
// project clear the marks.
void SetDesignMarksOf(TMainGraphs& graphs, const TPlotProject& project, const std::optional<TResults>& results);

// The same from the results file beside `plotFile`; a missing or unreadable
// results file, or one in other units than the project, clears the marks.
void SetDesignMarksFromFiles(const std::filesystem::path& plotFile, const TPlotProject& project,
                             TMainGraphs& graphs);

}  // namespace orvex::frontend
