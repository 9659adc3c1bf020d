// A run whose files cannot be written whole ends with status 11 and names
// the file. /dev/full takes every open and refuses every write with "No space
// left on device", as a full disk does, so each file of the set is pointed at
// it in turn through names.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/run_context.h"
#include "base/text_file.h"
#include "run/run_control.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFull = "/dev/full";

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(TextFile, AFailedWriteOrCloseIsRecordedOnceWithItsReason) {
  ClearWriteFailures();
  {
    TextFile file;
    ASSERT_TRUE(file.Open(kFull));
    for (int i = 0; i < 1000; ++i) file.Line("more than a buffer holds, so the writes reach the device");
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(file.Failed());
  }
  {
    TextFile small;  // a few bytes stay in the buffer until the close
    ASSERT_TRUE(small.Open(kFull));
    small.Line("x");
    EXPECT_FALSE(small.Close());
  }
  ASSERT_EQ(WriteFailures().size(), 1u);  // the same path once
  EXPECT_EQ(WriteFailures()[0].path, kFull);
  EXPECT_EQ(WriteFailures()[0].reason, "No space left on device");
  ClearWriteFailures();
}

TEST(WriteFailure, EndsTheRunWithStatus11NamingTheFile) {
  // Which file of names.dat (0 data, 1 report, 2 plot, 3 run-time, 4 curve
  // report) goes to the full device, and which file then tells of it.
  const struct {
    int full;
    const char* toldIn;
  } cases[] = {{1, ".ox8r"}, {2, ".ox8o"}, {3, ".ox8o"}, {4, ".ox8o"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    test::ScratchDir dir{"orvex-write-failure"};
    test::CurrentDir cd{dir.path()};
    const fs::path base = dir.path() / "job";
    test::WriteFile(base.string() + ".ox8d", test::ReadFile(test::TestData("minimal_sand.ox8d")));
    const char* extensions[] = {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"};
    std::string names = "2017.8.4\r\n0\r\n";
    for (int i = 0; i < 8; ++i) names += (i == c.full ? std::string(kFull) : base.string() + extensions[i]) + "\r\n";
    test::WriteFile("names.dat", names);

    EXPECT_EQ(RunEngine(4), status::kFileOpenError);
    EXPECT_TRUE(Mentions(test::ReadLines(base.string() + c.toldIn), "CANNOT WRITE /dev/full WHOLE: No space left on device"));
  }
}

}  // namespace
}  // namespace orvex::engine
