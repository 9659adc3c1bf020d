/*
 * A dock under the main window that shows the outcome of each finished run: a table of summary
 * figures with the run's warnings, or a one-line refusal when the run gave no result.
 * AttachResultsPanel docks it hidden and feeds it each TRunController::Finished, and ShowRun
 * clears, fills and raises it. Session signals keep it in step: a replaced project clears and
 * hides it, while any change or change of units greys the table and adds a note. For a refusal the
 * dock shrinks to one line, and the next result brings back its earlier height.
 */
#include "main/results_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data_file_check.h"
#include "engine_status.h"
#include "common/project_session.h"
#include "graphs/graph_windows.h"
#include "main/run_controller.h"
#include "problem_places.h"
#include "results_file.h"
#include "working_load.h"

namespace orvex::gui {

using frontend::TFigureGraph;

TResultsPanel::TResultsPanel(TProjectSession& session, QMdiArea& area, QWidget* parent)
    : QDockWidget(QStringLiteral("Results"), parent),
      session_(session),
      area_(area),
      details_(new QWidget),
      refusal_(new QLabel),
      table_(new QTableWidget),
      note_(new QLabel),
      warnings_(new QPlainTextEdit),
      copy_(new QPushButton(QStringLiteral("&Copy as Text"))) {
  setObjectName(QStringLiteral("resultsPanel"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->setWordWrap(false);
  table_->setToolTip(QStringLiteral("Click a figure to open the graph it is read from."));
  warnings_->setReadOnly(true);
  // At most 200 lines of warnings are kept; further lines push the oldest out from the top.
  warnings_->setMaximumBlockCount(200);
  warnings_->setPlaceholderText(QStringLiteral("No warnings."));
  // A compact dock: a few cases and lines of warnings leave the graphs their room.
  const int line = warnings_->fontMetrics().lineSpacing();
  // Heights are counted in lines of the warnings' font, so they scale with it: warnings up to 5
  // lines, the table between 4 and 12.
  warnings_->setMaximumHeight(5 * line);
  table_->setMinimumHeight(4 * line);
  table_->setMaximumHeight(12 * line);
  note_->setWordWrap(true);
  note_->hide();
  refusal_->setObjectName(QStringLiteral("refusal"));
  refusal_->setWordWrap(true);
  refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  refusal_->hide();

  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->addWidget(refusal_);
  outer->addWidget(details_, 1);
  auto* layout = new QVBoxLayout(details_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_, 3);
  layout->addWidget(note_);
  auto* warningsLabel = new QLabel(QStringLiteral("&Warnings of the run:"));
  warningsLabel->setBuddy(warnings_);
  layout->addWidget(warningsLabel);
  layout->addWidget(warnings_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_);
  layout->addLayout(buttons);
  setWidget(body);

  connect(table_, &QTableWidget::cellClicked, this, &TResultsPanel::OpenGraphOf);
  connect(copy_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Text()); });
  // Figures of the old project do not belong to the new one, so the panel empties and goes out of
  // view.
  connect(&session_, &TProjectSession::ProjectReplaced, this, [this] {
    Clear();
    hide();
  });
  connect(&session_, &TProjectSession::Changed, this, &TResultsPanel::MarkStale);
  connect(&session_, &TProjectSession::UnitsChanged, this, &TResultsPanel::MarkStale);
  // Starts empty: no figures, no warnings, copying off.
  Clear();
}

void TResultsPanel::Clear() {
  summary_ = {};
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  warnings_->clear();
  note_->hide();
  copy_->setEnabled(false);
  // Re-enables the table that MarkStale may have greyed.
  table_->setEnabled(true);
  refusal_->clear();
  refusal_->hide();
  details_->show();
}

void TResultsPanel::MarkStale() {
  // An empty table has no figures to mark, so a refusal, which leaves no rows, is never marked
  // stale.
  if (summary_.rows.empty()) return;
  note_->setText(QStringLiteral("The project has changed since this run: run it again for its figures."));
  note_->show();
  table_->setEnabled(false);
}

// The note is shown only by MarkStale and hidden by Clear, so its visibility is the stale flag.
bool TResultsPanel::Stale() const { return !note_->isHidden(); }

QString TResultsPanel::Refusal() const { return refusal_->text(); }

void TResultsPanel::SetHeight(int height) {
  auto* window = qobject_cast<QMainWindow*>(parentWidget());
  // Resizes only when docked in a QMainWindow; a floating panel keeps its own size.
  if (window != nullptr && !isFloating()) window->resizeDocks({this}, {height}, Qt::Vertical);
}

void TResultsPanel::ShowRefusal(const QString& line) {
  details_->hide();
  refusal_->setText(line);
  refusal_->show();
  show();
  raise();
  // The line needs no more room than its own (a wrapped label's size hint
  // would ask for several lines); the graphs keep the rest.
  SetHeight(minimumSizeHint().height());
  // Records that the height was forced down, so the next successful run restores it.
  shrunk_ = true;
}

void TResultsPanel::ShowRun(const TRunOutcome& outcome) {
  // The height is saved only before the first of a series of refusals; a second refusal while
  // shrunk would otherwise save the one-line height. A hidden panel saves 0, so the later restore
  // falls back to the size hint.
  if (!outcome.result && !shrunk_) heightBeforeRefusal_ = isVisible() ? height() : 0;
  Clear();
  if (!outcome.result) {
    // The problems themselves wait in "Problems Found", where each opens its window.
    const auto count = static_cast<int>(outcome.problems.size());
    // One problem reads "1 problem", three read "3 problems"; with no problems listed the run's
    // error text is shown instead.
    if (count > 0)
      ShowRefusal(QStringLiteral("The run was refused: %1 %2 in the data; see Problems Found.")
                      .arg(count)
                      .arg(count == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
    else
      ShowRefusal(QStringLiteral("The analysis did not run: %1").arg(outcome.error));
    return;
  }
  // Only the file's name, without its folder, goes into each warning.
  const std::string dataFile = QFileInfo(QString::fromStdString(session_.Project().FileName)).fileName().toStdString();
  QStringList warnings;
  const TRunResult& result = *outcome.result;
  // Named as the windows name the fields, as in "Problems Found".
  for (const TDataFileProblem& problem : result.warnings)
    warnings.append(QString::fromStdString(frontend::ProblemForUser(dataFile, problem)));
  if (result.status != 0)
    warnings.append(QStringLiteral("The engine ended with status %1: %2")
                        .arg(result.status)
                        .arg(QString::fromStdString(EngineStatusText(result.status))));
  // Taken while the run held its folder: another run of the same file may have written since.
  const TRunOutputs& outputs = outcome.outputs;
  for (const std::string& line : outputs.engineErrors) warnings.append(QString::fromStdString(line));
  // When the results could not be read the table stays empty and the reason joins the warnings;
  // copying is still enabled for the warnings.
  if (outputs.results)
    Fill(frontend::SummarizeResults(*outputs.results, frontend::DesignLoadOf(session_.Project())));
  else
    warnings.append(QStringLiteral("No capacity results to show: %1").arg(QString::fromStdString(outputs.resultsError)));
  warnings_->setPlainText(warnings.join(QLatin1Char('\n')));
  copy_->setEnabled(true);
  show();
  raise();
  if (shrunk_) {
    SetHeight(heightBeforeRefusal_ > 0 ? heightBeforeRefusal_ : sizeHint().height());
    shrunk_ = false;
  }
}

void TResultsPanel::Fill(const frontend::TResultsSummary& summary) {
  // The summary is kept for OpenGraphOf, which maps clicked cells to graphs, and for Text, which
  // copies it.
  summary_ = summary;
  table_->setColumnCount(static_cast<int>(summary.headings.size()));
  QStringList headings;
  for (const std::string& heading : summary.headings) headings.append(QString::fromStdString(heading));
  table_->setHorizontalHeaderLabels(headings);
  table_->setRowCount(static_cast<int>(summary.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const std::vector<frontend::TSummaryCell>& cells = summary.rows[static_cast<size_t>(r)];
    // A row shorter than the headings leaves its last cells without an item.
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<size_t>(c)].text));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
}

void TResultsPanel::OpenGraphOf(int row, int column) {
  // Clicks outside the summary's rows or cells are ignored, as are all clicks while the session
  // shows no results.
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= summary_.rows.size()) return;
  const auto& cells = summary_.rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= cells.size() || !session_.ResultsShown()) return;
  frontend::TMainGraphs& g = session_.Graphs();
  frontend::TGraphPlot* graph = nullptr;
  // The cell's tag names one plot of the session's graphs; kNone opens nothing.
  switch (cells[static_cast<size_t>(column)].graph) {
    case TFigureGraph::kNone: return;
    case TFigureGraph::kSkin: graph = &g.pltSkin; break;
    case TFigureGraph::kTip: graph = &g.pltTip; break;
    case TFigureGraph::kTotal: graph = &g.pltTotal; break;
    case TFigureGraph::kDesignTotal: graph = &g.FSpltTotal; break;
    case TFigureGraph::kTrend: graph = &g.pltAxial; break;
    case TFigureGraph::kUpper: graph = &g.pltUpper; break;
    case TFigureGraph::kLower: graph = &g.pltLower; break;
  }
  // The bounds are there only when the plot data carried them.
  if (graph->GetLineCount() == 0 || graph->GetCount() < 2) return;
  ShowGraphWindow(*graph, session_, area_);
}

QString TResultsPanel::Warnings() const { return warnings_->toPlainText(); }

QString TResultsPanel::Text() const {
  QString text = QString::fromStdString(frontend::SummaryAsText(summary_));
  // The warnings follow under their own heading only when there are any.
  if (!warnings_->toPlainText().isEmpty()) text += QStringLiteral("\nWarnings\n") + warnings_->toPlainText() + '\n';
  return text;
}

TResultsPanel* AttachResultsPanel(QMainWindow& window, TProjectSession& session, QMdiArea& area,
                                  TRunController& runner) {
  auto* panel = new TResultsPanel(session, area, &window);
  // Docked at the bottom and kept hidden until the first run ends.
  window.addDockWidget(Qt::BottomDockWidgetArea, panel);
  panel->hide();
  // The panel is the connection's context, so the connection goes when the panel does.
  QObject::connect(&runner, &TRunController::Finished, panel, &TResultsPanel::ShowRun);
  return panel;
}

}  // namespace orvex::gui
