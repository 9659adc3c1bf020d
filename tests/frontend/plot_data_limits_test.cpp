// The plot data reader takes the data file reader's rules: a size limit
// checked before reading, and only numbers a double can hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "program_data.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

namespace fs = std::filesystem;

TEST(PlotDataLimits, RefusesOversizedFilesAndNumbersBeyondADouble) {
  test::ScratchDir dir;
  const fs::path big = dir / "big.ox8p";
  fs::copy_file(test::TestData("plot_one_case.ox8p"), big);
  fs::resize_file(big, kMaxPlotDataBytes + 1);  // sparse: no disk needed
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  TPlotProject plotProject = PlotProjectOf(*project);
  TMainGraphs graphs;
  EXPECT_FALSE(ReadPlotData(big, false, plotProject, graphs));
  EXPECT_TRUE(test::Contains(graphs.LastReadError, "a plot data file is at most")) << graphs.LastReadError;

  std::string text = test::ReadFile(test::TestData("plot_one_case.ox8p"));
  const std::size_t second = text.find('\n') + 1;  // the first capacity point's depth
  const std::size_t word = text.find_first_not_of(' ', second);
  text.replace(word, text.find(' ', word) - word, "-1E4000");
  test::WriteFile(dir / "huge.ox8p", text);
  EXPECT_FALSE(ReadPlotData(dir / "huge.ox8p", false, plotProject, graphs));
  EXPECT_TRUE(test::Contains(graphs.LastReadError, "Line 2")) << graphs.LastReadError;
}

}  // namespace
}  // namespace orvex::frontend
