// JSON printed by the runner is always valid UTF-8: a data file may hold
// bytes of another encoding (a Latin-1 title or file name, a stray byte that
// a message quotes), which the JSON library refuses to write.
#pragma once

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace orvex::cli {

// `value` as text with `indent`; every byte sequence that is not UTF-8 is
// replaced by U+FFFD, and a note to `note` (when given) says so.
std::string JsonText(const nlohmann::ordered_json& value, int indent = 2, std::ostream* note = &std::cerr);

}  // namespace orvex::cli
