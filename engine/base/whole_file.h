// Whole input files of the engine, read through the C library: the engine
// reads a few small files a run and needs no stream machinery for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvex::engine {

// The bytes of the file at `path`, as they are; false when it cannot be
// opened or read to its end.
bool ReadWholeFile(const std::string& path, std::string& text);

// The lines of `text`, split at each line feed, without it; a last line
// without a line feed counts, an empty text has none.
std::vector<std::string_view> LinesOf(std::string_view text);

}  // namespace orvex::engine
