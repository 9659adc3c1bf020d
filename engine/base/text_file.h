// A formatted sequential output file of the engine. Opening follows the
// "unknown" status: an existing file is rewritten from its beginning, a
// missing one is created. Every write produces whole lines.
//
// Every write, flush and close is checked. A file that could not be written
// whole (a full disk, a lost device) is recorded once in the run's list of
// write failures, which run control turns into status 11 naming the file:
// no run counts as completed when one of its files was cut short.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::engine {

class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { Close(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool Open(const std::string& path);
  // Flushes and closes; false when the file was not written whole.
  bool Close();
  // Pushes what is buffered to the file; false when the file was not written whole.
  bool Flush();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  // A write, flush or close of this file has failed.
  bool Failed() const { return failed_; }

  // Writes `text` and ends the line. Writing to a file that is not open does
  // nothing, so a failed open never turns into a crash later on.
  void Line(std::string_view text = {});
  // Writes `text` as it is: whole lines, each ended by its own newline.
  void Lines(std::string_view text);
  // Writes `count` empty lines.
  void Blank(int count = 1);

 private:
  void Fail(int error);

  std::FILE* file_ = nullptr;
  std::string path_;
  bool failed_ = false;
};

// A file of the run that was not written whole, with the system's reason.
struct WriteFailure {
  std::string path;
  std::string reason;
};

// The run's write failures, in the order they happened, each file once. Run
// control clears the list at the start of every run.
const std::vector<WriteFailure>& WriteFailures();
void ClearWriteFailures();
// Records a failure of a file written other than through TextFile.
void RecordWriteFailure(const std::string& path, int error);

// Writes `text` and a line feed on the error stream, where the engine says
// what stopped a run to whoever started it.
void WriteErrorLine(std::string_view text);

}  // namespace orvex::engine
