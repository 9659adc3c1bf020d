// What `orvex run` promises: a file with an error is refused by line and
// item before the engine, warnings reach standard error and --json, what is
// no data file is named as such, runs in one folder never disturb each other,
// and a decimal-comma locale changes no byte of the outputs.
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::CopyInto;
using test::RunOrvex;
using test::ScratchDir;
using test::TestData;

// Every output a run leaves beside `data`, without the lines that carry the
// date and time of the run.
std::string Outputs(const fs::path& data) {
  std::string all;
  for (const char* extension : {".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8s"}) {
    fs::path file = data;
    file.replace_extension(extension);
    all += "== " + file.filename().string() + "\n";
    if (!fs::exists(file)) continue;
    for (const std::string& line : test::ReadLines(file)) {
      if (!Contains(line, "Date:  ")) all += line + "\n";
    }
  }
  return all;
}

TEST(RunTrust, FileWithErrorsIsRefusedByLineAndItemBeforeTheEngine) {
  ScratchDir dir("trust");
  const fs::path data = CopyInto(TestData("layer_bottom_above_its_top.ox8d"), dir.path(), "pier.ox8d");

  const test::OrvexOutcome run = RunOrvex({"run", data.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.err, data.string() + ":11: item 2: the layer bottom 3 is not below the top")) << run.err;
  // A wrong word is named where it stands, not only as an engine status.
  const fs::path word = CopyInto(TestData("text_in_line_12_item_3.ox8d"), dir.path(), "word.ox8d");
  const test::OrvexOutcome wrongWord = RunOrvex({"run", word.string()});
  EXPECT_EQ(wrongWord.exitCode, 1);
  EXPECT_TRUE(Contains(wrongWord.err, word.string() + ":12: item 3: expected a real number (friction angle)"))
      << wrongWord.err;
  EXPECT_FALSE(Contains(run.out, "completed")) << run.out;
  EXPECT_FALSE(fs::exists(dir / "pier.ox8o"));
  EXPECT_FALSE(fs::exists(dir / "names.dat"));

  const test::OrvexOutcome json = RunOrvex({"run", "--json", data.string()});
  EXPECT_EQ(json.exitCode, 1);
  const nlohmann::json entry = nlohmann::json::parse(json.out).at(0);
  EXPECT_TRUE(entry.at("status").is_null());
  ASSERT_EQ(entry.at("errors").size(), 1u);
  EXPECT_EQ(entry.at("errors")[0].at("line"), 11);
  EXPECT_EQ(entry.at("errors")[0].at("item"), 2);
}

TEST(RunTrust, WarningsReachStandardErrorAndJsonWithoutStoppingTheRun) {
  ScratchDir dir("trust");
  std::vector<std::string> lines = test::ReadLines(TestData("minimal_sand.ox8d"));
  lines[6] = "0.0 17 32 0 15 0 0 1 1 ";
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const fs::path data = dir / "light.ox8d";
  test::WriteFile(data, text);

  const test::OrvexOutcome run = RunOrvex({"run", data.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, data.string() + ":7: item 2: warning: a unit weight of 17")) << run.err;
  EXPECT_TRUE(Contains(run.out, "completed (status 0)")) << run.out;

  const test::OrvexOutcome json = RunOrvex({"run", "--json", data.string()});
  const nlohmann::json entry = nlohmann::json::parse(json.out).at(0);
  EXPECT_EQ(entry.at("status"), 0);
  ASSERT_EQ(entry.at("warnings").size(), 1u);
  EXPECT_EQ(entry.at("warnings")[0].at("line"), 7);
  EXPECT_EQ(entry.at("warnings")[0].at("item"), 2);
  EXPECT_TRUE(entry.at("errors").empty());
}

TEST(RunTrust, WhatIsNoDataFileIsNamedAsSuch) {
  ScratchDir dir("trust");
  ASSERT_EQ(mkfifo((dir / "pipe.ox8d").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((dir / "pipe.oxd").c_str(), 0600), 0);  // an earlier format's name is no way round it
  fs::create_symlink("/dev/zero", dir / "zero.ox8d");
  fs::create_symlink("/dev/zero", dir / "zero.oxd");
  fs::create_directory(dir / "folder.ox8d");
  const struct {
    const char* name;
    const char* says;
  } cases[] = {{"pipe.ox8d", "is a named pipe, not a data file"},
               {"pipe.oxd", "is a named pipe, not a data file"},
               {"zero.ox8d", "is a device, not a data file"},
               {"zero.oxd", "is a device, not a data file"},
               {"folder.ox8d", "is a folder, not a data file"},
               {"missing.ox8d", "Cannot find the data file"}};
  for (const auto& c : cases) {
    const test::OrvexOutcome run = RunOrvex({"run", (dir / c.name).string()});
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_TRUE(Contains(run.err, c.says)) << run.err;
    const test::OrvexOutcome check = RunOrvex({"check", (dir / c.name).string()});
    EXPECT_EQ(check.exitCode, 1) << c.name;
    const test::OrvexOutcome convert = RunOrvex({"convert", (dir / c.name).string(), (dir / "out.ox8d").string()});
    EXPECT_EQ(convert.exitCode, 1) << c.name;
    EXPECT_FALSE(fs::exists(dir / "out.ox8d")) << c.name;
  }
  EXPECT_FALSE(fs::exists(dir / "names.dat"));
}

// Batch users run the files of one folder in parallel: the second run of a
// pair waits for the first, so both give exactly what a single run gives.
TEST(RunTrust, SimultaneousRunsInOneFolderGiveWhatASingleRunGives) {
  ScratchDir dir("trust");
  const fs::path a = CopyInto(test::Example("sand-over-clay.ox8d"), dir.path(), "a.ox8d");
  const fs::path b = CopyInto(test::Example("si-belled-lrfd.ox8d"), dir.path(), "b.ox8d");
  ASSERT_EQ(RunOrvex({"run", a.string()}).exitCode, 0);
  ASSERT_EQ(RunOrvex({"run", b.string()}).exitCode, 0);
  const std::string singleA = Outputs(a);
  const std::string singleB = Outputs(b);

  const auto pair = [](const fs::path& first, const fs::path& second) {
    auto one = std::async(std::launch::async, [&] { return RunOrvex({"run", first.string()}); });
    auto two = std::async(std::launch::async, [&] { return RunOrvex({"run", second.string()}); });
    return std::vector<test::OrvexOutcome>{one.get(), two.get()};
  };
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    for (const auto& [first, second] : {std::pair{a, a}, std::pair{a, b}}) {
      for (const test::OrvexOutcome& run : pair(first, second)) {
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ASSERT_TRUE(Contains(run.out, "completed (status 0)")) << run.out;
        ASSERT_FALSE(Contains(run.out, "(none written)")) << run.out;
      }
      ASSERT_EQ(Outputs(a), singleA);
      if (second == b) {
        ASSERT_EQ(Outputs(b), singleB);
      }
      ASSERT_FALSE(fs::exists(dir / "names.dat"));
    }
  }
}

// Numbers in every file exchanged with the engine use "." whatever the
// user's locale.
TEST(RunTrust, DecimalCommaLocaleChangesNoByteOfTheOutputs) {
  const locale_t decimalComma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  ASSERT_NE(decimalComma, static_cast<locale_t>(0)) << "generate de_DE.UTF-8 (scripts/install-deps.sh test)";
  freelocale(decimalComma);
  ScratchDir dir("trust");
  for (const char* example : {"sand-over-clay.ox8d", "si-belled-lrfd.ox8d", "rock-socket.ox8d"}) {
    SCOPED_TRACE(example);
    const fs::path data = CopyInto(test::Example(example), dir.path(), "shaft.ox8d");
    ASSERT_EQ(RunOrvex({"run", data.string()}).exitCode, 0);
    const std::string plain = Outputs(data);
    const std::string plainJson = RunOrvex({"run", "--json", data.string()}).out;

    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const test::OrvexOutcome german = RunOrvex({"run", data.string()});
    const test::OrvexOutcome germanJson = RunOrvex({"run", "--json", data.string()});
    unsetenv("LC_ALL");
    ASSERT_EQ(german.exitCode, 0) << german.err;
    EXPECT_EQ(Outputs(data), plain);
    EXPECT_EQ(germanJson.out, plainJson);
  }
}

// A file of the run that cannot be written whole (here every file is held to
// 4 KiB, as on a disk that fills during the run; the side files are made
// afresh, so a link to a full device no longer stands in) is no completed
// run: status 11, the file named, exit code 1, in the text and in JSON.
TEST(RunTrust, ARunWhoseFilesWereNotWrittenWholeIsNotCompleted) {
  ScratchDir dir("trust-full");
  const fs::path data = CopyInto(TestData("minimal_sand.ox8d"), dir.path(), "pier.ox8d");

  // The runner inherits both: a write past the limit fails with EFBIG.
  const auto runHeldToFourKiB = [](const std::vector<std::string>& arguments) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit held = before;
    held.rlim_cur = 4096;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &held);
    test::OrvexOutcome outcome = RunOrvex(arguments);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    return outcome;
  };

  const test::OrvexOutcome run = runHeldToFourKiB({"run", data.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(Contains(run.out, "completed (status 0)")) << run.out;
  EXPECT_TRUE(Contains(run.out, "was not written whole (status 11)")) << run.out;
  EXPECT_TRUE(Contains(run.out + run.err, "WHOLE: File too large")) << run.out << run.err;

  const test::OrvexOutcome json = runHeldToFourKiB({"run", "--json", data.string()});
  EXPECT_EQ(nlohmann::json::parse(json.out).at(0).at("status"), 11) << json.out;
}

}  // namespace
}  // namespace orvex
