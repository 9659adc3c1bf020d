// The main window's commands: a typed value is stored before any command,
// one enabling for menu items, buttons and shortcuts, the window keys, and
// what New, Open and Save As do to the windows and results of a project.
#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>
#include <sstream>

#include "entry/data_edit.h"
#include "entry/input_dialog.h"
#include "entry/input_windows.h"
#include "common/user_message.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "main/window_caption.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

class MainCommandsTest : public MainWindowTest {
 protected:
  // The water table depth stored in `file` on disk.
  static long double StoredWaterTable(const QString& file) {
    frontend::TMainTables tables;
    auto read = frontend::TProgramData::CreateFromFile(tables, file.toStdString(), 1);
    EXPECT_FALSE(read.error.has_value()) << *read.error;
    return read.project->WTD;
  }
  // Opens Data > Water Table and types `text` into its field without Enter.
  gui::TDataEdit* TypeWaterTable(const QString& text) {
    window->Actions().waterTable->trigger();
    test::ProcessEvents();
    auto* dialog = qobject_cast<gui::TInputDialog*>(window->MdiArea().activeSubWindow()->widget());
    EXPECT_NE(dialog, nullptr);
    gui::TDataEdit* field = dialog->Field("Depth of water table");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    return field;
  }
  QStringList ChildTitles() const {
    QStringList titles;
    for (QMdiSubWindow* child : window->MdiArea().subWindowList()) titles.append(child->windowTitle());
    return titles;
  }
  // A project with the results of its last run beside it.
  void OpenWithResults(const std::string& plot = ReadFile(TestData("plot_one_case.ox8p"))) {
    CopyExample("plot_one_case.ox8d", false);
    WriteFile(dir / "plot_one_case.ox8p", plot);
    window->OpenNamedFile(Q(dir / "plot_one_case.ox8d"));
  }
  // The plot data of a run without load-settlement bounds (a tip in weak
  // rock): ID2 1 and the 15 averaged rows alone.
  static std::string WithoutBounds() {
    std::istringstream in(ReadFile(TestData("plot_one_case.ox8p")));
    std::string text, line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (number == 1) line = "           1           4           1";
      if (number < 23 || number > 52) text += line + "\n";
    }
    return text;
  }

  QStringList fieldMessages;
  gui::TMessageHandlerScope scope{[this](const QString& text) { fieldMessages << text; }};
};

// Water Table holds 10; what is typed without Enter is what every command
// that reads the project takes, by shortcut as by button.
TEST_F(MainCommandsTest, TypedValueIsStoredBeforeSaveAndNew) {
  const QString file = CopyExample("sand-over-clay.ox8d");
  window->OpenNamedFile(file);
  window->Session().Project().WTD = 10;
  ASSERT_TRUE(window->FileSave());

  gui::TDataEdit* field = TypeWaterTable("56");
  QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(StoredWaterTable(file), 56);
  EXPECT_FALSE(window->Session().Project().Changed());

  // An invalid entry stops the command with the field's own message.
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "+");
  QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fieldMessages.size(), 1);
  EXPECT_EQ(StoredWaterTable(file), 56);

  // Keeping the changes before New saves what the field shows.
  field->selectAll();
  QTest::keyClicks(field, "77");
  prompts->saveChangesAnswers = {QMessageBox::Yes};
  QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(prompts->saveChangesAsked, 1);
  EXPECT_EQ(StoredWaterTable(file), 77);
  EXPECT_EQ(FileName(), gui::kDefaultFileName);
}

// Menu item and tool button are one action, enabled as the project stands
// without any menu being opened; each command key is where the user looks.
TEST_F(MainCommandsTest, OneActionPerCommandFollowsTheProject) {
  const gui::TMainActions& a = window->Actions();
  EXPECT_EQ(a.factorButton, a.factorOfSafety);
  EXPECT_EQ(a.settlementButton, a.graphItems[8].action);
  struct Key {
    QAction* action;
    const char* keys;
  } keys[] = {{a.fileNew, "Ctrl+N"}, {a.fileOpen, "Ctrl+O"}, {a.fileSave, "Ctrl+S"}, {a.run, "F5"},
              {a.closeWindow, "Ctrl+F4"}, {a.nextWindow, "Ctrl+Tab"}};
  for (const Key& key : keys) EXPECT_EQ(key.action->shortcut().toString(), key.keys) << key.action->text().toStdString();

  window->OpenNamedFile(CopyExample("si-belled-lrfd.ox8d"));
  EXPECT_FALSE(a.factorButton->isEnabled());  // LRFD
  a.asd->trigger();
  EXPECT_TRUE(a.factorButton->isEnabled());
  a.lrfd->trigger();
  EXPECT_FALSE(a.factorButton->isEnabled());
  EXPECT_TRUE(a.lrfd->isChecked());
}

TEST_F(MainCommandsTest, WindowKeysMoveBetweenAndCloseChildWindows) {
  const gui::TMainActions& a = window->Actions();
  EXPECT_FALSE(a.cascade->isEnabled());
  a.titleButton->trigger();
  a.soilButton->trigger();
  a.waterTable->trigger();
  test::ProcessEvents();
  QMdiArea& area = window->MdiArea();
  ASSERT_EQ(area.subWindowList().size(), 3);
  EXPECT_TRUE(a.cascade->isEnabled());
  QMdiSubWindow* before = area.activeSubWindow();
  QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_NE(area.activeSubWindow(), before);
  QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(area.subWindowList().size(), 2);
  a.closeAllWindows->trigger();
  test::ProcessEvents();
  EXPECT_TRUE(area.subWindowList().isEmpty());
  EXPECT_FALSE(a.closeWindow->isEnabled());
}

TEST_F(MainCommandsTest, WindowPlaceAndSizeAreRemembered) {
  window->resize(1234, 777);
  window->move(40, 30);
  test::ProcessEvents();
  const QSize size = window->size();
  ASSERT_TRUE(window->close());
  gui::TMainWindow again(std::make_unique<TScriptedPrompts>());
  EXPECT_EQ(again.size(), size);
}

TEST_F(MainCommandsTest, CancelledSaveAsChangesNothing) {
  OpenWithResults();
  ASSERT_TRUE(window->Session().ResultsShown());
  window->Actions().combinedButton->trigger();
  window->Actions().titleButton->trigger();
  const QStringList windows = ChildTitles();
  ASSERT_EQ(windows.size(), 2);

  EXPECT_FALSE(window->FileSaveAs());
  EXPECT_EQ(ChildTitles(), windows);
  EXPECT_TRUE(window->Session().ResultsShown());
  for (QAction* button : {window->Actions().combinedButton, window->Actions().settlementButton})
    EXPECT_TRUE(button->isEnabled());

  // Saved under a new name: that name heads the recent files.
  prompts->saveAnswers = {Q(dir / "renamed.ox8d")};
  EXPECT_TRUE(window->FileSaveAs());
  EXPECT_EQ(window->Recent().Files().value(0), Q(dir / "renamed.ox8d"));
}

// New and Open leave no graph of the former project; the input windows stay
// and show the new project.
TEST_F(MainCommandsTest, NewClosesTheResultWindowsOfTheFormerProject) {
  OpenWithResults();
  window->Actions().combinedButton->trigger();
  window->Actions().settlementButton->trigger();
  window->Actions().soilButton->trigger();
  ASSERT_EQ(window->MdiArea().subWindowList().size(), 3);
  EXPECT_TRUE(window->FileNew());
  test::ProcessEvents();
  ASSERT_EQ(window->MdiArea().subWindowList().size(), 1);
  EXPECT_TRUE(gui::IsInputWindow(*window->MdiArea().subWindowList().first()));
}

TEST_F(MainCommandsTest, GraphItemsNeedTheirCurves) {
  // Only the averaged load-settlement curve, as for a tip in weak rock.
  OpenWithResults(WithoutBounds());
  ASSERT_TRUE(window->Session().ResultsShown()) << prompts->messages.join('\n').toStdString();
  std::map<std::string, bool> enabled;
  for (const gui::TGraphItem& item : window->Actions().graphItems)
    enabled[item.action->text().toStdString()] = item.action->isEnabled();
  EXPECT_TRUE(enabled["Axial Load vs Settlement (averaged)"]);
  EXPECT_FALSE(enabled["Axial Load vs Settlement (upper bound)"]);
  EXPECT_FALSE(enabled["Axial Load vs Settlement (lower bound)"]);
  EXPECT_FALSE(enabled["Combined Plots of Load vs Settlement (Initial Diameter)"]);
  EXPECT_TRUE(enabled["Ultimate &Skin Friction vs Depth"]);
}

// A damaged plot data file is named with its line, and never goes on the
// recent list as a project does that failed to open.
TEST_F(MainCommandsTest, WhyTheGraphsAreUnavailableIsSaid) {
  OpenWithResults(ReadFile(TestData("plot_word_not_a_number.ox8p")));
  EXPECT_FALSE(window->Session().ResultsShown());
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_TRUE(prompts->messages[0].startsWith("The graphs of the last run cannot be shown")) << prompts->messages[0].toStdString();
  EXPECT_TRUE(prompts->messages[0].contains("plot_one_case.ox8p")) << prompts->messages[0].toStdString();
  EXPECT_TRUE(prompts->messages[0].contains("Line")) << prompts->messages[0].toStdString();
  for (const gui::TGraphItem& item : window->Actions().graphItems) EXPECT_FALSE(item.action->isEnabled());

  const QStringList recent = window->Recent().Files();
  WriteFile(dir / "cut.ox8d", ReadFile(Example("sand-over-clay.ox8d")).substr(0, 200));
  window->OpenNamedFile(Q(dir / "cut.ox8d"));
  EXPECT_EQ(window->Recent().Files(), recent);
}

}  // namespace
}  // namespace orvex::test
