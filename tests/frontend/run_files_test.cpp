#include "run_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

std::vector<std::string> ExpectedLines(const std::string& base) {
  return {"2017.8.4",      "0",           base + ".ox8d", base + ".ox8o", base + ".ox8p",
          base + ".ox8r", base + ".ox8z", base + ".ox8w", base + ".ox8t", base + ".ox8q"};
}

TEST(NamesFile, HoldsVersionIntegerAndTheEightPathsInOrder) {
  EXPECT_EQ(NamesFileLines(RunFilesOf("/jobs/a.ox8d")), ExpectedLines("/jobs/a"));
}

TEST(NamesFile, RelativeDataFileIsMadeAbsolute) {
  ScratchDir dir("names");
  test::CurrentDir here(dir.path());
  const TRunFiles files = RunFilesOf("sub/../shaft.ox8d");
  EXPECT_EQ(files.data, fs::current_path() / "shaft.ox8d");
  EXPECT_EQ(files.NamesFile(), fs::current_path() / "names.dat");
}

// Blanks and non-ASCII characters pass through byte for byte, and every line
// ends in CR LF.
TEST(NamesFile, IsWrittenWithCrLfAndKeepsBlanksAndNonAsciiCharacters) {
  ScratchDir dir("names");
  const fs::path folder = dir / "Bohrpfahl Süd";
  fs::create_directory(folder);
  WriteFile(folder / "names.dat", "an old run-control file that is longer than the new one\r\n");
  const TRunFiles files = RunFilesOf(folder / "Pfeiler 3 – Ø1,2 m.ox8d");
  WriteNamesFile(files);

  std::string expected;
  for (const std::string& line : ExpectedLines(folder.string() + "/Pfeiler 3 – Ø1,2 m")) expected += line + "\r\n";
  EXPECT_EQ(ReadFile(folder / "names.dat"), expected);
}

// The engine reads each name as a 255-character field: a longer path would
// be cut and name another file, so it is refused and nothing is written.
TEST(NamesFile, PathLongerThanTheEngineFieldIsRefusedNeverCut) {
  ScratchDir dir("names");
  const std::string folder = dir.path().string() + "/";
  const std::string extension = ".ox8d";
  const auto dataPathOfLength = [&](std::size_t length) {
    return folder + std::string(length - folder.size() - extension.size(), 'x') + extension;
  };

  EXPECT_NO_THROW(NamesFileLines(RunFilesOf(dataPathOfLength(255))));

  WriteFile(dir / "names.dat", "old\r\n");
  const std::string tooLong = dataPathOfLength(256);
  try {
    WriteNamesFile(RunFilesOf(tooLong));
    FAIL() << "a 256-character path was accepted";
  } catch (const ENamesFileError& e) {
    EXPECT_NE(std::string(e.what()).find(tooLong), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadFile(dir / "names.dat"), "old\r\n");
}

TEST(NamesFile, UnwritableDirectoryIsReported) {
  EXPECT_THROW(WriteNamesFile(RunFilesOf("/proc/no-such-dir/a.ox8d")), ENamesFileError);
}

}  // namespace
}  // namespace orvex
