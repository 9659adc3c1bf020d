// Runs the engine library on a data file without the validation, as only a
// test may: to show with the engine's own arithmetic that what the
// validation refuses would really fail. The run's files stay in the data
// file's folder; the current directory is restored.
#pragma once

#include <cstdint>
#include <filesystem>

#include "dynlib.h"
#include "run_files.h"
#include "run_guards.h"
#include "run_pipeline.h"
#include "test_support.h"

namespace orvex::test {

inline int32_t RunEngineUnchecked(const std::filesystem::path& dataFile) {
  const TRunFiles files = RunFilesOf(dataFile);
  TCurrentDirectoryGuard currentDirectory(files.Directory());
  WriteNamesFile(files);
  TDynamicLibrary library((BinaryDir() / kEngineLibraryName).string(), true);
  const auto entry = reinterpret_cast<int32_t (*)(int32_t)>(library.FindProcedure(kEngineEntryName));
  return entry(kEngineRunCode);
}

}  // namespace orvex::test
