/*
 * Computes the look of every main-window command from one TCommandState snapshot. UpdateCommands
 * enables each table command by its rule, then sets the Data menu's check marks, names the Undo
 * and Redo steps, enables and captions the graph items and shows the design-chart items.
 * DisableCommands turns all of these off at once while a run is under way and leaves checks and
 * captions as they were. Nothing is cached: each call rewrites every item from the state it is
 * given.
 */
#include "main/menu_enabling.h"

#include <QAction>

#include "main/recent_files.h"
#include "project_rules.h"
#include "result_availability.h"

namespace orvex::gui {

namespace {

// The caption keeps its words and access key; only the bracket changes.
QString InitialCaption(const QString& caption, bool multipleLengths) {
  const QString initial = multipleLengths ? QStringLiteral("(Initial Length)") : QStringLiteral("(Initial Diameter)");
  // Keeps everything before the last "(" and appends the new bracket: "Load vs Settlement (Initial
  // Diameter)" with multiple lengths becomes "Load vs Settlement (Initial Length)". With no "(" at
  // all, left(-1) returns the whole caption and the bracket is appended.
  return caption.left(caption.lastIndexOf(QLatin1Char('('))) + initial;
}

void CheckDataItems(const TMainActions& a, const frontend::TProgramData& project) {
  a.multipleLengths->setChecked(frontend::MultipleLengthsOn(project));
  a.designCharts->setChecked(frontend::DesignChartsOn(project));
  // Any units code other than 2 counts as English; both radio items are set every time, so neither
  // keeps a stale mark.
  a.englishUnits->setChecked(project.fUnits != 2);
  a.siUnits->setChecked(project.fUnits == 2);
  a.lrfd->setChecked(project.NLRFD == 1);
  a.asd->setChecked(project.NLRFD == 2);
  a.specifyLength->setChecked(project.METHOD == 2);
  a.specifyLoad->setChecked(project.METHOD == 1);
}

// "Undo Water Table": the step's name after the command's own words.
void NameHistorySteps(const TMainActions& a, const TCommandState& state) {
  const auto caption = [](const QString& command, const QString& step) {
    if (step.isEmpty()) return command;
    // A step name's "&" is doubled so it shows as a character, not an access key: "Cut & Fill"
    // gives "&Undo Cut && Fill".
    return command + QLatin1Char(' ') + QString(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
  };
  a.undo->setText(caption(QStringLiteral("&Undo"), state.undoName));
  a.redo->setText(caption(QStringLiteral("&Redo"), state.redoName));
}

// A graph item opens a window only on curves the run produced.
void EnableGraphItems(const TMainActions& a, const TCommandState& state) {
  const frontend::TProgramData& project = *state.project;
  const frontend::TMainGraphs& graphs = *state.graphs;
  // Graph items need both the results taken into the session and the plot file still on disk.
  const bool results = state.resultsShown && state.plotData;
  for (const TGraphItem& item : a.graphItems) {
    bool enabled = results && frontend::HasCurves(graphs.*item.graph);
    switch (item.need) {
      case TGraphNeed::Results: break;
      // The combined settlement plot is the bounds' picture: not without them.
      case TGraphNeed::Bounds: enabled = enabled && frontend::HasCurves(graphs.pltUpper); break;
      case TGraphNeed::TzCurves: enabled = enabled && graphs.showtzcurves; break;
      case TGraphNeed::TzAdditional: enabled = enabled && project.PrintTZCurves == 1; break;
    }
    item.action->setEnabled(enabled);
    // Rewritten on every refresh from the current caption; IPENT 1 selects the "(Initial Length)"
    // bracket.
    if (item.initial != TInitialCaption::None)
      item.action->setText(InitialCaption(item.action->text(), project.IPENT == 1));
  }
}

void ShowDesignCharts(const TMainActions& a, const frontend::TProgramData& project) {
  bool anyChart = false;
  for (int i = 0; i < static_cast<int>(a.charts.size()); ++i) {
    QAction* chart = a.charts[static_cast<std::size_t>(i)];
    // With IChart 1 and NPOINTPD 3, charts 0 to 2 show and the rest are hidden and disabled.
    const bool shown = project.IChart == 1 && project.NPOINTPD > i;
    chart->setVisible(shown);
    chart->setEnabled(shown);
    if (shown) chart->setText(DesignChartCaption(project, i));
    anyChart = anyChart || shown;
  }
  // The separator shows only when at least one chart item does.
  a.chartSeparator->setVisible(anyChart);
}

}  // namespace

void ShowRecentFiles(const TMainActions& actions, const TRecentFiles& recent, const QString& currentDir) {
  const int count = static_cast<int>(recent.Files().size());
  for (int i = 0; i < static_cast<int>(actions.recent.size()); ++i) {
    QAction* item = actions.recent[static_cast<std::size_t>(i)];
    item->setVisible(i < count);
    // Re-enabled here because DisableCommands turned every recent item off during a run.
    item->setEnabled(true);
    if (i < count) item->setText(recent.MenuCaption(i, currentDir));
  }
  actions.recentSeparator->setVisible(count > 0);
}

void UpdateCommands(const TMainActions& a, const TCommandState& state) {
  for (const TBoundCommand& command : a.commands)
    command.action->setEnabled(!command.row->enabled || command.row->enabled(state));
  CheckDataItems(a, *state.project);
  NameHistorySteps(a, state);
  EnableGraphItems(a, state);
  ShowDesignCharts(a, *state.project);
}

void DisableCommands(const TMainActions& a) {
  for (const TBoundCommand& command : a.commands) command.action->setEnabled(false);
  for (const TGraphItem& item : a.graphItems) item.action->setEnabled(false);
  for (QAction* item : a.recent) item->setEnabled(false);
  for (QAction* chart : a.charts) chart->setEnabled(false);
}

QString DesignChartCaption(const frontend::TProgramData& project, int index) {
  // at() throws std::out_of_range for an index past PDSETT. For SI units a settlement of 0.01
  // gives "Design Chart (0.01-m movement)"; 'g' with 8 digits drops trailing zeros.
  const double settlement = static_cast<double>(project.PDSETT.at(static_cast<std::size_t>(index)));
  return QStringLiteral("Design Chart (%1%2 movement)")
      .arg(QString::number(settlement, 'g', 8), project.fUnits == 2 ? QStringLiteral("-m") : QStringLiteral("-in"));
}

}  // namespace orvex::gui
