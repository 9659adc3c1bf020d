#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace orvex::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& hint) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / (hint + "-" + std::to_string(rd()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a scratch directory");
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

CurrentDir::CurrentDir(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }

CurrentDir::~CurrentDir() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadLines(const fs::path& file) {
  std::istringstream in(ReadFile(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out << text;
}

fs::path CopyInto(const fs::path& source, const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  fs::copy_file(source, folder / name, fs::copy_options::overwrite_existing);
  return folder / name;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

fs::path TestData(const std::string& name) { return fs::path(ORVEX_TEST_DATA_DIR) / name; }
fs::path Example(const std::string& name) { return fs::path(ORVEX_EXAMPLES_DIR) / name; }

fs::path BinaryDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

namespace {

// `text` as one word of the shell, a single quote in it included.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

OrvexOutcome RunOrvex(const std::vector<std::string>& arguments) {
  ScratchDir capture("orvex-cli");
  std::string command = Quoted((BinaryDir() / "orvex").string());
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " >" + Quoted((capture / "out").string()) + " 2>" + Quoted((capture / "err").string());
  OrvexOutcome outcome;
  const int status = std::system(command.c_str());
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  outcome.out = ReadFile(capture / "out");
  outcome.err = ReadFile(capture / "err");
  return outcome;
}

}  // namespace orvex::test
