// The main window's File commands, recent files, menus, drops and argument.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "main/window_caption.h"
#include "project_rules.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

TEST_F(MainWindowTest, NewCancelledLeavesProjectResultsAndButtonsUntouched) {
  // A data file with its plot data beside it opens with its results shown.
  CopyExample("plot_one_case.ox8d", false);
  CopyExample("plot_one_case.ox8p", false);
  window->OpenNamedFile(Q(dir / "plot_one_case.ox8d"));
  ASSERT_TRUE(window->Session().ResultsShown()) << prompts->messages.join('\n').toStdString();
  window->Session().Project().Title = "edited";
  window->Session().MarkChanged();

  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);

  EXPECT_EQ(prompts->saveChangesAsked, 1);
  EXPECT_EQ(FileName(), Q(dir / "plot_one_case.ox8d"));
  EXPECT_EQ(window->Session().Project().Title, "edited");
  EXPECT_TRUE(window->Session().ResultsShown());
  EXPECT_TRUE(window->Actions().combinedButton->isEnabled());
  EXPECT_TRUE(window->Actions().settlementButton->isEnabled());
}

TEST_F(MainWindowTest, NewAnsweredNoStartsAFreshProject) {
  CopyExample("plot_one_case.ox8d", false);
  CopyExample("plot_one_case.ox8p", false);
  window->OpenNamedFile(Q(dir / "plot_one_case.ox8d"));
  window->Session().MarkChanged();
  prompts->saveChangesAnswers = {QMessageBox::No};
  ClickButton(*window, window->Actions().newButton);
  EXPECT_EQ(FileName(), gui::kDefaultFileName);
  EXPECT_EQ(window->windowTitle(), "ORVEX 2017.8.4 - NewShaft");
  EXPECT_FALSE(window->Session().ResultsShown());
  for (QAction* button : window->Actions().ResultButtons()) EXPECT_FALSE(button->isEnabled());
}

TEST_F(MainWindowTest, RecentFilesMoveToTopAndKeepTenInTheMenuAndSettings) {
  QStringList files;
  for (int i = 1; i <= 11; ++i) {
    files.append(Q(dir / ("job" + std::to_string(i) + ".ox8d")));
    fs::copy_file(Example("sand-over-clay.ox8d"), files.last().toStdString());
  }
  for (int i = 0; i < 5; ++i) window->OpenNamedFile(files[i]);
  window->OpenNamedFile(files[5]);  // a sixth file goes first, the five below in order
  EXPECT_EQ(window->Recent().Files(), QStringList({files[5], files[4], files[3], files[2], files[1], files[0]}));
  window->OpenNamedFile(files[5]);  // the current first file: nothing changes
  window->OpenNamedFile(files[1]);  // an older one moves up
  EXPECT_EQ(window->Recent().Files(), QStringList({files[1], files[5], files[4], files[3], files[2], files[0]}));
  for (int i = 6; i < 11; ++i) window->OpenNamedFile(files[i]);
  ASSERT_EQ(window->Recent().Files().size(), 10);
  EXPECT_EQ(window->Recent().Files().last(), files[2]);  // the eleventh name pushed files[0] out

  OpenMenu(*window, window->Actions().fileMenu);
  QStringList shown;
  for (QAction* item : window->Actions().recent)
    if (item->isVisible()) shown.append(item->text());
  ASSERT_EQ(shown.size(), 10);
  EXPECT_EQ(shown.first(), "1 job11.ox8d");  // under the current folder: the name alone
  QSettings settings;
  EXPECT_EQ(settings.value("2017.8.4/File1").toString(), files[10]);
  EXPECT_EQ(settings.value("2017.8.4/File10").toString(), files[2]);

  // The menu item opens its file.
  window->Actions().recent[3]->trigger();
  EXPECT_EQ(FileName(), files[7]);
}

TEST_F(MainWindowTest, SaveOfAnEarlierFormatAsksForANameAndCancelWritesNothing) {
  const QString old = CopyExample("format_2012_sand_procedure_3.oxd", false);
  window->OpenNamedFile(old);
  ASSERT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts->saveProposals.size(), 1);
  EXPECT_EQ(prompts->saveProposals[0], Q(dir / "format_2012_sand_procedure_3.ox8d"));
  EXPECT_EQ(prompts->saveTitles[0], "Save Format_2012_sand_procedure_3.oxd As");
  EXPECT_FALSE(fs::exists(dir / "format_2012_sand_procedure_3.ox8d"));

  // A name typed without extension gets ".ox8d".
  prompts->saveAnswers = {Q(dir / "renamed")};
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(fs::exists(dir / "renamed.ox8d"));
  EXPECT_EQ(FileName(), Q(dir / "renamed.ox8d"));
  EXPECT_EQ(window->windowTitle(), "ORVEX 2017.8.4 - Renamed");
}

// Yes on a project read from an .oxd file is a Save As; when that is
// cancelled, neither New nor closing goes on.
TEST_F(MainWindowTest, KeepingChangesThatWereNotSavedStopsNewAndExit) {
  const QString old = CopyExample("format_60_sand_over_clay.oxd", false);
  window->OpenNamedFile(old);
  window->Session().MarkChanged();
  prompts->saveChangesAnswers = {QMessageBox::Yes, QMessageBox::Yes};
  EXPECT_FALSE(window->FileNew());
  EXPECT_EQ(FileName(), old);
  EXPECT_EQ(prompts->saveTitles.size(), 1);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(prompts->saveTitles.size(), 2);
}

// The reader follows the file's content, whether the file comes from the
// recent list (as a dropped one does) or from the command line.
TEST_F(MainWindowTest, EarlierFormatsAreReadAsTheyAreFromTheRecentListOrTheCommandLine) {
  const QString six = CopyExample("format_60_sand_over_clay.oxd", false);
  const QString twelve = CopyExample("format_2012_sand_procedure_3.oxd", false);

  window->OpenNamedFile(six);
  EXPECT_EQ(FileName(), six);
  EXPECT_EQ(window->Session().Project().NLRFD, 0);  // only the 6.0 reader leaves the method open
  EXPECT_EQ(window->Session().Project().Yesnewversion, 0);

  window->OpenArgument(twelve);
  EXPECT_EQ(FileName(), twelve);
  EXPECT_EQ(window->Session().Project().NLRFD, 1);
  EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();
}

// A file dragged from the desktop opens as if chosen in Open, in the format
// its content has; only the first of several files counts.
TEST_F(MainWindowTest, DroppedFileOpensInItsOwnFormat) {
  const QString six = CopyExample("format_60_sand_over_clay.oxd", false);
  const QString other = CopyExample("sand-over-clay.ox8d");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(six), QUrl::fromLocalFile(other)});
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  QTest::qWait(50);  // the file opens once the drag has finished
  EXPECT_EQ(FileName(), six);
  EXPECT_EQ(window->Session().Project().NLRFD, 0);  // read by the 6.0 reader
  EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('\n').toStdString();

  // Text that names no file is not taken.
  QMimeData text;
  text.setText("sand-over-clay.ox8d");
  QDragEnterEvent textEnter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &textEnter);
  EXPECT_FALSE(textEnter.isAccepted());
}

TEST_F(MainWindowTest, ArgumentWithoutExtensionOpensTheDataFileOrStartsANewProject) {
  CopyExample("sand-over-clay.ox8d");
  window->OpenArgument(Q(dir / "sand-over-clay"));
  EXPECT_EQ(FileName(), Q(dir / "sand-over-clay.ox8d"));
  EXPECT_EQ(window->windowTitle(), "ORVEX 2017.8.4 - Sand-over-clay");

  gui::TMainWindow fresh(std::make_unique<TScriptedPrompts>());
  fresh.OpenArgument(Q(dir / "no-such-job"));
  EXPECT_EQ(QString::fromStdString(fresh.Session().Project().FileName), gui::kDefaultFileName);
}

// The file the user named stays as it is: a failed read leaves a project
// that is not that file, so Save asks for a name and Run does not run.
TEST_F(MainWindowTest, FileThatFailedToReadIsNeverOverwrittenSilently) {
  const std::string whole = ReadFile(Example("sand-over-clay.ox8d"));
  const std::string half = whole.substr(0, whole.size() / 2);
  WriteFile(dir / "cut.ox8d", half);
  window->OpenNamedFile(Q(dir / "cut.ox8d"));
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_TRUE(prompts->messages[0].startsWith(Q(dir / "cut.ox8d") + "\n")) << prompts->messages[0].toStdString();
  // The check's lines follow the reader's: where the file ends and what was expected there.
  EXPECT_TRUE(prompts->messages[0].contains("\n\ncut.ox8d:")) << prompts->messages[0].toStdString();
  EXPECT_TRUE(prompts->messages[0].contains("the file ends early: expected")) << prompts->messages[0].toStdString();
  EXPECT_EQ(FileName(), Q(dir / "cut.ox8d"));

  ClickButton(*window, window->Actions().saveButton);
  EXPECT_EQ(prompts->saveTitles.size(), 1);
  RunAndWait();
  EXPECT_EQ(prompts->saveTitles.size(), 2);
  EXPECT_EQ(ReadFile(dir / "cut.ox8d"), half);
  EXPECT_FALSE(fs::exists(dir / "cut.ox8o"));

  // Confirming the same name is the user's choice.
  prompts->saveAnswers = {Q(dir / "cut.ox8d")};
  EXPECT_TRUE(window->FileSave());
  EXPECT_NE(ReadFile(dir / "cut.ox8d"), half);
}

TEST_F(MainWindowTest, MenusFollowTheProject) {
  CopyExample("si-belled-lrfd.ox8d");
  window->OpenNamedFile(Q(dir / "si-belled-lrfd.ox8d"));
  const gui::TMainActions& a = window->Actions();
  // Five chart settlements: exactly five design-chart items, with their movements.
  OpenMenu(*window, a.graphicsMenu);
  QStringList charts;
  for (QAction* chart : a.charts)
    if (chart->isVisible() && chart->isEnabled()) charts.append(chart->text());
  EXPECT_EQ(charts, QStringList({"Design Chart (0.00254-m movement)", "Design Chart (0.00635-m movement)",
                                 "Design Chart (0.0127-m movement)", "Design Chart (0.01905-m movement)",
                                 "Design Chart (0.0254-m movement)"}));
  EXPECT_TRUE(a.chartSeparator->isVisible());
  EXPECT_FALSE(a.graphItems.front().action->isEnabled());  // no results read yet

  // LRFD: no factor of safety; design charts on, so no multiple lengths.
  OpenMenu(*window, a.dataMenu);
  EXPECT_FALSE(a.factorOfSafety->isEnabled());
  EXPECT_TRUE(a.lrfd->isChecked());
  EXPECT_TRUE(a.siUnits->isChecked());
  EXPECT_TRUE(a.designCharts->isChecked());
  EXPECT_FALSE(a.multipleLengths->isEnabled());
  a.asd->trigger();
  OpenMenu(*window, a.dataMenu);
  EXPECT_TRUE(a.factorOfSafety->isEnabled());
  EXPECT_TRUE(window->Session().Project().Changed());

  // Without design charts the chart items and their separator go.
  window->Session().Project().IChart = 0;
  OpenMenu(*window, a.graphicsMenu);
  for (QAction* chart : a.charts) EXPECT_FALSE(chart->isVisible());
  EXPECT_FALSE(a.chartSeparator->isVisible());

  // The Window menu lists the child windows.
  window->Actions().soilButton->trigger();
  window->Actions().titleButton->trigger();
  OpenMenu(*window, a.windowMenu);
  const QList<QAction*> items = a.windowMenu->actions();
  EXPECT_EQ(items.size() - items.indexOf(a.windowSeparator) - 1, window->MdiArea().subWindowList().size());
  EXPECT_GE(window->MdiArea().subWindowList().size(), 2);
  EXPECT_TRUE(a.windowSeparator->isVisible());
}

// A design load keeps the design charts the project holds: the Data menu shows
// them checked and lets them be turned off, and the saved file asks for them.
TEST_F(MainWindowTest, DesignChartsStayInTheDataMenuWithADesignLoad) {
  CopyExample("si-belled-lrfd.ox8d");
  window->OpenNamedFile(Q(dir / "si-belled-lrfd.ox8d"));
  const gui::TMainActions& a = window->Actions();
  a.specifyLoad->trigger();
  frontend::TProgramData& project = window->Session().Project();
  ASSERT_EQ(project.METHOD, 1);
  project.LPD = 2000;
  frontend::KeepOneOfLengthAndLoad(project, &frontend::TProgramData::LPD);
  window->Session().MarkChanged();

  OpenMenu(*window, a.dataMenu);
  EXPECT_TRUE(a.specifyLoad->isChecked());
  EXPECT_TRUE(a.designCharts->isVisible());
  EXPECT_TRUE(a.designCharts->isEnabled());
  EXPECT_TRUE(a.designCharts->isChecked());
  EXPECT_FALSE(a.multipleLengths->isEnabled());  // multiple lengths need a given length
  a.dataMenu->popup(window->mapToGlobal(QPoint(60, 30)));
  SaveScreenshot(*a.dataMenu, "main_window_data_menu_design_load_with_charts");
  a.dataMenu->hide();

  ASSERT_TRUE(window->FileSave());
  const QStringList options = QString::fromStdString(ReadFile(dir / "si-belled-lrfd.ox8d"))
                                  .split(QStringLiteral("\r\n"))
                                  .at(2)
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
  EXPECT_EQ(options.at(0), "1");  // METHOD
  EXPECT_EQ(options.at(7), "1");  // IChart, as the menu shows it
}

}  // namespace
}  // namespace orvex::test
