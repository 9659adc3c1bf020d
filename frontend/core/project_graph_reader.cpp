#include "project_graph_reader.h"

#include "design_marks.h"
#include "main_tables.h"
#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "program_data.h"

namespace orvex::frontend {

TProjectGraphs ReadProjectGraphs(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile) {
  TProjectGraphs out;
  TMainTables tables;
  TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, dataFile, TProgramData::kCurrentFormat);
  if (read.error) {
    out.error = dataFile.string() + ": " + *read.error;
    return out;
  }
  out.project = PlotProjectOf(*read.project);
  if (!ReadPlotData(plotFile, false, out.project, *out.graphs)) {
    out.error = std::string(kPlotReadFailed) + "\n" + out.graphs->LastReadError;
    return out;
  }
  SetDesignMarksFromFiles(plotFile, out.project, *out.graphs);
  out.results = out.graphs->ResultGraphs(out.project);
  return out;
}

}  // namespace orvex::frontend
