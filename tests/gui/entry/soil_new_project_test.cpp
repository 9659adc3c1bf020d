// A new project described from scratch the way an engineer does it, through
// the input windows of the main window's area, saved and analysed.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "entry/data_edit.h"
#include "entry/input_dialog.h"
#include "entry/input_windows.h"
#include "entry/soil_data_dialog.h"
#include "entry/soil_layers_dialog.h"
#include "entry/soil_layers_model.h"
#include "common/user_message.h"
#include "gui_test_support.h"
#include "run_pipeline.h"
#include "soil_test_support.h"
#include "test_support.h"

namespace orvex::gui {
namespace {

using Model = TSoilLayersModel;

// selectAll is applied only to line edits. Keys typed into any other widget go to it without
// clearing anything first.
void TypeInto(QWidget* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Top and bottom values of the page's fields, by field index.
using TPairs = std::vector<std::tuple<int, QString, QString>>;

// The handler is armed before the Edit click, because TDlgSoils runs modally inside that click.
// The dynamic_cast to a reference throws std::bad_cast if the modal is some other window. Close is
// found by its text with the mnemonic '&' removed.
void EditLayer(TDlgSoilLayers& window, int row, const std::function<void(TDlgSoils&)>& fill) {
  test::WhenModalShows([fill](QWidget& modal) {
    auto& soils = dynamic_cast<TDlgSoils&>(modal);
    fill(soils);
    QPushButton* close = nullptr;
    for (QPushButton* b : soils.findChildren<QPushButton*>())
      if (b->text().remove('&') == "Close") close = b;
    QTest::mouseClick(close, Qt::LeftButton);
  });
  QTest::mouseClick(window.EditButton(row), Qt::LeftButton);
}

// An empty top or bottom string leaves that field untouched. This lets a caller fill one side
// only, as layer 3 does around its Copy click.
void FillPairs(TDlgSoils& soils, const TPairs& pairs) {
  for (const auto& [field, top, bottom] : pairs) {
    if (!top.isEmpty()) TypeInto(soils.TopField(field), top);
    if (!bottom.isEmpty()) TypeInto(soils.BottomField(field), bottom);
  }
}

// Each Down key moves one entry from the list's current entry. From a new layer, one step gives
// clay and four give decomposed rock/gravel.
void ChooseCriterion(TDlgSoilLayers& window, int row, int steps) {
  QComboBox* list = window.CriterionList(row);
  list->setFocus();
  for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// The active input window of `area` after opening `which`.
QWidget* Open(TInputWindow which, TProjectSession& session, QMdiArea& area) {
  // Returns null when the area has no active sub-window after the call.
  ShowInputWindow(which, session, area);
  QMdiSubWindow* frame = area.activeSubWindow();
  return frame ? frame->widget() : nullptr;
}

// Types into the numeric field of `window` whose caption starts with `caption`.
void TypeField(QWidget* window, const QString& caption, const QString& text) {
  // The ASSERTs only leave this helper, so the test goes on after a missing dialog or field.
  auto* dialog = qobject_cast<TInputDialog*>(window);
  ASSERT_NE(dialog, nullptr) << caption.toStdString();
  TDataEdit* field = dialog->Field(caption);
  ASSERT_NE(field, nullptr) << caption.toStdString();
  TypeInto(field, text);
}

// The commit must succeed before the close. ProcessEvents lets the close take effect before the
// next window opens.
void CloseActive(QMdiArea& area) {
  ASSERT_TRUE(CommitActiveInputWindow(area));
  area.activeSubWindow()->close();
  test::ProcessEvents();
}

// Title, shaft, water table and load are entered and closed one window at a time, then three
// layers are described. The saved file must match the stored reference byte for byte, and running
// it must give status 0 and a report.
TEST(NewProject, DescribedInTheDialogsSavedAndAnalysed) {
  QStringList messages;
  TMessageHandlerScope record([&](const QString& text) { messages << text; });
  TProjectSession session;
  frontend::TProgramData& project = session.Project();
  QMdiArea area;
  area.resize(1400, 900);
  area.show();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));

  QWidget* title = Open(TInputWindow::ProjectTitle, session, area);
  ASSERT_NE(title, nullptr);
  auto* line = title->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton);
  line->selectAll();
  QTest::keyClicks(line, "Clay over sand over decomposed rock");
  CloseActive(area);

  QWidget* shaft = Open(TInputWindow::ShaftProperties, session, area);
  TypeField(shaft, "Minimum Shaft Diameter", "3");
  TypeField(shaft, "Modulus of Elasticity", "3600000");
  CloseActive(area);
  TypeField(Open(TInputWindow::WaterTable, session, area), "Depth of water table", "15");
  CloseActive(area);
  TypeField(Open(TInputWindow::DesignLoad, session, area), "Enter the design load", "150");
  CloseActive(area);

  auto* window = qobject_cast<TDlgSoilLayers*>(Open(TInputWindow::SoilLayers, session, area));
  ASSERT_NE(window, nullptr);
  // A new session's profile already has one layer, so layer 1 needs no Add.
  ASSERT_EQ(session.Tables().D.RowCount(), 1);

  ChooseCriterion(*window, 0, 1);  // clay
  TypeInto(window->ValueField(0, Model::kDepth), "10");
  EditLayer(*window, 0, [](TDlgSoils& soils) { FillPairs(soils, {{0, "120", "122"}, {1, "1200", "1600"}}); });

  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  TypeInto(window->ValueField(1, Model::kDepth), "30");
  EditLayer(*window, 1, [](TDlgSoils& soils) {
    // The method button is clicked before any values are typed for this layer.
    test::ClickRadio(soils.MethodButton(2));
    FillPairs(soils, {{0, "115", "118"}, {5, "32", "34"}, {4, "20", "25"}, {2, "0.6", "0.5"}});
  });

  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  ChooseCriterion(*window, 2, 4);  // decomposed rock/gravel
  TypeInto(window->ValueField(2, Model::kDepth), "60");
  EditLayer(*window, 2, [](TDlgSoils& soils) {
    FillPairs(soils, {{0, "125", ""}, {1, "40", ""}, {2, "0.3", ""}, {3, "3", ""}});
    // Copy is clicked after the top values are in. Only the bottoms of fields 0 and 1 are typed
    // afterwards, so fields 2 and 3 keep whatever Copy left there.
    for (QPushButton* b : soils.findChildren<QPushButton*>())
      if (b->text().remove('&').startsWith("Copy")) QTest::mouseClick(b, Qt::LeftButton);
    FillPairs(soils, {{0, "", "130"}, {1, "", "50"}});
  });
  CloseActive(area);
  EXPECT_TRUE(area.subWindowList().isEmpty());
  // Any warning raised during entry would fail here, with all messages listed.
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  test::ScratchDir dir("new_project");
  project.FileName = (dir / "new_project.ox8d").string();
  project.Save();
  // The file name must be set before Save, and the comparison covers the whole file.
  EXPECT_EQ(test::ReadFile(dir / "new_project.ox8d"),
            test::ReadFile(std::filesystem::path(ORVEX_TEST_DATA_DIR) / "new_project_from_dialogs.ox8d"));

  const TRunResult result = RunDataFile(dir / "new_project.ox8d");
  EXPECT_EQ(result.status, 0) << result.message;
  EXPECT_TRUE(result.report.has_value());
}

}  // namespace
}  // namespace orvex::gui
