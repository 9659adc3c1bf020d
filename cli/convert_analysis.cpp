#include "convert_analysis.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "file_replace.h"
#include "run_guards.h"
#include "run_pipeline.h"

namespace orvex::cli {

namespace fs = std::filesystem;

namespace {

// A private folder that is removed with everything in it.
class TPrivateFolder {
 public:
  explicit TPrivateFolder(const fs::path& parent) {
    std::string name = (parent / ".orvex-convert-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~TPrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TPrivateFolder(const TPrivateFolder&) = delete;
  TPrivateFolder& operator=(const TPrivateFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

struct TAnalysis {
  int status = 0;
  std::vector<std::string> reportLines;
};

// The report's lines, the one that gives the date and time of the run blanked.
std::vector<std::string> ReportLines(const fs::path& report) {
  std::ifstream in(report, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos) line.clear();
    lines.push_back(std::move(line));
  }
  return lines;
}

TAnalysis Analyse(const fs::path& folder, const std::string& text) {
  const fs::path file = folder / "project.ox8d";
  frontend::ReplaceFileContents(file, text);
  TAnalysis analysis;
  TRunHooks hooks;
  // Read while the run still holds the folder.
  hooks.whileLocked = [&analysis](const TRunResult& result) {
    if (result.report) analysis.reportLines = ReportLines(*result.report);
  };
  analysis.status = RunDataFile(file, ExecutableDirectory(), hooks).status;
  return analysis;
}

// A report line as a message shows it: without its padding, every byte that
// does not print written as <0xNN>.
std::string Shown(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "(an empty line)";
  const std::size_t last = line.find_last_not_of(' ');
  std::string shown = "\"";
  for (char c : line.substr(first, last + 1 - first)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "<0x%02X>", byte);
      shown += code;
    }
  }
  return shown + "\"";
}

}  // namespace

std::optional<std::string> AnalysisDifference(const std::string& original, const std::string& converted,
                                              const fs::path& folder) {
  const TPrivateFolder work(folder.empty() ? fs::path(".") : folder);
  if (work.Path().empty()) return "cannot make a folder beside the file to write to compare the analyses";
  TAnalysis before;
  TAnalysis after;
  try {
    const TConsoleToStderr engineNotesAside;
    before = Analyse(work.Path(), original);
    after = Analyse(work.Path(), converted);
  } catch (const std::exception& e) {
    return std::string("cannot compare the analyses: ") + e.what();
  }
  if (before.status != after.status) {
    return "the converted file analyses with status " + std::to_string(after.status) + ", the original with status " +
           std::to_string(before.status);
  }
  const std::size_t common = std::min(before.reportLines.size(), after.reportLines.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (before.reportLines[i] == after.reportLines[i]) continue;
    return "the report of the converted file differs at line " + std::to_string(i + 1) + ": " +
           Shown(after.reportLines[i]) + " where the original's reads " + Shown(before.reportLines[i]);
  }
  if (before.reportLines.size() != after.reportLines.size()) {
    return "the report of the converted file has " + std::to_string(after.reportLines.size()) +
           " lines, the original's " + std::to_string(before.reportLines.size());
  }
  return std::nullopt;
}

}  // namespace orvex::cli
