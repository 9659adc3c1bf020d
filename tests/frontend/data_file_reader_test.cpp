/*
 * Tests that read data files into a project through TProgramData::CreateFromFile, in the current
 * format and in the two earlier ones. Each test builds a Read fixture, which owns fresh tables and
 * keeps the ReadResult, then checks project fields, the layer table D and each layer's parameter
 * table. Failed reads are checked by their exact message and by which cells keep the file's
 * values. A profile of more than 29 layers is read whole but must bring one notice.
 */
#include "data_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "data_file_writer.h"
#include "layer_layouts.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

// Reads one file on construction. tables is declared before result, and members are built in
// declaration order, so tables exists before CreateFromFile receives it.
struct Read {
  TMainTables tables;
  TProgramData::ReadResult result;
  // The filter defaults to the current format; the earlier-format tests pass kFormat60 or
  // kFormat2012.
  Read(const std::filesystem::path& file, int filter = TProgramData::kCurrentFormat)
      : result(TProgramData::CreateFromFile(tables, file, filter)) {}
  // Dereferences the project without a check. Tests also call it after a failed read, so they rely
  // on a project coming back with the error.
  TProgramData& p() { return *result.project; }
  TGridTable& layer(int row) { return *tables.LayerTable(row); }
  // Gives "(no error)" on success, so comparing it with an expected message fails with readable
  // output and never dereferences an empty optional.
  std::string error() const { return result.error.value_or("(no error)"); }
};

// Every example must read without error and must leave Changed() false, so reading a file does not
// count as an edit.
TEST(ReadVersion8, ReadsEveryExampleCompletely) {
  for (const char* name : {"sand-over-clay.ox8d", "rock-socket.ox8d", "si-belled-lrfd.ox8d"}) {
    Read read(test::Example(name));
    EXPECT_FALSE(read.result.error) << name << ": " << read.error();
    EXPECT_FALSE(read.p().Changed()) << name;
  }
  Read si(test::Example("si-belled-lrfd.ox8d"));
  EXPECT_EQ(si.p().fUnits, 2);
  EXPECT_EQ(si.tables.D.Units(), 2);
  EXPECT_EQ(si.p().NPOINTPD, 5);
  EXPECT_EQ(si.p().PDSETT[4], 0.0254L);
  EXPECT_EQ(si.p().PDSETT[5], 1 / 39.37007874L);  // beyond NPOINTPD: the reset list
  EXPECT_EQ(si.tables.D.RowCount(), 3);
  // In the SI example, layer 0 is sand with procedure 3 on its first parameter line and an
  // exponent of 0.8 on its second.
  EXPECT_EQ(si.layer(0).GetIntValue(kSandMethodColumn, 0), 3);
  EXPECT_EQ(si.layer(0).GetFloatValue(kSandExponentColumn, 1), 0.8L);
  EXPECT_EQ(si.layer(1).GetFloatValue(4, 0), 9);  // Nc leads the clay line
  EXPECT_EQ(si.tables.D.GetFloatValue(kSideResistanceFactor, 1), 0.45L);
  EXPECT_TRUE(si.tables.D.GetColumn(kSideResistanceFactor).Visible);
}

TEST(ReadVersion8, ConversionErrorNamesLineAndItem) {
  Read read(test::TestData("text_in_line_12_item_3.ox8d"));
  EXPECT_EQ(read.error(), "Error on Line 12 Item 3\nA floating point number was expected but not found.");
  // What was read before the failure stays; the rest keeps the fresh values.
  EXPECT_EQ(read.layer(0).GetFloatValue(1, 1), 33);
  // The second layer got its first value, 120, before the failure; its second cell is still 0 from
  // the fresh table.
  EXPECT_EQ(read.layer(1).GetFloatValue(0, 0), 120);
  EXPECT_EQ(read.layer(1).GetFloatValue(1, 0), 0);
  // A failed read also leaves the project unchanged.
  EXPECT_FALSE(read.p().Changed());
}

TEST(ReadVersion8, FileEndingInsideTheLayers) {
  Read read(test::TestData("cut_in_second_layer.ox8d"));
  EXPECT_EQ(read.error(), "This file is either invalid or incomplete.");
  // Three rows exist although the file ends inside the second layer, so the layer count is applied
  // before the layer blocks are read.
  ASSERT_EQ(read.tables.D.RowCount(), 3);
  EXPECT_EQ(read.layer(0).GetFloatValue(3, 1), 0.5L);  // alpha at the bottom of the clay layer
  EXPECT_EQ(read.tables.D.GetFloatValue(kMaxSideFriction, 0), 400);
  EXPECT_EQ(read.layer(1).GetFloatValue(1, 0), 34);
  EXPECT_EQ(read.layer(1).GetFloatValue(6, 0), 0);  // its interface angle was never reached
  // The third layer keeps what the table gives a new row.
  EXPECT_EQ(read.tables.D.GetIntValue(kSoilType, 2), 1);
  EXPECT_EQ(read.layer(2).GetIntValue(kSandMethodColumn, 0), 1);
  EXPECT_EQ(read.layer(2).GetFloatValue(0, 0), 0);
  EXPECT_EQ(read.tables.D.GetFloatValue(kEndResistanceFactor, 2), 1);
  EXPECT_EQ(read.tables.TblTZDepth.RowCount(), 1);  // raised to its minimum
}

TEST(ReadVersion8, OptionalWordsMayBeMissing) {
  // A record 3 that lacks its optional last words still reads: PrintTZCurves falls back to 0, and
  // the elevation words and the later records are still read in place.
  Read tenWords(test::TestData("record3_ten_words.ox8d"));
  EXPECT_FALSE(tenWords.result.error) << tenWords.error();
  EXPECT_EQ(tenWords.p().PrintTZCurves, 0);
  EXPECT_EQ(tenWords.p().UseElevation, 1);
  EXPECT_EQ(tenWords.p().ValElevation, 102.5L);
  EXPECT_EQ(tenWords.p().EPILE, 4000000);

  // Layer lines without the two resistance factors read as factor 1 on every row, and the values
  // after them are still read in place.
  Read noFactors(test::TestData("layers_without_resistance_factors.ox8d"));
  EXPECT_FALSE(noFactors.result.error) << noFactors.error();
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(noFactors.tables.D.GetFloatValue(kSideResistanceFactor, row), 1) << row;
    EXPECT_EQ(noFactors.tables.D.GetFloatValue(kEndResistanceFactor, row), 1) << row;
  }
  EXPECT_EQ(noFactors.tables.D.GetFloatValue(kMaxEndBearing, 0), 200);
  EXPECT_EQ(noFactors.layer(0).GetFloatValue(kSandKoColumn, 1), 0.7L);
  EXPECT_EQ(noFactors.layer(1).GetFloatValue(0, 1), 1100);
  EXPECT_EQ(noFactors.layer(1).GetFloatValue(6, 1), 80);  // RQD
  EXPECT_EQ(noFactors.tables.D.GetFloatValue(kBottomDepth, 2), 90);
  EXPECT_EQ(noFactors.layer(2).GetFloatValue(2, 0), 0.9L);
  EXPECT_EQ(noFactors.tables.D.GetFloatValue(kMaxSideFriction, 2), 300);
}

TEST(ReadVersion8, CountsNoFileCanHoldAreRefused) {
  Read layers(test::TestData("layer_count_beyond_limit.ox8d"));
  // The layer count is checked against the room left in the file before any row is made. D keeps
  // its single row and is never resized to 5000.
  EXPECT_EQ(layers.error(),
            "Error on Line 5\nThe file gives 5000 soil layers, but the rest of the file has room for at most 0; does "
            "the number of layers match the layer blocks?");
  EXPECT_EQ(layers.tables.D.RowCount(), 1);

  Read settlements(test::TestData("eleven_settlement_values.ox8d"));
  // More than 10 settlement values is refused on the line that gives the count.
  EXPECT_EQ(settlements.error(), "Error on Line 6\nThe number of settlements must not exceed 10; the file gives 11.");

  Read missing("/nonexistent/dir/pier.ox8d");
  // A file that cannot be opened gives a message that names its path, and the tables stay as
  // created.
  EXPECT_NE(missing.error().find("/nonexistent/dir/pier.ox8d"), std::string::npos) << missing.error();
  EXPECT_EQ(missing.tables.D.RowCount(), 1);
}

// A profile deeper than the engine analyses is read whole, and the one notice
// says how many layers it has, the limit and what to do.
TEST(ReadVersion8, MoreLayersThanTheAnalysisTakesAreKeptWithOneNotice) {
  const test::ScratchDir dir("many-layers");
  // 29 reads without a notice and 30 is the first count that brings one. 5000 shows that the read
  // itself is not limited to 29 layers.
  for (const int layers : {29, 30, 5000}) {
    const std::filesystem::path file = dir.path() / ("layers" + std::to_string(layers) + ".ox8d");
    {
      TMainTables tables;
      auto project = TProgramData::Create(tables);
      tables.D.SetRowCount(layers);
      // The bottom depths run 1, 2, … layers, so the last row's depth equals the layer count; for
      // example, row 4999 of 5000 is at 5000.
      for (int row = 0; row < layers; ++row) tables.D.SetFloatValue(kBottomDepth, row, row + 1);
      project->FileName = file.string();
      // The file is written through Save in its own scope, so the read below sees only what the
      // writer produced.
      project->Save();
    }
    Read read(file);
    EXPECT_FALSE(read.result.error) << layers << ": " << read.error();
    EXPECT_EQ(read.tables.D.RowCount(), layers);
    EXPECT_EQ(read.tables.D.GetFloatValue(kBottomDepth, layers - 1), layers);
    if (layers <= 29) {
      // The text after << is built only when the expectation fails, that is, when a notice exists,
      // so *notice is evaluated only while it holds a value.
      EXPECT_FALSE(read.result.notice) << *read.result.notice;
      continue;
    }
    ASSERT_TRUE(read.result.notice) << layers;
    const std::string& notice = *read.result.notice;
    EXPECT_TRUE(notice.starts_with("This profile has " + std::to_string(layers) + " soil layers; the analysis takes at most 29"))
        << notice;
    EXPECT_NE(notice.find("delete or merge layers"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("1000"), std::string::npos) << notice;
  }
}

TEST(ReadPrevVersions, Format60) {
  Read read(test::TestData("format_60_sand_over_clay.oxd"), TProgramData::kFormat60);
  ASSERT_FALSE(read.result.error) << read.error();
  EXPECT_EQ(read.p().NLRFD, 0);
  EXPECT_EQ(read.p().IMOD, 0);  // the fifth word of record 3
  // Read in the 6.0 format, the project is not yet marked as a new version.
  EXPECT_EQ(read.p().Yesnewversion, 0);
  EXPECT_EQ(read.p().PD, 60);
  EXPECT_EQ(read.layer(0).GetFloatValue(kSandInterfaceAngleColumn, 0), 0);  // the 99 is ignored
  EXPECT_EQ(read.layer(0).GetIntValue(kSandMethodColumn, 0), 2);
  EXPECT_EQ(read.layer(0).GetFloatValue(kSandBetaColumn, 1), 0.5L);
  EXPECT_EQ(read.layer(1).GetFloatValue(1, 1), 2000);
  EXPECT_EQ(read.p().PDSETT[0], 0.1L);

  // Saved, it keeps NLRFD 0 and becomes a current-format project.
  test::ScratchDir dir;
  read.p().FileName = (dir / "old.ox8d").string();
  read.p().Save();
  // After the save, record 3 is the third line. It is written with all eleven words, and NLRFD
  // stays 0.
  EXPECT_EQ(test::ReadLines(dir / "old.ox8d")[2], "2 1 1 1 0 0 0 0 0 0 0");
  EXPECT_EQ(read.p().Yesnewversion, 1);

  // Without the fifth word IMOD is 1.
  test::WriteFile(dir / "four.oxd", "Old\r\n1 \r\n2 1 1 1\r\n3 0 0 0 5 3 4000000\r\n0 10 60 2.5 3\r\n");
  Read four(dir / "four.oxd", TProgramData::kFormat60);
  EXPECT_FALSE(four.result.error) << four.error();
  EXPECT_EQ(four.p().IMOD, 1);
  // DSTART is the first word of record 4, "3 0 0 0 5 3 4000000".
  EXPECT_EQ(four.p().DSTART, 3);
}

TEST(ReadPrevVersions, Format2012) {
  Read read(test::TestData("format_2012_sand_procedure_3.oxd"), TProgramData::kFormat2012);
  ASSERT_FALSE(read.result.error) << read.error();
  EXPECT_EQ(read.p().IMOD, 1);
  // A 2012 file is read with NLRFD 1 and IMOD 1 and counts as a new version.
  EXPECT_EQ(read.p().NLRFD, 1);
  EXPECT_EQ(read.p().Yesnewversion, 1);
  EXPECT_EQ(read.p().METHOD, 1);
  EXPECT_EQ(read.p().LPD, 60);
  // No procedure 3 before 2017: any code other than 1 means beta, kept as the
  // beta procedure so that a save in the current format keeps the values.
  EXPECT_EQ(read.layer(0).GetIntValue(kSandMethodColumn, 1), 2);
  EXPECT_EQ(read.layer(0).GetFloatValue(kSandBetaColumn, 0), 0.4L);
  EXPECT_EQ(read.layer(0).GetFloatValue(kSandExponentColumn, 0), 0);
  EXPECT_EQ(read.tables.D.GetFloatValue(kSideResistanceFactor, 0), 0.55L);
}

}  // namespace
}  // namespace orvex::frontend
