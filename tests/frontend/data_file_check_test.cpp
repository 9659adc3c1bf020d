/*
 * Tests the data-file checker by feeding it small generated files and comparing the full list of
 * problems it returns, each with line, item and message, against an expected list. kMinimal is a
 * sound base file, and Edited replaces or cuts its lines. Profile builds files with a chosen
 * number of sand layers, a chosen options record and extra records around the layer blocks. Join
 * gives every line a CRLF end unless told otherwise. The table-driven tests run CheckDataText on
 * each case under SCOPED_TRACE so that a failure names its case; later tests cover every criterion
 * layout, the example projects on disk, a missing file and FormatProblem's output.
 */
#include "data_file_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace orvex {

// gtest finds this overload by argument-dependent lookup, so a failed comparison prints each
// problem as {line, item, "message"} rather than raw bytes.
void PrintTo(const TDataFileProblem& p, std::ostream* os) {
  *os << "{" << p.line << ", " << p.item << ", \"" << p.message << "\"}";
}

namespace {

namespace fs = std::filesystem;
using P = TDataFileProblem;

const std::vector<std::string> kMinimal = {
    "Minimal sand profile",
    "1 ",
    "2 1 1 1 0 2 0 0 0 0 0",
    "3 0 0 0 0 0 4000000",
    "1 10 30 2 3",
    "1 40 ",
    "0.0 120 32 0 15 0 0 1 1 ",
    "0.0 125 34 0 20 0 0 1 1 ",
    "1 ",
    "0.5 0.5 ",
};

// The "more lines than the counts announce" case passes an empty end to join an already joined
// file with one more line.
std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// The minimal file with some lines replaced (keyed by line number) and cut
// after `keep` lines.
std::string Edited(const std::map<int, std::string>& replaced, std::size_t keep = kMinimal.size()) {
  // Only the first `keep` lines survive, so Edited({}, 4) ends the file before record 5. Replaced
  // line numbers are 1-based and must fall within the kept lines.
  std::vector<std::string> lines(kMinimal.begin(), kMinimal.begin() + static_cast<long>(keep));
  for (const auto& [number, text] : replaced) lines[static_cast<std::size_t>(number - 1)] = text;
  return Join(lines);
}

std::vector<std::string> SandLayer(const std::string& bottom) {
  // Each sand block is five lines: criterion code 1 with the bottom depth, two parameter lines,
  // the procedure code and the closing pair.
  return {"1 " + bottom + " ", "0.0 120 32 0 15 0 0 1 1 ", "0.0 125 34 0 20 0 0 1 1 ", "1 ", "0.5 0.5 "};
}

// A file with `layers` sand layers (40 ft, then 10 ft each) and `options` as record 3;
// `beforeLayers` and `afterLayers` hold records 6 to 8 and 10.
std::string Profile(int layers, const std::string& options = "2 1 1 1 0 2 0 0 0 0 0",
                    const std::vector<std::string>& beforeLayers = {},
                    const std::vector<std::string>& afterLayers = {}) {
  std::vector<std::string> lines = {"Profile", "1 ", options, "3 0 0 0 0 0 4000000",
                                    std::to_string(layers) + " 10 30 2 3"};
  lines.insert(lines.end(), beforeLayers.begin(), beforeLayers.end());
  for (int i = 1; i <= layers; ++i) {
    // Deep enough below the proposed length of 30 ft for the base resistance.
    const std::vector<std::string> block = SandLayer(std::to_string(30 + 10 * i));
    lines.insert(lines.end(), block.begin(), block.end());
  }
  lines.insert(lines.end(), afterLayers.begin(), afterLayers.end());
  return Join(lines);
}

// This suffix marks the problems after which the checker reports nothing more for the file.
const std::string kStops = ", so the check stops here";

struct Case {
  const char* name;
  std::string text;
  std::vector<P> expected;
};

TEST(DataFileCheck, FindsEveryProblemWithLineAndItem) {
  const Case cases[] = {
      {"sound file", Join(kMinimal), {}},
      {"LF line ends, tabs, blank lines, integers as 2.0, free-format reals",
       Join({"Title", "", "1", "2.0 1 1 1 0 2 0 0 0 0 0", "3\t0 0 0 0 0 4E6", "1 10 30 2.0 3", "", "1 40",
             "0.0 120 32.0 0 15 0 0 1 1", "x 125 34 0 20.0 0 0 1 1", "1", ".5 5.D-1"},
            "\n"),
       {}},
      {"text for a real",
       Edited({{7, "0.0 120 abc 0 15 0 0 1 1 "}}),
       {{7, 3, "expected a real number (friction angle), found \"abc\""}}},
      {"goes on after a bad word",
       Edited({{4, "3 0 0 x 0 0 4000000"}, {8, "0.0 125 34 0 20.5 0 0 1 1 "}}),
       {{4, 4, "expected a real number (bell angle BELANGL), found \"x\""},
        {8, 5, "expected an integer (SPT blow count N), found \"20.5\""}}},
      {"no special numbers", Edited({{5, "1 nan 30 inf 0x1A"}}),
       {{5, 2, "expected a real number (water table depth WTD), found \"nan\""},
        {5, 4, "expected a real number (factor of safety on side resistance FST), found \"inf\""},
        {5, 5, "expected a real number (factor of safety on base resistance FSB), found \"0x1A\""}}},
      // Words of a binary file reach the terminal escaped; UTF-8 text stays as it is.
      {"bytes that are no text", Edited({{5, std::string("1 \x1b[2J 30 \x01\xff") + " \xc3\xa9"}}),
       {{5, 2, "expected a real number (water table depth WTD), found \"\\x1B[2J\""},
        {5, 4, "expected a real number (factor of safety on side resistance FST), found \"\\x01\\xFF\""},
        {5, 5, "expected a real number (factor of safety on base resistance FSB), found \"\xc3\xa9\""}}},
      {"cut in record 5", Edited({}, 4), {{5, 0, "the file ends early: expected the soil record"}}},
      {"cut in a layer", Edited({}, 8), {{9, 0, "the file ends early: expected the last lines of the sand layer 1"}}},
      {"empty file", "", {{1, 0, "the file ends early: expected the title"}}},
      {"short parameter line",
       Edited({{8, "0.0 125 34 0 20 0 0 "}}),
       {{8, 8, "expected a real number (resistance factor for side resistance RS), found the end of the line"}}},
      {"extra word", Edited({{5, "1 10 30 2 3 7"}}),
       {{5, 6, "unexpected word \"7\" after the last item (factor of safety on base resistance FSB)"}}},
      {"analysis mode", Edited({{3, "3 1 1 1 0 2 0 0 0 0 0"}}),
       {{3, 1, "analysis mode METHOD must be 1 or 2, found 3"}}},
      {"diameter", Edited({{4, "-3 0 0 0 0 0 4000000"}}),
       {{4, 1, "minimum stem diameter DSTART must be greater than 0, found -3"}}},
      {"sand procedure", Edited({{9, "4 "}}), {{9, 1, "side-resistance procedure code M must be 1, 2 or 3, found 4"}}},
      {"layer bottom at the ground", Edited({{6, "1 0 "}}),
       {{6, 2, "the layer bottom 0 is not below the top of the layer (the ground surface, 0)"}}},
      {"unknown criterion stops the check", Edited({{6, "12 40 "}, {7, "junk"}}),
       {{6, 1,
         "unknown soil criterion code 12 (expected 1 to 9); the layout of the layer's parameter lines is unknown" +
             kStops}}},
      {"criterion code read as a real and truncated", Edited({{6, "1.5 40 "}}),
       {{6, 1, "soil criterion code 1.5 is not a whole number; it is read as 1"}}},
      // Files saved before the t-z switch existed end record 3 after ten words.
      {"record 3 without the t-z switch", Edited({{3, "2 1 1 1 0 2 0 0 0 0"}}), {}},
      {"record 3 cut before the elevation", Edited({{3, "2 1 1 1 0 2 0 0 0"}}),
       {{3, 10, "expected a real number (elevation of the shaft top ValElevation), found the end of the line"}}},
      {"no layers", Edited({{5, "0 10 30 2 3"}}),
       {{5, 1, "a profile needs at least one layer; the records that follow depend on this value" + kStops}}},
      {"more lines than the counts announce", Join({Join(kMinimal), "1 60 "}, ""),
       {{11, 0,
         "unexpected line after the last record; do the counts of layers, settlements and t-z depths match the "
         "file?"}}},
  };
  // Whole lists are compared, so a missing, extra or reordered problem fails the case just as a
  // wrong message does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckDataText(c.text), c.expected);
  }
}

TEST(DataFileCheck, ProfileLimitsAndLayerOrder) {
  const Case cases[] = {
      {"29 layers fit", Profile(29), {}},
      {"30 layers do not", Profile(30), {{5, 1, "30 soil layers; the engine holds at most 29"}}},
      {"second layer ends above the first",
       Join({"Profile", "1 ", "2 1 1 1 0 2 0 0 0 0 0", "3 0 0 0 0 0 4000000", "2 10 30 2 3", "1 40 ",
             "0.0 120 32 0 15 0 0 1 1 ", "0.0 125 34 0 20 0 0 1 1 ", "1 ", "0.5 0.5 ", "1 30 ",
             "0.0 120 32 0 15 0 0 1 1 ", "0.0 125 34 0 20 0 0 1 1 ", "1 ", "0.5 0.5 "}),
       {{11, 2, "the layer bottom 30 is not below the top of the layer (40)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckDataText(c.text), c.expected);
  }
}

TEST(DataFileCheck, OptionalRecordsFollowTheirSwitches) {
  // `chart` sets the eighth word, which brings the settlement records in before the layers. `both`
  // also sets the seventh (IPENT, the multiple-length switch) and the eleventh (the t-z switch),
  // which adds the depth lines after the layers.
  const std::string chart = "2 1 1 1 0 2 0 1 0 0 0";
  const std::string both = "2 1 1 1 0 2 1 1 0 0 1";
  const Case cases[] = {
      {"multiple lengths, design chart and t-z depths",
       Profile(1, both, {"0 0", "0 0 0 3", "0.1 0.2 0.5 "}, {"2", "5", "8"}), {}},
      {"eleven settlements", Profile(1, chart, {"0 0 0 11", "1 2 3 4 5 6 7 8 9 10 11 "}),
       {{6, 4, "11 settlement values; the engine holds at most 10"}}},
      {"no settlements", Profile(1, chart, {"0 0 0 0", ""}),
       {{6, 4, "at least one settlement value is needed; the records that follow depend on this value" + kStops}}},
      {"fewer settlements than announced", Profile(1, chart, {"0 0 0 3", "0.1 0.2 "}),
       {{7, 3, "expected a real number (settlement PDSETT), found the end of the line"}}},
      {"a huge settlement count is a short line, not a hang", Profile(1, chart, {"0 0 0 2000000000", "0.1 "}),
       {{6, 4, "2000000000 settlement values; the engine holds at most 10"},
        {7, 2, "expected a real number (settlement PDSETT), found the end of the line"}}},
      {"t-z depths cut short", Profile(1, "2 1 1 1 0 2 0 0 0 0 1", {}, {"3", "5", "8"}),
       {{14, 0, "the file ends early: expected t-z depth 3"}}},
      {"a billion t-z depths", Profile(1, "2 1 1 1 0 2 0 0 0 0 1", {}, {"1000000000", "5"}),
       {{11, 1, "1000000000 t-z depths; the engine holds at most 100"},
        {13, 0, "the file ends early: expected t-z depth 2"}}},
      {"unreadable switch", Profile(1, "2 1 1 1 0 2 yes 0 0 0 0"),
       {{3, 7,
         "expected an integer (multiple-length switch IPENT), found \"yes\"; the records that follow depend on "
         "this value" +
             kStops}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckDataText(c.text), c.expected);
  }
}

// One layer announced too many: the t-z depths are read as its header, and
// the first problem asks whether the count matches the blocks.
TEST(DataFileCheck, AHeaderThatDoesNotReadAsOneAsksAboutTheLayerCount) {
  std::string text = Profile(1, "2 1 1 1 0 2 0 0 0 0 1", {}, {"2", "5", "8"});
  text.replace(text.find("\r\n1 10 30 2 3"), 13, "\r\n2 10 30 2 3");
  const std::vector<P> problems = CheckDataText(text);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0], (P{11, 2,
                            "expected a real number (depth of the layer bottom), found the end of the line; does the "
                            "number of layers (line 5 item 1) match the layer blocks of the file?"}));
}

// Seven layers use criterion codes 2, 3, 5, 8, 9, 6 and 4, each block with the word counts its
// criterion needs. Any misread layout shifts every later line and would surface as errors.
TEST(DataFileCheck, EveryCriterionLayoutIsKnown) {
  // One block per criterion, in the word counts the window writes.
  const std::vector<std::string> lines = {
      "All criteria", "1 ", "2 1 1 1 0 2 0 0 0 0 0", "3 0 0 0 0 0 4000000", "7 10 30 2 3",
      "2 10 ", "9 120 0.0 1000 8 0 0 1 1 ", "9 120 0.0 1200 9 0 0 1 1 ", "0 0",
      "3 20 ", "0 125 0.0 3000 20 0 0 1 1 ", "0 125 0.0 3000 20 0 0 1 1 ", "0.5 0.5",
      "5 30 ", "130 40 0.3 0 0 0 0 1 1 ", "130 45 0.3 0 0 0 0 1 1 ",
      "8 40 ", "125 30 0 0 0 1 1 ", "125 30 0 0 0 1 1 ",
      "9 50 ", "130 40 0 0 0 1 1 ", "130 40 0 0 0 1 1 ",
      "6 60 ", "500 1 7 30 0 0 200000 80 0 1 1 ", "500 1 7 30 0 0 200000 80 0 1 1 ",
      "4 70 ", "5000 4000 2 0.1 0 0 2000000 90 0 1 1 ", "5000 4000 2 0.1 0 0 2000000 90 0 1 1 ",
  };
  EXPECT_EQ(OnlyErrors(CheckDataText(Join(lines))), std::vector<P>{});

  std::vector<std::string> badInterface = lines;
  badInterface[23] = "500 5 7 30 0 0 200000 80 0 1 1 ";
  EXPECT_EQ(OnlyErrors(CheckDataText(Join(badInterface))),
            (std::vector<P>{{24, 2, "interface condition must be 1 to 4, found 5"}}));
}

TEST(DataFileCheck, ExampleProjectsAreSound) {
  const fs::path folder = test::Example("");
  // Without an example folder the test is skipped rather than failed.
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no examples yet";
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".ox8d") continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(CheckDataFile(entry.path()), std::vector<P>{});
  }
}

TEST(DataFileCheck, UnreadableFileAndProblemFormat) {
  // A path that does not exist yields exactly one problem, not an empty list or one problem per
  // record.
  const std::vector<P> missing = CheckDataFile("/no/such/file.ox8d");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(FormatProblem("x.ox8d", missing[0]), "x.ox8d: cannot find the data file");
  // The output takes the form file:line: item n: message; an item of 0 drops the item part, and
  // the missing-file problem carries no line number.
  EXPECT_EQ(FormatProblem("x.ox8d", {7, 3, "bad"}), "x.ox8d:7: item 3: bad");
  EXPECT_EQ(FormatProblem("x.ox8d", {5, 0, "cut"}), "x.ox8d:5: cut");
}

}  // namespace
}  // namespace orvex
