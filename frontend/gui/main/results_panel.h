// TResultsPanel: the answer of the last run at a glance, a dock of the main
// window. Per case the shaft, its length, QS, QB, QU, the allowable or
// factored capacity and the settlement at the working load on the three
// load-settlement curves; the run's warnings under them. A click on a figure
// opens the graph it is read from; "Copy as Text" puts the table on the
// clipboard, tab-separated. The panel shows after every run and empties and hides when
// another project takes the place of this one; an edit of the project marks
// its figures as those of the last run. A run that never reached the engine
// leaves one short line instead: its problems are listed in "Problems Found".
#pragma once

#include <QDockWidget>
#include <QString>
#include <optional>
#include <vector>

#include "results_summary.h"

class QLabel;
class QMainWindow;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orvex::gui {

class TProjectSession;
class TRunController;
struct TRunOutcome;

class TResultsPanel : public QDockWidget {
  Q_OBJECT

 public:
  TResultsPanel(TProjectSession& session, QMdiArea& area, QWidget* parent = nullptr);

  // Fills the panel from a run that ended (its results as read while it held
  // its folder, the data file's warnings, the engine's status) and shows it.
  void ShowRun(const TRunOutcome& outcome);
  void Clear();

  QTableWidget& Table() { return *table_; }
  QPushButton& CopyButton() { return *copy_; }
  // The figures and the warnings, tab-separated, as Copy as Text gives them.
  QString Text() const;
  QString Warnings() const;
  bool Stale() const;
  // The line that stands for the figures after a run that did not take place;
  // empty after one that did.
  QString Refusal() const;

 private:
  void Fill(const frontend::TResultsSummary& summary);
  void OpenGraphOf(int row, int column);
  void MarkStale();
  void ShowRefusal(const QString& line);
  void SetHeight(int height);

  TProjectSession& session_;
  QMdiArea& area_;
  QWidget* details_;  // the figures, the warnings and their commands
  QLabel* refusal_;
  QTableWidget* table_;
  QLabel* note_;
  QPlainTextEdit* warnings_;
  QPushButton* copy_;
  frontend::TResultsSummary summary_;
  bool shrunk_ = false;          // to one line, by a refused run
  int heightBeforeRefusal_ = 0;  // given back when figures come again; 0 when none
};

// Docks a results panel at the bottom of `window`, filled by every run of
// `runner` (before the window's own handling of the run's end, so the panel
// is up to date when the window says the run ended).
TResultsPanel* AttachResultsPanel(QMainWindow& window, TProjectSession& session, QMdiArea& area,
                                  TRunController& runner);

}  // namespace orvex::gui
