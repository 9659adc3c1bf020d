// The menu items and buttons of the main window tied to its commands, and
// what each menu shows as it opens.
#include <QAction>
#include <array>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "entry/input_windows.h"
#include "graphs/graph_windows.h"
#include "main/main_window.h"
#include "main/menu_enabling.h"
#include "run_files.h"
#include "views/three_d_view.h"
#include "views/model_views.h"

namespace orvex::gui {

namespace {
constexpr int kMaxWindowItems = 50;
}

bool TMainWindow::CommitActive() { return CommitActiveInputWindow(*area_); }

void TMainWindow::ConnectFileAndDataMenus() {
  const TMainActions& a = actions_;
  // The File, Data, Computation and Help menus first take the active dialog's edits.
  for (QMenu* menu : {a.fileMenu, a.dataMenu, a.computationMenu, a.helpMenu})
    connect(menu, &QMenu::aboutToShow, this, [this] { CommitActive(); });
  connect(a.fileMenu, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(actions_, recent_, QDir::currentPath()); });
  connect(a.fileNew, &QAction::triggered, this, &TMainWindow::FileNew);
  connect(a.fileOpen, &QAction::triggered, this, &TMainWindow::FileOpen);
  connect(a.fileSave, &QAction::triggered, this, &TMainWindow::FileSave);
  connect(a.fileSaveAs, &QAction::triggered, this, &TMainWindow::FileSaveAs);
  connect(a.fileExit, &QAction::triggered, this, &QWidget::close);
  for (std::size_t i = 0; i < a.recent.size(); ++i)
    connect(a.recent[i], &QAction::triggered, this, [this, i] { OpenNamedFile(recent_.Files().value(qsizetype(i))); });
  // The buttons commit first and stop when the active field refuses.
  connect(a.newButton, &QAction::triggered, this, [this] { CommitActive() && FileNew(); });
  connect(a.openButton, &QAction::triggered, this, [this] { CommitActive() && FileOpen(); });
  connect(a.saveButton, &QAction::triggered, this, [this] { CommitActive() && FileSave(); });

  connect(a.dataMenu, &QMenu::aboutToShow, this, [this] { EnableDataMenu(actions_, session_.Project()); });
  const auto input = [this](TInputWindow which) { return [this, which] { ShowInputWindow(which, session_, *area_); }; };
  for (QAction* item : {a.title, a.titleButton}) connect(item, &QAction::triggered, this, input(TInputWindow::ProjectTitle));
  for (QAction* item : {a.shaftProperties, a.shaftButton})
    connect(item, &QAction::triggered, this, input(TInputWindow::ShaftProperties));
  for (QAction* item : {a.soilLayers, a.soilButton}) connect(item, &QAction::triggered, this, input(TInputWindow::SoilLayers));
  for (QAction* item : {a.factorOfSafety, a.factorButton})
    connect(item, &QAction::triggered, this, input(TInputWindow::FactorOfSafety));
  connect(a.waterTable, &QAction::triggered, this, input(TInputWindow::WaterTable));
  connect(a.multipleLengths, &QAction::triggered, this, input(TInputWindow::MultipleLengths));
  connect(a.designCharts, &QAction::triggered, this, input(TInputWindow::DesignCharts));
  connect(a.printTzCurves, &QAction::triggered, this, input(TInputWindow::PrintTZCurves));
  connect(a.controlOptions, &QAction::triggered, this, input(TInputWindow::ControlOptions));
  connect(a.englishUnits, &QAction::triggered, this, [this] { session_.SetUnits(1); });
  connect(a.siUnits, &QAction::triggered, this, [this] { session_.SetUnits(2); });
  connect(a.lrfd, &QAction::triggered, this, [this] { SetDesignMethod(1); });
  connect(a.asd, &QAction::triggered, this, [this] { SetDesignMethod(2); });
  connect(a.specifyLength, &QAction::triggered, this, [this] { SetComputationMethod(2); });
  connect(a.specifyLoad, &QAction::triggered, this, [this] { SetComputationMethod(1); });
}

void TMainWindow::SetDesignMethod(int nlrfd) {
  if (session_.Project().NLRFD == nlrfd) return;
  session_.Project().NLRFD = nlrfd;
  session_.Tables().ShowResistanceFactors(nlrfd == 1);
  session_.MarkChanged();
}

// The dialog of the other method closes: only one of length and load is given.
void TMainWindow::SetComputationMethod(int method) {
  const char* closing = method == 2 ? "Specification of Design Load" : "Drilled Shaft Length";
  for (QMdiSubWindow* window : area_->subWindowList())
    if (window->windowTitle() == QLatin1String(closing)) window->close();
  if (session_.Project().METHOD != method) {
    session_.Project().METHOD = method;
    session_.MarkChanged();
  }
  ShowInputWindow(method == 2 ? TInputWindow::ShaftLength : TInputWindow::DesignLoad, session_, *area_);
}

void TMainWindow::ConnectComputationAndGraphics() {
  const TMainActions& a = actions_;
  connect(a.computationMenu, &QMenu::aboutToShow, this, [this] { EnableComputationMenu(actions_, session_.Project()); });
  connect(a.run, &QAction::triggered, this, [this] { CommitActive() && (RunAnalysis(), true); });
  connect(a.runButton, &QAction::triggered, this, [this] { CommitActive() && (RunAnalysis(), true); });
  const auto text = [this](std::filesystem::path orvex::TRunFiles::*file) {
    return [this, file] { ShowTextFile(orvex::RunFilesOf(session_.Project().FileName).*file); };
  };
  connect(a.editInput, &QAction::triggered, this, text(&orvex::TRunFiles::data));
  connect(a.editRunNotes, &QAction::triggered, this, text(&orvex::TRunFiles::runtime));
  connect(a.editOutput, &QAction::triggered, this, text(&orvex::TRunFiles::report));
  connect(a.viewOutputButton, &QAction::triggered, this, text(&orvex::TRunFiles::report));
  for (QAction* item : {a.elevationView, a.soilProfileButton})
    connect(item, &QAction::triggered, this, [this] { ShowElevationView(session_, *area_); });
  for (QAction* item : {a.view3d, a.view3dButton}) connect(item, &QAction::triggered, this, &TMainWindow::Show3D);
  connect(a.view3dCombinedPlots, &QAction::triggered, this, [this] { ShowCombinedPlots(session_, *area_); });
  Connect3DViewCommands();

  connect(a.graphicsMenu, &QMenu::aboutToShow, this,
          [this] { EnableGraphicsMenu(actions_, session_.Project(), session_.Graphs(), session_.ResultsShown()); });
  const auto graph = [this](frontend::TGraphPlot& plot) { return [this, &plot] { ShowGraphWindow(plot, session_, *area_); }; };
  frontend::TMainGraphs& graphs = session_.Graphs();
  for (const TGraphItem& item : a.graphItems) connect(item.action, &QAction::triggered, this, graph(graphs.*item.graph));
  for (std::size_t i = 0; i < a.charts.size(); ++i) connect(a.charts[i], &QAction::triggered, this, graph(graphs.PltChart[i]));
  connect(a.combinedButton, &QAction::triggered, this, graph(graphs.pltCombine));
  connect(a.combinedDesignButton, &QAction::triggered, this, graph(graphs.pltCombineD));
  connect(a.settlementButton, &QAction::triggered, this, graph(graphs.pltAxial));
  connect(a.tzButton, &QAction::triggered, this, graph(graphs.pltTz));
  connect(a.qwButton, &QAction::triggered, this, graph(graphs.pltQw));
  connect(a.exportPlots, &QAction::triggered, this, [this] { ShowExportDialog(session_, this); });
}

void TMainWindow::ConnectWindowAndHelp() {
  const TMainActions& a = actions_;
  connect(a.cascade, &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
  connect(a.arrangeIcons, &QAction::triggered, area_, &QMdiArea::tileSubWindows);
  connect(a.windowMenu, &QMenu::aboutToShow, this, &TMainWindow::UpdateWindowMenu);
  connect(a.usersManual, &QAction::triggered, this, [this] { OpenHelpDocument("Orvex 2017 Users Manual.pdf"); });
  connect(a.technicalManual, &QAction::triggered, this, [this] { OpenHelpDocument("OrvexTechnicalManual.pdf"); });
}

// One item per child window (the first 50), the active one checked.
void TMainWindow::UpdateWindowMenu() {
  QMenu* menu = actions_.windowMenu;
  const QList<QAction*> items = menu->actions();
  for (qsizetype i = items.indexOf(actions_.windowSeparator) + 1; i < items.size(); ++i) {
    menu->removeAction(items[i]);
    items[i]->deleteLater();
  }
  const QList<QMdiSubWindow*> windows = area_->subWindowList();
  actions_.windowSeparator->setVisible(!windows.isEmpty());
  for (qsizetype i = 0; i < windows.size() && i < kMaxWindowItems; ++i) {
    QPointer<QMdiSubWindow> window = windows[i];
    QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == area_->activeSubWindow());
    connect(item, &QAction::triggered, area_, [this, window] {
      if (window) area_->setActiveSubWindow(window);
    });
  }
}

// The "Show 3D View" menu and the view buttons act on the open 3-D view; the
// menu shows the view's display options as they stand when it opens.
void TMainWindow::Connect3DViewCommands() {
  const TMainActions& a = actions_;
  const std::vector<TDisplayOption>& options = DisplayOptions();
  connect(a.view3dMenu, &QMenu::aboutToShow, this, [this, &options] {
    TDlgBlock* view = Find3DView(*area_);
    if (view == nullptr) return;
    for (int i = 0; i < actions_.view3dOptions.size() && i < static_cast<int>(options.size()); ++i)
      actions_.view3dOptions[i]->setChecked(view->Flags().*(options[i].flag));
    actions_.view3dLayerLabels->setEnabled(actions_.view3dSoilLayers->isChecked());
    actions_.view3dLayerDepths->setEnabled(actions_.view3dSoilLayers->isChecked());
  });
  for (int i = 0; i < a.view3dOptions.size() && i < static_cast<int>(options.size()); ++i) {
    connect(a.view3dOptions[i], &QAction::triggered, this, [this, flag = options[i].flag](bool on) {
      if (TDlgBlock* view = Find3DView(*area_)) {
        TViewFlags flags = view->Flags();
        flags.*flag = on;
        view->SetFlags(flags);
      }
    });
  }
  // Panning, Zooming, Rotating, Zoom Window, then Zoom In, Zoom Out, Restart View.
  const QList<QAction*>& buttons = a.view3dButtons;
  for (int mode = 1; mode <= 4 && mode <= buttons.size(); ++mode) {
    connect(buttons[mode - 1], &QAction::triggered, this, [this, mode] {
      if (TDlgBlock* view = Find3DView(*area_)) view->SetMouseOption(static_cast<TMouseMode>(mode));
    });
  }
  const std::array<void (TDlgBlock::*)(), 3> commands{&TDlgBlock::ZoomIn, &TDlgBlock::ZoomOut, &TDlgBlock::RestartView};
  for (std::size_t i = 0; i < commands.size() && 4 + static_cast<int>(i) < buttons.size(); ++i) {
    connect(buttons[4 + static_cast<int>(i)], &QAction::triggered, this, [this, command = commands[i]] {
      if (TDlgBlock* view = Find3DView(*area_)) (view->*command)();
    });
  }
}

}  // namespace orvex::gui
