// Run from the main window: the engine off the window's thread, the messages,
// the result buttons and files; and the text editor started on result files.
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <functional>

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "main/run_problems.h"
#include "main/text_editor.h"
#include "run_pipeline.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// Runs `act` on the next modal window once it is up, from inside its own loop.
void WhenModalShows(std::function<void(QWidget&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*modal);
  });
  poll->start();
}

TEST_F(MainWindowTest, RunOfAnExampleCompletesAndEnablesTheResults) {
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  ASSERT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();
  for (QAction* button : window->Actions().ResultButtons()) EXPECT_FALSE(button->isEnabled());

  QSignalSpy finished(window.get(), &gui::TMainWindow::RunFinished);
  ClickButton(*window, window->Actions().runButton);
  // While the engine works the window takes no commands and shows it is busy;
  // a second run is refused.
  EXPECT_TRUE(window->RunInProgress());
  EXPECT_FALSE(window->menuBar()->isEnabled());
  EXPECT_FALSE(window->Actions().toolBar->isEnabled());
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  window->RunAnalysis();
  EXPECT_EQ(prompts->messages.value(0), orvex::kReinitializeMessage);
  ASSERT_TRUE(finished.wait(120000));

  EXPECT_EQ(prompts->messages.last(), orvex::kCompletedMessage);
  EXPECT_TRUE(window->menuBar()->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(window->Session().ResultsShown());
  for (QAction* button : window->Actions().ResultButtons()) EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
  for (const char* kept : {"sand-over-clay.ox8o", "sand-over-clay.ox8p", "sand-over-clay.ox8r", "sand-over-clay.ox8z"})
    EXPECT_TRUE(fs::exists(dir / kept)) << kept;
  for (const char* gone : {"names.dat", "TZDIAM.DAT", "sand-over-clay.ox8w", "sand-over-clay.ox8t", "sand-over-clay.ox8q"})
    EXPECT_FALSE(fs::exists(dir / gone)) << gone;

  const gui::TMainActions& a = window->Actions();
  OpenMenu(*window, a.graphicsMenu);
  EXPECT_TRUE(a.graphItems.front().action->isEnabled());
  EXPECT_TRUE(a.exportPlots->isEnabled());
  OpenMenu(*window, a.computationMenu);
  EXPECT_TRUE(a.editOutput->isEnabled());
  EXPECT_TRUE(a.editRunNotes->isEnabled());

  // The window as an engineer sees it after a run, with a couple of windows open.
  a.soilButton->trigger();
  a.graphItems[2].action->trigger();
  a.settlementButton->trigger();
  window->resize(1500, 950);
  ProcessEvents(20);  // the results panel's dock takes its room first
  window->MdiArea().tileSubWindows();
  QTest::qWait(20);
  ExpectEveryChildWindowInside(window->MdiArea());
  SaveScreenshot(*window, "main_window_after_run");
  a.fileMenu->popup(window->mapToGlobal(window->menuBar()->pos() + QPoint(0, window->menuBar()->height())));
  SaveScreenshot(*a.fileMenu, "main_window_file_menu");
  a.fileMenu->hide();
  OpenMenu(*window, a.graphicsMenu);
  a.graphicsMenu->popup(window->mapToGlobal(QPoint(200, 30)));
  SaveScreenshot(*a.graphicsMenu, "main_window_graphics_menu");
  a.graphicsMenu->hide();
}

// New child windows open whole inside a small main window's area, however
// many are open already (tiling is checked with the run of an example).
TEST_F(MainWindowTest, ChildWindowsOpenInsideTheArea) {
  window->resize(900, 640);
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  RunAndWait();
  const gui::TMainActions& a = window->Actions();
  a.soilButton->trigger();
  ExpectEveryChildWindowInside(window->MdiArea());
  for (size_t i = 0; i < 4; ++i) {
    a.graphItems[i].action->trigger();
    ExpectEveryChildWindowInside(window->MdiArea());
  }
  a.settlementButton->trigger();
  ExpectEveryChildWindowInside(window->MdiArea());
}

TEST_F(MainWindowTest, RunWhoseSaveFailedDoesNotRun) {
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  window->Session().Project().FileName = (dir / "gone" / "job.ox8d").string();
  RunAndWait();
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_TRUE(prompts->messages[0].startsWith("An error occurred during saving"));
  EXPECT_FALSE(window->RunInProgress());
  EXPECT_FALSE(fs::exists(dir / "sand-over-clay.ox8o"));
}

TEST_F(MainWindowTest, NeverNamedProjectRunsOnlyAfterSaveAs) {
  RunAndWait();  // Save As cancelled: nothing runs
  EXPECT_EQ(prompts->saveTitles, QStringList({"Save NewShaft As"}));
  EXPECT_TRUE(prompts->messages.isEmpty());
}

// The checker's findings instead of an engine run: each names the window
// and the field (and where it stands in the file); a double click on one in
// the list opens that window, for a layer's value its "Data for Layer n".
TEST_F(MainWindowTest, DataFileWithProblemsIsListedNotRun) {
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  window->Session().Project().DSTART = -3;
  frontend::TGridTable& sand = *window->Session().Tables().LayerTable(1);
  sand.SetFloatValue(1, 0, 900000);  // a friction angle no soil has, in layer 2
  RunAndWait();
  ASSERT_EQ(prompts->messages.size(), 1) << prompts->messages.join('\n').toStdString();
  const QString message = prompts->messages[0];
  EXPECT_TRUE(message.contains("\nDrilled-Shaft Properties, Minimum Shaft Diameter, B, to be Considered: must be "
                               "greater than 0, found -3")) << message.toStdString();
  EXPECT_TRUE(message.contains("(line 4, item 1 of sand-over-clay.ox8d)")) << message.toStdString();
  EXPECT_TRUE(message.contains("\nData for Layer 2, Friction Angle: 900000 is out of range")) << message.toStdString();
  EXPECT_FALSE(message.contains("DSTART")) << message.toStdString();
  EXPECT_FALSE(fs::exists(dir / "sand-over-clay.ox8o"));

  auto* problems = window->findChild<gui::TRunProblems*>();
  ASSERT_NE(problems, nullptr);
  ASSERT_EQ(problems->List()->count(), 2);
  SaveScreenshot(*window, "main_run_problems");
  const QRect first = problems->List()->visualItemRect(problems->List()->item(0));
  QTest::mouseDClick(problems->List()->viewport(), Qt::LeftButton, {}, first.center());
  QTRY_VERIFY(window->MdiArea().activeSubWindow() != nullptr &&
              window->MdiArea().activeSubWindow()->widget()->windowTitle() == "Drilled-Shaft Properties");

  QString layerWindow;
  WhenModalShows([&](QWidget& modal) {
    layerWindow = modal.windowTitle();
    modal.close();
  });
  EXPECT_TRUE(problems->OpenProblem(1));
  EXPECT_EQ(layerWindow, "Data for Layer 2");
  EXPECT_EQ(window->MdiArea().activeSubWindow()->widget()->windowTitle(), "Soil Layers");
}

// The configured editor gets the file as one argument, blanks and quotes included.
TEST_F(MainWindowTest, TextEditorGetsTheFileAsOneArgument) {
  const fs::path editor = dir / "my editor.sh";
  WriteFile(editor, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\n");
  fs::permissions(editor, fs::perms::owner_all);
  const QString data = Q(dir / "a \"quoted\" job.ox8d");
  fs::copy_file(Example("sand-over-clay.ox8d"), data.toStdString());
  window->OpenNamedFile(data);
  window->SetWordProcessor(Q(editor));

  OpenMenu(*window, window->Actions().computationMenu);
  ASSERT_TRUE(window->Actions().editInput->isEnabled());
  window->Actions().editInput->trigger();
  for (int waited = 0; waited < 10000 && !(fs::exists(dir / "args.txt") && !ReadFile(dir / "args.txt").empty()); waited += 50)
    QTest::qWait(50);
  EXPECT_EQ(ReadFile(dir / "args.txt"), "1\n" + data.toStdString() + "\n");

  window->SetWordProcessor(Q(dir / "no such editor"));
  const qsizetype before = prompts->messages.size();
  window->Actions().editInput->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(prompts->messages.size() > before, 10000);
  EXPECT_TRUE(prompts->messages.last().startsWith(QString::fromLatin1(gui::kEditorFailedMessage) + ": "))
      << prompts->messages.last().toStdString();
}

}  // namespace
}  // namespace orvex::test
