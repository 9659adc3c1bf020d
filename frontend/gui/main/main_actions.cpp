/*
 * Builds the main window's menus and its tool bar from two tables, and records every action it
 * creates in a TMainActions so the window can connect and enable them. kCommands holds each
 * command's caption, icon, hint, shortcut, whether the active field is stored first, and an enable
 * test; MakeCommand finds a row by its pointer to member, creates the action, stores it in that
 * member and adds it with its row to commands. kGraphRows lists the Graphics items with the graph
 * each shows and what it needs, and some rows also name a tool bar button. BuildMainActions builds
 * the menus in menu-bar order and the tool bar last, because the tool bar reuses actions the menus
 * made.
 */
#include "main/main_actions.h"

#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <iterator>

#include "project_rules.h"

namespace orvex::gui {

namespace {

using frontend::TMainGraphs;
using A = TMainActions;

// The factor-of-safety command is enabled only when the project's NLRFD is 2.
bool ForAsd(const TCommandState& s) { return s.project->NLRFD == 2; }
bool ForMultipleLengths(const TCommandState& s) { return frontend::MultipleLengthsAvailable(*s.project); }
bool ForDesignCharts(const TCommandState& s) { return frontend::DesignChartsAvailable(*s.project); }
bool WithDataFile(const TCommandState& s) { return s.dataFile; }
bool WithRunNotes(const TCommandState& s) { return s.runNotes; }
bool WithReport(const TCommandState& s) { return s.report; }
// Exporting needs both shown results and plot data.
bool WithResults(const TCommandState& s) { return s.resultsShown && s.plotData; }
bool WithChildren(const TCommandState& s) { return s.children; }
bool WithActiveChild(const TCommandState& s) { return s.activeChild; }
// Undo and redo are enabled while a step name is present for them.
bool WithUndo(const TCommandState& s) { return !s.undoName.isEmpty(); }
bool WithRedo(const TCommandState& s) { return !s.redoName.isEmpty(); }

// The command table. Commands that act on the project store the active
// field first; those that only show results or arrange windows do not.
const TCommandRow kCommands[] = {
    // action, caption, icon, hint, shortcut, commits first, enabled, checkable
    {&A::fileNew, "&New", "new", "New File", "Ctrl+N", true, nullptr, false},
    {&A::fileOpen, "&Open...", "open", "Open File", "Ctrl+O", true, nullptr, false},
    {&A::fileSave, "&Save", "save", "Save File", "Ctrl+S", true, nullptr, false},
    {&A::fileSaveAs, "Save &As...", nullptr, nullptr, "", true, nullptr, false},
    {&A::fileExit, "E&xit", nullptr, nullptr, "", true, nullptr, false},
    // The active field is stored first: what was typed is the step undone.
    {&A::undo, "&Undo", nullptr, nullptr, "Ctrl+Z", true, WithUndo, false},
    {&A::redo, "&Redo", nullptr, nullptr, "Ctrl+Shift+Z", true, WithRedo, false},
    {&A::title, "&Title", "title", "Title", "", true, nullptr, false},
    {&A::englishUnits, "&English Units (lbs, ft, in)", nullptr, nullptr, "", true, nullptr, true},
    {&A::siUnits, "&SI Units (kN, m)", nullptr, nullptr, "", true, nullptr, true},
    {&A::asd, "ASD (Allowable Stress Design)", nullptr, nullptr, "", true, nullptr, true},
    {&A::lrfd, "LRFD (Load Resistance Factor Design)", nullptr, nullptr, "", true, nullptr, true},
    {&A::shaftProperties, "&Drilled-Shaft Properties", "shaft", "Drilled Shaft Properties", "", true, nullptr, false},
    {&A::soilLayers, "Soil &Layer Data", "soil", "Soil Layer Data", "", true, nullptr, false},
    {&A::factorOfSafety, "&Factor of Safety (Allowable Stress Design)", "factor", "Factor of Safety (ASD)", "", true,
     ForAsd, false},
    {&A::specifyLength, "Specify the shaft length", nullptr, nullptr, "", true, nullptr, true},
    {&A::specifyLoad, "Specify the design load", nullptr, nullptr, "", true, nullptr, true},
    {&A::waterTable, "&Water Table", nullptr, nullptr, "", true, nullptr, false},
    {&A::multipleLengths, "Evaluate Multiple Shaft Lengths", nullptr, nullptr, "", true, ForMultipleLengths, true},
    {&A::designCharts, "ASD/LRFD Design Charts", nullptr, nullptr, "", true, ForDesignCharts, true},
    {&A::printTzCurves, "Print Additional t-z curves", nullptr, nullptr, "", true, nullptr, false},
    {&A::controlOptions, "Control &Options...", nullptr, nullptr, "", true, nullptr, false},
    {&A::run, "&Run Analysis", "run", "Run Data File", "F5", true, nullptr, false},
    {&A::editInput, "Edit I&nput Text", nullptr, nullptr, "", true, WithDataFile, false},
    {&A::editRunNotes, "Edit &Processor-Run Notes", nullptr, nullptr, "", true, WithRunNotes, false},
    {&A::editOutput, "Edit &Output Text", "output", "View Output", "", true, WithReport, false},
    {&A::elevationView, "&View Shaft Elevation", "profile", "View Soil Profile", "", true, nullptr, false},
    {&A::view3d, "3D View", "view3d", "3D View", "", true, nullptr, false},
    {&A::exportPlots, "Export Plots to Excel", nullptr, nullptr, "", false, WithResults, false},
    {&A::cascade, "&Cascade", nullptr, nullptr, "", false, WithChildren, false},
    {&A::tile, "&Tile", nullptr, nullptr, "", false, WithChildren, false},
    {&A::arrangeIcons, "&Arrange Icons", nullptr, nullptr, "", false, WithChildren, false},
    {&A::closeWindow, "Cl&ose", nullptr, nullptr, "Ctrl+F4", false, WithActiveChild, false},
    {&A::closeAllWindows, "Close &All", nullptr, nullptr, "", false, WithChildren, false},
    {&A::nextWindow, "Ne&xt", nullptr, nullptr, "Ctrl+Tab", false, WithChildren, false},
    {&A::previousWindow, "Pre&vious", nullptr, nullptr, "Ctrl+Shift+Tab", false, WithChildren, false},
    {&A::contents, "&Contents", nullptr, nullptr, "", true, nullptr, false},
    {&A::usersManual, "&User's Manual", nullptr, nullptr, "", true, nullptr, false},
    {&A::technicalManual, "&Technical Manual", nullptr, nullptr, "", true, nullptr, false},
};

// Each member passed in must have a row in kCommands; Q_ASSERT checks this only in builds that
// keep assertions.
QAction* MakeCommand(QMainWindow& window, TMainActions& a, QAction* A::*member) {
  const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                [member](const TCommandRow& r) { return r.action == member; });
  Q_ASSERT(row != std::end(kCommands));
  auto* action = new QAction(QString::fromUtf8(row->caption), &window);
  // The icon name picks a resource: "run" gives ":/icons/run.svg".
  if (row->icon) action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row->icon))));
  if (row->hint) {
    action->setToolTip(QString::fromUtf8(row->hint));
    action->setStatusTip(QString::fromUtf8(row->hint));
  }
  // An empty shortcut string begins with its terminating zero, so no shortcut is set.
  if (*row->shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row->shortcut)));
  action->setCheckable(row->checkable);
  // The action goes both into its named member and into commands with a pointer to its row;
  // kCommands is a static array, so that pointer stays valid.
  a.*member = action;
  a.commands.push_back({action, &*row});
  return action;
}

QAction* Item(QMainWindow& window, TMainActions& a, QMenu* menu, QAction* A::*member) {
  QAction* action = MakeCommand(window, a, member);
  menu->addAction(action);
  return action;
}

// The group is exclusive, so checking one radio item unchecks the others.
QAction* RadioItem(QMainWindow& window, TMainActions& a, QMenu* menu, QActionGroup* group, QAction* A::*member) {
  QAction* action = Item(window, a, menu, member);
  group->addAction(action);
  return action;
}

void BuildFileMenu(QMainWindow& window, TMainActions& a) {
  a.fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
  for (auto member : {&A::fileNew, &A::fileOpen, &A::fileSave, &A::fileSaveAs}) Item(window, a, a.fileMenu, member);
  a.fileMenu->addSeparator();
  // Each slot of a.recent gets an empty hidden placeholder action in the File menu, between the
  // separator above and recentSeparator.
  for (QAction*& item : a.recent) {
    item = a.fileMenu->addAction(QString());
    item->setVisible(false);
  }
  a.recentSeparator = a.fileMenu->addSeparator();
  Item(window, a, a.fileMenu, &A::fileExit);
}

void BuildEditMenu(QMainWindow& window, TMainActions& a) {
  a.editMenu = window.menuBar()->addMenu(QStringLiteral("&Edit"));
  for (auto member : {&A::undo, &A::redo}) Item(window, a, a.editMenu, member);
}

void BuildDataMenu(QMainWindow& window, TMainActions& a) {
  a.dataMenu = window.menuBar()->addMenu(QStringLiteral("Da&ta"));
  Item(window, a, a.dataMenu, &A::title);
  a.unitsMenu = a.dataMenu->addMenu(QStringLiteral("&Units"));
  // Each radio group is owned by the window, not by the menu that shows it.
  auto* units = new QActionGroup(&window);
  RadioItem(window, a, a.unitsMenu, units, &A::englishUnits);
  RadioItem(window, a, a.unitsMenu, units, &A::siUnits);
  a.designMethodMenu = a.dataMenu->addMenu(QStringLiteral("Design Method (ASD or LRFD)"));
  auto* methods = new QActionGroup(&window);
  RadioItem(window, a, a.designMethodMenu, methods, &A::asd);
  RadioItem(window, a, a.designMethodMenu, methods, &A::lrfd);
  Item(window, a, a.dataMenu, &A::shaftProperties);
  Item(window, a, a.dataMenu, &A::soilLayers);
  Item(window, a, a.dataMenu, &A::factorOfSafety);
  a.computationMethodsMenu = a.dataMenu->addMenu(QStringLiteral("&Computation Methods"));
  auto* computation = new QActionGroup(&window);
  RadioItem(window, a, a.computationMethodsMenu, computation, &A::specifyLength);
  RadioItem(window, a, a.computationMethodsMenu, computation, &A::specifyLoad);
  Item(window, a, a.dataMenu, &A::waterTable);
  a.dataMenu->addSeparator();
  Item(window, a, a.dataMenu, &A::multipleLengths);
  Item(window, a, a.dataMenu, &A::designCharts);
  a.dataMenu->addSeparator();
  // Hidden, yet still made through the table, so its member and its commands entry exist.
  Item(window, a, a.dataMenu, &A::printTzCurves)->setVisible(false);
  Item(window, a, a.dataMenu, &A::controlOptions);
}

void BuildComputationMenu(QMainWindow& window, TMainActions& a) {
  a.computationMenu = window.menuBar()->addMenu(QStringLiteral("&Computation"));
  Item(window, a, a.computationMenu, &A::run);
  a.computationMenu->addSeparator();
  for (auto member : {&A::editInput, &A::editRunNotes, &A::editOutput}) Item(window, a, a.computationMenu, member);
  a.computationMenu->addSeparator();
  Item(window, a, a.computationMenu, &A::elevationView);
  Item(window, a, a.computationMenu, &A::view3d);
}

// One Graphics item: its caption, the graph member of TMainGraphs it shows, what it needs, its
// initial caption, and optionally a tool bar button with icon and hint.
struct TGraphRow {
  const char* caption;  // nullptr: a separator
  frontend::TGraphPlot TMainGraphs::*graph;
  TGraphNeed need;
  TInitialCaption initial;
  QAction* A::*button;  // the tool bar button that shows the graph too, or nullptr
  const char* icon;
  const char* hint;
};

// The Graphics menu down to the design charts.
const TGraphRow kGraphRows[] = {
    {"Ultimate &Skin Friction vs Depth", &TMainGraphs::pltSkin, TGraphNeed::Results, TInitialCaption::None},
    {"Ultimate &Tip Resistance vs Depth", &TMainGraphs::pltTip, TGraphNeed::Results, TInitialCaption::None},
    {"Ultimate Total &Capacity vs Depth", &TMainGraphs::pltTotal, TGraphNeed::Results, TInitialCaption::None},
    {"C&ombined Plots vs Depth (Initial Diameter)", &TMainGraphs::pltCombine, TGraphNeed::Results,
     TInitialCaption::Depth, &A::combinedButton, "combined", "Combined Plot (Ultimate)"},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Skin Friction vs Depth", &TMainGraphs::FSpltSkin, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Tip Resistance vs Depth", &TMainGraphs::FSpltTip, TGraphNeed::Results, TInitialCaption::None},
    {"ASD/LRFD Total Capacity vs Depth", &TMainGraphs::FSpltTotal, TGraphNeed::Results, TInitialCaption::None},
    {"Combined Plots vs Depth (Initial Diameter)", &TMainGraphs::pltCombineD, TGraphNeed::Results,
     TInitialCaption::Depth, &A::combinedDesignButton, "combined_design", "Combined Plot (LRFD/ASD)"},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"Axial Load vs Settlement (averaged)", &TMainGraphs::pltAxial, TGraphNeed::Results, TInitialCaption::None,
     &A::settlementButton, "settlement", "Load vs. Settlement"},
    {"Axial Load vs Settlement (upper bound)", &TMainGraphs::pltUpper, TGraphNeed::Bounds, TInitialCaption::None},
    {"Axial Load vs Settlement (lower bound)", &TMainGraphs::pltLower, TGraphNeed::Bounds, TInitialCaption::None},
    {"Combined Plots of Load vs Settlement (Initial Diameter)", &TMainGraphs::pltCombinedSettle,
     TGraphNeed::Bounds, TInitialCaption::Settlement},
    {nullptr, nullptr, TGraphNeed::Results, TInitialCaption::None},
    {"t-z curves (averaged, initial diameter)", &TMainGraphs::pltTz, TGraphNeed::TzCurves, TInitialCaption::None,
     &A::tzButton, "tz", "t-z curves"},
    {"Q-w curves (averaged)", &TMainGraphs::pltQw, TGraphNeed::TzCurves, TInitialCaption::None, &A::qwButton, "qw",
     "Q-w curves"},
    {"Additional t-z curves (averaged, initial diameter)", &TMainGraphs::pltTzAdd, TGraphNeed::TzAdditional,
     TInitialCaption::None},
};

void BuildGraphicsMenu(QMainWindow& window, TMainActions& a) {
  a.graphicsMenu = window.menuBar()->addMenu(QStringLiteral("&Graphics"));
  for (const TGraphRow& row : kGraphRows) {
    // Rows with no caption are separators; their other fields are not read.
    if (!row.caption) {
      a.graphicsMenu->addSeparator();
      continue;
    }
    QAction* action = a.graphicsMenu->addAction(QString::fromUtf8(row.caption));
    // A row with a button gets an icon and hints, and its action is stored in the button member,
    // so the tool bar later shows this same menu item.
    if (row.button) {
      action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.icon))));
      action->setToolTip(QString::fromUtf8(row.hint));
      action->setStatusTip(QString::fromUtf8(row.hint));
      a.*row.button = action;
    }
    // Separators are not added, so graphItems has one entry per graph row, in menu order.
    a.graphItems.push_back({action, row.graph, row.need, row.initial});
  }
  // Chart slots are hidden placeholder actions after chartSeparator, one for each slot of
  // a.charts.
  a.chartSeparator = a.graphicsMenu->addSeparator();
  for (QAction*& chart : a.charts) {
    chart = a.graphicsMenu->addAction(QString());
    chart->setVisible(false);
  }
  a.graphicsMenu->addSeparator();
  Item(window, a, a.graphicsMenu, &A::exportPlots);
}

void BuildWindowAndViewMenus(QMainWindow& window, TMainActions& a) {
  QMenuBar* bar = window.menuBar();
  a.windowMenu = bar->addMenu(QStringLiteral("&Window"));
  for (auto member : {&A::cascade, &A::tile, &A::arrangeIcons}) Item(window, a, a.windowMenu, member);
  a.windowMenu->addSeparator();
  for (auto member : {&A::closeWindow, &A::closeAllWindows, &A::nextWindow, &A::previousWindow})
    Item(window, a, a.windowMenu, member);
  a.windowSeparator = a.windowMenu->addSeparator();

  a.view3dMenu = bar->addMenu(QStringLiteral("Show 3D View"));
  // All six options start checkable and checked.
  for (const char* caption : {"Shaft", "Water Level", "Soil Layers", "Layer Labels", "Layer Depths", "Global Axes"}) {
    QAction* option = a.view3dMenu->addAction(QString::fromUtf8(caption));
    option->setCheckable(true);
    option->setChecked(true);
    a.view3dOptions.append(option);
  }
  // Indices 2, 3 and 4 are "Soil Layers", "Layer Labels" and "Layer Depths" in the list above;
  // reordering the list must change them too.
  a.view3dSoilLayers = a.view3dOptions[2];
  a.view3dLayerLabels = a.view3dOptions[3];
  a.view3dLayerDepths = a.view3dOptions[4];
  a.view3dMenu->addSeparator();
  a.view3dCombinedPlots = a.view3dMenu->addAction(QStringLiteral("Combined Plots"));
  // The whole 3D view menu starts hidden.
  a.view3dMenu->menuAction()->setVisible(false);

  a.helpMenu = bar->addMenu(QStringLiteral("&Help"));
  // Contents is made through the table but hidden.
  Item(window, a, a.helpMenu, &A::contents)->setVisible(false);
  Item(window, a, a.helpMenu, &A::usersManual);
  Item(window, a, a.helpMenu, &A::technicalManual);
}

// Makes a tool bar button with an icon and hints; it is not in commands, so CommitsFirst returns
// false for it.
QAction* ViewButton(QToolBar* bar, const char* icon, const char* hint) {
  QAction* action = bar->addAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))),
                                   QString::fromUtf8(hint));
  action->setToolTip(QString::fromUtf8(hint));
  action->setStatusTip(QString::fromUtf8(hint));
  return action;
}

// The tool bar shows the commands' own actions: a button and its menu item
// are one command.
void BuildToolBar(QMainWindow& window, TMainActions& a) {
  // These reuse actions the menus made, so BuildToolBar must run after the menu builders.
  a.newButton = a.fileNew;
  a.openButton = a.fileOpen;
  a.saveButton = a.fileSave;
  a.titleButton = a.title;
  a.shaftButton = a.shaftProperties;
  a.soilButton = a.soilLayers;
  a.factorButton = a.factorOfSafety;
  a.runButton = a.run;
  a.viewOutputButton = a.editOutput;
  a.soilProfileButton = a.elevationView;
  a.view3dButton = a.view3d;

  a.toolBar = window.addToolBar(QStringLiteral("Tools"));
  a.toolBar->setObjectName(QStringLiteral("MainToolBar"));
  a.toolBar->setMovable(false);
  QToolBar* bar = a.toolBar;
  const std::initializer_list<QAction* A::*> groups[] = {
      {&A::newButton, &A::openButton, &A::saveButton},
      {&A::titleButton, &A::shaftButton, &A::soilButton, &A::factorButton},
      {&A::runButton, &A::viewOutputButton},
      {&A::soilProfileButton, &A::view3dButton, &A::combinedButton, &A::combinedDesignButton, &A::settlementButton,
       &A::tzButton, &A::qwButton},
  };
  for (const auto& group : groups) {
    // A separator comes before each group but the first, since the bar is still empty then.
    if (!bar->actions().isEmpty()) bar->addSeparator();
    for (auto member : group) bar->addAction(a.*member);
  }
  // The four mode buttons form one exclusive group, so one mode is checked at a time.
  auto* modes = new QActionGroup(&window);
  for (const auto& [icon, hint] : {std::pair{"pan", "Panning"}, {"zoom", "Zooming"}, {"rotate", "Rotating"},
                                   {"zoom_window", "Zoom Window"}}) {
    QAction* mode = ViewButton(bar, icon, hint);
    mode->setCheckable(true);
    modes->addAction(mode);
    a.view3dButtons.append(mode);
  }
  for (const auto& [icon, hint] : {std::pair{"zoom_in", "Zoom In"}, {"zoom_out", "Zoom Out"},
                                   {"restart", "Restart View"}})
    a.view3dButtons.append(ViewButton(bar, icon, hint));
  // All 3D view buttons, modes and one-shot ones alike, start hidden.
  for (QAction* button : a.view3dButtons) button->setVisible(false);
}

}  // namespace

// A linear search over commands; actions not made by MakeCommand, such as graph items, recent
// slots and view buttons, give false.
bool TMainActions::CommitsFirst(const QAction* action) const {
  for (const TBoundCommand& command : commands)
    if (command.action == action) return command.row->commitsFirst;
  return false;
}

TMainActions BuildMainActions(QMainWindow& window) {
  // Value-initialised, so members no builder sets stay null.
  TMainActions a{};
  BuildFileMenu(window, a);
  BuildEditMenu(window, a);
  BuildDataMenu(window, a);
  BuildComputationMenu(window, a);
  BuildGraphicsMenu(window, a);
  BuildWindowAndViewMenus(window, a);
  BuildToolBar(window, a);
  return a;
}

}  // namespace orvex::gui
