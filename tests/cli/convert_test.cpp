// orvex convert through the built program: every example survives it byte for
// byte, earlier formats come out current, and a bad file leaves no output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

Outcome RunConvert(const test::ScratchDir& dir, const std::string& arguments) {
  const fs::path out = dir / "stdout.txt";
  const fs::path err = dir / "stderr.txt";
  const std::string command = "'" + (test::BinaryDir() / "orvex").string() + "' convert " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFile(out), test::ReadFile(err)};
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(ConvertCommand, EveryExampleSurvivesByteForByte) {
  test::ScratchDir dir;
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(test::Example(""))) {
    if (entry.path().extension() != ".ox8d") continue;
    ++examples;
    const fs::path out = dir / entry.path().filename();
    const Outcome run = RunConvert(dir, Quoted(entry.path()) + " " + Quoted(out));
    EXPECT_EQ(run.exitCode, 0) << entry.path() << ": " << run.err;
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(entry.path())) << entry.path();
  }
  EXPECT_GT(examples, 0);
}

TEST(ConvertCommand, EarlierFormatsComeOutCurrent) {
  test::ScratchDir dir;
  const fs::path old = dir / "old pier.oxd";  // a blank in the name
  fs::copy_file(test::TestData("format_60_sand_over_clay.oxd"), old);
  const Outcome run = RunConvert(dir, Quoted(old) + " " + Quoted(dir / "new.ox8d"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = test::ReadLines(dir / "new.ox8d");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "2 1 1 1 0 0 0 0 0 0 0");  // IMOD 0 from the fifth word, NLRFD 0
  EXPECT_EQ(lines[6], "0.0 115 32 0 12 0 0 1 1 ");  // the old fourth word dropped, factors added

  // The six words of record 3 mark the 2012 format; --from overrides the guess.
  const Outcome twelve = RunConvert(
      dir, Quoted(test::TestData("format_2012_sand_procedure_3.oxd")) + " " + Quoted(dir / "2012.ox8d"));
  ASSERT_EQ(twelve.exitCode, 0) << twelve.err;
  EXPECT_EQ(test::ReadLines(dir / "2012.ox8d")[2], "1 1 1 1 1 1 0 0 0 0 0");
  const Outcome forced = RunConvert(dir, "--from 6.0 " + Quoted(test::TestData("format_2012_sand_procedure_3.oxd")) +
                                             " " + Quoted(dir / "forced.ox8d"));
  EXPECT_NE(forced.exitCode, 0);  // read as 6.0 the words no longer fit
}

TEST(ConvertCommand, BadInputIsNamedAndNothingIsWritten) {
  test::ScratchDir dir;
  struct Case {
    fs::path in;
    std::string expected;
  };
  const Case cases[] = {
      {test::TestData("text_in_line_12_item_3.ox8d"),
       "text_in_line_12_item_3.ox8d: Error on Line 12 Item 3 A floating point number was expected but not found."},
      {test::TestData("cut_in_second_layer.ox8d"),
       "cut_in_second_layer.ox8d: This file either invalid or incomplete."},
      {dir / "missing.ox8d", "missing.ox8d"},
  };
  for (const Case& c : cases) {
    const fs::path out = dir / "out.ox8d";
    const Outcome run = RunConvert(dir, Quoted(c.in) + " " + Quoted(out));
    EXPECT_EQ(run.exitCode, 1) << c.in;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("was not written"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out)) << c.in;
  }

  const Outcome unwritable =
      RunConvert(dir, Quoted(test::Example("rock-socket.ox8d")) + " " + Quoted(dir / "no dir" / "out.ox8d"));
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("Cannot write the file"), std::string::npos) << unwritable.err;

  EXPECT_NE(RunConvert(dir, Quoted(test::Example("rock-socket.ox8d"))).exitCode, 0);  // OUT missing
}

}  // namespace
}  // namespace orvex
