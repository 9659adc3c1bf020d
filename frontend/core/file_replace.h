// Writing a whole file so that it is never left half-written: the text goes
// to a temporary file beside the target, is flushed to disk, and only then
// renamed over the target. On any failure the temporary file is removed and
// the old target is left as it was.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace orvex::frontend {

class EFileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises EFileWriteError naming the file and the system's reason.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view text);

}  // namespace orvex::frontend
