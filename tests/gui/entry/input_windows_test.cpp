/*
 * Opens the project's input windows inside an MDI area through ShowInputWindow. It checks that
 * typed entries are evaluated, range-checked and converted before CommitActiveInputWindow, or
 * closing a window, writes them into the session's project. A refused entry keeps its window
 * active and leaves the project unchanged. Switching the unit system relabels and converts every
 * open window, and some windows write to QSettings or open a modal table. Each test gets a fresh
 * session, area and message list from the fixture.
 */
#include "entry/input_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "entry/grid_table_model.h"
#include "entry/input_dialog.h"
#include "entry/table_form.h"
#include "entry/lengths_dialog.h"
#include "common/project_session.h"
#include "common/user_message.h"
#include "gui_test_support.h"

namespace orvex::gui {
namespace {

// The main window's area with the input windows opened in it; messages are
// recorded instead of shown.
class InputWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Showing the area and waiting until it is active lets focus and key events reach the fields
    // of its windows.
    area.resize(1400, 1000);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  }

  TInputDialog* Open(TInputWindow which) {
    ShowInputWindow(which, session, area);
    test::ProcessEvents();
    // The window just shown is the active sub-window. The cast gives null for a window that is not
    // a TInputDialog.
    return qobject_cast<TInputDialog*>(area.activeSubWindow()->widget());
  }

  // Types `text` into the field and presses Enter, as the user would.
  static void Type(TDataEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  frontend::TProgramData& project() { return session.Project(); }

  // Declared first so that windows closed at the end still report here.
  QStringList messages;
  TMessageHandlerScope scope{[this](const QString& text) { messages << text; }};
  TProjectSession session;
  // Members are destroyed in reverse order, so the area and its windows go before the session and
  // the message handler.
  QMdiArea area;
};

TEST_F(InputWindowsTest, ProposedLengthClearsTheDesignLoadAndCompressionStoresFactorOne) {
  // A design load is set first so the test can see the proposed length clear it.
  project().LPD = 200;
  project().KCYCL = 2;
  project().RCYCL = 0.5;
  TInputDialog* dialog = Open(TInputWindow::ShaftLength);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Field("Reduction factor")->text(), "0.5");
  Type(dialog->Field("Enter the proposed length"), "50");
  for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
    if (button->text() == "C&ompression") button->click();
  // Choosing compression disables the reduction factor. On commit, both cycle settings go to 1 and
  // the proposed length 50 replaces the design load, which becomes 0.
  EXPECT_FALSE(dialog->Field("Reduction factor")->isEnabled());
  ASSERT_TRUE(CommitActiveInputWindow(area));
  EXPECT_EQ(project().PD, 50);
  EXPECT_EQ(project().LPD, 0);
  EXPECT_EQ(project().KCYCL, 1);
  EXPECT_EQ(project().RCYCL, 1);
  EXPECT_TRUE(project().Changed());

  TInputDialog* load = Open(TInputWindow::DesignLoad);
  Type(load->Field("Enter the design load"), "200");
  ASSERT_TRUE(CommitActiveInputWindow(area));
  // The reverse holds as well: storing a design load clears the proposed length.
  EXPECT_EQ(project().LPD, 200);
  EXPECT_EQ(project().PD, 0);
}

// A title an earlier version wrote in Windows-1252 shows its own characters
// and, edited, is stored in that encoding again, never as U+FFFD.
TEST_F(InputWindowsTest, AnEightBitTitleShowsItsCharactersAndSurvivesAnEdit) {
  // These bytes are not valid UTF-8, so the window reads them as an eight-bit title.
  const std::string cp1252 = "Caf\xE9 \x96 S\xFC" "d";
  project().Title = cp1252;
  TInputDialog* dialog = Open(TInputWindow::ProjectTitle);
  auto* edit = dialog->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\u00E9 \u2013 S\u00FCd"));
  edit->setFocus();
  edit->end(false);
  QTest::keyClicks(edit, " 2");
  // Closing the sub-window writes the edited title back, in the encoding it was read in.
  area.activeSubWindow()->close();
  test::ProcessEvents();
  EXPECT_EQ(project().Title, cp1252 + " 2");

  // A title this program wrote (UTF-8) stays UTF-8.
  project().Title = "Pier \xC3\xA9";
  dialog = Open(TInputWindow::ProjectTitle);
  edit = dialog->findChild<QLineEdit*>();
  EXPECT_EQ(edit->text(), QString::fromUtf8("Pier \u00E9"));
  edit->setFocus();
  edit->end(false);
  QTest::keyClicks(edit, "!");
  area.activeSubWindow()->close();
  test::ProcessEvents();
  EXPECT_EQ(project().Title, "Pier \xC3\xA9!");
}

TEST_F(InputWindowsTest, InvalidActiveFieldRefusesToStoreAndToClose) {
  project().DSTART = 3;
  TInputDialog* dialog = Open(TInputWindow::ShaftProperties);
  TDataEdit* diameter = dialog->Field("Minimum Shaft Diameter");
  diameter->setFocus();
  // Ctrl+A selects the value and "3+" replaces it without Enter, so the incomplete expression is
  // first evaluated on commit.
  QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(diameter, "3+");
  EXPECT_FALSE(CommitActiveInputWindow(area));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Entry could not be evaluated:"));
  EXPECT_FALSE(area.activeSubWindow()->close());
  EXPECT_EQ(messages.size(), 1);  // already told: the field keeps the focus
  EXPECT_EQ(area.subWindowList().size(), 1);
  // Neither refusal stored anything.
  EXPECT_EQ(project().DSTART, 3);

  // Leaving for another window is refused too, and what was typed stays.
  QMdiSubWindow* shaftWindow = area.activeSubWindow();
  Open(TInputWindow::WaterTable);
  QMdiSubWindow* waterWindow = area.activeSubWindow();
  // The shaft window is made active again so its entries can be mended.
  area.setActiveSubWindow(shaftWindow);
  test::ProcessEvents(20);
  ASSERT_EQ(area.activeSubWindow(), shaftWindow);
  dialog->Field("Ratio of Base Diameter")->setFocus();
  test::ProcessEvents(20);
  Type(diameter, "4");
  EXPECT_EQ(diameter->text(), "4") << "typed";
  // The diameter now holds a valid 4, but the ratio holds another incomplete expression. The
  // switch to the water window is therefore refused, and nothing is stored.
  Type(dialog->Field("Ratio of Base Diameter"), "2+");
  area.setActiveSubWindow(waterWindow);
  test::ProcessEvents(50);
  EXPECT_EQ(area.activeSubWindow(), shaftWindow);
  EXPECT_EQ(diameter->text(), "4");
  EXPECT_EQ(project().DSTART, 3);
}

TEST_F(InputWindowsTest, ValuesTheRunRefusesAreRefusedWhereTyped) {
  TInputDialog* dialog = Open(TInputWindow::ShaftProperties);
  // 0 evaluates without error but lies below the range the run accepts. The commit is refused with
  // the field's caption and its lower bound in feet.
  Type(dialog->Field("Minimum Shaft Diameter"), "0");
  EXPECT_FALSE(CommitActiveInputWindow(area));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Minimum Shaft Diameter, B, to be Considered: expected from 0.5 ft"))
      << messages[0].toStdString();
  Type(dialog->Field("Minimum Shaft Diameter"), "2.5");
  EXPECT_TRUE(CommitActiveInputWindow(area));
  EXPECT_EQ(project().DSTART, 2.5L);
}

TEST_F(InputWindowsTest, ANumberWithAUnitIsStoredInTheFieldsUnit) {
  TInputDialog* dialog = Open(TInputWindow::ShaftProperties);
  TDataEdit* diameter = dialog->Field("Minimum Shaft Diameter");
  ASSERT_EQ(diameter->Label()->text(), "Minimum Shaft Diameter, B, to be Considered (ft)");
  Type(diameter, "900 mm");
  // 900 mm / 304.8 mm per ft = 2.9527559 ft, shown in the field's unit before it is stored.
  EXPECT_EQ(diameter->text(), "2.9527559");
  ASSERT_TRUE(CommitActiveInputWindow(area));
  EXPECT_NEAR(static_cast<double>(project().DSTART), 2.9528, 5e-5);
  // A unit of another kind is refused, naming both, and nothing is stored.
  Type(diameter, "900 kN");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toStdString(), "Entry could not be evaluated:\nkN is a force; this field takes a length (ft)");
  // The refused entry is not stored, so DSTART keeps the earlier 2.9528.
  EXPECT_FALSE(CommitActiveInputWindow(area));
  EXPECT_NEAR(static_cast<double>(project().DSTART), 2.9528, 5e-5);
  // 3 ft needs no conversion and lets the window commit again.
  Type(diameter, "3 ft");
  ASSERT_TRUE(CommitActiveInputWindow(area));

  // The settlement cells of the design charts (inches) take units too.
  auto* charts = qobject_cast<TDesignChartsDialog*>(Open(TInputWindow::DesignCharts));
  ASSERT_NE(charts, nullptr);
  // Ticking the box enables the chart fields. One point gives the settlement grid one row.
  charts->findChild<QCheckBox*>()->click();
  Type(charts->Field("Number of Points"), "1");
  charts->Settlements().item(0, 1)->setText("12.7 mm");
  ASSERT_TRUE(CommitActiveInputWindow(area));
  // 12.7 mm / 25.4 mm per inch = 0.5 in.
  EXPECT_NEAR(static_cast<double>(project().PDSETT[0]), 0.5, 1e-12);
}

TEST_F(InputWindowsTest, MaximumDiameterIsDisabledForMultipleLengths) {
  project().METHOD = 2;
  project().IPENT = 1;
  TInputDialog* dialog = Open(TInputWindow::ShaftProperties);
  // With METHOD 2 and IPENT 1, the maximum diameter is disabled and a label with text is shown in
  // the window.
  EXPECT_FALSE(dialog->Field("Maximum Shaft Diameter")->isEnabled());
  EXPECT_FALSE(dialog->findChild<QLabel*>()->text().isEmpty());
  project().IPENT = 0;
  // Load re-reads the project into the open window, so the field follows IPENT without the window
  // being reopened.
  dialog->Load();
  EXPECT_TRUE(dialog->Field("Maximum Shaft Diameter")->isEnabled());
}

TEST_F(InputWindowsTest, DesignChartsRefuseAnEleventhPointAndStoreTheGrid) {
  auto* dialog = static_cast<TDesignChartsDialog*>(Open(TInputWindow::DesignCharts));
  QCheckBox* compute = dialog->findChild<QCheckBox*>();
  compute->click();
  EXPECT_TRUE(dialog->Field("Maximum shaft length")->isEnabled());
  Type(dialog->Field("Number of Points"), "11");
  // 11 is above the maximum 10, so the field is moved onto 10 and the grid follows with 10 rows.
  EXPECT_EQ(messages, QStringList{"Entry must be less than or equal to 10; the field now holds 10"});
  EXPECT_EQ(dialog->Settlements().rowCount(), 10);
  Type(dialog->Field("Number of Points"), "3");
  EXPECT_EQ(dialog->Settlements().rowCount(), 3);
  // Row 2, column 1 is the third point's settlement, stored in PDSETT[2].
  dialog->Settlements().item(2, 1)->setText("0.6");
  ASSERT_TRUE(CommitActiveInputWindow(area));
  EXPECT_EQ(project().IChart, 1);
  EXPECT_EQ(project().NPOINTPD, 3);
  EXPECT_EQ(project().PDSETT[2], 0.6L);
  // A cell that is no number is refused with its point named.
  dialog->Settlements().item(1, 1)->setText("x");
  EXPECT_FALSE(CommitActiveInputWindow(area));
  // Points are numbered from 1, so row 1 is named "Settlement 2".
  EXPECT_TRUE(messages.last().startsWith("Settlement 2:"));
  test::SaveScreenshot(*area.activeSubWindow(), "entry_design_charts");
}

TEST_F(InputWindowsTest, UnitSwitchConvertsAndRelabelsEveryOpenWindow) {
  project().DSTART = 3.280839895L;  // 1 m
  project().PD = 32.80839895L;     // 10 m
  project().LPD = 0;
  project().PDSETT[0] = 1;  // in
  project().NPOINTPD = 1;
  const TInputWindow all[] = {TInputWindow::ProjectTitle,   TInputWindow::ControlOptions, TInputWindow::ShaftProperties,
                              TInputWindow::WaterTable,     TInputWindow::ShaftLength,    TInputWindow::DesignLoad,
                              TInputWindow::FactorOfSafety, TInputWindow::MultipleLengths, TInputWindow::DesignCharts,
                              TInputWindow::PrintTZCurves};
  for (TInputWindow which : all) ASSERT_NE(Open(which), nullptr);
  ASSERT_EQ(area.subWindowList().size(), 10);
  // Opening one again brings it forward instead of making a second one.
  Open(TInputWindow::WaterTable);
  EXPECT_EQ(area.subWindowList().size(), 10);

  // After the switch to unit system 2, fields show their values in metres and labels carry the new
  // unit. For example, 1 in in the settlement grid shows as 0.0254 m.
  session.SetUnits(2);
  test::ProcessEvents();
  // Finds an open input window by its title, or gives null if no window has that title.
  auto dialogOf = [&](const QString& caption) {
    for (QMdiSubWindow* window : area.subWindowList())
      if (window->widget()->windowTitle() == caption) return qobject_cast<TInputDialog*>(window->widget());
    return static_cast<TInputDialog*>(nullptr);
  };
  TDataEdit* diameter = dialogOf("Drilled-Shaft Properties")->Field("Minimum Shaft Diameter");
  EXPECT_EQ(diameter->text(), "1");
  EXPECT_EQ(diameter->Label()->text(), "Minimum Shaft Diameter, B, to be Considered (m)");
  EXPECT_EQ(dialogOf("Drilled Shaft Length")->Field("Enter the proposed length")->text(), "10");
  // Label texts include the '&' of their keyboard mnemonic.
  EXPECT_EQ(dialogOf("Water Table")->Field("Depth of water table")->Label()->text(), "&Depth of water table (m)");
  EXPECT_EQ(dialogOf("Specification of Design Load")->Field("Enter the design load")->Label()->text(),
            "Enter the &design load (kN)");
  EXPECT_EQ(dialogOf("Control Options")->Field("Output Increment")->Label()->text(), "Output Increment (m)");
  auto* charts = static_cast<TDesignChartsDialog*>(dialogOf("ASD/LRFD Design Charts"));
  EXPECT_EQ(charts->Settlements().horizontalHeaderItem(1)->text(), "Settlement (m)");
  EXPECT_EQ(charts->Settlements().item(0, 1)->text(), "0.0254");
  // Converting the values raised no refusal in any window.
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InputWindowsTest, ControlOptionsStoreTheProjectAndTheTextEditor) {
  project().UseElevation = 0;
  TInputDialog* dialog = Open(TInputWindow::ControlOptions);
  EXPECT_FALSE(dialog->Field("Elevation for Top of Shaft")->isEnabled());
  // Clicking every box flips each one, which turns on both the elevation and the printing of t-z
  // curves.
  for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) box->click();
  EXPECT_TRUE(dialog->Field("Elevation for Top of Shaft")->isEnabled());
  Type(dialog->Field("Elevation for Top of Shaft"), "120");
  // TDataEdit is itself a QLineEdit, so the editor path field is found as the last line edit that
  // is not a TDataEdit.
  auto* editor = dialog->findChildren<QLineEdit*>().last();
  for (QLineEdit* line : dialog->findChildren<QLineEdit*>())
    if (!qobject_cast<TDataEdit*>(line)) editor = line;
  editor->setText("/usr/bin/gedit");
  test::SaveScreenshot(*area.activeSubWindow(), "entry_control_options");
  // Close writes everything back and frees the window.
  QPushButton* close = nullptr;
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text().remove('&') == "Close") close = button;
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  test::ProcessEvents();
  // After Close, no sub-window is left and every value has reached the project.
  EXPECT_TRUE(area.subWindowList().isEmpty());
  EXPECT_EQ(project().UseElevation, 1);
  EXPECT_EQ(project().ValElevation, 120);
  EXPECT_EQ(project().PrintTZCurves, 1);
  QSettings store;
  // The text editor path is kept in QSettings, not in the project.
  EXPECT_EQ(store.value("2017.8.4/Word Processor").toString(), "/usr/bin/gedit");
}

TEST_F(InputWindowsTest, EditDepthsOpensTheDepthTableModallyOnlyWhilePrinting) {
  project().PrintTZCurves = 0;
  TInputDialog* dialog = Open(TInputWindow::PrintTZCurves);
  QPushButton* editDepths = nullptr;
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == "Edit Depths") editDepths = button;
  ASSERT_NE(editDepths, nullptr);
  // Edit Depths stays disabled until printing of t-z curves is ticked.
  EXPECT_FALSE(editDepths->isEnabled());
  dialog->findChild<QCheckBox*>()->click();
  ASSERT_TRUE(editDepths->isEnabled());
  QString shown;
  // The click below blocks in the modal form's own event loop, and that loop runs this zero-delay
  // timer. The timer finds the form, adds a row group and accepts it, which lets the click return.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TTableForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    shown = form->windowTitle();
    form->Model().AddRowGroup();
    form->accept();
  });
  // The row count before the click, used to check that exactly one row was added.
  const int rows = session.Tables().TblTZDepth.RowCount();
  editDepths->click();
  EXPECT_EQ(shown, "Generated t-z curves");
  EXPECT_EQ(session.Tables().TblTZDepth.RowCount(), rows + 1);
  EXPECT_TRUE(project().Changed());
}

TEST_F(InputWindowsTest, ShaftPropertiesWindow) {
  project().DSTART = 3;
  project().RATIO = 2;
  project().BELANGL = 30;
  Open(TInputWindow::ShaftProperties);
  // The window is sized to its content before the screenshot.
  area.activeSubWindow()->adjustSize();
  test::SaveScreenshot(*area.activeSubWindow(), "entry_shaft_properties");
}

}  // namespace
}  // namespace orvex::gui
