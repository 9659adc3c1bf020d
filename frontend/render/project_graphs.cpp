/*
 * Reads a project's data file and then its plot file into one TProjectGraphs, returning at the
 * first failure with only the error set beyond what was already filled. The order is needed: the
 * plot project is derived from the data file before the plot reader uses it, and design marks are
 * applied before the result graphs are taken. PrepareForPage separately adjusts one graph for
 * drawing on a page.
 */
#include "project_graphs.h"

#include "design_marks.h"
#include "graph_view.h"
#include "main_tables.h"
#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "program_data.h"

namespace orvex::render {

TProjectGraphs ReadProjectGraphs(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile) {
  TProjectGraphs out;
  frontend::TMainTables tables;
  frontend::TProgramData::ReadResult read =
      frontend::TProgramData::CreateFromFile(tables, dataFile, frontend::TProgramData::kCurrentFormat);
  if (read.error) {
    out.error = dataFile.string() + ": " + *read.error;
    return out;
  }
  out.project = frontend::PlotProjectOf(*read.project);
  if (!frontend::ReadPlotData(plotFile, false, out.project, *out.graphs)) {
    // The fixed failure text comes first, then the reader's own last error on its own line.
    out.error = std::string(frontend::kPlotReadFailed) + "\n" + out.graphs->LastReadError;
    return out;
  }
  frontend::SetDesignMarksFromFiles(plotFile, out.project, *out.graphs);
  out.results = out.graphs->ResultGraphs(out.project);
  return out;
}

void PrepareForPage(frontend::TGraphPlot& graph) {
  ActivateCurves(graph);
  // The column is turned off for a graph without layer lines, even if it was on before.
  graph.fShowLayers = graph.GetLayerLineCount() > 0;
}

}  // namespace orvex::render
