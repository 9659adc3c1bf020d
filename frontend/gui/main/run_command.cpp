// Run: the project is saved, the pipeline checks it (a file with errors is
// listed, not run) and the engine runs off the window's
// thread while the window stays painted but takes no input, and the results
// come back into the session's graphs.
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "data_file_check.h"
#include "engine_status.h"
#include "main/main_window.h"
#include "main/menu_enabling.h"
#include "main/run_problems.h"
#include "main/window_caption.h"
#include "run_outputs.h"
#include "problem_places.h"

namespace orvex::gui {

void TMainWindow::RunAnalysis() {
  if (runner_.Running()) {
    prompts_->Inform(QString::fromLatin1(orvex::kReinitializeMessage));
    return;
  }
  if (!SaveForRun()) {
    emit RunFinished();
    return;
  }
  const std::string file = session_.Project().FileName;
  SetBusy(true);
  statusBar()->showMessage(QStringLiteral("Running %1...").arg(DisplayName(QString::fromStdString(file))));
  runner_.Start(file, engineDirectory_.toStdString());
}

// The run needs the project saved under a name of its own; a failed save
// stops it, as the file on disk is not what the user sees.
bool TMainWindow::SaveForRun() {
  fileSaved_ = true;
  const bool saved = FileSave();
  return saved && fileSaved_ && !IsDefaultFileName(QString::fromStdString(session_.Project().FileName));
}

void TMainWindow::OnRunFinished(const TRunOutcome& outcome) {
  SetBusy(false);
  if (!outcome.result) {
    statusBar()->showMessage(QStringLiteral("The analysis did not run."));
    QString message = outcome.error;
    // Each problem names the window and the field to mend, and the list
    // window opens that window on a double click.
    const std::string file = QFileInfo(QString::fromStdString(session_.Project().FileName)).fileName().toStdString();
    for (const orvex::TDataFileProblem& problem : outcome.problems)
      message += QLatin1Char('\n') + QString::fromStdString(frontend::ProblemForUser(file, problem));
    if (!outcome.problems.empty()) ShowRunProblems(session_, *area_, file, outcome.problems);
    prompts_->Inform(message);
    emit RunFinished();
    return;
  }
  const orvex::TRunResult& result = *outcome.result;
  statusBar()->showMessage(QStringLiteral("Analysis %1.").arg(QString::fromStdString(orvex::EngineStatusText(result.status))));
  prompts_->Inform(QString::fromStdString(outcome.outputs.endMessage));
  ClearResults();
  if (outcome.outputs.plot) {
    const auto inform = [this](const std::string& message) { prompts_->Inform(QString::fromStdString(message)); };
    const bool shown = orvex::ReadRunPlotData(outcome.outputs, true, session_.Project(), session_.Graphs(), inform);
    session_.SetResultsShown(shown);
  }
  CloseChildWindows();
  UpdateCommands();
  emit RunFinished();
}

// During a run the window repaints but takes no commands.
void TMainWindow::SetBusy(bool busy) {
  menuBar()->setEnabled(!busy);
  actions_.toolBar->setEnabled(!busy);
  area_->setEnabled(!busy);
  // Shortcuts too take no command during a run.
  if (busy)
    DisableCommands(actions_);
  else
    UpdateCommands();
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace orvex::gui
