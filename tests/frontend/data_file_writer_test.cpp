#include "data_file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "data_file_reader.h"
#include "layer_layouts.h"
#include "number_text.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

std::vector<std::string> Records(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(FormatReal, GeneralFormatWithEightDigits) {
  struct Case {
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {2.50L, "2.5"},          {3, "3"},
      {0.1L, "0.1"},           {30000000, "30000000"},
      {123456789, "1.2345679E8"},  // more than 8 integer digits
      {99999999.5L, "1E8"},    // rounding carries into a ninth digit
      {1e20L, "1E20"},         {1.5e-6L, "1.5E-6"},
      {-1.5e-6L, "-1.5E-6"},   {0.00001L, "0.00001"},
      {0.000012345678L, "0.000012345678"},  // not below 0.00001: fixed
      {0.0000012345678L, "1.2345678E-6"},
      {1.0L / 3, "0.33333333"}, {2.0L / 3, "0.66666667"},
      {-0.5L, "-0.5"},         {0, "0"},
      {1.0L / 39.37007874L, "0.0254"},
      {4000000.0L * 39.37007874L * 39.37007874L / 224.8089237L, "27579032"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << static_cast<double>(c.value);
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, 18), "0.300000000000000044");
}

class Writer : public ::testing::Test {
 protected:
  Writer() : p(TProgramData::Create(tables)) {}
  std::vector<std::string> Write() { return Records(FormatDataFile(*p)); }
  TGridTable& Layer(int row) { return *tables.LayerTable(row); }
  TMainTables tables;
  std::unique_ptr<TProgramData> p;
};

TEST_F(Writer, LengthGivenWithoutOptionsWritesRecordsOneToFiveAndTheLayers) {
  p->PD = 40;
  EXPECT_EQ(Write(), (std::vector<std::string>{
                         "New Pile",
                         "1 ",
                         "2 1 1 1 1 2 0 0 0 0 0",
                         "0 0 0 0 0 0 0",
                         "1 0 40 2.5 3",
                         "1 0 ",
                         "0.0 0 0 0 0 0 0 1 1 ",
                         "0.0 0 0 0 0 0 0 1 1 ",
                         "1 ",
                         "0 0 ",
                     }));
}

TEST_F(Writer, NoLengthMeansDesignLoadWithoutLengthOptions) {
  p->PD = 0;
  p->LPD = 250;
  p->IPENT = 1;
  p->IChart = 1;
  const auto lines = Write();
  EXPECT_EQ(p->METHOD, 1);
  EXPECT_EQ(p->IPENT, 0);
  // The engine makes design charts for a given design load too: they stay.
  EXPECT_EQ(p->IChart, 1);
  EXPECT_EQ(lines[2], "1 1 1 1 1 2 0 1 0 0 0");
  EXPECT_EQ(lines[4], "1 0 250 2.5 3");
  EXPECT_EQ(lines[5], "0 0 0 5");  // record 6 absent, record 7 follows
  p->IChart = 0;
  EXPECT_EQ(Write()[5], "1 0 ");  // records 6 to 8 absent

  p->PD = 50;  // a length makes it METHOD 2 and clears the load
  EXPECT_EQ(Write()[4], "1 0 50 2.5 3");
  EXPECT_EQ(p->METHOD, 2);
  EXPECT_EQ(p->LPD, 0);
}

TEST_F(Writer, MultipleLengthsAndDesignCharts) {
  p->PD = 60;
  p->DSTART = 3;
  p->DIALIM = 5;
  p->PDMIN = 30;
  p->PDINCR = 10;
  p->IPENT = 1;
  auto lines = Write();
  EXPECT_EQ(lines[3], "3 3 0 0 0 0 0");  // one diameter when lengths vary
  EXPECT_EQ(p->DIALIM, 3);
  EXPECT_EQ(lines[5], "30 10");
  EXPECT_EQ(lines[6], "1 0 ");

  p->IPENT = 0;
  p->IChart = 1;
  p->DIALIM = 5;
  p->DIAMINCR = 0.5L;
  lines = Write();
  EXPECT_EQ(lines[2], "2 1 1 1 1 2 0 1 0 0 0");
  EXPECT_EQ(lines[3], "3 5 0 0 0 0 0");
  EXPECT_EQ(lines[5], "30 10 0.5 5");
  EXPECT_EQ(lines[6], "0.1 0.25 0.5 0.75 1 ");
  EXPECT_EQ(lines[7], "1 0 ");
}

TEST_F(Writer, SandProcedureFollowsTheBottomRow) {
  p->PD = 40;
  Layer(0).SetIntValue(kSandMethodColumn, 0, 3);
  Layer(0).SetIntValue(kSandMethodColumn, 1, 2);
  Layer(0).SetFloatValue(kSandKoColumn, 0, 0.8L);
  Layer(0).SetFloatValue(kSandBetaColumn, 0, 0.3L);
  Layer(0).SetFloatValue(kSandBetaColumn, 1, 0.25L);
  EXPECT_EQ(Write()[8], "2 ");
  EXPECT_EQ(Write()[9], "0.3 0.25 ");

  Layer(0).SetIntValue(kSandMethodColumn, 1, 7);  // no such procedure: written as 3 with m
  Layer(0).SetFloatValue(kSandExponentColumn, 1, 0.9L);
  EXPECT_EQ(Write()[8], "3 ");
  EXPECT_EQ(Write()[9], "0 0.9 ");
}

TEST_F(Writer, LayerLinesFollowTheirLayouts) {
  p->PD = 40;
  tables.D.SetRowCount(4);
  const int codes[] = {2, 6, 8, 11};
  for (int row = 0; row < 4; ++row) {
    tables.D.SetIntValue(kSoilType, row, codes[row]);
    tables.D.SetFloatValue(kBottomDepth, row, 10.0L * (row + 1));
  }
  TGridTable& clay = Layer(0);
  clay.SetFloatValue(0, 0, 120);   // unit weight
  clay.SetFloatValue(1, 0, 1500);  // cohesion
  clay.SetIntValue(2, 0, 10);      // blow count
  clay.SetFloatValue(3, 0, 0.55L);
  clay.SetFloatValue(3, 1, 0.5L);
  clay.SetFloatValue(4, 0, 9);  // Nc
  tables.D.SetFloatValue(kMaxSideFriction, 0, 2000);
  tables.D.SetFloatValue(kEndResistanceFactor, 0, 0.4L);
  TGridTable& weak = Layer(1);
  for (int c = 0; c < 7; ++c)
    if (c != 1) weak.SetFloatValue(c, 0, 10 + c);
  weak.SetIntValue(1, 0, 3);  // interface condition
  tables.D.SetFloatValue(kMaxEndBearing, 1, 50000);
  Layer(2).SetFloatValue(0, 1, 125);
  Layer(2).SetIntValue(1, 1, 30);
  Layer(2).SetFloatValue(2, 1, 1.5e-6L);

  const auto lines = Write();
  const std::vector<std::string> expected{
      "4 0 40 2.5 3",
      "2 10 ",
      "9 120 0.0 1500 10 2000 0 1 0.4 ",  // Nc, unit weight, placeholder
      "0 0 0.0 0 0 2000 0 1 0.4 ",
      "0.55 0.5",  // alpha, no trailing blank
      "6 20 ",
      "10 3 12 13 14 0 15 16 50000 1 1 ",
      "0 1 0 0 0 0 0 0 50000 1 1 ",
      "8 30 ",
      "0 0 0 0 0 1 1 ",
      "125 30 1.5E-6 0 0 1 1 ",
      "11 40 ",  // a code without a template has no parameter lines
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
  EXPECT_EQ(p->ID2, 0);  // weak rock in the profile
}

TEST_F(Writer, ResultFlagStaysWithoutRock) {
  p->PD = 40;
  tables.D.SetIntValue(kSoilType, 0, 9);
  Write();
  EXPECT_EQ(p->ID2, 1);
}

TEST_F(Writer, TZDepthsAndTitle) {
  p->PD = 40;
  p->Title = "  Pier 7\r\nnorth abutment";
  p->PrintTZCurves = 1;
  tables.TblTZDepth.SetRowCount(2);
  tables.TblTZDepth.SetFloatValue(0, 0, 10);
  tables.TblTZDepth.SetFloatValue(0, 1, 25.5L);
  const auto lines = Write();
  EXPECT_EQ(lines[0], "  Pier 7  north abutment");  // a line break would split the record
  EXPECT_EQ(lines[2], "2 1 1 1 1 2 0 0 0 0 1");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"2", "10", "25.5"}));
}

TEST_F(Writer, SaveReplacesTheFileAndReadsBack) {
  test::ScratchDir dir;
  p->FileName = (dir / "pier.ox8d").string();
  p->Title = "   leading blanks kept";
  p->PD = 40;
  p->DSTART = 2.0L / 3;  // kept to 8 significant digits
  p->EPILE = 27579031.552L;
  p->SetChanged(true);
  test::WriteFile(p->FileName, "older contents");
  p->Save();
  EXPECT_FALSE(p->Changed());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

  TMainTables again;
  auto read = TProgramData::CreateFromFile(again, p->FileName, TProgramData::kCurrentFormat);
  ASSERT_FALSE(read.error) << *read.error;
  EXPECT_EQ(read.project->Title, "   leading blanks kept");
  EXPECT_EQ(read.project->PD, 40);
  EXPECT_EQ(read.project->DSTART, 0.66666667L);
  EXPECT_EQ(read.project->EPILE, 27579032);
}

TEST_F(Writer, FailedSaveLeavesTheOldFileIntact) {
  test::ScratchDir dir;
  p->FileName = (dir / "pier.ox8d").string();
  p->PD = 40;
  tables.D.SetRowCount(20);  // well beyond the size limit below
  const std::string old = "the user's previous project, which must survive\r\n";
  test::WriteFile(p->FileName, old);

  // A file size limit makes the write fail part way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  bool failed = false;
  std::string message;
  try {
    p->Save();
  } catch (const EFileWriteError& e) {
    failed = true;
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_TRUE(failed);
  EXPECT_NE(message.find(p->FileName), std::string::npos) << message;
  EXPECT_EQ(test::ReadFile(p->FileName), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";

  p->FileName = (dir / "no such dir" / "pier.ox8d").string();
  EXPECT_THROW(p->Save(), EFileWriteError);
}

}  // namespace
}  // namespace orvex::frontend
