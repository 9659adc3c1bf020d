// Writing a whole file so that it is never left half-written: the text goes
// to a temporary file beside the target, is flushed to disk, and only then
// renamed over the target. On any failure the temporary file is removed and
// the old target is left as it was.
//
// The temporary file is named kTemporaryPrefix and six random characters,
// whatever the target's name, so that a target whose name is as long as the
// file system allows can still be written. While it is written the writer
// holds a lock on it; a temporary of ours that nobody holds and that is
// older than a few seconds was left by a writer that was killed, and the
// next write in the same folder removes it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace orvex::frontend {

class EFileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kTemporaryPrefix = ".orvex-tmp-";

// Raises EFileWriteError naming the file and the system's reason. A target
// that exists and is not a regular file (a folder, a device, a named pipe,
// a socket) is refused: it is never replaced by a regular file.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view text);

// True for a name that ReplaceFileContents gives its temporary files.
bool IsTemporaryFileName(std::string_view name);

// Removes the temporaries of ours in `folder` that no writer holds any more
// (see above); errors are ignored, as the write that follows goes on anyway.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace orvex::frontend
