// The validation of a data file in all three formats: any text gives a list
// of problems, never a crash or a hang.
#include <cstdint>
#include <string>

#include "data_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (auto format : {orvex::TDataFileFormat::Current, orvex::TDataFileFormat::Format2012,
                      orvex::TDataFileFormat::Format60}) {
    orvex::CheckDataText(text, format);
  }
  return 0;
}
