#include "run_pipeline.h"

#include <fstream>
#include <system_error>

#include "base_zone_warnings.h"
#include "data_file_kind.h"
#include "results_file.h"
#include "run_guards.h"

namespace orvex {

namespace fs = std::filesystem;

namespace {

using EngineEntry = int32_t (*)(int32_t);

void RemoveIfPresent(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

std::optional<fs::path> IfExists(const fs::path& file) {
  std::error_code ec;
  if (fs::exists(file, ec)) return file;
  return std::nullopt;
}

// Frees the loader and removes the run's scratch files and names.dat on every
// way out of the run, whatever the engine did, so that a failed run never
// blocks the next one nor leaves files that pass for a later run's.
struct TRunCleanUp {
  const TRunFiles& files;
  ~TRunCleanUp() {
    EngineLoader().reset();
    for (const fs::path& scratch : files.Scratch()) RemoveIfPresent(scratch);
    RemoveIfPresent(files.NamesFile());
  }
};

// The results an earlier run of this file left: once they are gone, every
// result file found after the engine returns is this run's own. One that
// stays would pass for this run's, so the run does not start.
void RemoveEarlierResults(const TRunFiles& files) {
  for (const fs::path& file :
       {files.report, files.plot, files.runtime, files.curve, frontend::ResultsFileOf(files.report)}) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec && fs::symlink_status(file).type() != fs::file_type::not_found) {
      throw ERunError("Cannot remove the earlier result file " + file.string() + " (" + ec.message() +
                      "); its results would pass for this run's");
    }
  }
}

// Refuses a data file that is no file to analyse or holds errors; returns its warnings.
std::vector<TDataFileProblem> Validate(const fs::path& data) {
  if (const auto notData = NotADataFile(data)) {
    if (*notData == "cannot find the data file") throw ERunError("Cannot find the data file " + data.string());
    throw ERunError("The data file " + data.string() + " " + *notData);
  }
  if (const std::string earlier = frontend::EarlierFormatName(frontend::ValidationFormatOf(data)); !earlier.empty()) {
    throw ERunError("The data file " + data.string() + " is in the " + earlier +
                    " format, which the engine does not read: convert it first (orvex convert " + data.string() +
                    " NEW.ox8d), or open it in the window and save it");
  }
  std::vector<TDataFileProblem> problems = CheckDataFile(data);
  if (HasErrors(problems)) {
    const std::size_t errors = OnlyErrors(problems).size();
    throw EInvalidDataFile("The data file " + data.string() + " has " + std::to_string(errors) +
                               (errors == 1 ? " error" : " errors") + "; it was not analysed",
                           std::move(problems));
  }
  return problems;
}

EngineEntry LoadEngine(const fs::path& library, const TRunFiles& files) {
  std::string detail;
  try {
    EngineLoader() = std::make_unique<TDynamicLibrary>(library.string(), true);
    if (void* entry = EngineLoader()->FindProcedure(kEngineEntryName)) {
      return reinterpret_cast<EngineEntry>(entry);
    }
    detail = library.string() + " has no entry point " + kEngineEntryName;
  } catch (const EDLLError& e) {
    detail = e.what();
  }
  EngineLoader().reset();
  // names.dat is this run's own file; a run that never started leaves none behind.
  RemoveIfPresent(files.NamesFile());
  throw ERunError(kInitializeFailedMessage, detail);
}

}  // namespace

fs::path ExecutableDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::unique_ptr<TDynamicLibrary>& EngineLoader() {
  static std::unique_ptr<TDynamicLibrary> loader;
  return loader;
}

namespace {

// What the run found beyond the data file: the layers that the base of each
// case's length averages without reaching them. They replace the data file's
// reading of the same, which knew only the proposed length and the weights.
void AddRunWarnings(TRunResult& result) {
  const fs::path resultsFile = frontend::ResultsFileOf(result.files.data);
  std::error_code ec;
  if (result.status != 0 || !fs::is_regular_file(resultsFile, ec)) return;
  std::vector<TDataFileProblem> found;
  try {
    result.summary = std::make_shared<const frontend::TResults>(
        frontend::ReadResultsFile(resultsFile, frontend::TResultsExtent::kSummary));
    found = frontend::BaseZoneWarnings(*result.summary);
  } catch (const frontend::EResultsError&) {
    return;  // the runner names an unreadable results file itself
  }
  std::erase_if(result.warnings, IsBaseZoneWarning);
  result.warnings.insert(result.warnings.end(), found.begin(), found.end());
}

}  // namespace

TRunResult RunDataFile(const fs::path& dataFile, const fs::path& engineDirectory, const TRunHooks& hooks) {
  if (EngineLoader()) throw ERunError(kReinitializeMessage);

  TRunResult result;
  result.files = RunFilesOf(dataFile);
  const TRunFiles& files = result.files;
  if (!DataFileClash(files).empty()) {
    throw ERunError("The data file " + files.data.string() +
                    " has the name of a file that the run writes or deletes; save it with the extension .ox8d");
  }
  // Refuse a path the engine cannot take before anything is changed.
  NamesFileLines(files);
  result.warnings = Validate(files.data);
  const fs::path library = fs::absolute(engineDirectory / kEngineLibraryName);

  TFolderRunLock folderLock(files.Directory(), hooks.waitingForFolder);
  TNumericLocaleGuard numericLocale;
  TCurrentDirectoryGuard currentDirectory(files.Directory());
  RemoveEarlierResults(files);
  {
    TRunCleanUp cleanUp{files};
    WriteNamesFile(files);
    const EngineEntry engine = LoadEngine(library, files);
    result.status = engine(kEngineRunCode);
  }

  result.message = result.status == 0                   ? kCompletedMessage
                   : result.status == kEngineFileStatus ? kOutputsIncompleteMessage
                                                        : kCompletedWithErrorsMessage;
  result.report = IfExists(files.report);
  result.plot = IfExists(files.plot);
  result.runtime = IfExists(files.runtime);
  AddRunWarnings(result);
  if (hooks.whileLocked) hooks.whileLocked(result);
  return result;
}

std::vector<std::string> EngineErrorLines(const TRunResult& result) {
  if (result.status < 10 || result.status > 14) return {};
  // Enough for any of the engine's error blocks, never a runaway file.
  constexpr std::size_t kMostLines = 40;
  std::vector<std::string> lines;
  for (const std::optional<fs::path>& source : {result.runtime, result.report}) {
    if (!source) continue;
    std::ifstream in(*source, std::ios::binary);
    // The last error block is the one that ended the run: the messages of
    // the cases before it may have error headings of their own.
    bool inError = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("ERROR") != std::string::npos) {
        inError = true;
        lines.clear();
      }
      const std::size_t first = line.find_first_not_of(" \r");
      if (!inError || first == std::string::npos || lines.size() >= kMostLines) continue;
      lines.push_back(line.substr(first, line.find_last_not_of(" \r") + 1 - first));
    }
    if (!lines.empty()) break;
  }
  return lines;
}

std::string RunEndMessage(const TRunResult& result) {
  std::string message = result.message;
  const std::vector<std::string> errors = EngineErrorLines(result);
  if (!errors.empty()) message += "\n";
  for (const std::string& line : errors) message += "\n" + line;
  if (errors.empty() && result.status == kEngineFileStatus) {
    message += "\n\nThe report and the run-time message file could not take the engine's message either: the disk may be full.";
  }
  // The data file's warnings did not stop the run, but the results stand on them.
  if (!result.warnings.empty()) message += "\n";
  for (const TDataFileProblem& warning : result.warnings) {
    message += "\n" + FormatProblem(result.files.data.filename().string(), warning);
  }
  return message;
}

}  // namespace orvex
