// The model views draw the shaft that was analysed: for a design load the
// length the run found, for a proposed length that length, redrawn after a
// run and after every change stored in the project.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <string>

#include "entry/data_edit.h"
#include "entry/input_dialog.h"
#include "entry/input_windows.h"
#include "common/project_session.h"
#include "found_length.h"
#include "gui_test_support.h"
#include "plot_project_of.h"
#include "run_pipeline.h"
#include "test_support.h"
#include "views/three_d_view.h"
#include "views/elevation_view.h"

namespace orvex::gui {
namespace {

namespace fs = std::filesystem;

// The four-layer belled shaft of the view tests (profile down to 50 ft), given
// a design load of 60 tons instead of a proposed length of 40 ft.
std::string DesignLoadProject() {
  std::string text = test::ReadFile(fs::path(__FILE__).parent_path() / "data" /
                                    "belled_shaft_four_layers_water_at_12_ft.ox8d");
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("\n2 1 1 1 1 2 0 0 0 0 1", "\n1 1 1 1 1 2 0 0 0 0 1");
  replace("\n4 12 40 2.5 3", "\n4 12 60 2.5 3");
  return text;
}

TEST(AnalysedShaft, ViewsDrawTheLengthFoundAndFollowEveryStoredChange) {
  test::ScratchDir dir("views-found");
  const fs::path data = dir.path() / "load.ox8d";
  test::WriteFile(data, DesignLoadProject());
  TProjectSession session;
  auto read = frontend::TProgramData::CreateFromFile(session.Tables(), data, 1);
  ASSERT_FALSE(read.error) << *read.error;
  session.ReplaceProject(std::move(read.project));

  TDlgSideView side(session);
  TDlgBlock block(session, false);
  // Not analysed yet: down to the end of the profile.
  EXPECT_EQ(side.Canvas()->Scene().shaft.length, 50);

  const TRunResult run = RunDataFile(data);
  ASSERT_EQ(run.status, 0) << run.message;
  ASSERT_TRUE(run.plot);
  ASSERT_TRUE(frontend::ReadPlotData(*run.plot, false, session.Project(), session.Graphs()));
  session.SetResultsShown(true);
  const std::optional<double> found = frontend::FoundLengthOfRun(data, 1);
  ASSERT_TRUE(found);
  EXPECT_GT(*found, 5);
  EXPECT_LT(*found, 45);
  EXPECT_EQ(side.Canvas()->Scene().shaft.length, *found);
  EXPECT_EQ(block.Scene().shaft.length, *found);
  test::SaveScreenshot(side, "views_elevation_found_length");

  // In metres the same shaft.
  session.SetUnits(2);
  EXPECT_NEAR(side.Canvas()->Scene().shaft.length, *found * 0.3048, 1e-9);
  session.SetUnits(1);

  // A proposed length typed in its window and stored redraws both views.
  session.Project().METHOD = 2;  // Computation Methods: specify the shaft length
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  ShowInputWindow(TInputWindow::ShaftLength, session, area);
  test::ProcessEvents();
  auto* dialog = qobject_cast<TInputDialog*>(area.activeSubWindow()->widget());
  ASSERT_NE(dialog, nullptr);
  TDataEdit* length = dialog->Field("Enter the proposed length");
  ASSERT_NE(length, nullptr);
  length->setFocus();
  length->selectAll();
  QTest::keyClicks(length, "25");
  QTest::keyClick(length, Qt::Key_Return);
  ASSERT_TRUE(CommitActiveInputWindow(area));
  EXPECT_EQ(side.Canvas()->Scene().shaft.length, 25);
  EXPECT_EQ(block.Scene().shaft.length, 25);
}

}  // namespace
}  // namespace orvex::gui
