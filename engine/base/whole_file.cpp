/*
 * Reads input files whole as raw bytes, and splits text into line views that point into it, so the
 * text must outlive its lines.
 */
#include "base/whole_file.h"

#include <cstdio>
#include <memory>

namespace orvex::engine {

bool ReadWholeFile(const std::string& path, std::string& text) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  // Cleared only after a successful open, so a missing file leaves text as it was.
  text.clear();
  char block[8192];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) text.append(block, got);
  return std::ferror(file.get()) == 0;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t position = 0;
  while (position < text.size()) {
    size_t end = text.find('\n', position);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(position, end - position));
    // A trailing line feed leaves no empty last line. A carriage return before the feed stays in
    // the line.
    position = end + 1;
  }
  return lines;
}

}  // namespace orvex::engine
