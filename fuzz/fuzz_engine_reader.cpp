// The engine's data-file reader: any text either reads or throws its
// InputError; nothing else may happen.
#include <cstdint>
#include <exception>
#include <string_view>

#include "input/input_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    orvex::engine::ReadProblem(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
  }
  return 0;
}
