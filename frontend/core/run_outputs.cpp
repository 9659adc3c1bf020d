#include "run_outputs.h"

#include "design_marks.h"
#include "plot_project_of.h"

namespace orvex {

TRunOutputs TakeRunOutputs(const TRunResult& result) {
  TRunOutputs outputs;
  outputs.engineErrors = EngineErrorLines(result);
  outputs.endMessage = RunEndMessage(result);
  try {
    outputs.results = frontend::ReadResultsFile(frontend::ResultsFileOf(result.files.report));
  } catch (const frontend::EResultsError& e) {
    outputs.resultsError = e.what();
  }
  if (result.plot) outputs.plot = frontend::TakePlotData(*result.plot);
  return outputs;
}

bool ReadRunPlotData(const TRunOutputs& outputs, bool ReportErrors, frontend::TProgramData& project,
                     frontend::TMainGraphs& graphs, const frontend::TInformUser& inform) {
  if (!outputs.plot) return false;
  frontend::TPlotProject settings = frontend::PlotProjectOf(project);
  const bool read = frontend::ReadPlotData(*outputs.plot, ReportErrors, settings, graphs, inform);
  project.ID2 = settings.ID2;
  frontend::SetDesignMarksOf(graphs, settings, outputs.results);
  return read;
}

}  // namespace orvex
