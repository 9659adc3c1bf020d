// The report, a manual and a workbook always show something: a text file no
// editor could show opens read-only inside the program, and every program
// that could not be started is named with the file's path.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include "gui_test_support.h"
#include "main/text_viewer.h"
#include "main_window_fixture.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// PATH leads to a folder whose xdg-open gives up at once, as the real one
// does when no application is set for a file type; $VISUAL is unset.
class DesktopWithoutViewers : public MainWindowTest {
 protected:
  DesktopWithoutViewers() {
    fs::create_directory(dir / "bin");
    WriteFile(dir / "bin" / "xdg-open", "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    qputenv("PATH", Q(dir / "bin").toLocal8Bit() + ':' + path_);
    qunsetenv("VISUAL");
  }
  ~DesktopWithoutViewers() override {
    qputenv("PATH", path_);
    if (!visual_.isNull()) qputenv("VISUAL", visual_);
  }

  gui::TTextViewer* Viewer() {
    for (QMdiSubWindow* window : window->MdiArea().subWindowList())
      if (auto* viewer = qobject_cast<gui::TTextViewer*>(window->widget())) return viewer;
    return nullptr;
  }

  QByteArray path_ = qgetenv("PATH");
  QByteArray visual_ = qgetenv("VISUAL");
};

TEST_F(DesktopWithoutViewers, TheFileNoEditorShowsOpensReadOnlyInTheProgram) {
  const QString data = CopyExample("sand-over-clay.ox8d");
  window->OpenNamedFile(data);
  window->SetWordProcessor(QString());
  prompts->messages.clear();
  window->Actions().editInput->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(Viewer() != nullptr, 10000);
  gui::TTextViewer* viewer = Viewer();
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_TRUE(prompts->messages[0].contains("xdg-open ended with status 3")) << prompts->messages[0].toStdString();
  EXPECT_TRUE(prompts->messages[0].contains(data + "\nis shown read-only")) << prompts->messages[0].toStdString();
  EXPECT_TRUE(viewer->Text()->toPlainText().startsWith(QString::fromStdString(ReadFile(data.toStdString())).left(20)));
  EXPECT_TRUE(viewer->Text()->isReadOnly());
  EXPECT_TRUE(QFontInfo(viewer->Text()->font()).fixedPitch());

  // Find goes from match to match and round to the top; copy takes the selection.
  viewer->FindField()->setText("0.0");
  ASSERT_TRUE(viewer->FindNext());
  const int first = viewer->Text()->textCursor().selectionStart();
  ASSERT_TRUE(viewer->FindNext());
  EXPECT_GT(viewer->Text()->textCursor().selectionStart(), first);
  viewer->Text()->copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "0.0");
  viewer->FindField()->setText("no such words");
  EXPECT_FALSE(viewer->FindNext());
  SaveScreenshot(*window, "main_text_viewer");

  // Asked again, the same window shows it.
  window->Actions().editInput->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(prompts->messages.size(), 2, 10000);
  int viewers = 0;
  for (QMdiSubWindow* child : window->MdiArea().subWindowList())
    viewers += qobject_cast<gui::TTextViewer*>(child->widget()) != nullptr ? 1 : 0;
  EXPECT_EQ(viewers, 1);
}

TEST_F(DesktopWithoutViewers, AManualNoViewerOpensIsNamedWithItsPath) {
  const fs::path manual = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Orvex 2017 Users Manual.pdf";
  const bool made = !fs::exists(manual);
  if (made) WriteFile(manual, "%PDF-1.4\n");
  prompts->messages.clear();
  window->Actions().usersManual->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(prompts->messages.size(), 1, 10000);
  EXPECT_EQ(prompts->messages[0], "The document " + Q(manual) + " could not be opened: xdg-open ended with status 3.");
  if (made) fs::remove(manual);
}

}  // namespace
}  // namespace orvex::test
