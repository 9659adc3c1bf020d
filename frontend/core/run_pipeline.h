// The run of one data file, as the window's Run command and `orvex run` do
// it: the data file validated (a file with an error never reaches the
// engine), the folder's run lock taken, names.dat beside the data file, the
// engine loaded afresh from its library, IORVEX(4), then the scratch files
// and names.dat removed and the library freed. The data file must already be
// saved; nothing here shows or prints.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data_file_check.h"
#include "dynlib.h"
#include "results_file.h"
#include "run_files.h"

namespace orvex {

inline constexpr const char* kEngineLibraryName = "Orvex2017_DLL.so";
inline constexpr const char* kEngineEntryName = "IORVEX";
inline constexpr int32_t kEngineRunCode = 4;
// The engine's status for a file of the run that could not be opened or written whole.
inline constexpr int32_t kEngineFileStatus = 11;

inline constexpr const char* kReinitializeMessage = "Attempt to reinitialize DLL";
inline constexpr const char* kInitializeFailedMessage = "Attempt to initialize DLL failed";
inline constexpr const char* kCompletedMessage =
    "Computations are completed.\nPlease, check output file for results or error messages.";
// Status 11: an output file could not be opened or written whole.
inline constexpr const char* kOutputsIncompleteMessage =
    "The outputs of the run could not be written whole, so the results are incomplete.\nPlease, free some space or "
    "choose another folder, and run again.";
inline constexpr const char* kCompletedWithErrorsMessage =
    "Computations are completed, but there may be errors.\nPlease, check output file for results or error messages.";

// A run that did not reach the engine. what() is the message to show;
// Detail() says why, when there is more to say (the loader's reason).
class ERunError : public std::runtime_error {
 public:
  explicit ERunError(const std::string& message, std::string detail = {})
      : std::runtime_error(message), detail_(std::move(detail)) {}
  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

// A data file whose validation found errors; it was not analysed.
// Problems() lists every error (and warning) with its line and item.
class EInvalidDataFile : public ERunError {
 public:
  EInvalidDataFile(const std::string& message, std::vector<TDataFileProblem> problems)
      : ERunError(message), problems_(std::move(problems)) {}
  const std::vector<TDataFileProblem>& Problems() const { return problems_; }

 private:
  std::vector<TDataFileProblem> problems_;
};

struct TRunResult;

struct TRunHooks {
  // Called once when the run has waited a second for another run in the
  // same folder, with the message to show; the run then goes on waiting.
  std::function<void(const std::string&)> waitingForFolder;
  // Called with the finished run's result while the folder's lock is still
  // held: what the run wrote is read here before another run of the same
  // file may replace it.
  std::function<void(const TRunResult&)> whileLocked;
};

struct TRunResult {
  int32_t status = 0;       // IORVEX's return value
  std::string message;      // the completion message to show
  std::vector<TDataFileProblem> warnings;  // the data file's warnings; they did not stop the run
  TRunFiles files;
  // The engine's result files, each present only when the file exists.
  std::optional<std::filesystem::path> report;   // .ox8o
  std::optional<std::filesystem::path> plot;     // .ox8p
  std::optional<std::filesystem::path> runtime;  // .ox8r
  // The results file of a sound run as its summary reads it (every case, its
  // row where it ends, the curves and the best shaft): read once for the
  // warnings above and kept for whoever shows the summary. Empty when there
  // was none to read.
  std::shared_ptr<const frontend::TResults> summary;
};

// The directory of the running program, where the engine library lies.
std::filesystem::path ExecutableDirectory();

// The loader of the run in progress. It exists only while a run is under way
// and is what marks one: the engine is not reentrant.
std::unique_ptr<TDynamicLibrary>& EngineLoader();

// Runs the engine on `dataFile` with the library kEngineLibraryName of
// `engineDirectory`. During the run the numeric locale of this thread is "C"
// and the current directory is the data file's; both are restored before
// returning, also on failure. The result files of an earlier run of the same
// file are removed first, so every result file present afterwards is this
// run's own. Raises EInvalidDataFile (the data file has errors), ERunError
// (run in progress, library or entry point unusable, data file missing, no
// regular file or named like a file of the run, an earlier result file that
// cannot be removed) or ENamesFileError.
TRunResult RunDataFile(const std::filesystem::path& dataFile,
                       const std::filesystem::path& engineDirectory = ExecutableDirectory(),
                       const TRunHooks& hooks = {});

// The engine's own error lines for a run that ended with a status of bad
// input or a failed step (10 to 14): the lines of the run-time message file
// (or the report, when there is none) from its last error banner on,
// without blanks and padding. Empty for other statuses.
std::vector<std::string> EngineErrorLines(const TRunResult& result);

// What the window tells the user when a run ends: the completion message,
// then the engine's error lines when there are any, so that a refused input
// is named in the box itself, and last the data file's warnings.
std::string RunEndMessage(const TRunResult& result);

}  // namespace orvex
