// The runner's JSON writer: whatever bytes a file name, title or quoted word
// holds, the text written is JSON that reads back, and text that was valid
// UTF-8 reads back unchanged.
#include <cstdint>
#include <string>

#include "json_text.h"

namespace {

bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string half = bytes.substr(size / 2);
  const nlohmann::ordered_json value = {
      {"file", bytes}, {"errors", {{{"line", 3}, {"message", half}}}}, {"status", nullptr}};
  const std::string text = orvex::cli::JsonText(value, 2, nullptr);
  const nlohmann::ordered_json back = nlohmann::ordered_json::parse(text);  // throws, so fails, on invalid JSON
  if (IsUtf8(bytes) && back["file"] != bytes) __builtin_trap();
  if (IsUtf8(half) && back["errors"][0]["message"] != half) __builtin_trap();
  return 0;
}
