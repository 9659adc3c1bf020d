// TProjectSession: what the main window owns and every window family reads
// and edits — the one project (TProgramData), the main tables that hold its
// soil layers and t-z depths, and the result graphs of the last run. Dialogs
// and views take a reference to it and listen to its signals instead of
// reaching into the main window.
//
// Every change a window makes to the project goes through Edit, which keeps
// the history that Edit > Undo and Redo walk: each step holds the whole
// project before and after (the project is small), so undo and redo put back
// exactly what was there. New and Open start a new history; a save or a run
// keeps it.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "main_graphs.h"
#include "main_tables.h"
#include "program_data.h"
#include "plot_project.h"

namespace orvex::gui {

class TProjectSession : public QObject {
  Q_OBJECT

 public:
  explicit TProjectSession(QObject* parent = nullptr);
  ~TProjectSession() override;

  frontend::TProgramData& Project() const { return *project_; }
  frontend::TMainTables& Tables() { return tables_; }
  frontend::TMainGraphs& Graphs() { return graphs_; }
  // What the plot data of the last run said about the project (unit system,
  // design charts, bounds); valid while ResultsShown().
  frontend::TPlotProject& PlotProject() { return plotProject_; }

  // Puts `project` in place of the current one (New, Open) and tells every
  // open window through ProjectReplaced.
  void ReplaceProject(std::unique_ptr<frontend::TProgramData> project);
  // Marks the project changed (a window's field typed into, not yet stored).
  void MarkChanged();
  // Switches the unit system of the project and its tables as one step of
  // the history; open windows reload through UnitsChanged.
  void SetUnits(int system);

  // Makes `change` to the project as one step of the history, named `name`
  // in the Edit menu ("Undo Water Table"). A step right after one with the
  // same non-empty `mergeKey` joins it, so that repeated stores of one field
  // are one step. A change that leaves the project as it was is no step.
  // True when the project changed. Should `change` throw, the project is put
  // back as it was and the exception goes on.
  bool Edit(const QString& name, const QString& mergeKey, const std::function<void()>& change);
  QUndoStack& History() { return history_; }

  // Results of the last run were read into Graphs().
  bool ResultsShown() const { return resultsShown_; }
  void SetResultsShown(bool shown);

 signals:
  void ProjectReplaced();
  void UnitsChanged();
  void Changed();
  void ResultsChanged();
  // Undo or redo put other values into the project: open windows reload.
  void Restored();

 private:
  frontend::TMainTables tables_;
  std::unique_ptr<frontend::TProgramData> project_;
  frontend::TMainGraphs graphs_;
  frontend::TPlotProject plotProject_;
  bool resultsShown_ = false;
  QUndoStack history_;
  bool restoring_ = false;

  friend class TProjectEdit;
};

}  // namespace orvex::gui
