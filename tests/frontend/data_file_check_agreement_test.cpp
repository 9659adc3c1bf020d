// Two routes to one answer: the checker and the engine's own reader judge
// every data file fixture alike. Where the engine refuses a file, the checker
// names the same line and item first; a file the checker finds sound is
// never refused by the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <regex>
#include <string>

#include "data_file_check.h"
#include "run_files.h"
#include "run_guards.h"
#include "run_pipeline.h"
#include "test_support.h"
#include "unchecked_run.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// The engine's statuses for a data file it cannot read.
bool EngineRefused(int status) { return status == 12 || status == 13; }

TEST(DataFileCheckAgreement, CheckerAndEngineJudgeEveryFixtureAlike) {
  std::vector<fs::path> files;
  for (const fs::path& folder : {test::TestData(""), test::Example("")}) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".ox8d") files.push_back(entry.path());
    }
  }
  ASSERT_FALSE(files.empty());
  const std::regex engineError("Error on Line (\\d+) Item (\\d+)");
  for (const fs::path& source : files) {
    SCOPED_TRACE(source.filename().string());
    test::ScratchDir dir("agreement");
    fs::copy_file(source, dir / source.filename().string());
    const std::vector<TDataFileProblem> problems = CheckDataFile(dir / source.filename().string());
    // Values outside their range are kept from the engine by the validation;
    // the engine alone may take very long over them.
    if (std::any_of(problems.begin(), problems.end(), [](const TDataFileProblem& p) {
          return p.message.find(" is out of range") != std::string::npos ||
                 p.message.find("is not below the top") != std::string::npos;
        })) {
      continue;
    }
    const int32_t status = test::RunEngineUnchecked(dir / source.filename().string());
    if (!EngineRefused(status)) {
      continue;  // the checker may still flag values the engine reads but cannot use well
    }
    ASSERT_FALSE(problems.empty()) << "the engine refused the file with status " << status;
    const std::string messages = test::ReadFile(RunFilesOf(dir / source.filename().string()).runtime);
    std::smatch where;
    ASSERT_TRUE(std::regex_search(messages, where, engineError)) << messages;
    EXPECT_EQ(problems[0].line, std::stoi(where[1])) << problems[0].message;
    // Where the file ends early the checker names the line after the last
    // without an item; the engine calls that place item 1.
    EXPECT_EQ(problems[0].item == 0 ? 1 : problems[0].item, std::stoi(where[2])) << problems[0].message;
  }
}

// The file `source` with the word at `line` (1-based) and `item` replaced.
std::string WithWord(const fs::path& source, int line, int item, const std::string& value) {
  std::vector<std::string> lines = test::ReadLines(source);
  std::istringstream in(lines.at(static_cast<std::size_t>(line - 1)));
  std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  words.at(static_cast<std::size_t>(item - 1)) = value;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == static_cast<std::size_t>(line - 1)) {
      lines[i].clear();
      for (const std::string& word : words) lines[i] += word + " ";
    }
    text += lines[i] + "\r\n";
  }
  return text;
}

// At the edges of the ranges that the engine bounds too, the checker accepts
// what the engine computes and refuses, at the same line and item, what it
// refuses.
TEST(DataFileCheckAgreement, CheckerAndEngineDrawTheSameEdges) {
  const struct {
    const char* file;
    int line;
    int item;
    const char* value;
    bool accepted;
  } cases[] = {
      {"si-belled-lrfd.ox8d", 4, 4, "1", true},         // bell angle BELANGL
      {"si-belled-lrfd.ox8d", 4, 4, "0.5", false},
      {"si-belled-lrfd.ox8d", 4, 4, "75", true},
      {"si-belled-lrfd.ox8d", 3, 4, "0.03048", true},   // output increment PINC, metres
      {"si-belled-lrfd.ox8d", 3, 4, "0.03", false},
      {"si-belled-lrfd.ox8d", 6, 3, "0.03048", true},   // diameter increment DIAMINCR, metres
      {"si-belled-lrfd.ox8d", 6, 3, "0.015", false},
      {"si-belled-lrfd.ox8d", 6, 2, "0.03", false},     // length increment PDINCR, metres
      {"sand-over-clay.ox8d", 3, 4, "0.1", true},       // output increment PINC, feet
      {"sand-over-clay.ox8d", 3, 4, "0.09", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line) + " item " + std::to_string(c.item) + " = " +
                 c.value);
    test::ScratchDir dir("edges");
    const fs::path data = dir / c.file;
    test::WriteFile(data, WithWord(test::Example(c.file), c.line, c.item, c.value));
    const std::vector<TDataFileProblem> errors = OnlyErrors(CheckDataFile(data));
    const int32_t status = test::RunEngineUnchecked(data);
    if (c.accepted) {
      EXPECT_TRUE(errors.empty()) << errors.front().message;
      EXPECT_FALSE(EngineRefused(status)) << test::ReadFile(RunFilesOf(data).runtime);
      continue;
    }
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].line, c.line) << errors[0].message;
    EXPECT_EQ(errors[0].item, c.item) << errors[0].message;
    EXPECT_TRUE(EngineRefused(status)) << "status " << status;
  }
}

}  // namespace
}  // namespace orvex
