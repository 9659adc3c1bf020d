// The validation that stands before every run and conversion: values outside
// their physical range, codes outside their domain, files that are no data
// files, the earlier formats, and the warnings of a likely unit mix-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "data_file_check.h"
#include "data_file_layout.h"
#include "data_file_ranges.h"
#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::TestData;

std::string Describe(const std::vector<TDataFileProblem>& problems) {
  std::string text;
  for (const TDataFileProblem& p : problems) text += FormatProblem("", p) + "\n";
  return text;
}

// Files that once ran to status 0 with a wrong or broken analysis, and the
// first error that now stops them.
TEST(DataFileValidation, FilesThatOnceRanWithWrongResultsAreRefused) {
  struct Case {
    const char* file;
    int line;
    int item;
    const char* says;
  };
  const Case cases[] = {
      {"layer_bottom_above_its_top.ox8d", 11, 2, "not below the top of the layer (15)"},
      {"negative_layer_bottom.ox8d", 6, 2, "depth of the layer bottom -40 is out of range"},
      {"layer_count_smaller_than_layers.ox8d", 11, 0, "unexpected line after the last record"},
      {"words_after_last_record.ox8d", 11, 0, "unexpected line after the last record"},
      {"long_junk_line_after_last_record.ox8d", 11, 0, "unexpected line after the last record"},
      {"socket_diameter_1e30.ox8d", 11, 5, "socket diameter 1e30 is out of range"},
      {"factor_of_safety_1e-30.ox8d", 5, 4, "factor of safety on side resistance FST 1e-30 is out of range"},
      {"layer_bottom_1e30.ox8d", 6, 2, "depth of the layer bottom 1e30 is out of range"},
      {"stem_diameter_1e30.ox8d", 4, 1, "minimum stem diameter DSTART 1e30 is out of range"},
      {"profile_40000000_ft_deep.ox8d", 6, 2, "to 1000 ft (the engine analyses profiles down to 1000 ft"},
      {"nan_in_unused_elevation.ox8d", 3, 10, "found \"nan\""},
      {"criterion_0.ox8d", 6, 1, "unknown soil criterion code 0"},
      {"layer_count_0.ox8d", 5, 1, "a profile needs at least one layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<TDataFileProblem> errors = OnlyErrors(CheckDataFile(TestData(c.file)));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].line, c.line);
    EXPECT_EQ(errors[0].item, c.item);
    EXPECT_TRUE(Contains(errors[0].message, c.says)) << errors[0].message;
  }
}

// One word of the minimal sand file replaced; each hostile value in the place
// where it once slipped through.
TEST(DataFileValidation, HostileNumbersAreRefusedWhereverTheyStand) {
  const std::vector<std::string> minimal = test::ReadLines(TestData("minimal_sand.ox8d"));
  struct Case {
    int line, item;
    const char* word;
  };
  const Case cases[] = {
      {4, 1, "99999999999"}, {4, 1, "-1e30"},  {4, 1, "1e-30"}, {4, 2, "1e30"},   {4, 7, "0"},
      {5, 2, "-1"},          {5, 3, "1e30"},   {5, 5, "0"},     {3, 4, "1e-30"},  {3, 3, "inf"},
      {3, 9, "x"},           {3, 2, "7"},      {7, 2, "1e30"},  {7, 3, "-1"},     {7, 5, "1e30"},
      {7, 8, "nan"},         {10, 1, "1e30"},  {2, 1, "3"},     {6, 2, "1000.5"}, {7, 6, "-1e30"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = minimal;
    std::vector<std::string> words;
    std::istringstream in(lines[static_cast<std::size_t>(c.line - 1)]);
    for (std::string w; in >> w;) words.push_back(w);
    words[static_cast<std::size_t>(c.item - 1)] = c.word;
    std::string edited;
    for (const std::string& w : words) edited += w + " ";
    lines[static_cast<std::size_t>(c.line - 1)] = edited;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.item) + " " + c.word);
    const std::vector<TDataFileProblem> errors = OnlyErrors(CheckDataText(text));
    ASSERT_EQ(errors.size(), 1u) << Describe(errors);
    EXPECT_EQ(errors[0].line, c.line);
    EXPECT_EQ(errors[0].item, c.item);
  }
}

TEST(DataFileValidation, RangesFollowTheFilesUnitSystem) {
  const TValueRange* bottom = FindValueRange("depth of the layer bottom");
  ASSERT_NE(bottom, nullptr);
  EXPECT_FALSE(RangeViolation(*bottom, 1000, TUnitSystem::English));
  EXPECT_TRUE(RangeViolation(*bottom, 1000, TUnitSystem::SI));
  EXPECT_FALSE(RangeViolation(*bottom, 304.8, TUnitSystem::SI));
  const TValueRange* ratio = FindValueRange("ratio of base to stem diameter RATIO");
  ASSERT_NE(ratio, nullptr);
  EXPECT_FALSE(RangeViolation(*ratio, 0, TUnitSystem::English));  // 0 = straight shaft
  EXPECT_TRUE(RangeViolation(*ratio, 0.5, TUnitSystem::English));
  EXPECT_FALSE(RangeViolation(*ratio, 10, TUnitSystem::English));  // as the shaft dialog takes it
  EXPECT_EQ(*RangeViolation(*ratio, 0.5, TUnitSystem::English),
            "expected from 1 to 10, or 0 (a bell is wider than the stem and at most 10 times (0 = straight))");
}

// A new item of the layout without a range would let any number through.
TEST(DataFileValidation, EveryNumberOfTheLayoutHasARangeOrARule) {
  const TDataFileLayout& layout = DataFileLayout();
  std::vector<TItemLayout> items;
  for (const TLineLayout* line : {&layout.units, &layout.options, &layout.shaft, &layout.soil,
                                  &layout.multipleLengths, &layout.designChart, &layout.layerHeader}) {
    items.insert(items.end(), line->begin(), line->end());
  }
  items.push_back(layout.settlement);
  items.push_back(layout.tzDepth);
  for (int code = 1; code <= 9; ++code) {
    const TCriterionLayout* criterion = FindCriterionLayout(code);
    items.insert(items.end(), criterion->parameters.begin(), criterion->parameters.end());
    for (const TLineLayout& extra : criterion->extraLines) items.insert(items.end(), extra.begin(), extra.end());
  }
  // Counts and the criterion code decide the layout and are checked with it;
  // record 5's third value is a load or a length as the analysis mode says.
  const std::vector<std::string> checkedElsewhere = {
      "number of soil layers", "number of settlement values NPOINTPD", "soil criterion code",
      "design load LPD or proposed shaft length PD"};
  for (const TItemLayout& item : items) {
    if (item.kind == TWordKind::Placeholder || item.rule != TValueRule::Any) continue;
    if (std::find(checkedElsewhere.begin(), checkedElsewhere.end(), item.name) != checkedElsewhere.end()) continue;
    EXPECT_NE(FindValueRange(item.name), nullptr) << item.name;
  }
}

TEST(DataFileValidation, LikelyUnitMixUpsWarnWithoutRefusing) {
  std::vector<std::string> lines = test::ReadLines(TestData("minimal_sand.ox8d"));
  lines[6] = "0.0 17 32 0 15 0 0 1 1 ";  // kN/m³ in an English file
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::vector<TDataFileProblem> problems = CheckDataText(text);
  EXPECT_FALSE(HasErrors(problems)) << Describe(problems);
  ASSERT_EQ(OnlyWarnings(problems).size(), 1u);
  EXPECT_EQ(problems[0].line, 7);
  EXPECT_EQ(problems[0].item, 2);
  EXPECT_TRUE(Contains(FormatProblem("f", problems[0]), "f:7: item 2: warning: a unit weight of 17 lbs/ft³ looks like kN/m³"));

  EXPECT_TRUE(RockModulusWarning(432000, 1000, TUnitSystem::English));  // modulus 1/3 of the strength
  EXPECT_FALSE(RockModulusWarning(432000, 1000000, TUnitSystem::English));
  EXPECT_FALSE(RockModulusWarning(20000, 5000000, TUnitSystem::SI));
}

// The engine analyses a proposed length only where two base diameters and a
// foot of soil remain below the base: 40 ft of sand hold a 3 ft shaft down
// to 33 ft, and one with a 6 ft bell down to 27 ft.
TEST(DataFileValidation, AProposedLengthTooCloseToTheEndOfTheProfileWarns) {
  const struct {
    const char* shaft;
    const char* length;
    bool warns;
  } cases[] = {{"3 0 0 0 0 0 4000000", "33", false},
               {"3 0 0 0 0 0 4000000", "34", true},
               {"3 0 2 30 0 0 4000000", "27", false},
               {"3 0 2 30 0 0 4000000", "28", true}};
  for (const auto& c : cases) {
    std::vector<std::string> lines = test::ReadLines(TestData("minimal_sand.ox8d"));
    lines[3] = c.shaft;
    lines[4] = std::string("1 10 ") + c.length + " 2 3";
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::vector<TDataFileProblem> problems = CheckDataText(text);
    EXPECT_FALSE(HasErrors(problems)) << Describe(problems);
    EXPECT_EQ(OnlyWarnings(problems).size(), c.warns ? 1u : 0u) << c.shaft << ", length " << c.length;
    if (c.warns && !problems.empty()) {
      EXPECT_TRUE(Contains(FormatProblem("f", problems[0]), "f:5: item 3: warning: the proposed length " +
                                                                std::string(c.length) + " ft leaves less than two"))
          << problems[0].message;
    }
  }
}

TEST(DataFileValidation, EarlierFormatsAreCheckedInTheirOwnLayout) {
  EXPECT_EQ(OnlyErrors(CheckDataFile(TestData("format_60_sand_over_clay.oxd"), TDataFileFormat::Format60)),
            std::vector<TDataFileProblem>{});
  EXPECT_EQ(OnlyErrors(CheckDataFile(TestData("format_2012_sand_procedure_3.oxd"), TDataFileFormat::Format2012)),
            std::vector<TDataFileProblem>{});
  // Without its shaft record the soil record is read as the shaft and the rest shifts.
  EXPECT_TRUE(HasErrors(CheckDataFile(TestData("format_60_without_record_4.oxd"), TDataFileFormat::Format60)));
  // A current file read as 2012 has five words too many on record 3.
  const std::vector<TDataFileProblem> asTwelve =
      CheckDataFile(test::Example("rock-socket.ox8d"), TDataFileFormat::Format2012);
  ASSERT_TRUE(HasErrors(asTwelve));
  EXPECT_EQ(asTwelve[0].line, 3);
  EXPECT_EQ(asTwelve[0].item, 7);
}

// None of these is opened: a named pipe would block the reader for ever and
// /dev/zero would never end.
TEST(DataFileValidation, WhatIsNoDataFileIsNamedAsSuch) {
  test::ScratchDir dir("not-data");
  const fs::path fifo = dir / "pipe.ox8d";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = dir / "zero.ox8d";
  fs::create_symlink("/dev/zero", zero);
  fs::create_directory(dir / "folder.ox8d");
  const fs::path big = dir / "big.ox8d";
  test::WriteFile(big, std::string(kMaxDataFileBytes + 1, ' '));
  struct Case {
    fs::path file;
    const char* says;
  };
  const Case cases[] = {
      {fifo, "is a named pipe, not a data file"},
      {zero, "is a device, not a data file"},
      {dir / "folder.ox8d", "is a folder, not a data file"},
      {dir / "missing.ox8d", "cannot find the data file"},
      {big, "bytes long; a data file is at most"},
  };
  for (const Case& c : cases) {
    const std::vector<TDataFileProblem> problems = CheckDataFile(c.file);
    ASSERT_EQ(problems.size(), 1u) << c.file;
    EXPECT_TRUE(Contains(problems[0].message, c.says)) << problems[0].message;
  }
}

}  // namespace
}  // namespace orvex
