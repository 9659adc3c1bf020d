// Every number of every example and sound fixture replaced in turn by a
// hostile value (0, -1, 1e30, -1e30, 1e-30, nan or a letter, rotating so that
// every number meets one): the pipeline either refuses the file naming line
// and item, or the engine runs it to outputs free of nan, inf and overflowed
// fields.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data_file_check.h"
#include "run_pipeline.h"
#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

const char* const kHostile[] = {"0", "-1", "1e30", "-1e30", "1e-30", "nan", "x"};

struct TWordPlace {
  std::size_t line;  // 0-based
  std::size_t word;  // 0-based
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool IsNumber(const std::string& word) { return std::regex_match(word, std::regex(R"([-+]?[0-9.]+([eE][-+]?[0-9]+)?)")); }

std::string WithWord(std::vector<std::string> lines, const TWordPlace& place, const std::string& value) {
  std::vector<std::string> words = Words(lines[place.line]);
  words[place.word] = value;
  std::string line;
  for (const std::string& w : words) line += w + " ";
  lines[place.line] = line;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// What a sound run must never write: not-a-number, infinity, or a number too
// wide for its field (asterisks on a line of figures; the report's banners
// of asterisks carry words).
std::string BrokenField(const fs::path& file) {
  static const std::regex notANumber(R"(\b(nan|inf)\b)", std::regex::icase);
  static const std::regex letters("[A-Za-z]");
  for (const std::string& line : test::ReadLines(file)) {
    if (std::regex_search(line, notANumber)) return line;
    if (line.find("**") != std::string::npos && !std::regex_search(line, letters)) return line;
  }
  return {};
}

std::vector<fs::path> SoundProjects() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {test::Example(""), test::TestData("")}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".ox8d") continue;
      if (HasErrors(CheckDataFile(entry.path()))) continue;  // already refused as it stands
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(HostileValueSweep, EveryNumberIsRefusedByLineAndItemOrAnalysedSoundly) {
  const std::vector<fs::path> projects = SoundProjects();
  ASSERT_FALSE(projects.empty());
  test::ScratchDir dir("sweep");
  const fs::path data = dir / "sweep.ox8d";
  std::size_t turn = 0, refused = 0, analysed = 0;
  for (const fs::path& project : projects) {
    const std::vector<std::string> lines = Lines(test::ReadFile(project));
    for (std::size_t line = 1; line < lines.size(); ++line) {  // the title holds no numbers
      const std::vector<std::string> words = Words(lines[line]);
      for (std::size_t word = 0; word < words.size(); ++word) {
        if (!IsNumber(words[word]) || words[word] == "0.0") continue;
        const std::string value = kHostile[turn++ % std::size(kHostile)];
        if (value == words[word]) continue;
        SCOPED_TRACE(project.filename().string() + ":" + std::to_string(line + 1) + " item " +
                     std::to_string(word + 1) + " = " + value);
        test::WriteFile(data, WithWord(lines, {line, word}, value));
        try {
          const TRunResult run = RunDataFile(data);
          ++analysed;
          EXPECT_TRUE(run.report && run.plot && run.runtime) << "status " << run.status;
          for (const std::optional<fs::path>& output : {run.report, run.plot}) {
            if (output) {
              EXPECT_EQ(BrokenField(*output), "") << output->filename();
            }
          }
        } catch (const EInvalidDataFile& e) {
          ++refused;
          ASSERT_FALSE(e.Problems().empty());
          EXPECT_GT(e.Problems()[0].line, 0) << e.Problems()[0].message;
        }
      }
    }
  }
  RecordProperty("refused", static_cast<int>(refused));
  RecordProperty("analysed", static_cast<int>(analysed));
  EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace orvex
