// The evaluator behind every typed number: any text gives a value or its
// error, nothing else.
#include <cstdint>
#include <exception>
#include <string_view>

#include "expression_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    orvex::frontend::EvaluateExpression(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
  }
  return 0;
}
