// TProjectSession: what the main window owns and every window family reads
// and edits — the one project (TProgramData), the main tables that hold its
// soil layers and t-z depths, and the result graphs of the last run. Dialogs
// and views take a reference to it and listen to its signals instead of
// reaching into the main window.
#pragma once

#include <QObject>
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
  // Marks the project changed after an edit in any window.
  void MarkChanged();
  // Switches the unit system of the project and its tables; open windows
  // reload through UnitsChanged.
  void SetUnits(int system);

  // Results of the last run were read into Graphs().
  bool ResultsShown() const { return resultsShown_; }
  void SetResultsShown(bool shown);

 signals:
  void ProjectReplaced();
  void UnitsChanged();
  void Changed();
  void ResultsChanged();

 private:
  frontend::TMainTables tables_;
  std::unique_ptr<frontend::TProgramData> project_;
  frontend::TMainGraphs graphs_;
  frontend::TPlotProject plotProject_;
  bool resultsShown_ = false;
};

}  // namespace orvex::gui
