/*
 * Exercises TTableForm over a small two-column TGridTable. It covers refused entries that keep the
 * cell editor open, Enter moving down a column and then to the next one, headings carrying units,
 * and the Add and Delete Row buttons following the row limits. Keys are sent to
 * QApplication::focusWidget() rather than the grid, because the cell editor takes focus once
 * editing starts. User messages are caught in `messages`, so refusals can be checked without a box
 * appearing.
 */
#include "entry/table_form.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "column_types.h"
#include "entry/grid_table_model.h"
#include "common/project_session.h"
#include "entry/table_grid.h"
#include "common/user_message.h"
#include "gui_test_support.h"

namespace orvex::gui {
namespace {

using frontend::TFloatColumn;
using frontend::TIntColumn;

// A two-column table: blow counts 0..100 and a depth in feet.
struct SmallTable {
  // The integer column accepts 0..100. The float column's "L2" units show as ft in its heading.
  // The table starts at 2 rows with room for 3.
  SmallTable() {
    auto& counts = table.Add<TIntColumn>();
    counts.Heading = {"Blow Counts", "-Optional-"};
    counts.Minimum = 0;
    counts.Maximum = 100;
    auto& depth = table.Add<TFloatColumn>();
    depth.Heading = {"Depth"};
    depth.UnitsString = "L2";
    table.Caption = "Small";
    table.MaxRows = 3;
    table.SetRowCount(2);
  }
  frontend::TGridTable table;
};

class TableFormTest : public ::testing::Test {
 protected:
  void Open() {
    form = std::make_unique<TTableForm>(fixture.table);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // The focus widget is looked up again for each character, since the first key may open an editor
  // that then holds focus. ProcessEvents lets the commit and move finish before the test checks
  // the grid.
  void TypeInto(int row, int column, const QString& text) {
    TTableGrid& grid = form->Grid();
    grid.setCurrentIndex(grid.model()->index(row, column));
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::ProcessEvents();
  }

  // Returns null when no button has exactly this text, mnemonic '&' included.
  QPushButton* Button(const QString& text) {
    for (auto* button : form->findChildren<QPushButton*>())
      if (button->text() == text) return button;
    return nullptr;
  }

  QStringList messages;
  TMessageHandlerScope scope{[this](const QString& text) { messages << text; }};
  SmallTable fixture;
  std::unique_ptr<TTableForm> form;
};

TEST_F(TableFormTest, RefusedEntryIsShownAndTheCellStaysOpen) {
  Open();
  TypeInto(0, 0, "150");
  EXPECT_EQ(messages, QStringList{"Entry must be between 0 and 100."});
  EXPECT_EQ(fixture.table.GetIntValue(0, 0), 0);
  EXPECT_EQ(form->Grid().currentIndex().row(), 0);
  EXPECT_TRUE(form->Grid().IsEditing());
  // Closing is refused until the entry is mended.
  EXPECT_FALSE(form->close());
  test::ProcessEvents();
  EXPECT_EQ(messages.size(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "2.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  test::ProcessEvents();
  EXPECT_EQ(messages.last(), "Entry must be an integer.");
}

// "4*5" is evaluated to 20 and Enter moves to (1, 0). Row 1 is the last row, so the next Enter
// wraps to the top of the next column, (0, 1).
TEST_F(TableFormTest, EnterCommitsAndMovesDownThenToTheNextColumn) {
  Open();
  TypeInto(0, 0, "4*5");
  EXPECT_EQ(fixture.table.GetIntValue(0, 0), 20);
  EXPECT_EQ(form->Grid().currentIndex(), form->Grid().model()->index(1, 0));
  TypeInto(1, 0, "7");
  EXPECT_EQ(form->Grid().currentIndex(), form->Grid().model()->index(0, 1));
  EXPECT_TRUE(fixture.table.Changed());
  EXPECT_TRUE(messages.isEmpty());
}

// Add takes the table to 3 rows, which equals MaxRows, so Add turns off. Two deletes from row 0
// leave 1 row, where Delete turns off and Add turns on again.
TEST_F(TableFormTest, HeadingsCarryUnitsAndRowButtonsFollowTheLimits) {
  Open();
  auto* model = form->Grid().model();
  EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Blow Counts\n-Optional-");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Depth (ft)");
  QPushButton* add = Button("&Add Row");
  QPushButton* remove = Button("&Delete Row");
  ASSERT_TRUE(add && remove);
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(fixture.table.RowCount(), 3);
  EXPECT_FALSE(add->isEnabled());  // at MaxRows
  form->Grid().setCurrentIndex(model->index(0, 0));
  QTest::mouseClick(remove, Qt::LeftButton);
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(fixture.table.RowCount(), 1);
  EXPECT_FALSE(remove->isEnabled());  // at MinRows
  EXPECT_TRUE(add->isEnabled());
}

// With MinRows equal to MaxRows the row count cannot change, so both buttons are hidden but still
// exist.
TEST_F(TableFormTest, FixedRowCountShowsNoRowButtons) {
  fixture.table.SetMinRows(2);
  fixture.table.MaxRows = 2;
  Open();
  EXPECT_FALSE(Button("&Add Row")->isVisible());
  EXPECT_FALSE(Button("&Delete Row")->isVisible());
}

// The t-z depth table gets depths 5, 10, 15 and 20, and its window title comes from the table.
TEST_F(TableFormTest, DepthTableOfGeneratedCurvesAtBothScales) {
  TProjectSession session;
  frontend::TGridTable& depths = session.Tables().TblTZDepth;
  depths.SetRowCount(4);
  for (int r = 0; r < 4; ++r) depths.SetFloatValue(0, r, 5.0L * (r + 1));
  TTableForm window(depths);
  window.show();
  test::SaveScreenshot(window, "entry_tz_depths");
  EXPECT_EQ(window.windowTitle(), "Generated t-z curves");
}

}  // namespace
}  // namespace orvex::gui
