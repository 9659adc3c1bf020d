// check, run and convert of one input agree: a file the validation accepts
// is read by the front end's reader, converts to a file the validation
// accepts too, and both analyse to the same status and the same report
// (its date and time aside) without a status of bad input. A file the
// validation refuses goes no further.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "data_file_check.h"
#include "data_file_reader.h"
#include "data_file_writer.h"
#include "fuzz_input_file.h"
#include "in_out_error.h"
#include "main_tables.h"
#include "program_data.h"
#include "run/run_control.h"
#include "run_files.h"
#include "run_guards.h"
#include "word_reader.h"

namespace {

struct TAnalysis {
  int status = 0;
  std::vector<std::string> report;
};

TAnalysis Analyse(const std::string& text) {
  const std::filesystem::path file =
      orvex::fuzz::WriteInput(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "project.ox8d");
  const orvex::TRunFiles files = orvex::RunFilesOf(file);
  TAnalysis analysis;
  {
    orvex::TCurrentDirectoryGuard directory(files.Directory());
    orvex::WriteNamesFile(files);
    analysis.status = orvex::engine::RunEngine(4);
  }
  std::ifstream report(files.report, std::ios::binary);
  for (std::string line; std::getline(report, line);) {
    const bool when = line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos;
    analysis.report.push_back(when ? std::string() : line);
  }
  return analysis;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (orvex::HasErrors(orvex::CheckDataText(text))) return 0;

  orvex::frontend::TMainTables tables;
  orvex::frontend::TProgramData project(tables);
  try {
    orvex::frontend::ReadDataFile(project, orvex::frontend::TWordReader::FromText(text, "fuzz"),
                                  orvex::frontend::DataFileFormat::Current);
  } catch (const orvex::frontend::EInOutError&) {
    __builtin_trap();  // the validation accepted what the reader refuses
  }
  const std::string converted = orvex::frontend::FormatDataFile(project);
  if (orvex::HasErrors(orvex::CheckDataText(converted))) __builtin_trap();

  const TAnalysis original = Analyse(text);
  if (original.status >= 10) __builtin_trap();  // the engine refuses what the validation accepted
  const TAnalysis after = Analyse(converted);
  if (after.status != original.status || after.report != original.report) __builtin_trap();
  return 0;
}
