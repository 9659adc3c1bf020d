// Helpers shared by the test suites: scratch directories, file access and
// runs of the built `orvex` program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvex::test {

// A fresh, empty directory under the system's temporary directory, removed
// when the object goes out of scope.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& hint = "orvex");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Makes `dir` the current directory for the object's lifetime.
class CurrentDir {
 public:
  explicit CurrentDir(const std::filesystem::path& dir);
  ~CurrentDir();
  CurrentDir(const CurrentDir&) = delete;
  CurrentDir& operator=(const CurrentDir&) = delete;

 private:
  std::filesystem::path previous_;
};

std::string ReadFile(const std::filesystem::path& file);
// The file's lines without their line ends (LF or CR LF).
std::vector<std::string> ReadLines(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);
// Copies `source` into `folder` (made when missing) as `name`, replacing a file
// of that name; the copy's path.
std::filesystem::path CopyInto(const std::filesystem::path& source, const std::filesystem::path& folder,
                               const std::string& name);
bool Contains(const std::string& text, const std::string& part);
// A file of tests/data or examples/.
std::filesystem::path TestData(const std::string& name);
std::filesystem::path Example(const std::string& name);
// The directory that holds the test programs, the engine library and `orvex`.
std::filesystem::path BinaryDir();

// What a run of the built `orvex` program gave: its exit code (-1 when it did
// not exit normally), standard output and standard error.
struct OrvexOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `orvex` from BinaryDir() with `arguments`, each passed as one word
// whatever it holds (blanks, quotes), and captures its output in a scratch
// directory of its own.
OrvexOutcome RunOrvex(const std::vector<std::string>& arguments);

}  // namespace orvex::test
