// A project saved and read back is the same project; every example reads and
// saves to the same bytes; a damaged file gives a clear message, never a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_types.h"
#include "data_file_reader.h"
#include "data_file_writer.h"
#include "layer_layouts.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

// One parameter set of the round-trip test; name also becomes the name of the test instance.
struct Variant {
  const char* name;
  int units;
  bool designLoad;       // METHOD 1: LPD given, no lengths varied
  bool multipleLengths;  // IPENT instead of design charts
};

// A project touching every record and every soil type, with values that
// differ from cell to cell and are exact in 8 digits.
std::unique_ptr<TProgramData> BuildProject(TMainTables& tables, const Variant& v) {
  // The project is bound to tables, so the layer data set below through tables belongs to the
  // project that is saved.
  auto p = TProgramData::Create(tables);
  p->SetUnits(v.units);
  p->Title = "  Pier 7 \xB0 trial";  // leading blanks and a byte outside ASCII
  p->KCYCL = 2;
  p->RCYCL = 0.8L;
  p->PINC = 2;
  p->IMOD = 0;
  p->NLRFD = 1;
  p->UseElevation = 1;
  p->ValElevation = 102.5L;
  p->PrintTZCurves = 1;
  p->DSTART = 3;
  p->DIALIM = v.multipleLengths ? 3 : 5;
  p->RATIO = 2.5L;
  p->BELANGL = 30;
  p->TOPLENG = 5;
  p->BS = 3.25L;
  p->EPILE = 4000000;
  p->WTD = 12.5L;
  p->FST = 2.25L;
  p->FSB = 3.5L;
  // With a design load only LPD is set, and PD, PDMIN, PDINCR, IPENT and IChart keep the values
  // Create gave them. Otherwise exactly one of IPENT and IChart becomes 1.
  if (v.designLoad) {
    p->LPD = 400;
  } else {
    p->PD = 60;
    p->PDMIN = 30;
    p->PDINCR = 5;
    (v.multipleLengths ? p->IPENT : p->IChart) = 1;
  }
  // Chart settings are filled only when IChart is 1, which matches ExpectSameProject: it compares
  // PDSETT only for IChart > 0. The value 1.5e-6 tests a small number written in 8 digits.
  if (p->IChart == 1) {
    p->DIAMINCR = 0.5L;
    p->NPOINTPD = 4;
    p->PDSETT[0] = 0.1L;
    p->PDSETT[1] = 0.25L;
    p->PDSETT[2] = 1.5e-6L;
    p->PDSETT[3] = 2;
  }
  TGridTable& d = tables.D;
  // Nine layers give soil type codes 1 to 9 once each. Bottoms are 10.5, 20.5, … 90.5.
  d.SetRowCount(9);
  for (int row = 0; row < 9; ++row) {
    d.SetIntValue(kSoilType, row, row + 1);
    d.SetFloatValue(kBottomDepth, row, 10 * (row + 1) + 0.5L);
    d.SetFloatValue(kMaxSideFriction, row, 1000 + row);
    d.SetFloatValue(kMaxEndBearing, row, 2000 + row);
    // Steps of 1/64 are exact in binary; for example, row 8 gives 0.5 + 0.125 = 0.625 and 0.25 +
    // 0.125 = 0.375.
    d.SetFloatValue(kSideResistanceFactor, row, 0.5L + row / 64.0L);
    d.SetFloatValue(kEndResistanceFactor, row, 0.25L + row / 64.0L);
    TGridTable& params = *tables.LayerTable(row);
    for (int c = 0; c < params.ColCount(); ++c)
      for (int r = 0; r < 2; ++r) {
        const ColumnClass cls = params.GetColumn(c).Class();
        if (cls == ColumnClass::Float) params.SetFloatValue(c, r, 100 * row + 10 * c + r + 0.25L);
        else params.SetIntValue(c, r, (c + r + row) % 4 + 1);
      }
    if (row == 0) {  // sand with procedure 3: Ko and Beta are not in the file
      for (int r = 0; r < 2; ++r) {
        params.SetIntValue(kSandMethodColumn, r, 3);
        params.SetFloatValue(kSandKoColumn, r, 0);
        params.SetFloatValue(kSandBetaColumn, r, 0);
      }
    }
  }
  // Three t-z depths: 5, 12.5 and 20.
  tables.TblTZDepth.SetRowCount(3);
  for (int row = 0; row < 3; ++row) tables.TblTZDepth.SetFloatValue(0, row, 5 + 7.5L * row);
  return p;
}

// Compares two tables cell by cell according to each column's class and recurses into nested
// tables. A failed ASSERT on the sizes returns from this function, so the loops never index past
// the smaller table.
void ExpectSameTable(const TGridTable& a, const TGridTable& b, const std::string& where) {
  ASSERT_EQ(a.RowCount(), b.RowCount()) << where;
  ASSERT_EQ(a.ColCount(), b.ColCount()) << where;
  for (int c = 0; c < a.ColCount(); ++c)
    for (int r = 0; r < a.RowCount(); ++r) {
      const std::string cell = where + " column " + std::to_string(c) + " row " + std::to_string(r);
      switch (a.GetColumn(c).Class()) {
        case ColumnClass::Float: EXPECT_EQ(a.GetFloatValue(c, r), b.GetFloatValue(c, r)) << cell; break;
        case ColumnClass::Int:
        case ColumnClass::Enum: EXPECT_EQ(a.GetIntValue(c, r), b.GetIntValue(c, r)) << cell; break;
        case ColumnClass::Table: {
          const TGridTable* sa = a.GetDataValue(c, r);
          const TGridTable* sb = b.GetDataValue(c, r);
          // Either both cells hold a nested table or neither does; only then are captions, IDs and
          // contents compared.
          ASSERT_EQ(sa == nullptr, sb == nullptr) << cell;
          if (sa != nullptr) {
            EXPECT_EQ(sa->Caption, sb->Caption) << cell;
            EXPECT_EQ(sa->fID, sb->fID) << cell;
            ExpectSameTable(*sa, *sb, cell);
          }
          break;
        }
        case ColumnClass::String: EXPECT_EQ(a.GetStringValue(c, r), b.GetStringValue(c, r)) << cell; break;
      }
    }
}

void ExpectSameProject(const TProgramData& a, const TProgramData& b) {
// The macro streams the field's own name into the failure message.
#define ORVEX_SAME(field) EXPECT_EQ(a.field, b.field) << #field
  ORVEX_SAME(fUnits);
  ORVEX_SAME(Title);
  ORVEX_SAME(PINC);
  ORVEX_SAME(PrintTZCurves);
  ORVEX_SAME(METHOD);
  ORVEX_SAME(KCYCL);
  ORVEX_SAME(RCYCL);
  ORVEX_SAME(DSTART);
  ORVEX_SAME(DIALIM);
  ORVEX_SAME(RATIO);
  ORVEX_SAME(BELANGL);
  ORVEX_SAME(TOPLENG);
  ORVEX_SAME(BS);
  ORVEX_SAME(EPILE);
  ORVEX_SAME(WTD);
  ORVEX_SAME(PD);
  ORVEX_SAME(PDMIN);
  ORVEX_SAME(PDINCR);
  ORVEX_SAME(DIAMINCR);
  ORVEX_SAME(FST);
  ORVEX_SAME(FSB);
  ORVEX_SAME(LPD);
  ORVEX_SAME(ValElevation);
  ORVEX_SAME(UseElevation);
  ORVEX_SAME(IPENT);
  ORVEX_SAME(IChart);
  ORVEX_SAME(IMOD);
  ORVEX_SAME(NLRFD);
  ORVEX_SAME(Yesnewversion);
#undef ORVEX_SAME
  // Settlement values are compared only with design charts and only up to NPOINTPD.
  if (a.IChart > 0) {
    EXPECT_EQ(a.NPOINTPD, b.NPOINTPD);
    for (int i = 0; i < a.NPOINTPD; ++i)
      EXPECT_EQ(a.PDSETT[static_cast<std::size_t>(i)], b.PDSETT[static_cast<std::size_t>(i)]) << "PDSETT " << i;
  }
  ExpectSameTable(a.Tables().D, b.Tables().D, "D");
  ExpectSameTable(a.Tables().TblTZDepth, b.Tables().TblTZDepth, "TblTZDepth");
}

class RoundTrip : public ::testing::TestWithParam<Variant> {};

// Build, save, read back and compare field by field. Then save the read project again: its bytes
// must equal the first file's, so the writer's output does not drift over a read.
TEST_P(RoundTrip, ProjectBuiltInCodeReadsBackEqual) {
  test::ScratchDir dir;
  TMainTables builtTables;
  auto built = BuildProject(builtTables, GetParam());
  built->FileName = (dir / "built.ox8d").string();
  built->Save();

  TMainTables readTables;
  auto read = TProgramData::CreateFromFile(readTables, built->FileName, TProgramData::kCurrentFormat);
  ASSERT_FALSE(read.error) << *read.error;
  ExpectSameProject(*built, *read.project);

  read.project->FileName = (dir / "again.ox8d").string();
  read.project->Save();
  EXPECT_EQ(test::ReadFile(dir / "again.ox8d"), test::ReadFile(dir / "built.ox8d"));
}

// The lambda names each instance after Variant::name, for example
// RoundTrip.ProjectBuiltInCodeReadsBackEqual/SIDesignLoad.
INSTANTIATE_TEST_SUITE_P(Variants, RoundTrip,
                         ::testing::Values(Variant{"EnglishCharts", 1, false, false},
                                           Variant{"SIMultipleLengths", 2, false, true},
                                           Variant{"SIDesignLoad", 2, true, false}),
                         [](const auto& variant) { return std::string(variant.param.name); });

// Shared by the byte-identity test and by SweptFiles.
const char* const kExamples[] = {"sand-over-clay.ox8d", "rock-socket.ox8d", "si-belled-lrfd.ox8d"};

// Each shipped example, read and saved, must reproduce its original bytes exactly.
TEST(Examples, ReadAndSavedAreByteIdentical) {
  test::ScratchDir dir;
  for (const char* name : kExamples) {
    TMainTables tables;
    auto read = TProgramData::CreateFromFile(tables, test::Example(name), TProgramData::kCurrentFormat);
    ASSERT_FALSE(read.error) << name << ": " << *read.error;
    read.project->FileName = (dir / name).string();
    read.project->Save();
    EXPECT_EQ(test::ReadFile(dir / name), test::ReadFile(test::Example(name))) << name;
  }
}

// Files that hold more than the window writes: a QS limit on one parameter
// line only, design charts with a given design load. Opening and saving
// changes none of it; editing the layer's limit sets it on both lines.
TEST(Examples, WhatTheModelCannotShowIsKeptOnSave) {
  test::ScratchDir dir;
  for (const char* name : {"qs_limit_on_bottom_line_only.ox8d", "design_load_with_design_charts.ox8d"}) {
    TMainTables tables;
    auto read = TProgramData::CreateFromFile(tables, test::TestData(name), TProgramData::kCurrentFormat);
    ASSERT_FALSE(read.error) << name << ": " << *read.error;
    read.project->FileName = (dir / name).string();
    read.project->Save();
    EXPECT_EQ(test::ReadFile(dir / name), test::ReadFile(test::TestData(name))) << name;
  }
  TMainTables tables;
  auto read = TProgramData::CreateFromFile(tables, test::TestData("qs_limit_on_bottom_line_only.ox8d"),
                                           TProgramData::kCurrentFormat);
  tables.D.SetFloatValue(kMaxSideFriction, 0, 700);
  read.project->FileName = (dir / "edited.ox8d").string();
  read.project->Save();
  const std::vector<std::string> lines = test::ReadLines(dir / "edited.ox8d");
  EXPECT_EQ(lines[6], "0 120 0.0 1500 0 700 0 1 1 ");
  EXPECT_EQ(lines[7], "0 125 0.0 2500 0 700 0 1 1 ");
}

// Where a word lies in the text, with line and item counted as the reader's error messages count
// them.
struct Word {
  std::size_t offset;
  std::size_t length;
  int line;  // from 1
  int item;  // from 1
};

// Splits text into words. A blank, CR or tab between words is skipped; a word ends at a blank, CR
// or LF. For example, "t\n1 2" gives t at 1/1, 1 at 2/1 and 2 at 2/2.
std::vector<Word> WordsOf(const std::string& text) {
  std::vector<Word> words;
  int line = 1;
  int item = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      // Each LF starts a new line and restarts the item count, so the next word is item 1.
      item = 0;
      ++i;
    } else if (c == ' ' || c == '\r' || c == '\t') {
      ++i;
    } else {
      std::size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\r' && text[end] != '\n') ++end;
      words.push_back({i, end - i, line, ++item});
      i = end;
    }
  }
  return words;
}

// Reads the text into a fresh project and returns the EInOutError message, or nullopt when the
// read completes. Any other exception propagates and fails the test.
std::optional<std::string> ReadError(const std::string& text, DataFileFormat format) {
  TMainTables tables;
  TProgramData project(tables);
  try {
    ReadDataFile(project, TWordReader::FromText(text, "damaged"), format);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return std::nullopt;
}

struct SweptFile {
  std::filesystem::path path;
  DataFileFormat format;
};

// The three current examples plus one file of each earlier format, each paired with the format to
// read it in.
std::vector<SweptFile> SweptFiles() {
  std::vector<SweptFile> files;
  for (const char* name : kExamples) files.push_back({test::Example(name), DataFileFormat::Current});
  files.push_back({test::TestData("format_2012_sand_procedure_3.oxd"), DataFileFormat::Format2012});
  files.push_back({test::TestData("format_60_sand_over_clay.oxd"), DataFileFormat::Format60});
  return files;
}

TEST(DamagedFiles, CutAtAnyByteGivesAMessage) {
  for (const SweptFile& file : SweptFiles()) {
    const std::string text = test::ReadFile(file.path);
    ASSERT_FALSE(ReadError(text, file.format)) << file.path;
    // A cut may remove the optional RS and RB at the end of a last parameter
    // line and still leave a complete file; before them every cut is fatal.
    const std::vector<Word> words = WordsOf(text);
    // The last two words are the optional RS and RB, so the third word from the end is the last
    // required one. A cut at its first byte drops it whole and must fail; cuts after that point
    // are not checked.
    const std::size_t lastRequiredWord = words[words.size() - 3].offset;
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
      // Every prefix of the file is read; a 300-byte file gives 300 reads.
      const auto error = ReadError(text.substr(0, cut), file.format);
      if (cut <= lastRequiredWord) {
        // ASSERT stops at the first cut of a file that reads as complete.
        ASSERT_TRUE(error) << file.path << " cut at byte " << cut << " was read as complete";
        EXPECT_TRUE(*error == "This file is either invalid or incomplete." || error->starts_with("Error on Line "))
            << file.path << " cut at byte " << cut << ": " << *error;
      }
    }
  }
}

TEST(DamagedFiles, AnyWordReplacedByTextIsNamedByLineAndItem) {
  for (const SweptFile& file : SweptFiles()) {
    const std::string text = test::ReadFile(file.path);
    for (const Word& word : WordsOf(text)) {
      if (word.line == 1) continue;  // the title is text
      std::string damaged = text;
      // "x2y" is text, not a number, so a numeric item must fail at exactly this line and item.
      damaged.replace(word.offset, word.length, "x2y");
      const auto error = ReadError(damaged, file.format);
      const std::string where =
          file.path.filename().string() + " line " + std::to_string(word.line) + " item " + std::to_string(word.item);
      // A placeholder is skipped unread, and so is the fourth word of a sand
      // line of the earlier formats (its parameter lines start with "0.0").
      const std::size_t lineStart = text.rfind('\n', word.offset) + 1;
      const bool ignoredSandWord =
          file.format != DataFileFormat::Current && word.item == 4 && text.compare(lineStart, 4, "0.0 ") == 0;
      // A word that is literally 0.0 is a placeholder, so replacing it changes nothing and the
      // read must succeed.
      if (text.compare(word.offset, word.length, "0.0") == 0 || ignoredSandWord) {
        EXPECT_FALSE(error) << where << ": " << *error;
        continue;
      }
      ASSERT_TRUE(error) << where;
      // The message must name the word's line and item and end with the standard "was expected but
      // not found." text.
      const std::string prefix =
          "Error on Line " + std::to_string(word.line) + " Item " + std::to_string(word.item) + "\n";
      EXPECT_TRUE(error->starts_with(prefix) && error->ends_with(" was expected but not found."))
          << where << ": " << *error;
    }
  }
}

}  // namespace
}  // namespace orvex::frontend
