// Whole runs through the engine's entry point: the data file is read, its
// echo follows the run-control blocks, and a file that cannot be read ends
// the run with a message and a status while every file is still written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input_echo.h"
#include "input/input_reader.h"
#include "run/run_control.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The data file comes first and the seven outputs follow; Run writes names.dat in this order, and
// the bad-input test checks that every one of these files exists after a refused run.
const char* const kExtensions[] = {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"};

// Each test gets its own scratch folder and makes it the current directory; `cd` is built from
// `dir.path()`, which works only because members are initialized in declaration order, `dir`
// first.
struct EngineRun : ::testing::Test {
  test::ScratchDir dir{"orvex-input"};
  test::CurrentDir cd{dir.path()};

  // Copies `source` beside names.dat under its own name and runs the engine.
  int32_t Run(const fs::path& source) {
    // The data file keeps the fixture's own stem, because the report and the error messages name
    // it, as in "of cut_in_record_5.ox8d".
    base = dir.path() / source.stem();
    fs::copy_file(source, File(".ox8d"), fs::copy_options::overwrite_existing);
    // names.dat holds the version line, a line with a whole number, and then the eight paths, each
    // ended by CRLF.
    std::string names = "2017.8.4\r\n0\r\n";
    for (const char* extension : kExtensions) names += File(extension).string() + "\r\n";
    test::WriteFile("names.dat", names);
    // Code 4 is the only code the entry point accepts; any other returns kBadArgument without
    // touching a file.
    return RunEngine(4);
  }
  // Appends the extension to the whole path string: for the base …/si-belled-lrfd, passing ".ox8o"
  // gives …/si-belled-lrfd.ox8o.
  fs::path File(const char* extension) const { return fs::path(base.string() + extension); }

  fs::path base;
};

// Joins the blocks in the order given, so the result can be compared with the echo as the report
// lays it out.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The example gives every value, so the echo holds no estimate.
TEST_F(EngineRun, TheReportOpensWithTheRunBlocksAndTheEcho) {
  ASSERT_EQ(Run(test::Example("si-belled-lrfd.ox8d")), status::kOk);
  const Lines report = test::ReadLines(File(".ox8o"));
  ASSERT_GE(report.size(), 22u);
  EXPECT_EQ(report[0], "     " + std::string(73, '='));
  EXPECT_EQ(report[4], std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS");
  EXPECT_EQ(report[10], "     Name of input data file     : si-belled-lrfd.ox8d");
  EXPECT_EQ(report[17], std::string(26, ' ') + "Time and Date of Analysis");
  EXPECT_EQ(report[20].substr(0, 22), std::string(15, ' ') + "Date:  ");

  const Problem p = ReadProblem(test::ReadFile(test::Example("si-belled-lrfd.ox8d")));
  const Lines echo = Concat({EchoHead(p), EchoSoil(p), EchoShaft(p)});
  ASSERT_GE(report.size(), 22 + echo.size());
  EXPECT_EQ(Lines(report.begin() + 22, report.begin() + 22 + static_cast<long>(echo.size())), echo);
  // The title line keeps its trailing blanks.
  EXPECT_EQ(report[22], "     Belled shaft - LRFD design charts, pump station" + std::string(25, ' '));
}

TEST_F(EngineRun, AProfileAboveTheProposedDepthIsWarnedInReportAndRunTimeFile) {
  // The status is not checked, because the run may stop once the warning is written.
  Run(test::TestData("proposed_depth_below_profile.ox8d"));  // the analysis may then stop for want of soil
  const Lines warning{"     *********************WARNING**********************",
                      "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
                      "     THAN THE TIP OF DRILLED SHAFTS"};
  const Lines report = test::ReadLines(File(".ox8o"));
  // Finds the three warning lines as one consecutive run.
  const auto at = std::search(report.begin(), report.end(), warning.begin(), warning.end());
  ASSERT_NE(at, report.end());
  // Between the soil information and the input shaft information.
  EXPECT_EQ(*(at - 1), "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS");
  // Five lines on from the start of the warning, which is two lines after its last line.
  EXPECT_EQ(*(at + 5), "     INPUT DRILLED SHAFT INFORMATION");
  const Lines runtime = test::ReadLines(File(".ox8r"));
  EXPECT_TRUE(std::search(runtime.begin(), runtime.end(), warning.begin(), warning.end()) != runtime.end());
}

// One refusal case: a fixture under the test data, the status expected, and the message as it
// appears after the five-blank indent.
struct BadInput {
  const char* fixture;
  int32_t status;
  const char* message;
};

class BadInputRun : public EngineRun, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputRun, StopsWithAMessageAndAStatusAndStillWritesEveryFile) {
  const BadInput& c = GetParam();
  EXPECT_EQ(Run(test::TestData(c.fixture)), c.status);
  const Lines error{"     *********************ERROR**********************", std::string("     ") + c.message};
  const Lines report = test::ReadLines(File(".ox8o"));
  // 22 lines of run blocks plus the two error lines: the header blocks are written before the
  // input is refused.
  ASSERT_GE(report.size(), 24u);
  EXPECT_EQ(Lines(report.end() - 2, report.end()), error);
  EXPECT_EQ(report[4], std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS");
  // The runtime file holds exactly the two error lines and nothing else.
  EXPECT_EQ(test::ReadLines(File(".ox8r")), error);
  for (const char* extension : kExtensions) EXPECT_TRUE(fs::exists(File(extension))) << extension;
  EXPECT_TRUE(fs::exists("CHART.DAT"));
}

// Malformed or out-of-range values give kDataFileError; only a count above its limit gives
// kLimitExceeded. So 0 settlement values is a data error while 11 exceeds the limit, and −3 layers
// is a data error while 30 exceeds it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputRun,
    ::testing::Values(
        BadInput{"cut_in_record_5.ox8d", status::kDataFileError,
                 "Error on Line 5 Item 3 of cut_in_record_5.ox8d: expected a real number (proposed shaft length), "
                 "found the end of the file"},
        BadInput{"file_ends_inside_layers.ox8d", status::kDataFileError,
                 "Error on Line 10 Item 1 of file_ends_inside_layers.ox8d: expected a real number (soil criterion "
                 "code), found the end of the file"},
        BadInput{"text_for_water_table.ox8d", status::kDataFileError,
                 "Error on Line 5 Item 2 of text_for_water_table.ox8d: expected a real number (water table depth), "
                 "found \"abc\""},
        BadInput{"negative_layer_count.ox8d", status::kDataFileError,
                 "Error on Line 5 Item 1 of negative_layer_count.ox8d: expected the number of soil layers from 1 to "
                 "29, found \"-3\""},
        BadInput{"thirty_layers.ox8d", status::kLimitExceeded,
                 "Error on Line 5 Item 1 of thirty_layers.ox8d: the number of soil layers is 30, more than the limit "
                 "of 29"},
        BadInput{"unknown_criterion.ox8d", status::kDataFileError,
                 "Error on Line 6 Item 1 of unknown_criterion.ox8d: expected a code from 1 to 9 (soil criterion "
                 "code), found \"12\""},
        BadInput{"unknown_sand_procedure.ox8d", status::kDataFileError,
                 "Error on Line 9 Item 1 of unknown_sand_procedure.ox8d: expected 1, 2 or 3 (side friction procedure "
                 "code), found \"4\""},
        BadInput{"eleven_settlements.ox8d", status::kLimitExceeded,
                 "Error on Line 6 Item 4 of eleven_settlements.ox8d: the number of settlement values is 11, more than "
                 "the limit of 10"},
        BadInput{"no_settlements.ox8d", status::kDataFileError,
                 "Error on Line 6 Item 4 of no_settlements.ox8d: expected the number of settlement values from 1 to "
                 "10, found \"0\""},
        BadInput{"huge_tz_depth_count.ox8d", status::kLimitExceeded,
                 "Error on Line 10 Item 1 of huge_tz_depth_count.ox8d: the number of t-z curve depths is "
                 "1000000000, more than the limit of 100"}),
    [](const auto& row) {
      // The test name is the fixture's stem, for example "cut_in_record_5".
      std::string name = fs::path(row.param.fixture).stem().string();
      return name;
    });

}  // namespace
}  // namespace orvex::engine
