// The results panel after a run: its figures are the report's, a click opens
// the graph of a figure, Copy as Text gives the table, and the panel empties
// when another project comes; a refused run leaves it one short line.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <fstream>
#include <map>
#include <sstream>

#include "graphs/plot_form.h"
#include "gui_test_support.h"
#include "main/results_panel.h"
#include "main/run_problems.h"
#include "main_window_fixture.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// The words of the report's capacity table rows (LENGTH, VOLUME, QS, QB, QU,
// then QBD, QDN, QU/VOLUME or LRFD QS, LRFD QB, LRFD QU), in report order.
std::vector<QStringList> ReportTableRows(const fs::path& report) {
  std::ifstream in(report);
  std::vector<QStringList> rows;
  const QRegularExpression number(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
  for (std::string line; std::getline(in, line);) {
    const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 8) continue;
    bool numbers = true;
    for (const QString& word : words) numbers = numbers && number.match(word).hasMatch();
    if (numbers) rows.push_back(words);
  }
  return rows;
}

gui::TResultsPanel& Panel(gui::TMainWindow& window) {
  auto* panel = window.findChild<gui::TResultsPanel*>();
  EXPECT_NE(panel, nullptr);
  return *panel;
}

struct Example {
  const char* name;
  bool example;  // else a file of the test data
  bool lrfd;
};

TEST_F(MainWindowTest, ResultsPanelShowsTheReportsFigures) {
  const Example examples[] = {{"sand-over-clay.ox8d", true, false},
                              {"rock-socket.ox8d", true, false},
                              {"si-belled-lrfd.ox8d", true, true},
                              {"new_project_from_dialogs.ox8d", false, false}};
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    window->OpenArgument(CopyExample(e.name, e.example));
    gui::TResultsPanel& panel = Panel(*window);
    EXPECT_TRUE(panel.isHidden());
    RunAndWait();
    ProcessEvents();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.Stale());
    QTableWidget& table = panel.Table();
    ASSERT_GT(table.rowCount(), 0);
    fs::path report = dir / e.name;
    report.replace_extension(".ox8o");
    const std::vector<QStringList> rows = ReportTableRows(report);
    // Case k ends at the k-th table row of its length.
    std::map<QString, int> seen;
    for (int r = 0; r < table.rowCount(); ++r) {
      const QString length = table.item(r, 3)->text();
      const QStringList* row = nullptr;
      int wanted = seen[length]++;
      for (const QStringList& candidate : rows)
        if (candidate[0] == length && wanted-- == 0) {
          row = &candidate;
          break;
        }
      ASSERT_NE(row, nullptr) << "no table row at " << length.toStdString();
      EXPECT_EQ(table.item(r, 4)->text(), (*row)[2]) << "QS";
      EXPECT_EQ(table.item(r, 5)->text(), (*row)[3]) << "QB";
      EXPECT_EQ(table.item(r, 6)->text(), (*row)[4]) << "QU";
      EXPECT_EQ(table.item(r, 7)->text(), (*row)[e.lrfd ? 7 : 6]) << "allowable or factored capacity";
      // The settlement at the working load is read on the trend, and on each bound the run computed.
      for (int c = 9; c <= 11; ++c) {
        bool number = false;
        const QString text = table.item(r, c)->text();
        text.toDouble(&number);
        EXPECT_TRUE(number || (c > 9 && text == QStringLiteral("not computed"))) << text.toStdString();
      }
    }
    if (std::string(e.name) == "si-belled-lrfd.ox8d") {
      window->resize(1500, 900);
      ProcessEvents(50);
      SaveScreenshot(panel, "results_panel");
    }
  }
}

TEST_F(MainWindowTest, ResultsPanelOpensGraphsCopiesAndEmptiesForAnotherProject) {
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  RunAndWait();
  ProcessEvents();
  gui::TResultsPanel& panel = Panel(*window);
  QTableWidget& table = panel.Table();
  ASSERT_EQ(table.rowCount(), 1);

  // QU opens the ultimate total capacity; the lower-bound settlement its curve.
  const auto clickCell = [&table](int column) {
    const QRect cell = table.visualRect(table.model()->index(0, column));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
  };
  table.scrollToItem(table.item(0, 6));
  clickCell(6);
  ASSERT_NE(window->MdiArea().activeSubWindow(), nullptr);
  auto* form = qobject_cast<gui::TPlotForm*>(window->MdiArea().activeSubWindow()->widget());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(&form->Graph(), &window->Session().Graphs().pltTotal);
  table.scrollToItem(table.item(0, 11));
  clickCell(11);
  form = qobject_cast<gui::TPlotForm*>(window->MdiArea().activeSubWindow()->widget());
  EXPECT_EQ(&form->Graph(), &window->Session().Graphs().pltLower);

  QTest::mouseClick(&panel.CopyButton(), Qt::LeftButton);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Case\tStem diameter (ft)\t"))) << lines[0].toStdString();
  EXPECT_EQ(lines[1].split(QLatin1Char('\t')).size(), table.columnCount());
  EXPECT_EQ(lines[1].split(QLatin1Char('\t'))[6], table.item(0, 6)->text());

  // An edit keeps the figures, marked as the last run's; another project empties the panel.
  window->Session().MarkChanged();
  EXPECT_TRUE(panel.Stale());
  EXPECT_EQ(table.rowCount(), 1);
  prompts->saveChangesAnswers.push_back(QMessageBox::No);
  ASSERT_TRUE(window->FileNew());
  EXPECT_EQ(panel.Table().rowCount(), 0);
  EXPECT_FALSE(panel.CopyButton().isEnabled());
  EXPECT_TRUE(panel.isHidden());
}

// A run the data check refused: the panel holds one plain line instead of an
// empty table and takes little room, the problems (named as the windows name
// their fields) wait in "Problems Found"; the next run that goes through
// brings the figures back with the room they had, its warnings named as the
// windows name their fields too.
TEST_F(MainWindowTest, RefusedRunLeavesOneLineAndTheProblemsInTheirWindow) {
  window->resize(1200, 860);
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  gui::TResultsPanel& panel = Panel(*window);
  const auto spoil = [this] {
    window->Session().Project().DSTART = -3;
    window->Session().Tables().LayerTable(1)->SetFloatValue(1, 0, 900000);  // friction angle of layer 2
    window->Session().MarkChanged();
  };
  const auto expectRefused = [&] {
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.Refusal(), "The run was refused: 2 problems in the data; see Problems Found.");
    EXPECT_FALSE(panel.Table().isVisible()) << "no empty case table";
    EXPECT_FALSE(panel.CopyButton().isVisible());
    EXPECT_LT(panel.height(), 3 * panel.fontMetrics().lineSpacing() + 30) << "one line's room";
    auto* problems = window->findChild<gui::TRunProblems*>();
    ASSERT_NE(problems, nullptr);
    ASSERT_EQ(problems->List()->count(), 2);
    EXPECT_TRUE(problems->List()->item(0)->text().startsWith(
        "Drilled-Shaft Properties, Minimum Shaft Diameter, B, to be Considered: "))
        << problems->List()->item(0)->text().toStdString();
  };
  spoil();
  RunAndWait();
  ProcessEvents(50);
  expectRefused();
  EXPECT_FALSE(panel.Warnings().contains("DSTART")) << panel.Warnings().toStdString();
  for (const QLabel* label : panel.findChildren<QLabel*>()) {
    if (label->isVisible()) {
      EXPECT_FALSE(label->text().contains("DSTART")) << label->text().toStdString();
    }
  }
  SaveScreenshot(*window, "main_results_after_refused_run");

  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  window->Session().Project().EPILE = 40000000;  // lbs/in², as if typed in kN/m²
  window->Session().MarkChanged();
  RunAndWait();
  ProcessEvents(50);
  ASSERT_TRUE(panel.isVisible());
  EXPECT_TRUE(panel.Refusal().isEmpty());
  EXPECT_TRUE(panel.Warnings().startsWith(
      "Drilled-Shaft Properties, Modulus of Elasticity of Drilled Shaft: warning: a shaft modulus of "))
      << panel.Warnings().toStdString();
  EXPECT_TRUE(panel.Table().isVisible());
  EXPECT_EQ(panel.Table().rowCount(), 1);
  const int room = panel.height();
  EXPECT_GE(panel.Table().height(), 4 * panel.fontMetrics().lineSpacing());

  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  spoil();
  RunAndWait();
  ProcessEvents(50);
  expectRefused();
  window->OpenArgument(CopyExample("sand-over-clay.ox8d"));
  RunAndWait();
  ProcessEvents(50);
  EXPECT_TRUE(panel.Table().isVisible());
  EXPECT_EQ(panel.height(), room) << "the figures get back the room they had";
  SaveScreenshot(*window, "main_results_after_mended_run");
}

}  // namespace
}  // namespace orvex::test
