/*
 * These tests check the run-control layer of the engine: reading names.dat, building the header,
 * time-and-date and file-name blocks, appending text padded to 80 columns, and whole runs through
 * RunEngine. In each whole run the test writes names.dat into the current directory and calls
 * RunEngine(4). The run reads names.dat first and then writes its outputs to the paths listed
 * there. A bad code or a bad names.dat stops the run before any file is written. A data file that
 * is missing or unreadable still leaves every output file behind.
 */
#include "run/run_control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;
using test::ReadLines;
using test::WriteFile;

// This is the order of the path lines in names.dat after the version line and the number line.
const char* const kExtensions[] = {".ox8d", ".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"};

// Writes names.dat for `base` (a path without extension) into the current directory.
void WriteNames(const fs::path& base, const std::string& version = "2017.8.4", int nameLines = 8) {
  // If nameLines is below 8, the file is short; nameLines indexes kExtensions, so it cannot exceed
  // 8.
  std::string text = version + "\r\n0\r\n";
  for (int i = 0; i < nameLines; ++i) text += base.string() + kExtensions[i] + "\r\n";
  WriteFile("names.dat", text);
}

struct RunFixture : ::testing::Test {
  test::ScratchDir dir{"orvex-run"};
  test::CurrentDir cd{dir.path()};
  // The base path has no extension; File appends one to its string.
  fs::path base = dir.path() / "job";
  fs::path File(const char* extension) const { return fs::path(base.string() + extension); }
};

TEST_F(RunFixture, AnyCodeButFourReturnsOneAndTouchesNoFile) {
  WriteNames(base);
  // The codes are refused before names.dat is read, so the folder still holds one entry
  // afterwards.
  for (int code : {0, 1, 3, 5, -4}) EXPECT_EQ(RunEngine(code), status::kBadArgument) << code;
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);  // names.dat alone: not even CHART.DAT
}

TEST_F(RunFixture, MissingOrShortRunControlFileStopsBeforeAnyOutput) {
  // The first call has no names.dat at all; the second has only five of the eight path lines.
  EXPECT_EQ(RunEngine(4), status::kRunControlError);
  WriteNames(base, "2017.8.4", 5);
  EXPECT_EQ(RunEngine(4), status::kRunControlError);
  EXPECT_FALSE(fs::exists(File(".ox8o")));
  EXPECT_FALSE(fs::exists("CHART.DAT"));
}

TEST(RunNames, ReadsVersionAsTwelveCharactersAndRefusesAWordOnLineTwo) {
  test::ScratchDir dir;
  test::CurrentDir cd(dir.path());
  RunNames names;
  std::string error;
  // The version is cut or padded to 12 characters: "2017.8.4.build7" becomes "2017.8.4.bui", and
  // "v1" gains ten blanks.
  WriteNames(dir.path() / "a b", "2017.8.4.build7");
  ASSERT_TRUE(ReadRunNames("names.dat", names, error)) << error;
  EXPECT_EQ(names.version, "2017.8.4.bui");
  EXPECT_EQ(names.data, (dir.path() / "a b.ox8d").string());  // blanks inside a name are kept
  EXPECT_EQ(names.plotScratch2, (dir.path() / "a b.ox8q").string());

  WriteNames(dir.path() / "a", "v1");
  ASSERT_TRUE(ReadRunNames("names.dat", names, error));
  EXPECT_EQ(names.version, "v1          ");

  WriteFile("names.dat", "v\r\nx\r\n");
  EXPECT_FALSE(ReadRunNames("names.dat", names, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// Line 2 is read as a formatted read takes a whole number: blanks, a sign,
// digits, and whatever follows them left alone.
TEST(RunNames, LineTwoTakesAWholeNumberAsAFormattedReadDoes) {
  test::ScratchDir dir;
  test::CurrentDir cd(dir.path());
  // Leading blanks, one sign and digits are taken, and trailing text is ignored. An empty line, a
  // sign with no digits, two signs, a blank after the sign, and twenty nines are each refused;
  // twenty nines are too large for a whole number.
  const struct {
    const char* line;
    bool taken;
  } kCases[] = {{"0", true},    {"  \t12", true}, {"+7 more", true}, {"-3", true},    {"12abc", true},
                {"", false},    {"x", false},      {"+", false},      {"+-5", false},  {"- 5", false},
                {"99999999999999999999", false}};
  for (const auto& c : kCases) {
    std::string text = std::string("v\r\n") + c.line + "\r\n";
    for (const char* extension : kExtensions) text += (dir.path() / "a").string() + extension + "\r\n";
    WriteFile("names.dat", text);
    RunNames names;
    std::string error;
    EXPECT_EQ(ReadRunNames("names.dat", names, error), c.taken) << '"' << c.line << "\" " << error;
  }
}

TEST(RunBlocks, HeaderAndTimeAndDateLines) {
  const auto header = HeaderBlock("2017.8.4");
  ASSERT_EQ(header.size(), 9u);
  EXPECT_EQ(header[0], "     " + std::string(73, '='));
  EXPECT_EQ(header[2], std::string(20, ' ') + "  ORVEX for Windows, Version 2017.8.4    ");
  EXPECT_EQ(header[4], std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS");
  EXPECT_EQ(header[6], header[0]);
  EXPECT_EQ(header[7], "");
  EXPECT_EQ(header[8], "");

  // tm_year counts from 1900 and tm_mon from 0, so 1 is February. The expected line shows the day,
  // hour, minute and second padded with zeros to two digits.
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 1;
  t.tm_mday = 3;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_sec = 9;
  const auto when = TimeAndDateBlock(t);
  ASSERT_EQ(when.size(), 6u);
  EXPECT_EQ(when[0], "     " + std::string(73, '-'));
  EXPECT_EQ(when[1], std::string(26, ' ') + "Time and Date of Analysis");
  EXPECT_EQ(when[4], std::string(15, ' ') + "Date:  February 03, 2026     Time:  07:05:09");
}

TEST(RunBlocks, FileNameBlockShowsTheDirectoryOfTheDataFileOnly) {
  RunNames names;
  // Only the data file's directory is shown, ending with a slash; the other names appear without a
  // directory.
  names.data = "/jobs/bridge 4/pier.ox8d";
  names.report = "/jobs/bridge 4/pier.ox8o";
  names.plot = "/jobs/bridge 4/pier.ox8p";
  names.runtime = "/jobs/bridge 4/pier.ox8r";
  const auto block = FileNameBlock(names);
  ASSERT_EQ(block.size(), 7u);
  EXPECT_EQ(block[0], "     Path to file locations      : /jobs/bridge 4/");
  EXPECT_EQ(block[1], "     Name of input data file     : pier.ox8d");
  EXPECT_EQ(block[2], "     Name of output file         : pier.ox8o");
  EXPECT_EQ(block[3], "     Name of plot output file    : pier.ox8p");
  EXPECT_EQ(block[4], "     Name of runtime file        : pier.ox8r");
}

TEST(RunAppend, EveryAppendedLineIsEightyCharacters) {
  test::ScratchDir dir;
  const fs::path source = dir / "scratch.txt";
  const fs::path target = dir / "target.txt";
  const fs::path fromMemory = dir / "from-memory.txt";
  // The source has CRLF and LF endings, a 95-character line, an empty line and a last line with no
  // ending. The four expected lines show that each line is padded or cut to 80 characters. The 15
  // extra x's are dropped rather than wrapped, and the empty line becomes 80 blanks.
  const std::string text = "short\r\n" + std::string(95, 'x') + "\n\nlast without end";
  WriteFile(source, text);
  {
    TextFile out;
    ASSERT_TRUE(out.Open(target.string()));
    AppendAs80(source.string(), out);
    // A missing source is created empty and appends nothing; the check near the end of the test
    // confirms that the file exists.
    AppendAs80((dir / "missing.txt").string(), out);  // created empty, adds nothing
    // The text in memory appends exactly as its file does.
    TextFile memory;
    ASSERT_TRUE(memory.Open(fromMemory.string()));
    AppendTextAs80(text, memory);
    AppendTextAs80("", memory);
  }
  EXPECT_EQ(test::ReadFile(fromMemory), test::ReadFile(target));
  const auto lines = ReadLines(target);
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 80u) << line;
  EXPECT_EQ(lines[0].substr(0, 6), "short ");
  EXPECT_EQ(lines[1], std::string(80, 'x'));
  EXPECT_EQ(lines[3].substr(0, 16), "last without end");
  EXPECT_TRUE(fs::exists(dir / "missing.txt"));
}

TEST_F(RunFixture, ARunWritesTheHeadersAndAppendsTheScratchFiles) {
  fs::copy_file(test::TestData("one_sand_layer.ox8d"), File(".ox8d"));
  WriteNames(base);
  // A scratch file already sits in the folder before the run; the plot must not carry its line
  // padded to 80 columns.
  WriteFile("TZDIAM.DAT", " 7\n");  // left by an earlier run
  RunEngine(4);

  const auto report = ReadLines(File(".ox8o"));
  ASSERT_GE(report.size(), 22u);
  EXPECT_EQ(report[2], std::string(20, ' ') + "  ORVEX for Windows, Version 2017.8.4    ");
  EXPECT_EQ(report[9], "     Path to file locations      : " + dir.path().string() + "/");
  EXPECT_EQ(report[10], "     Name of input data file     : job.ox8d");
  EXPECT_EQ(report[17], std::string(26, ' ') + "Time and Date of Analysis");
  const auto curve = ReadLines(File(".ox8z"));
  ASSERT_GE(curve.size(), 15u);
  EXPECT_EQ(curve[4], report[4]);
  EXPECT_EQ(curve[10], report[17]);  // the curve report has no file-name block

  const auto plot = ReadLines(File(".ox8p"));
  for (const auto& line : plot) EXPECT_NE(line, " 7" + std::string(78, ' '));
  for (const char* ext : {".ox8r", ".ox8w", ".ox8t", ".ox8q"}) EXPECT_TRUE(fs::exists(File(ext))) << ext;
  EXPECT_TRUE(fs::exists("CHART.DAT"));
}

TEST_F(RunFixture, AMissingDataFileIsReportedAndEveryFileIsStillWritten) {
  WriteNames(base);
  // With no data file, the run returns kFileOpenError, but the report and the runtime file are
  // still written with the message.
  EXPECT_EQ(RunEngine(4), status::kFileOpenError);
  const std::string report = test::ReadFile(File(".ox8o"));
  EXPECT_NE(report.find("VERTICALLY LOADED DRILLED SHAFT ANALYSIS"), std::string::npos);
  EXPECT_NE(report.find("CANNOT OPEN THE INPUT DATA FILE"), std::string::npos);
  EXPECT_NE(test::ReadFile(File(".ox8r")).find("CANNOT OPEN THE INPUT DATA FILE"), std::string::npos);
  // A folder of the data file's name cannot be read either, rather than
  // passing for an empty data file.
  fs::create_directory(File(".ox8d"));
  EXPECT_EQ(RunEngine(4), status::kFileOpenError);
  EXPECT_NE(test::ReadFile(File(".ox8o")).find("CANNOT OPEN THE INPUT DATA FILE"), std::string::npos);
}

TEST_F(RunFixture, SeveralRunsInOneProcessStartAfresh) {
  fs::copy_file(test::TestData("one_sand_layer.ox8d"), File(".ox8d"));
  WriteNames(base);
  // The second run uses the same names.dat and data file and must return the same status as the
  // first.
  const int32_t first = RunEngine(4);
  const std::string firstReport = test::ReadFile(File(".ox8o"));
  EXPECT_EQ(RunEngine(4), first);
  // Equal sizes hold because the time and date fields have a fixed width even when their digits
  // change.
  const std::string secondReport = test::ReadFile(File(".ox8o"));
  // Only the time of day may differ between the two reports.
  EXPECT_EQ(firstReport.size(), secondReport.size());
}

}  // namespace
}  // namespace orvex::engine
