// The inputs of the whole-run sweeps: every example and every input fixture,
// run as "job.ox8d" in a folder of its own with the file set in names.dat.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace orvex::test {

inline std::vector<std::filesystem::path> EveryInputFile() {
  std::vector<std::filesystem::path> inputs;
  for (const std::filesystem::path& dir : {std::filesystem::path(ORVEX_EXAMPLES_DIR), std::filesystem::path(ORVEX_TEST_DATA_DIR)}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".ox8d" || ext == ".oxd") inputs.push_back(entry.path());
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// Writes `input` as dir/job.ox8d and names.dat naming the job's file set by
// relative names, so that no output depends on the folder.
inline void WriteJob(const std::filesystem::path& dir, const std::string& input) {
  WriteFile(dir / "job.ox8d", input);
  std::string names = "2017.8.4\r\n0\r\n";
  for (const char* extension : {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"}) {
    names += std::string("job") + extension + "\r\n";
  }
  WriteFile(dir / "names.dat", names);
}

// A test name from the input file's name.
inline std::string InputTestName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
  std::string name = info.param.filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace orvex::test
