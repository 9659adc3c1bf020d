// The run of one data file, as the window's Run command and `orvex run` do
// it: names.dat beside the data file, the engine loaded afresh from its
// library, IORVEX(4), then the scratch files removed and the library freed.
// The data file must already be saved; nothing here shows or prints.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "dynlib.h"
#include "run_files.h"

namespace orvex {

inline constexpr const char* kEngineLibraryName = "Orvex2017_DLL.so";
inline constexpr const char* kEngineEntryName = "IORVEX";
inline constexpr int32_t kEngineRunCode = 4;

inline constexpr const char* kReinitializeMessage = "Attempt to reinitialize DLL";
inline constexpr const char* kInitializeFailedMessage = "Attempt to initialize DLL failed";
inline constexpr const char* kCompletedMessage =
    "Computations are completed.\nPlease, check output file for results or error messages.";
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

struct TRunResult {
  int32_t status = 0;       // IORVEX's return value
  std::string message;      // the completion message to show
  TRunFiles files;
  // The engine's result files, each present only when the file exists.
  std::optional<std::filesystem::path> report;   // .ox8o
  std::optional<std::filesystem::path> plot;     // .ox8p
  std::optional<std::filesystem::path> runtime;  // .ox8r
};

// The directory of the running program, where the engine library lies.
std::filesystem::path ExecutableDirectory();

// The loader of the run in progress. It exists only while a run is under way
// and is what marks one: the engine is not reentrant.
std::unique_ptr<TDynamicLibrary>& EngineLoader();

// Runs the engine on `dataFile` with the library kEngineLibraryName of
// `engineDirectory`. During the run the numeric locale of this thread is "C"
// and the current directory is the data file's; both are restored before
// returning, also on failure. Raises ERunError (run in progress, library or
// entry point unusable, data file missing or named like a file of the run)
// or ENamesFileError.
TRunResult RunDataFile(const std::filesystem::path& dataFile,
                       const std::filesystem::path& engineDirectory = ExecutableDirectory());

}  // namespace orvex
