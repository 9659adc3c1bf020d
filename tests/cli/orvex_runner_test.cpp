// The runner as a user calls it: the built `orvex` program, its output and
// its exit code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::CopyInto;
using test::RunOrvex;
using test::ScratchDir;
using test::TestData;

TEST(OrvexRunner, HelpAndVersion) {
  const test::OrvexOutcome help = RunOrvex({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(Contains(help.out, "run")) << help.out;
  EXPECT_TRUE(Contains(help.out, "check")) << help.out;

  const test::OrvexOutcome version = RunOrvex({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(Contains(version.out, "2017.8.4")) << version.out;

  // A wrong command line is told apart from a file that could not be analysed.
  EXPECT_EQ(RunOrvex({"run"}).exitCode, 2);  // no file given
  EXPECT_EQ(RunOrvex({"frobnicate"}).exitCode, 2);
  EXPECT_EQ(RunOrvex({"check", "--no-such-option", "x.ox8d"}).exitCode, 2);
}

TEST(OrvexRunner, RunReportsStatusAndResultFilesPerFile) {
  ScratchDir dir("orvex-run");
  const fs::path data = CopyInto(TestData("minimal_sand.ox8d"), dir / "job one", "shaft.ox8d");

  const test::OrvexOutcome run = RunOrvex({"run", data.string()});

  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(Contains(run.out, data.string() + ": completed (status 0)")) << run.out;
  EXPECT_TRUE(Contains(run.out, (dir / "job one" / "shaft.ox8o").string())) << run.out;
  EXPECT_TRUE(Contains(run.out, (dir / "job one" / "shaft.ox8r").string())) << run.out;
  EXPECT_FALSE(fs::exists(dir / "job one" / "names.dat"));
  EXPECT_TRUE(fs::exists(dir / "job one" / "shaft.ox8o"));
}

// One file that cannot run spoils the exit code but not the other runs.
TEST(OrvexRunner, RunGoesOnAfterAFailedFileAndFailsTheExitCode) {
  ScratchDir dir("orvex-run");
  const fs::path data = CopyInto(TestData("minimal_sand.ox8d"), dir.path(), "good.ox8d");
  const std::string missing = (dir / "missing.ox8d").string();

  const test::OrvexOutcome run = RunOrvex({"run", missing, data.string()});

  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.err, missing + ": ")) << run.err;
  EXPECT_TRUE(Contains(run.out, data.string() + ": completed")) << run.out;
}

TEST(OrvexRunner, RunJsonListsEveryFile) {
  ScratchDir dir("orvex-run");
  const fs::path data = CopyInto(TestData("minimal_sand.ox8d"), dir.path(), "shaft.ox8d");
  const std::string missing = (dir / "missing.ox8d").string();

  const test::OrvexOutcome run = RunOrvex({"run", "--json", data.string(), missing});

  EXPECT_EQ(run.exitCode, 1);
  const nlohmann::json runs = nlohmann::json::parse(run.out);
  ASSERT_TRUE(runs.is_array());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]["file"], data.string());
  EXPECT_EQ(runs[0]["status"], 0);
  EXPECT_EQ(runs[0]["status_text"], "completed");
  EXPECT_EQ(runs[0]["report"], (dir / "shaft.ox8o").string());
  EXPECT_EQ(runs[0]["plot"], (dir / "shaft.ox8p").string());
  EXPECT_EQ(runs[1]["file"], missing);
  EXPECT_TRUE(runs[1]["status"].is_null());
  EXPECT_TRUE(runs[1]["report"].is_null());
  EXPECT_TRUE(Contains(runs[1]["status_text"].get<std::string>(), "missing.ox8d"));
}

// The engine's console note for a design load never reached goes to
// standard error, so the JSON still parses; the exit code says "not all ran
// with status 0".
TEST(OrvexRunner, RunJsonStaysParsableWhenTheEngineWritesToTheConsole) {
  ScratchDir dir("orvex-run");
  const fs::path data = CopyInto(TestData("design_load_never_reached.ox8d"), dir.path(), "deep.ox8d");

  const test::OrvexOutcome run = RunOrvex({"run", "--json", data.string()});

  EXPECT_EQ(run.exitCode, 1);
  const nlohmann::json runs = nlohmann::json::parse(run.out);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]["status"], 7);
  EXPECT_TRUE(Contains(runs[0]["status_text"].get<std::string>(), "NEED ANOTHER SOIL LAYER"));
  EXPECT_TRUE(Contains(run.err, "NEED ANOTHER SOIL LAYER")) << run.err;
}

TEST(OrvexRunner, CheckPrintsEveryProblemOrNone) {
  const std::string sound = TestData("minimal_sand.ox8d").string();
  const test::OrvexOutcome good = RunOrvex({"check", sound});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, sound + ": no problems found\n");

  ScratchDir dir("orvex-check");
  const fs::path broken = dir / "broken.ox8d";
  test::WriteFile(broken, "Title\r\n1 \r\n2 1 1 1 0 2 0 0 0 0 0\r\n3 0 0 x 0 0 4000000\r\n1 10 30 2 3\r\n");
  const test::OrvexOutcome bad = RunOrvex({"check", broken.string()});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, broken.string() + ":4: item 4: expected a real number (bell angle BELANGL), found \"x\"\n" +
                         broken.string() + ":6: the file ends early: expected the header line of layer 1\n");

  EXPECT_EQ(RunOrvex({"check", (dir / "absent.ox8d").string()}).exitCode, 1);
}

// An earlier format is checked in its own terms; a run asks for a conversion
// instead of reporting the words the current format would expect.
TEST(OrvexRunner, EarlierFormatIsCheckedAsItselfAndRunOnlyAfterConversion) {
  const std::string old = TestData("format_2012_sand_procedure_3.oxd").string();
  const test::OrvexOutcome check = RunOrvex({"check", old});
  EXPECT_EQ(check.exitCode, 0) << check.out;
  // A blank line after the title does not make it a 6.0 file.
  const test::OrvexOutcome spaced = RunOrvex({"check", TestData("format_2012_blank_line_after_title.oxd").string()});
  EXPECT_EQ(spaced.exitCode, 0) << spaced.out;
  const test::OrvexOutcome run = RunOrvex({"run", old});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.err, "is in the 2012 format, which the engine does not read: convert it first")) << run.err;
}

}  // namespace
}  // namespace orvex
