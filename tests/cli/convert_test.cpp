// orvex convert through the built program: every example survives it byte for
// byte, earlier formats come out current, and a bad file leaves no output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

TEST(ConvertCommand, EveryExampleSurvivesByteForByte) {
  test::ScratchDir dir;
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(test::Example(""))) {
    if (entry.path().extension() != ".ox8d") continue;
    ++examples;
    const fs::path out = dir / entry.path().filename();
    const test::OrvexOutcome run = test::RunOrvex({"convert", entry.path().string(), out.string()});
    EXPECT_EQ(run.exitCode, 0) << entry.path() << ": " << run.err;
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(entry.path())) << entry.path();
  }
  EXPECT_GT(examples, 0);
}

TEST(ConvertCommand, EarlierFormatsComeOutCurrent) {
  test::ScratchDir dir;
  const fs::path old = dir / "old pier.oxd";  // a blank in the name
  fs::copy_file(test::TestData("format_60_sand_over_clay.oxd"), old);
  const test::OrvexOutcome run = test::RunOrvex({"convert", old.string(), (dir / "new.ox8d").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = test::ReadLines(dir / "new.ox8d");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "2 1 1 1 0 0 0 0 0 0 0");  // IMOD 0 from the fifth word, NLRFD 0
  EXPECT_EQ(lines[6], "0.0 115 32 0 12 0 0 1 1 ");  // the old fourth word dropped, factors added

  // The six words of record 3 mark the 2012 format; --from overrides the guess.
  const test::OrvexOutcome twelve = test::RunOrvex(
      {"convert", test::TestData("format_2012_sand_procedure_3.oxd").string(), (dir / "2012.ox8d").string()});
  ASSERT_EQ(twelve.exitCode, 0) << twelve.err;
  const auto converted = test::ReadLines(dir / "2012.ox8d");
  EXPECT_EQ(converted[2], "1 1 1 1 1 1 0 0 0 0 0");
  // Its procedure code 3 meant beta: the beta procedure with the beta values.
  EXPECT_EQ(converted[8], "2 ");
  EXPECT_EQ(converted[9], "0.4 0.5 ");
  // A blank line after the title: still the 2012 format, and the same project.
  const test::OrvexOutcome spaced = test::RunOrvex({"convert", test::TestData("format_2012_blank_line_after_title.oxd").string(),
                                                    (dir / "spaced.ox8d").string()});
  ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
  const auto spacedLines = test::ReadLines(dir / "spaced.ox8d");
  EXPECT_EQ(std::vector<std::string>(spacedLines.begin() + 1, spacedLines.end()),
            std::vector<std::string>(converted.begin() + 1, converted.end()));
  const test::OrvexOutcome forced =
      test::RunOrvex({"convert", "--from", "6.0", test::TestData("format_2012_sand_procedure_3.oxd").string(),
                      (dir / "forced.ox8d").string()});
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
       "text_in_line_12_item_3.ox8d:12: item 3: expected a real number (friction angle), found \"abc\""},
      {test::TestData("cut_in_second_layer.ox8d"),
       "cut_in_second_layer.ox8d:12: the file ends early: expected the bottom parameter line of the sand layer 2"},
      {dir / "missing.ox8d", "missing.ox8d"},
  };
  for (const Case& c : cases) {
    const fs::path out = dir / "out.ox8d";
    const test::OrvexOutcome run = test::RunOrvex({"convert", c.in.string(), out.string()});
    EXPECT_EQ(run.exitCode, 1) << c.in;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("was not written"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out)) << c.in;
  }

  const test::OrvexOutcome unwritable = test::RunOrvex(
      {"convert", test::Example("rock-socket.ox8d").string(), (dir / "no dir" / "out.ox8d").string()});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("Cannot write the file"), std::string::npos) << unwritable.err;

  EXPECT_NE(test::RunOrvex({"convert", test::Example("rock-socket.ox8d").string()}).exitCode, 0);  // OUT missing
}

// Files that once converted with exit code 0 into a different project.
TEST(ConvertCommand, FilesThatWouldConvertIntoAnotherProjectAreRefused) {
  test::ScratchDir dir;
  const struct {
    fs::path in;
    const char* from;
    const char* says;
  } cases[] = {
      {test::TestData("criterion_0.ox8d"), "ox8d", "criterion_0.ox8d:6: item 1: unknown soil criterion code 0"},
      {test::TestData("layer_count_0.ox8d"), "ox8d", "layer_count_0.ox8d:5: item 1: a profile needs at least one layer"},
      {test::TestData("format_60_without_record_4.oxd"), "6.0", "format_60_without_record_4.oxd:5: item 3:"},
      {test::Example("rock-socket.ox8d"), "2012", "rock-socket.ox8d:3: item 7: unexpected word"},
  };
  for (const auto& c : cases) {
    const fs::path out = dir / "out.ox8d";
    const test::OrvexOutcome run = test::RunOrvex({"convert", "--from", c.from, c.in.string(), out.string()});
    EXPECT_EQ(run.exitCode, 1) << c.in;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out)) << c.in;
  }
}

}  // namespace
}  // namespace orvex
