// What `orvex run` prints is always this run's own: read while the run holds
// its folder, never an earlier run's files, and as JSON that is valid UTF-8
// whatever bytes the file names hold.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

TEST(RunOutcome, JsonIsValidUtf8WhateverTheNamesHold) {
  test::ScratchDir dir;
  const fs::path latin1 = test::CopyInto(test::Example("sand-over-clay.ox8d"), dir.path(), "caf\xE9.ox8d");
  const test::OrvexOutcome run = test::RunOrvex({"run", "--json", latin1.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json parsed = nlohmann::json::parse(run.out);
  EXPECT_EQ(parsed[0]["status"], 0);
  EXPECT_TRUE(test::Contains(parsed[0]["file"].get<std::string>(), "caf\xEF\xBF\xBD.ox8d"));
  EXPECT_TRUE(test::Contains(run.err, "U+FFFD")) << run.err;

  const fs::path plot = fs::path(latin1).replace_extension(".ox8p");
  const test::OrvexOutcome graphs = test::RunOrvex({"graphs", "--json", plot.string()});
  EXPECT_EQ(graphs.exitCode, 0) << graphs.err;
  EXPECT_TRUE(nlohmann::json::accept(graphs.out)) << graphs.out;
}

// Many runs of one file at once take turns; each prints its own results,
// read before the next run may replace them.
TEST(RunOutcome, SimultaneousRunsOfOneFileEachPrintTheirResults) {
  test::ScratchDir dir;
  const fs::path file = test::CopyInto(test::TestData("minimal_sand.ox8d"), dir.path(), "pier.ox8d");
  constexpr int kRuns = 50;
  for (int round = 0; round < 2; ++round) {
    std::vector<test::OrvexOutcome> outcomes(kRuns);
    std::vector<std::thread> runs;
    for (int i = 0; i < kRuns; ++i) {
      runs.emplace_back([&, i] { outcomes[static_cast<std::size_t>(i)] = test::RunOrvex({"run", file.string()}); });
    }
    for (std::thread& run : runs) run.join();
    for (const test::OrvexOutcome& outcome : outcomes) {
      EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
      EXPECT_TRUE(test::Contains(outcome.out, "case 1: diameter")) << outcome.out;
      EXPECT_TRUE(test::Contains(outcome.out, "load-settlement curve (trend)")) << outcome.out;
    }
  }
}

TEST(RunOutcome, ASideFileThatCannotBeMadeAfreshFailsTheRunNamingIt) {
  test::ScratchDir dir;
  const fs::path file = test::CopyInto(test::Example("rock-socket.ox8d"), dir.path(), "pier.ox8d");
  fs::create_directories(dir / "ROCKMSG.DAT" / "held");
  const test::OrvexOutcome run = test::RunOrvex({"run", file.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(test::Contains(run.out, "(status 11)")) << run.out;
  EXPECT_TRUE(test::Contains(run.out, "ROCKMSG.DAT")) << run.out;
}

TEST(RunOutcome, AFailedRunPrintsNoEarlierResults) {
  test::ScratchDir dir;
  const fs::path file = test::CopyInto(test::TestData("minimal_sand.ox8d"), dir.path(), "pier.ox8d");
  ASSERT_EQ(test::RunOrvex({"run", file.string()}).exitCode, 0);

  // The engine cannot open one of its scratch files: status 11, and neither
  // the earlier report's results nor a half-written set are printed.
  fs::create_directories(dir / "pier.ox8w" / "held");
  const test::OrvexOutcome failed = test::RunOrvex({"run", file.string()});
  EXPECT_TRUE(test::Contains(failed.out, "(status 11)")) << failed.out;
  EXPECT_FALSE(test::Contains(failed.out, "case 1:")) << failed.out;
  EXPECT_TRUE(test::Contains(failed.out, "none: the run could not write its files")) << failed.out;
  fs::remove_all(dir / "pier.ox8w");

  // An earlier result that cannot be removed would pass for this run's: no run.
  fs::remove(dir / "pier.ox8s");
  fs::create_directories(dir / "pier.ox8s" / "held");
  const test::OrvexOutcome refused = test::RunOrvex({"run", file.string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(test::Contains(refused.err, "Cannot remove the earlier result file")) << refused.err;
  EXPECT_TRUE(test::Contains(refused.err, "pier.ox8s")) << refused.err;
}

}  // namespace
}  // namespace orvex
