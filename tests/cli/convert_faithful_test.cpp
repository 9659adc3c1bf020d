// orvex convert never changes the analysis: what the model cannot show is
// kept, every reader takes a word alike, a conversion that would change a
// result is refused naming it, and OUT is never something other than a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// The minimal sand file with one line (counted from 0) replaced.
std::string MinimalSandWith(int index, const std::string& line) {
  std::vector<std::string> lines = test::ReadLines(test::TestData("minimal_sand.ox8d"));
  lines[static_cast<std::size_t>(index)] = line;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

TEST(ConvertFaithfully, KeepsWhatTheModelCannotShow) {
  test::ScratchDir dir;
  for (const char* name : {"qs_limit_on_bottom_line_only.ox8d", "design_load_with_design_charts.ox8d"}) {
    const fs::path out = dir / name;
    const test::OrvexOutcome run = test::RunOrvex({"convert", test::TestData(name).string(), out.string()});
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(test::TestData(name))) << name;
  }
}

TEST(ConvertFaithfully, TakesEveryWordAsCheckAndRunDo) {
  test::ScratchDir dir;
  const struct {
    const char* name;
    std::string text;
    const char* from;
  } cases[] = {
      {"D exponent", MinimalSandWith(3, "3 0 0 0 0 0 4.0D6"), "ox8d"},
      {"integer with a tiny fraction", MinimalSandWith(1, "1.0000000000000001 "), "ox8d"},
      {"lone CR in the title", MinimalSandWith(0, "Pier\r7"), "ox8d"},
      {"text in the ignored word of a sand line",
       "Old sand\r\n1 \r\n1 1 1 1 1 1\r\n3 0 0 0 5 3 4000000\r\n1 10 60 2.5 3\r\n1 15 \r\n"
       "0.0 115 32 n/a 12 0 0 \r\n0.0 118 33 n/a 16 0 0 \r\n1 \r\n0.5 0.5 \r\n",
       "2012"},
  };
  for (const auto& c : cases) {
    const fs::path in = dir / (std::string(c.from) == "2012" ? "in.oxd" : "in.ox8d");
    test::WriteFile(in, c.text);
    const test::OrvexOutcome check = test::RunOrvex({"check", in.string()});
    const test::OrvexOutcome convert =
        test::RunOrvex({"convert", "--from", c.from, in.string(), (dir / "out.ox8d").string()});
    EXPECT_EQ(check.exitCode, 0) << c.name << ": " << check.out << check.err;
    EXPECT_EQ(convert.exitCode, 0) << c.name << ": " << convert.err;
  }
}

TEST(ConvertFaithfully, RefusesAConversionThatChangesTheReport) {
  test::ScratchDir dir;
  // A title ending in a carriage return cannot be written back: the report's
  // title line would change, and the conversion says so.
  const fs::path in = dir / "in.ox8d";
  test::WriteFile(in, MinimalSandWith(0, "Pier 7\r"));
  const fs::path out = dir / "out.ox8d";
  const test::OrvexOutcome run = test::RunOrvex({"convert", in.string(), out.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(test::Contains(run.err, "the conversion would change the analysis: the report of the converted file "
                                      "differs at line"))
      << run.err;
  EXPECT_FALSE(fs::exists(out));
  // Nothing of the comparison is left beside OUT.
  for (const auto& entry : fs::directory_iterator(dir.path())) EXPECT_EQ(entry.path(), in);
}

TEST(ConvertFaithfully, NeedsNoTemporaryFolder) {
  test::ScratchDir dir;
  test::WriteFile(dir / "not a folder", "");
  for (const fs::path& tmp : {dir / "missing", dir / "not a folder"}) {
    const std::string command = "TMPDIR='" + tmp.string() + "' '" + (test::BinaryDir() / "orvex").string() +
                                "' convert '" + test::Example("sand-over-clay.ox8d").string() + "' '" +
                                (dir / "out.ox8d").string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tmp << ": " << status;
  }
}

TEST(ConvertFaithfully, WritesOnlyRegularFilesWhateverTheirNameLength) {
  test::ScratchDir dir;
  const std::string in = test::Example("sand-over-clay.ox8d").string();
  fs::create_directory(dir / "folder.ox8d");
  ASSERT_EQ(::mkfifo((dir / "pipe.ox8d").c_str(), 0600), 0);
  for (const char* name : {"folder.ox8d", "pipe.ox8d"}) {
    const test::OrvexOutcome run = test::RunOrvex({"convert", in, (dir / name).string()});
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_TRUE(test::Contains(run.err, "Cannot write the file")) << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.ox8d"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.ox8d"));
  const fs::path longest = dir / (std::string(250, 'p') + ".ox8d");  // 255 bytes, the most a name may have
  const test::OrvexOutcome run = test::RunOrvex({"convert", in, longest.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(test::ReadFile(longest), test::ReadFile(in));
}

}  // namespace
}  // namespace orvex
