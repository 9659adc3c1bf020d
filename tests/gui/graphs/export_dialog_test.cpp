// The "Export to Excel" dialog over the graphs of a real run: what it offers,
// how the choices are made with mouse and keyboard, and what Generate does
// when the user saves, cancels, the write fails or no program opens the file.
#include "graphs/export_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/project_session.h"
#include "common/user_message.h"
#include "graph_workbook.h"
#include "gui_test_support.h"
#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "run_pipeline.h"
#include "test_support.h"

namespace orvex::gui {
namespace {

namespace fs = std::filesystem;

// Runs unzip -p to print one member of the xlsx archive, waiting up to 10 s. Whatever it printed
// is returned, which is empty if unzip printed nothing.
QString Part(const fs::path& xlsx, const QString& part) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), QString::fromStdString(xlsx.string()), part});
  unzip.waitForFinished(10000);
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// A session holding the results of the sand-over-clay example, as after a run in the window.
class ExportDialog : public testing::Test {
 protected:
  // Runs once for every test in the suite. It copies the example into a scratch directory, reads
  // it into the session, runs the analysis and loads the plot data into the session's graphs. A
  // failed ASSERT leaves the rest of the setup undone.
  static void SetUpTestSuite() {
    dir_ = new test::ScratchDir("export-dialog");
    const fs::path data = *dir_ / "sand-over-clay.ox8d";
    fs::copy_file(test::Example("sand-over-clay.ox8d"), data);
    session_ = new TProjectSession;
    frontend::TProgramData::ReadResult read =
        frontend::TProgramData::CreateFromFile(session_->Tables(), data, frontend::TProgramData::kCurrentFormat);
    ASSERT_FALSE(read.error) << *read.error;
    session_->ReplaceProject(std::move(read.project));
    const TRunResult run = RunDataFile(data, test::BinaryDir());
    ASSERT_TRUE(run.plot.has_value()) << run.message;
    ASSERT_TRUE(frontend::ReadPlotData(*run.plot, false, session_->Project(), session_->Graphs()));
    session_->PlotProject() = frontend::PlotProjectOf(session_->Project());
    session_->SetResultsShown(true);
  }
  // The session is deleted before the scratch directory it was read from.
  static void TearDownTestSuite() {
    delete session_;
    delete dir_;
  }

  // The desktop hooks stand in for the save dialog and the file opener. askTarget records the
  // suggested path and returns answer_, where an empty answer means the user cancelled. open
  // records the file and reports canOpen_. A fresh dialog is built for each test over the shared
  // session.
  void SetUp() override {
    desktop_.askTarget = [this](QWidget*, const QString& suggested) {
      suggested_ = suggested;
      return answer_;
    };
    desktop_.open = [this](const QUrl& file) {
      opened_.push_back(file);
      return canOpen_;
    };
    dialog_ = std::make_unique<TDlgExport>(*session_, nullptr, desktop_);
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get())) << "mnemonics need the active window";
    list_ = dialog_->findChild<QListWidget*>(QStringLiteral("AvailablePlots"));
    status_ = dialog_->findChild<QLabel*>(QStringLiteral("ExportStatus"));
    ASSERT_NE(list_, nullptr);
  }

  QPushButton* Button(const QString& text) const {
    for (QPushButton* button : dialog_->findChildren<QPushButton*>())
      if (button->text() == text) return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  // Sets the check state directly, with no mouse or key event.
  void Check(int row) { list_->item(row)->setCheckState(Qt::Checked); }

  static inline test::ScratchDir* dir_ = nullptr;
  static inline TProjectSession* session_ = nullptr;
  TExportDesktop desktop_;
  QString answer_;
  QString suggested_;
  bool canOpen_ = true;
  std::vector<QUrl> opened_;
  QStringList messages_;
  TMessageHandlerScope messageScope_{[this](const QString& text) { messages_ << text; }};
  std::unique_ptr<TDlgExport> dialog_;
  QListWidget* list_ = nullptr;
  QLabel* status_ = nullptr;
};

TEST_F(ExportDialog, OffersTheResultGraphsAndGathersTheChoices) {
  std::vector<const frontend::TGraphPlot*> results;
  for (auto* graph : session_->Graphs().ResultGraphs(session_->PlotProject())) results.push_back(graph);
  ASSERT_EQ(list_->count(), static_cast<int>(results.size()));
  EXPECT_EQ(list_->item(0)->text(), QStringLiteral("Ultimate Skin Friction vs Depth"));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Export to Excel"));
  QPushButton* generate = Button(QStringLiteral("&Generate Excel File"));
  EXPECT_FALSE(generate->isEnabled()) << "nothing checked yet";
  EXPECT_TRUE(dialog_->findChild<QCheckBox*>()->isChecked()) << "markers are on at the start";
  test::SaveScreenshot(*dialog_, QStringLiteral("export_dialog"));

  QTest::mouseClick(Button(QStringLiteral("&Select All")), Qt::LeftButton);
  EXPECT_EQ(dialog_->CheckedGraphs(), results);
  EXPECT_TRUE(generate->isEnabled());
  QTest::mouseClick(Button(QStringLiteral("&Unselect All")), Qt::LeftButton);
  EXPECT_TRUE(dialog_->CheckedGraphs().empty());
  EXPECT_FALSE(generate->isEnabled());

  // The keyboard alone: move to the third graph and check it with the space bar.
  list_->setFocus();
  list_->setCurrentRow(0);
  QTest::keyClick(list_, Qt::Key_Down);
  QTest::keyClick(list_, Qt::Key_Down);
  QTest::keyClick(list_, Qt::Key_Space);
  EXPECT_EQ(dialog_->CheckedGraphs(), std::vector<const frontend::TGraphPlot*>{results[2]});
  EXPECT_TRUE(generate->isEnabled());
  // Three Tabs from the list must land on the markers box, and Space clears it.
  for (int tab = 0; tab < 3; ++tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dialog_->findChild<QCheckBox*>()) << "the tab order reaches the markers";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(dialog_->Markers());
  // Every control has its mnemonic.
  for (const char* text : {"&Select All", "&Unselect All", "&Generate Excel File", "&Close Window"}) {
    const QString label = QString::fromLatin1(text);
    // label[1] is the letter after '&', so "&Select All" expects Alt+S.
    EXPECT_EQ(Button(label)->shortcut(), QKeySequence(QStringLiteral("Alt+") + label[1])) << text;
  }
  EXPECT_EQ(dialog_->findChild<QCheckBox*>()->shortcut(), QKeySequence(QStringLiteral("Alt+M")));

  // Escape closes the dialog, leaving it hidden.
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
}

// Graphs 0 and 2 are checked and markers are turned off by a click on the indicator. The suggested
// target is the data file's name with .xlsx, in its own directory. The workbook has a Legend and a
// Page_2 sheet, holds the third graph's title, and its chart has no markers. The file is opened
// once.
TEST_F(ExportDialog, GenerateWritesTheCheckedGraphsAndOpensTheWorkbook) {
  const fs::path target = *dir_ / "chosen.xlsx";
  answer_ = QString::fromStdString(target.string());
  Check(0);
  Check(2);
  QCheckBox* markers = dialog_->findChild<QCheckBox*>();
  QTest::mouseClick(markers, Qt::LeftButton, {}, QPoint(8, markers->height() / 2));  // no markers
  QTest::mouseClick(Button(QStringLiteral("&Generate Excel File")), Qt::LeftButton);

  EXPECT_EQ(suggested_, QString::fromStdString((*dir_ / "sand-over-clay.xlsx").string()));
  ASSERT_TRUE(fs::exists(target));
  const QString book = Part(target, QStringLiteral("xl/workbook.xml"));
  EXPECT_TRUE(book.contains(QStringLiteral("<sheet name=\"Legend\"")));
  EXPECT_TRUE(book.contains(QStringLiteral("<sheet name=\"Page_2\"")));
  EXPECT_FALSE(book.contains(QStringLiteral("Plot_3")));
  EXPECT_TRUE(Part(target, QStringLiteral("xl/sharedStrings.xml")).contains(list_->item(2)->text()));
  EXPECT_TRUE(Part(target, QStringLiteral("xl/charts/chart1.xml")).contains(QStringLiteral("<c:symbol val=\"none\"/>")));

  EXPECT_EQ(messages_, QStringList{QString::fromStdString(frontend::ExportCompletedMessage({}, target))});
  EXPECT_EQ(opened_, std::vector<QUrl>{QUrl::fromLocalFile(answer_)});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is restored";
  test::SaveScreenshot(*dialog_, QStringLiteral("export_dialog_saved"));
}

// Graph 1 stays checked across all three cases, and each case clears the recorded outputs first.
// Only the written workbook is handed to open, and the unwritable case must not create the missing
// directory.
TEST_F(ExportDialog, CancelFailureAndNoSpreadsheetProgram) {
  struct Case {
    const char* what;
    QString target;  // empty: the user cancels the save dialog
    bool canOpen;
    const char* message;  // the start of the one message box, or none
    const char* status;
  };
  const QString missing = QString::fromStdString((*dir_ / "missing" / "x.xlsx").string());
  const QString plain = QString::fromStdString((*dir_ / "plain.xlsx").string());
  const Case cases[] = {
      {"cancelled", QString(), true, nullptr, ""},
      {"unwritable", missing, true, "Cannot write the workbook ", "Nothing was exported."},
      {"no program", plain, false, "Export to Excel Completed", "No spreadsheet program is installed to open it."},
  };
  Check(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answer_ = c.target;
    canOpen_ = c.canOpen;
    messages_.clear();
    opened_.clear();
    status_->clear();
    // Return in the list presses Generate, because Generate is the default button.
    QTest::keyClick(list_, Qt::Key_Return);  // Generate is the default button
    if (c.message == nullptr) {
      EXPECT_TRUE(messages_.isEmpty());
    } else {
      ASSERT_EQ(messages_.size(), 1);
      EXPECT_TRUE(messages_[0].startsWith(QString::fromLatin1(c.message))) << messages_[0].toStdString();
    }
    // An empty expected status means the status label must stay empty.
    if (*c.status == '\0') {
      EXPECT_TRUE(status_->text().isEmpty()) << status_->text().toStdString();
    } else {
      EXPECT_TRUE(status_->text().endsWith(QString::fromLatin1(c.status))) << status_->text().toStdString();
    }
    EXPECT_EQ(opened_.size(), c.target == plain ? 1u : 0u) << "only a written workbook is opened";
  }
  EXPECT_FALSE(fs::exists(*dir_ / "missing"));
  test::SaveScreenshot(*dialog_, QStringLiteral("export_dialog_no_program"));
}

// A session with no results offers no graphs, says to run the project first, and leaves only Close
// Window enabled.
TEST(ExportDialogWithoutResults, SaysThereIsNothingToExport) {
  TProjectSession session;
  TDlgExport dialog(session, nullptr, {});
  const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("AvailablePlots"));
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("ExportStatus"))->text(),
            QStringLiteral("There are no results to export: run the project first."));
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    EXPECT_EQ(button->isEnabled(), button->text() == QStringLiteral("&Close Window")) << button->text().toStdString();
}

}  // namespace
}  // namespace orvex::gui
