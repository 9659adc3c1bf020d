// A whole run as the pipeline makes it: the front end's validation, and for a
// file it accepts the engine's full analysis in a temporary folder.
#include <cstdint>
#include <string>

#include "data_file_check.h"
#include "fuzz_input_file.h"
#include "run/run_control.h"
#include "run_files.h"
#include "run_guards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (orvex::HasErrors(orvex::CheckDataText(text))) return 0;
  const std::filesystem::path file = orvex::fuzz::WriteInput(data, size, "run.ox8d");
  const orvex::TRunFiles files = orvex::RunFilesOf(file);
  orvex::TCurrentDirectoryGuard directory(files.Directory());
  orvex::WriteNamesFile(files);
  orvex::engine::RunEngine(4);
  return 0;
}
