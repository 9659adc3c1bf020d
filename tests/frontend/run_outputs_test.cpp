// A run's outputs are read while it holds its folder: what a later run of the
// same file writes over them afterwards changes nothing of what is shown.
#include "run_outputs.h"

#include <gtest/gtest.h>

#include <memory>

#include "data_file_reader.h"
#include "main_tables.h"
#include "plot_project_of.h"
#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

TEST(RunOutputs, AreThoseOfTheRunEvenWhenAnotherRunReplacesItsFiles) {
  test::ScratchDir dir("outputs");
  const fs::path data = dir / "shaft.ox8d";
  fs::copy_file(test::TestData("minimal_sand.ox8d"), data);
  TRunHooks hooks;
  TRunOutputs outputs;
  hooks.whileLocked = [&](const TRunResult& result) { outputs = TakeRunOutputs(result); };
  const TRunResult result = RunDataFile(data, test::BinaryDir(), hooks);
  ASSERT_EQ(result.status, 0);
  ASSERT_TRUE(result.plot);

  // Another run of the same file has ended with an error: its files replace these.
  test::WriteFile(*result.plot, "1 1\n");
  test::WriteFile(frontend::ResultsFileOf(data), "cut short\n");

  ASSERT_TRUE(outputs.results) << outputs.resultsError;
  EXPECT_FALSE(outputs.results->cases.empty());
  EXPECT_EQ(outputs.endMessage, kCompletedMessage);
  EXPECT_TRUE(outputs.engineErrors.empty());

  frontend::TMainTables tables;
  std::unique_ptr<frontend::TProgramData> project = frontend::TProgramData::Create(tables);
  frontend::ReadDataFile(*project, data, frontend::DataFileFormat::Current);
  auto graphs = std::make_unique<frontend::TMainGraphs>();
  std::string informed;
  EXPECT_TRUE(ReadRunPlotData(outputs, true, *project, *graphs, [&](const std::string& m) { informed = m; }));
  EXPECT_TRUE(informed.empty()) << informed;
  EXPECT_TRUE(graphs->ShowOutput);
  EXPECT_GT(graphs->pltTotal.GetCount(), 1);
  // The same outputs read once more give the same graphs: the reading keeps what was taken.
  auto again = std::make_unique<frontend::TMainGraphs>();
  EXPECT_TRUE(ReadRunPlotData(outputs, false, *project, *again));
  EXPECT_EQ(again->pltTotal.GetCount(), graphs->pltTotal.GetCount());

  // Read from the files now, the run's results would be the other run's.
  auto fromFile = std::make_unique<frontend::TMainGraphs>();
  EXPECT_FALSE(frontend::ReadPlotData(*result.plot, false, *project, *fromFile));
}

// A run that wrote no plot data reads none, and says why its results are missing.
TEST(RunOutputs, WithoutFilesTheyAreEmptyAndSayWhy) {
  test::ScratchDir dir("outputs");
  TRunResult result;
  result.files.report = dir / "gone.ox8o";
  const TRunOutputs outputs = TakeRunOutputs(result);
  EXPECT_FALSE(outputs.results);
  EXPECT_FALSE(outputs.resultsError.empty());
  EXPECT_FALSE(outputs.plot);
  frontend::TMainTables tables;
  std::unique_ptr<frontend::TProgramData> project = frontend::TProgramData::Create(tables);
  auto graphs = std::make_unique<frontend::TMainGraphs>();
  EXPECT_FALSE(ReadRunPlotData(outputs, false, *project, *graphs));
}

}  // namespace
}  // namespace orvex
