// The front end's readers of the current format and of both earlier ones:
// any file reads or stops with a message.
#include <cstdint>

#include "fuzz_input_file.h"
#include "main_tables.h"
#include "program_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orvex::frontend::TProgramData;
  const std::filesystem::path file = orvex::fuzz::WriteInput(data, size, "read.ox8d");
  for (int filter : {TProgramData::kCurrentFormat, TProgramData::kFormat2012, TProgramData::kFormat60}) {
    orvex::frontend::TMainTables tables;
    TProgramData::CreateFromFile(tables, file, filter);
  }
  return 0;
}
