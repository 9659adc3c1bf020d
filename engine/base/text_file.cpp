/*
 * Writes the engine's output files through C stdio and collects each failed write, flush or close
 * into one shared list, each path kept once with its reason.
 */
#include "base/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvex::engine {
namespace {

std::vector<WriteFailure>& Failures() {
  static std::vector<WriteFailure> failures;
  return failures;
}

}  // namespace

const std::vector<WriteFailure>& WriteFailures() { return Failures(); }

void ClearWriteFailures() { Failures().clear(); }

void RecordWriteFailure(const std::string& path, int error) {
  std::vector<WriteFailure>& failures = Failures();
  const bool known = std::any_of(failures.begin(), failures.end(), [&](const WriteFailure& f) { return f.path == path; });
  // An errno of 0 gives a generic reason instead of the text for "no error".
  if (!known) failures.push_back({path, error != 0 ? std::strerror(error) : "write failed"});
}

void WriteErrorLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

bool TextFile::Open(const std::string& path) {
  // Closing first settles any failure of the file opened before, and a reopened file starts
  // unfailed.
  Close();
  path_ = path;
  failed_ = false;
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TextFile::Fail(int error) {
  if (!failed_) RecordWriteFailure(path_, error);
  failed_ = true;
}

bool TextFile::Flush() {
  if (file_ == nullptr) return !failed_;
  // Cleared so that Fail reports the reason of this call. ferror also catches errors left by
  // earlier buffered writes.
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_) != 0) Fail(errno);
  return !failed_;
}

bool TextFile::Close() {
  if (file_ == nullptr) return !failed_;
  Flush();
  errno = 0;
  if (std::fclose(file_) != 0) Fail(errno);
  // Cleared even when fclose fails, so the destructor never closes the stream twice.
  file_ = nullptr;
  return !failed_;
}

void TextFile::Line(std::string_view text) {
  if (file_ == nullptr) return;
  errno = 0;
  // An empty view may carry no data pointer at all, which fwrite must not see.
  const bool written = (text.empty() || std::fwrite(text.data(), 1, text.size(), file_) == text.size()) &&
                       std::fputc('\n', file_) != EOF;
  if (!written) Fail(errno);
}

void TextFile::Lines(std::string_view text) {
  if (file_ == nullptr || text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno);
}

void TextFile::Blank(int count) {
  // A count of zero or less writes nothing.
  for (int i = 0; i < count; ++i) Line();
}

}  // namespace orvex::engine
