#include "main/main_actions.h"

#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace orvex::gui {

namespace {

using frontend::TMainGraphs;

QAction* Item(QMenu* menu, const char* caption) { return menu->addAction(QString::fromUtf8(caption)); }

QAction* RadioItem(QMenu* menu, QActionGroup* group, const char* caption) {
  QAction* action = Item(menu, caption);
  action->setCheckable(true);
  group->addAction(action);
  return action;
}

QAction* Button(QToolBar* bar, const char* icon, const char* hint) {
  QAction* action = bar->addAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))),
                                   QString::fromUtf8(hint));
  action->setToolTip(QString::fromUtf8(hint));
  action->setStatusTip(QString::fromUtf8(hint));
  return action;
}

void BuildFileMenu(QMenuBar* bar, TMainActions& a) {
  a.fileMenu = bar->addMenu(QStringLiteral("&File"));
  a.fileNew = Item(a.fileMenu, "&New");
  a.fileNew->setShortcut(QKeySequence::New);
  a.fileOpen = Item(a.fileMenu, "&Open...");
  a.fileOpen->setShortcut(QKeySequence::Open);
  a.fileSave = Item(a.fileMenu, "&Save");
  a.fileSave->setShortcut(QKeySequence::Save);
  a.fileSaveAs = Item(a.fileMenu, "Save &As...");
  a.fileMenu->addSeparator();
  for (QAction*& item : a.recent) {
    item = a.fileMenu->addAction(QString());
    item->setVisible(false);
  }
  a.recentSeparator = a.fileMenu->addSeparator();
  a.fileExit = Item(a.fileMenu, "E&xit");
}

void BuildDataMenu(QMainWindow& window, QMenuBar* bar, TMainActions& a) {
  a.dataMenu = bar->addMenu(QStringLiteral("Da&ta"));
  a.title = Item(a.dataMenu, "&Title");
  a.unitsMenu = a.dataMenu->addMenu(QStringLiteral("&Units"));
  auto* units = new QActionGroup(&window);
  a.englishUnits = RadioItem(a.unitsMenu, units, "&English Units (lbs, ft, in)");
  a.siUnits = RadioItem(a.unitsMenu, units, "&SI Units (kN, m)");
  a.designMethodMenu = a.dataMenu->addMenu(QStringLiteral("Design Method (ASD or LRFD)"));
  auto* methods = new QActionGroup(&window);
  a.asd = RadioItem(a.designMethodMenu, methods, "ASD (Allowable Stress Design)");
  a.lrfd = RadioItem(a.designMethodMenu, methods, "LRFD (Load Resistance Factor Design)");
  a.shaftProperties = Item(a.dataMenu, "&Drilled-Shaft Properties");
  a.soilLayers = Item(a.dataMenu, "Soil &Layer Data");
  a.factorOfSafety = Item(a.dataMenu, "&Factor of Safety (Allowable Stress Design)");
  a.computationMethodsMenu = a.dataMenu->addMenu(QStringLiteral("&Computation Methods"));
  auto* computation = new QActionGroup(&window);
  a.specifyLength = RadioItem(a.computationMethodsMenu, computation, "Specify the shaft length");
  a.specifyLoad = RadioItem(a.computationMethodsMenu, computation, "Specify the design load");
  a.waterTable = Item(a.dataMenu, "&Water Table");
  a.dataMenu->addSeparator();
  a.multipleLengths = Item(a.dataMenu, "Evaluate Multiple Shaft Lengths");
  a.multipleLengths->setCheckable(true);
  a.designCharts = Item(a.dataMenu, "ASD/LRFD Design Charts");
  a.designCharts->setCheckable(true);
  a.dataMenu->addSeparator();
  a.printTzCurves = Item(a.dataMenu, "Print Additional t-z curves");
  a.printTzCurves->setVisible(false);
  a.controlOptions = Item(a.dataMenu, "Control &Options...");
}

void BuildComputationMenu(QMenuBar* bar, TMainActions& a) {
  a.computationMenu = bar->addMenu(QStringLiteral("&Computation"));
  a.run = Item(a.computationMenu, "&Run Analysis");
  a.computationMenu->addSeparator();
  a.editInput = Item(a.computationMenu, "Edit I&nput Text");
  a.editRunNotes = Item(a.computationMenu, "Edit &Processor-Run Notes");
  a.editOutput = Item(a.computationMenu, "Edit &Output Text");
  a.computationMenu->addSeparator();
  a.elevationView = Item(a.computationMenu, "&View Shaft Elevation");
  a.view3d = Item(a.computationMenu, "3D View");
}

struct TGraphRow {
  const char* caption;  // nullptr: a separator
  frontend::TGraphPlot TMainGraphs::*graph;
  TGraphNeed need;
  TInitialCaption initial;
};

// The Graphics menu down to the design charts.
const TGraphRow kGraphRows[] = {
    {"Ultimate &Skin Friction vs Depth", &TMainGraphs::pltSkin, TGraphNeed::Results, TInitialCaption::None},
    {"Ultimate &Tip Resistance vs Depth", &TMainGraphs::pltTip, TGraphNeed::Results, TInitialCaption::None},
    {"Ultimate Total &Capacity vs Depth", &TMainGraphs::pltTotal, TGraphNeed::Results, TInitialCaption::None},
    {"C&ombined Plots vs Depth (initial diameter)", &TMainGraphs::pltCombine, TGraphNeed::Results,
     TInitialCaption::Depth},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Skin Friction vs Depth ", &TMainGraphs::FSpltSkin, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Tip Resistance vs Depth ", &TMainGraphs::FSpltTip, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Total Capacity vs Depth", &TMainGraphs::FSpltTotal, TGraphNeed::Results, TInitialCaption::None},
    {"Combined Plots vs Depth (initial diameter)", &TMainGraphs::pltCombineD, TGraphNeed::Results,
     TInitialCaption::Depth},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"Axial Load vs Settlement (averaged)", &TMainGraphs::pltAxial, TGraphNeed::Results, TInitialCaption::None},
    {"Axial Load vs Settlement (upper bound)", &TMainGraphs::pltUpper, TGraphNeed::Bounds, TInitialCaption::None},
    {"Axial Load vs Settlement (lower bound)", &TMainGraphs::pltLower, TGraphNeed::Bounds, TInitialCaption::None},
    {"Combined Plots of Load vs Settlement (initial diameter)", &TMainGraphs::pltCombinedSettle,
     TGraphNeed::Bounds, TInitialCaption::Settlement},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"t-z curves (averaged, initial diameter)", &TMainGraphs::pltTz, TGraphNeed::TzCurves, TInitialCaption::None},
    {"Q-w curves (averaged)", &TMainGraphs::pltQw, TGraphNeed::TzCurves, TInitialCaption::None},
    {"Additional t-z curves (averaged, initial diameter)", &TMainGraphs::pltTzAdd, TGraphNeed::TzAdditional,
     TInitialCaption::None},
};

void BuildGraphicsMenu(QMenuBar* bar, TMainActions& a) {
  a.graphicsMenu = bar->addMenu(QStringLiteral("&Graphics"));
  for (const TGraphRow& row : kGraphRows) {
    if (!row.caption) {
      a.graphicsMenu->addSeparator();
      continue;
    }
    a.graphItems.push_back({Item(a.graphicsMenu, row.caption), row.graph, row.need, row.initial});
  }
  a.chartSeparator = a.graphicsMenu->addSeparator();
  for (QAction*& chart : a.charts) {
    chart = a.graphicsMenu->addAction(QString());
    chart->setVisible(false);
  }
  a.graphicsMenu->addSeparator();
  a.exportPlots = Item(a.graphicsMenu, "Export Plots to Excel");
}

void BuildWindowAndViewMenus(QMenuBar* bar, TMainActions& a) {
  a.windowMenu = bar->addMenu(QStringLiteral("&Window"));
  a.cascade = Item(a.windowMenu, "&Cascade");
  a.arrangeIcons = Item(a.windowMenu, "&Arrange Icons");
  a.windowSeparator = a.windowMenu->addSeparator();

  a.view3dMenu = bar->addMenu(QStringLiteral("Show 3D View"));
  for (const char* caption : {"Shaft", "Water Level", "Soil Layers", "Layer Labels", "Layer Depths", "Global Axes"}) {
    QAction* option = Item(a.view3dMenu, caption);
    option->setCheckable(true);
    option->setChecked(true);
    a.view3dOptions.append(option);
  }
  a.view3dSoilLayers = a.view3dOptions[2];
  a.view3dLayerLabels = a.view3dOptions[3];
  a.view3dLayerDepths = a.view3dOptions[4];
  a.view3dMenu->addSeparator();
  a.view3dCombinedPlots = Item(a.view3dMenu, "Combined Plots");
  a.view3dMenu->menuAction()->setVisible(false);

  a.helpMenu = bar->addMenu(QStringLiteral("&Help"));
  a.contents = Item(a.helpMenu, "&Contents");
  a.contents->setVisible(false);
  a.usersManual = Item(a.helpMenu, "&User's Manual");
  a.technicalManual = Item(a.helpMenu, "&Technical Manual");
}

void BuildToolBar(QMainWindow& window, TMainActions& a) {
  a.toolBar = window.addToolBar(QStringLiteral("Tools"));
  a.toolBar->setObjectName(QStringLiteral("MainToolBar"));
  a.toolBar->setMovable(false);
  QToolBar* bar = a.toolBar;
  a.newButton = Button(bar, "new", "New File");
  a.openButton = Button(bar, "open", "Open File");
  a.saveButton = Button(bar, "save", "Save File");
  bar->addSeparator();
  a.titleButton = Button(bar, "title", "Title");
  a.shaftButton = Button(bar, "shaft", "Drilled Shaft Properties");
  a.soilButton = Button(bar, "soil", "Soil Layer Data");
  a.factorButton = Button(bar, "factor", "Factor of Safety (ASD)");
  bar->addSeparator();
  a.runButton = Button(bar, "run", "Run Data File");
  a.viewOutputButton = Button(bar, "output", "View Output");
  bar->addSeparator();
  a.soilProfileButton = Button(bar, "profile", "View Soil Profile");
  a.view3dButton = Button(bar, "view3d", "3D View");
  a.combinedButton = Button(bar, "combined", "Combined Plot (Ultimate)");
  a.combinedDesignButton = Button(bar, "combined_design", "Combined Plot (LRFD/ASD)");
  a.settlementButton = Button(bar, "settlement", "Load vs. Settlement");
  a.tzButton = Button(bar, "tz", "t-z curves");
  a.qwButton = Button(bar, "qw", "Q-w curves");
  auto* modes = new QActionGroup(&window);
  for (const auto& [icon, hint] : {std::pair{"pan", "Panning"}, {"zoom", "Zooming"}, {"rotate", "Rotating"},
                                   {"zoom_window", "Zoom Window"}}) {
    QAction* mode = Button(bar, icon, hint);
    mode->setCheckable(true);
    modes->addAction(mode);
    a.view3dButtons.append(mode);
  }
  for (const auto& [icon, hint] : {std::pair{"zoom_in", "Zoom In"}, {"zoom_out", "Zoom Out"},
                                   {"restart", "Restart View"}})
    a.view3dButtons.append(Button(bar, icon, hint));
  for (QAction* button : a.view3dButtons) button->setVisible(false);
  for (QAction* button : a.ResultButtons()) button->setEnabled(false);
}

}  // namespace

TMainActions BuildMainActions(QMainWindow& window) {
  TMainActions a{};
  QMenuBar* bar = window.menuBar();
  BuildFileMenu(bar, a);
  BuildDataMenu(window, bar, a);
  BuildComputationMenu(bar, a);
  BuildGraphicsMenu(bar, a);
  BuildWindowAndViewMenus(bar, a);
  BuildToolBar(window, a);
  return a;
}

}  // namespace orvex::gui
