// Edit > Undo and Redo: a change made through any window is taken back so
// exactly that the saved file is the same byte for byte, the open windows
// show the values again, the menu names the step, and a save keeps the
// history while opening a project starts a new one.
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/user_message.h"
#include "entry/data_edit.h"
#include "entry/input_dialog.h"
#include "entry/soil_layers_dialog.h"
#include "entry/soil_layers_model.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

namespace orvex::test {
namespace {

class UndoTest : public MainWindowTest {
 protected:
  // Opens a copy of the example and saves it once, so that the file on disk
  // is the front end's own writing of the project.
  void OpenSaved(const std::string& example = "sand-over-clay.ox8d") {
    file = CopyExample(example);
    window->OpenNamedFile(file);
    ASSERT_TRUE(window->FileSave());
  }
  std::string SavedNow() {
    EXPECT_TRUE(window->FileSave());
    return ReadFile(file.toStdString());
  }
  // The Undo item's caption as the user sees it when the Edit menu opens.
  QString UndoCaption() {
    OpenMenu(*window, window->Actions().editMenu);
    return window->Actions().undo->text();
  }
  template <class Window>
  Window* Active() const {
    return qobject_cast<Window*>(window->MdiArea().activeSubWindow()->widget());
  }

  QString file;
  QStringList fieldMessages;
  gui::TMessageHandlerScope scope{[this](const QString& text) { fieldMessages << text; }};
};

TEST_F(UndoTest, UndoOfALayerDeletionGivesBackTheSavedFileByteForByteAndRedoDeletesAgain) {
  OpenSaved();
  const std::string before = ReadFile(file.toStdString());
  const int layers = window->Session().Tables().D.RowCount();
  ASSERT_GE(layers, 2);

  window->Actions().soilLayers->trigger();
  ProcessEvents();
  auto* soil = Active<gui::TDlgSoilLayers>();
  ASSERT_NE(soil, nullptr);
  const QString firstDepth = soil->ValueField(0, gui::TSoilLayersModel::kDepth)->text();
  soil->ConfirmDeletion()->setChecked(false);
  soil->SetFocusRow(0);
  soil->DeleteLayerClick();
  ASSERT_EQ(window->Session().Tables().D.RowCount(), layers - 1);
  EXPECT_EQ(UndoCaption(), QStringLiteral("&Undo Delete Layer"));

  // A save keeps the history.
  const std::string deleted = SavedNow();
  ASSERT_NE(deleted, before);
  ASSERT_TRUE(window->Actions().undo->isEnabled());

  window->Actions().undo->trigger();
  ProcessEvents();
  EXPECT_EQ(window->Session().Tables().D.RowCount(), layers);
  EXPECT_EQ(soil->ValueField(0, gui::TSoilLayersModel::kDepth)->text(), firstDepth);  // the open window too
  EXPECT_EQ(SavedNow(), before);
  EXPECT_EQ(window->Actions().redo->text(), QStringLiteral("&Redo Delete Layer"));

  window->Actions().redo->trigger();
  ProcessEvents();
  EXPECT_EQ(window->Session().Tables().D.RowCount(), layers - 1);
  EXPECT_EQ(SavedNow(), deleted);

  // Opening a project starts a new history.
  window->OpenNamedFile(file);
  OpenMenu(*window, window->Actions().editMenu);
  EXPECT_FALSE(window->Actions().undo->isEnabled());
  EXPECT_EQ(window->Actions().undo->text(), QStringLiteral("&Undo"));
}

// A new criterion gives the layer a parameter table of another shape: undo
// brings back the old one with every value.
TEST_F(UndoTest, UndoOfACriterionChangeGivesBackTheLayersData) {
  OpenSaved();
  const std::string before = ReadFile(file.toStdString());
  window->Actions().soilLayers->trigger();
  ProcessEvents();
  auto* soil = Active<gui::TDlgSoilLayers>();
  ASSERT_NE(soil, nullptr);
  QComboBox* criterion = soil->CriterionList(0);
  const int other = criterion->currentIndex() == 0 ? 1 : 0;
  // The change clears values the new soil type has no place for: the user agrees.
  QString asked;
  gui::TQuestionHandlerScope agree([&asked](const QString& question) {
    asked = question;
    return true;
  });
  criterion->setCurrentIndex(other);
  emit criterion->activated(other);
  ProcessEvents();
  EXPECT_TRUE(asked.contains(QStringLiteral("clears its"))) << asked.toStdString();
  EXPECT_EQ(UndoCaption(), QStringLiteral("&Undo Soil Type of Layer 1"));
  ASSERT_NE(SavedNow(), before);

  window->Actions().undo->trigger();
  ProcessEvents();
  EXPECT_EQ(SavedNow(), before);
  EXPECT_NE(soil->CriterionList(0)->currentIndex(), other);
}

TEST_F(UndoTest, UndoOfATypedValueShowsTheOldValueInTheOpenWindowAndTheFile) {
  OpenSaved();
  const std::string before = ReadFile(file.toStdString());
  window->Actions().waterTable->trigger();
  ProcessEvents();
  auto* dialog = Active<gui::TInputDialog>();
  ASSERT_NE(dialog, nullptr);
  gui::TDataEdit* field = dialog->Field("Depth of water table");
  const QString old = field->text();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "56");
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "7");  // "57": keystrokes of one field are one step

  EXPECT_EQ(UndoCaption(), QStringLiteral("&Undo Water Table"));
  window->Actions().undo->trigger();
  ProcessEvents();
  EXPECT_EQ(field->text(), old);
  EXPECT_EQ(SavedNow(), before);
  EXPECT_FALSE(window->Actions().undo->isEnabled());  // one step, all gone

  window->Actions().redo->trigger();
  ProcessEvents();
  EXPECT_EQ(field->text(), QStringLiteral("57"));
  EXPECT_EQ(window->Session().Project().WTD, 57);
}

// Looking is no change: a window opened and left without typing adds no step,
// even where its fields show converted values to eight digits.
TEST_F(UndoTest, AWindowLeftWithoutTypingIsNoStep) {
  OpenSaved("si-belled-lrfd.ox8d");
  window->Actions().englishUnits->trigger();
  ProcessEvents();
  const int steps = window->Session().History().count();
  for (QAction* item : {window->Actions().waterTable, window->Actions().shaftProperties, window->Actions().title}) {
    item->trigger();
    ProcessEvents();
    window->MdiArea().closeActiveSubWindow();
    ProcessEvents();
  }
  window->Actions().soilLayers->trigger();
  ProcessEvents();
  auto* soil = Active<gui::TDlgSoilLayers>();
  ASSERT_NE(soil, nullptr);
  soil->ValueField(0, gui::TSoilLayersModel::kDepth)->setFocus();
  EXPECT_EQ(UndoCaption(), QStringLiteral("&Undo English Units"));  // opening the menu stores the field
  EXPECT_EQ(window->Session().History().count(), steps);
}

// The main window's own commands change the whole project (every length of
// a unit switch, the factor columns of a design method): undo puts back
// every value as it was written.
TEST_F(UndoTest, UndoOfAMainWindowCommandGivesBackTheSavedFile) {
  struct Case {
    QAction* gui::TMainActions::*command;
    const char* caption;
  };
  for (const Case& c : {Case{&gui::TMainActions::siUnits, "&Undo SI Units"},
                        Case{&gui::TMainActions::lrfd, "&Undo LRFD Design Method"},
                        Case{&gui::TMainActions::specifyLoad, "&Undo Specify the Design Load"}}) {
    SCOPED_TRACE(c.caption);
    OpenSaved();
    const std::string before = ReadFile(file.toStdString());
    (window->Actions().*c.command)->trigger();
    ProcessEvents();
    EXPECT_EQ(UndoCaption(), QString::fromUtf8(c.caption));
    window->Actions().undo->trigger();
    ProcessEvents();
    EXPECT_EQ(SavedNow(), before);
    window->MdiArea().closeAllSubWindows();
  }
}

}  // namespace
}  // namespace orvex::test
