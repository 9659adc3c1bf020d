// Every example and every input fixture run through the engine's entry point,
// each output file compared byte for byte with its golden copy under
// tests/engine/golden/<input file>/, the date, time and folder lines masked.
//
// To regenerate the golden copies after a change that is meant to alter the
// outputs (and review the diff before committing):
//   ORVEX_REGENERATE_GOLDEN=1 ctest --test-dir build -R engine.Golden
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/run_context.h"
#include "run/run_control.h"
#include "every_input.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(ORVEX_TEST_DATA_DIR).parent_path() / "engine" / "golden";

// The run's date and time, and the scratch folder it ran in, are all that may
// differ between runs.
std::string MaskRunDetails(const std::string& text) {
  std::string masked;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    const bool when = line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos;
    const size_t path = line.find("Path to file locations");
    if (when) {
      masked += "<date and time>\n";
    } else if (path != std::string::npos) {
      masked += line.substr(0, path) + "Path to file locations <scratch folder>\n";
    } else {
      masked += line;
    }
    start = end;
  }
  return masked;
}

struct GoldenOutputs : ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenOutputs, MatchTheGoldenCopies) {
  const fs::path input = GetParam();
  test::ScratchDir dir{"orvex-golden"};
  test::CurrentDir cd{dir.path()};
  test::WriteJob(dir.path(), test::ReadFile(input));
  const int32_t status = RunEngine(4);

  std::vector<std::pair<std::string, std::string>> outputs{{"status", std::to_string(status) + "\n"}};
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name == "names.dat" || name == "job.ox8d") continue;
    outputs.emplace_back(name, MaskRunDetails(test::ReadFile(entry.path())));
  }
  std::sort(outputs.begin(), outputs.end());

  const fs::path golden = kGoldenDir / input.filename();
  if (std::getenv("ORVEX_REGENERATE_GOLDEN") != nullptr) {
    fs::remove_all(golden);
    fs::create_directories(golden);
    for (const auto& [name, text] : outputs) test::WriteFile(golden / name, text);
    return;
  }
  std::vector<std::string> expectedNames;
  for (const auto& entry : fs::directory_iterator(golden)) expectedNames.push_back(entry.path().filename().string());
  std::sort(expectedNames.begin(), expectedNames.end());
  std::vector<std::string> actualNames;
  for (const auto& output : outputs) actualNames.push_back(output.first);
  EXPECT_EQ(actualNames, expectedNames) << "the set of files the run leaves";
  for (const auto& [name, text] : outputs) {
    if (!fs::exists(golden / name)) continue;
    EXPECT_TRUE(text == test::ReadFile(golden / name)) << name << " differs from " << (golden / name).string();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInput, GoldenOutputs, ::testing::ValuesIn(test::EveryInputFile()), test::InputTestName);

}  // namespace
}  // namespace orvex::engine
