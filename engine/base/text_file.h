// A formatted sequential output file of the engine. Opening follows the
// "unknown" status: an existing file is rewritten from its beginning, a
// missing one is created. Every write produces whole lines.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orvex::engine {

class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { Close(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  // Writes `text` and ends the line. Writing to a file that is not open does
  // nothing, so a failed open never turns into a crash later on.
  void Line(std::string_view text = {});
  // Writes `count` empty lines.
  void Blank(int count = 1);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace orvex::engine
