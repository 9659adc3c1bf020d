#include "base/text_file.h"

namespace orvex::engine {

bool TextFile::Open(const std::string& path) {
  Close();
  path_ = path;
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TextFile::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void TextFile::Line(std::string_view text) {
  if (file_ == nullptr) return;
  // An empty view may carry no data pointer at all, which fwrite must not see.
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
}

void TextFile::Blank(int count) {
  for (int i = 0; i < count; ++i) Line();
}

}  // namespace orvex::engine
