/*
 * Turns JSON into text that is valid UTF-8, with a note on a stream when any bytes had to be
 * replaced.
 */
#include "json_text.h"

namespace orvex::cli {

std::string JsonText(const nlohmann::ordered_json& value, int indent, std::ostream* note) {
  using nlohmann::ordered_json;
  const std::string strict = value.dump(indent, ' ', false, ordered_json::error_handler_t::ignore);
  std::string text = value.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
  // The two dumps differ only where invalid bytes were dropped in one and replaced in the other.
  if (text != strict && note != nullptr) {
    *note << "orvex: a text that is not valid UTF-8 (a file name, title or quoted word) is shown with the "
                 "replacement character U+FFFD in the JSON\n";
  }
  return text;
}

}  // namespace orvex::cli
