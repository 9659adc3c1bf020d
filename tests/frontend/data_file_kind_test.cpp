#include "data_file_kind.h"

#include <gtest/gtest.h>

#include "data_file_reader.h"
#include "main_tables.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

struct KindCase {
  const char* text;
  TProgramData::FileFilter expected;
};

TEST(EarlierFormatOfText, TellsTheFormatByTheWordsOfRecordThree) {
  const KindCase cases[] = {
      {"t\n1 \n2 1 1 1\n", TProgramData::kFormat60},           // no IMOD
      {"t\n1 \n2 1 1 1 0\n", TProgramData::kFormat60},         // optional IMOD
      {"t\r\n1 \r\n2 1 1 1 1 2\r\n", TProgramData::kFormat2012},  // IMOD NLRFD, CR LF
      {"t\n\n1 \r\n \t\n2 1 1 1 1 2\n", TProgramData::kFormat2012},  // blank lines between records
      {"\n1 \n\n2 1 1 1 0\n", TProgramData::kFormat60},          // a blank title
      {"t\n1\n", TProgramData::kFormat2012},                   // cut before record 3
      {"", TProgramData::kFormat2012},
  };
  for (const KindCase& c : cases) EXPECT_EQ(EarlierFormatOfText(c.text), c.expected) << c.text;
}

TEST(ReaderForFile, PicksByExtensionAndContent) {
  EXPECT_EQ(ReaderForFile(test::TestData("format_60_sand_over_clay.oxd")), TProgramData::kFormat60);
  EXPECT_EQ(ReaderForFile(test::TestData("format_2012_sand_procedure_3.oxd")), TProgramData::kFormat2012);
  EXPECT_EQ(ReaderForFile(test::TestData("format_2012_blank_line_after_title.oxd")), TProgramData::kFormat2012);
  EXPECT_EQ(ReaderForFile("/jobs/Pier.OX8D"), TProgramData::kCurrentFormat);
  EXPECT_EQ(ReaderForFile("/no/such/old.OXD"), TProgramData::kFormat2012);
  EXPECT_FALSE(ReaderForFile("/jobs/pier.ox8o").has_value());
  EXPECT_FALSE(ReaderForFile("/jobs/pier").has_value());
}

// The 6.0 file read with the reader picked for it leaves the design method
// open (NLRFD 0) and keeps its IMOD, as only that reader does.
TEST(ReaderForFile, ItsChoiceReadsTheSixFile) {
  TMainTables tables;
  const auto file = test::TestData("format_60_sand_over_clay.oxd");
  auto result = TProgramData::CreateFromFile(tables, file, *ReaderForFile(file));
  ASSERT_FALSE(result.error) << *result.error;
  EXPECT_EQ(result.project->NLRFD, 0);
  EXPECT_EQ(result.project->IMOD, 0);
  EXPECT_EQ(result.project->Yesnewversion, 0);
}

}  // namespace
}  // namespace orvex::frontend
