// A main window whose questions and file dialogs are answered by the test,
// in a scratch folder, with the test organisation's settings emptied.
#pragma once

#include <QMessageBox>
#include <QTest>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "main/main_prompts.h"
#include "main/main_window.h"
#include "test_support.h"

namespace orvex::test {

class TScriptedPrompts : public gui::TMainPrompts {
 public:
  QStringList messages;
  std::deque<QMessageBox::StandardButton> saveChangesAnswers;  // Cancel when none left
  int saveChangesAsked = 0;
  std::deque<std::optional<gui::TChosenFile>> openAnswers;
  std::deque<std::optional<QString>> saveAnswers;  // cancelled when none left
  QStringList saveTitles, saveProposals;

  void Inform(const QString& text) override { messages.append(text); }
  QMessageBox::StandardButton AskSaveChanges() override {
    ++saveChangesAsked;
    if (saveChangesAnswers.empty()) return QMessageBox::Cancel;
    const auto answer = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return answer;
  }
  std::optional<gui::TChosenFile> ChooseOpenFile(const QString&) override {
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  std::optional<QString> ChooseSaveFile(const QString& title, const QString& proposed) override {
    saveTitles.append(title);
    saveProposals.append(proposed);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
};

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    QSettings().clear();
    auto scripted = std::make_unique<TScriptedPrompts>();
    prompts = scripted.get();
    window = std::make_unique<gui::TMainWindow>(std::move(scripted));
    window->SetEngineDirectory(QString::fromStdString(BinaryDir().string()));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  ~MainWindowTest() override { QSettings().clear(); }

  // A copy of examples/<name> (or tests/data/<name>) in the scratch folder.
  QString CopyExample(const std::string& name, bool example = true) {
    const std::filesystem::path from = example ? Example(name) : TestData(name);
    std::filesystem::copy_file(from, dir / name, std::filesystem::copy_options::overwrite_existing);
    return Q(dir / name);
  }
  static QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
  QString FileName() const { return QString::fromStdString(window->Session().Project().FileName); }

  // Presses a tool bar button, then waits for the run it starts to end.
  void RunAndWait();

  ScratchDir dir{"gui-main"};
  CurrentDir here{dir.path()};
  TScriptedPrompts* prompts = nullptr;
  std::unique_ptr<gui::TMainWindow> window;
};

}  // namespace orvex::test

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace orvex::test {

inline void ClickButton(gui::TMainWindow& window, QAction* button) {
  QWidget* widget = window.Actions().toolBar->widgetForAction(button);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Pops the menu up as the user would (which runs its enabling), then closes it.
inline void OpenMenu(gui::TMainWindow& window, QMenu* menu) {
  menu->popup(window.mapToGlobal(QPoint(10, 10)));
  QTest::qWait(20);
  menu->hide();
}

inline QStringList VisibleCaptions(const QList<QAction*>& items) {
  QStringList captions;
  for (QAction* item : items)
    if (item->isVisible() && !item->isSeparator()) captions.append(item->text());
  return captions;
}

// Every child window lies whole inside the visible part of `area`.
inline void ExpectEveryChildWindowInside(QMdiArea& area) {
  const QRect room = area.viewport()->rect();
  for (QMdiSubWindow* child : area.subWindowList()) {
    if (!child->isVisible()) continue;
    EXPECT_TRUE(room.contains(child->geometry()))
        << child->windowTitle().toStdString() << " at " << child->x() << "," << child->y() << " size "
        << child->width() << "x" << child->height() << " in " << room.width() << "x" << room.height();
  }
}

inline void MainWindowTest::RunAndWait() {
  QSignalSpy finished(window.get(), &gui::TMainWindow::RunFinished);
  ClickButton(*window, window->Actions().runButton);
  if (finished.isEmpty()) {
    ASSERT_TRUE(finished.wait(120000));
  }
}

}  // namespace orvex::test
