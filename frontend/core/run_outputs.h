// What a finished run wrote, read while the run still holds its folder's
// lock. Runs of one data file write the same result files; once the lock is
// released another run may replace them, so whatever shows a run's results
// reads them here, from the run's own hook, and shows them afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main_graphs.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "results_file.h"
#include "run_pipeline.h"

namespace orvex {

struct TRunOutputs {
  std::vector<std::string> engineErrors;  // EngineErrorLines
  std::string endMessage;                 // RunEndMessage
  std::optional<frontend::TResults> results;  // the capacity results file,
  std::string resultsError;                   // or why it could not be read
  std::optional<frontend::TPlotDataTaken> plot;  // when the run wrote plot data
};

// Reads the outputs of `result`; call it from TRunHooks::whileLocked.
TRunOutputs TakeRunOutputs(const TRunResult& result);

// The run's plot data into `graphs`, with the design marks of its results,
// as frontend::ReadPlotData does from the files; the ID2 read is stored back
// into `project`. False when the run wrote no plot data or it could not be read.
bool ReadRunPlotData(const TRunOutputs& outputs, bool ReportErrors, frontend::TProgramData& project,
                     frontend::TMainGraphs& graphs, const frontend::TInformUser& inform = {});

}  // namespace orvex
