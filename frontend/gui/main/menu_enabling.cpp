#include "main/menu_enabling.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "main/recent_files.h"
#include "run_files.h"

namespace orvex::gui {

namespace {

bool Exists(const std::filesystem::path& file) { return QFileInfo::exists(QString::fromStdString(file.string())); }

orvex::TRunFiles FilesOf(const frontend::TProgramData& project) { return orvex::RunFilesOf(project.FileName); }

// The caption keeps its words and access key; only the bracket changes.
QString InitialCaption(const QString& caption, bool multipleLengths) {
  const QString initial = multipleLengths ? QStringLiteral("(Initial Length)") : QStringLiteral("(Initial Diameter)");
  return caption.left(caption.lastIndexOf(QLatin1Char('('))) + initial;
}

}  // namespace

void ShowRecentFiles(const TMainActions& actions, const TRecentFiles& recent, const QString& currentDir) {
  const int count = static_cast<int>(recent.Files().size());
  for (int i = 0; i < static_cast<int>(actions.recent.size()); ++i) {
    QAction* item = actions.recent[static_cast<std::size_t>(i)];
    item->setVisible(i < count);
    if (i < count) item->setText(recent.MenuCaption(i, currentDir));
  }
  actions.recentSeparator->setVisible(count > 0);
}

void EnableDataMenu(const TMainActions& a, const frontend::TProgramData& project) {
  a.factorOfSafety->setEnabled(project.NLRFD == 2);
  const bool lengthGiven = project.METHOD != 1;
  a.multipleLengths->setChecked(lengthGiven && project.IPENT == 1);
  a.multipleLengths->setEnabled(lengthGiven && project.IChart == 0);
  a.designCharts->setChecked(lengthGiven && project.IChart == 1);
  a.designCharts->setEnabled(lengthGiven && project.IPENT == 0);
  a.englishUnits->setChecked(project.fUnits != 2);
  a.siUnits->setChecked(project.fUnits == 2);
  a.lrfd->setChecked(project.NLRFD == 1);
  a.asd->setChecked(project.NLRFD == 2);
  a.specifyLength->setChecked(project.METHOD == 2);
  a.specifyLoad->setChecked(project.METHOD == 1);
}

void EnableComputationMenu(const TMainActions& a, const frontend::TProgramData& project) {
  const orvex::TRunFiles files = FilesOf(project);
  a.editInput->setEnabled(Exists(files.data));
  a.editRunNotes->setEnabled(Exists(files.runtime));
  a.editOutput->setEnabled(Exists(files.report));
}

void EnableGraphicsMenu(const TMainActions& a, const frontend::TProgramData& project,
                        frontend::TMainGraphs& graphs, bool resultsShown) {
  const bool results = resultsShown && Exists(FilesOf(project).plot);
  for (const TGraphItem& item : a.graphItems) {
    bool enabled = results;
    switch (item.need) {
      case TGraphNeed::Results: break;
      case TGraphNeed::Bounds: enabled = enabled && project.ID2 != 0; break;
      case TGraphNeed::TzCurves: enabled = enabled && graphs.showtzcurves; break;
      case TGraphNeed::TzAdditional:
        enabled = enabled && project.PrintTZCurves == 1 && graphs.pltTzAdd.GetLineCount() > 0;
        break;
    }
    item.action->setEnabled(enabled);
    if (item.initial != TInitialCaption::None)
      item.action->setText(InitialCaption(item.action->text(), project.IPENT == 1));
  }
  a.exportPlots->setEnabled(results);
  bool anyChart = false;
  for (int i = 0; i < static_cast<int>(a.charts.size()); ++i) {
    QAction* chart = a.charts[static_cast<std::size_t>(i)];
    const bool shown = project.IChart == 1 && project.NPOINTPD > i;
    chart->setVisible(shown);
    chart->setEnabled(shown);
    if (shown) chart->setText(DesignChartCaption(project, i));
    anyChart = anyChart || shown;
  }
  a.chartSeparator->setVisible(anyChart);
}

QString DesignChartCaption(const frontend::TProgramData& project, int index) {
  const double settlement = static_cast<double>(project.PDSETT.at(static_cast<std::size_t>(index)));
  return QStringLiteral("Design Chart (%1%2 movement)")
      .arg(QString::number(settlement, 'g', 8), project.fUnits == 2 ? QStringLiteral("-m") : QStringLiteral("-in"));
}

}  // namespace orvex::gui
