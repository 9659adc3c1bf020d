#include "run_pipeline.h"

#include <system_error>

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

// Frees the loader on every way out of the run, so that a failed run never
// blocks the next one.
struct TLoaderRelease {
  ~TLoaderRelease() { EngineLoader().reset(); }
};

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

TRunResult RunDataFile(const fs::path& dataFile, const fs::path& engineDirectory) {
  if (EngineLoader()) throw ERunError(kReinitializeMessage);

  TRunResult result;
  result.files = RunFilesOf(dataFile);
  const TRunFiles& files = result.files;
  std::error_code ec;
  if (!fs::is_regular_file(files.data, ec)) throw ERunError("Cannot find the data file " + files.data.string());
  if (!DataFileClash(files).empty()) {
    throw ERunError("The data file " + files.data.string() +
                    " has the name of a file that the run writes or deletes; save it with the extension .ox8d");
  }
  // Refuse a path the engine cannot take before anything is changed.
  NamesFileLines(files);
  const fs::path library = fs::absolute(engineDirectory / kEngineLibraryName);

  TNumericLocaleGuard numericLocale;
  TCurrentDirectoryGuard currentDirectory(files.Directory());
  WriteNamesFile(files);
  {
    TLoaderRelease release;
    const EngineEntry engine = LoadEngine(library, files);
    result.status = engine(kEngineRunCode);
    for (const fs::path& scratch : files.Scratch()) RemoveIfPresent(scratch);
  }
  RemoveIfPresent(files.NamesFile());

  result.message = result.status == 0 ? kCompletedMessage : kCompletedWithErrorsMessage;
  result.report = IfExists(files.report);
  result.plot = IfExists(files.plot);
  result.runtime = IfExists(files.runtime);
  return result;
}

}  // namespace orvex
