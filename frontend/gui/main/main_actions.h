// The commands of the main window: one QAction per command, shared by its
// menu item and its tool bar button, made from one command table (caption,
// icon, tool bar hint, shortcut, whether the active field is committed first,
// when it is enabled). The window makes them once (BuildMainActions), binds
// each to its work and keeps their enabling up to date (menu_enabling.h).
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "main_graphs.h"
#include "program_data.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace orvex::gui {

// What decides whether a command can be used now.
struct TCommandState {
  const frontend::TProgramData* project = nullptr;
  const frontend::TMainGraphs* graphs = nullptr;
  bool resultsShown = false;
  // The files of the project on disk.
  bool dataFile = false, runNotes = false, report = false, plotData = false;
  // Child windows of the main window's area.
  bool children = false, activeChild = false;
  // The project's history: the names of the steps undo and redo would take
  // (empty: none).
  QString undoName, redoName;
};
using TEnabledRule = bool (*)(const TCommandState&);

// What a Graphics item needs beyond read results.
enum class TGraphNeed { Results, Bounds, TzCurves, TzAdditional };
// Items whose caption names the initial diameter or, with multiple lengths,
// the initial length.
enum class TInitialCaption { None, Depth, Settlement };

struct TGraphItem {
  QAction* action = nullptr;
  frontend::TGraphPlot frontend::TMainGraphs::*graph = nullptr;
  TGraphNeed need = TGraphNeed::Results;
  TInitialCaption initial = TInitialCaption::None;
};

struct TMainActions;

// One row of the command table.
struct TCommandRow {
  QAction* TMainActions::*action;
  const char* caption;   // the menu item, with its access key
  const char* icon;      // the tool bar icon, nullptr: none
  const char* hint;      // the tool bar button's words, nullptr: the caption
  const char* shortcut;  // portable key text, "" none
  bool commitsFirst;     // the active field is stored before the command
  TEnabledRule enabled;  // nullptr: always
  bool checkable;
};

struct TBoundCommand {
  QAction* action;
  const TCommandRow* row;
};

struct TMainActions {
  QMenu *fileMenu, *editMenu, *dataMenu, *unitsMenu, *designMethodMenu, *computationMethodsMenu, *computationMenu,
      *graphicsMenu, *windowMenu, *view3dMenu, *helpMenu;
  QToolBar* toolBar;

  QAction *fileNew, *fileOpen, *fileSave, *fileSaveAs, *recentSeparator, *fileExit;
  std::array<QAction*, 10> recent;

  QAction *undo, *redo;

  QAction *title, *englishUnits, *siUnits, *asd, *lrfd, *shaftProperties, *soilLayers, *factorOfSafety,
      *specifyLength, *specifyLoad, *waterTable, *multipleLengths, *designCharts, *printTzCurves, *controlOptions;

  QAction *run, *editInput, *editRunNotes, *editOutput, *elevationView, *view3d;

  std::vector<TGraphItem> graphItems;
  QAction *chartSeparator, *exportPlots;
  std::array<QAction*, 10> charts;

  QAction *cascade, *tile, *arrangeIcons, *closeWindow, *closeAllWindows, *nextWindow, *previousWindow,
      *windowSeparator;

  // Display options of the 3-D view, in menu order.
  QList<QAction*> view3dOptions;
  QAction *view3dLayerLabels, *view3dLayerDepths, *view3dSoilLayers, *view3dCombinedPlots;

  QAction *contents, *usersManual, *technicalManual;

  // The tool bar's buttons are the commands' own actions, named here as the
  // tool bar shows them.
  QAction *newButton, *openButton, *saveButton, *titleButton, *shaftButton, *soilButton, *factorButton,
      *runButton, *viewOutputButton, *soilProfileButton, *view3dButton, *combinedButton, *combinedDesignButton,
      *settlementButton, *tzButton, *qwButton;
  // The seven buttons of the 3-D view: four mouse modes, zoom in, zoom out, restart.
  QList<QAction*> view3dButtons;

  // Every action made from the command table, with its row.
  std::vector<TBoundCommand> commands;

  // The six buttons that need results of a run.
  QList<QAction*> ResultButtons() const {
    return {viewOutputButton, combinedButton, combinedDesignButton, settlementButton, tzButton, qwButton};
  }
  // Whether `action` stores the active field before it runs.
  bool CommitsFirst(const QAction* action) const;
};

// Makes every menu and the tool bar of `window`, none connected yet.
TMainActions BuildMainActions(QMainWindow& window);

}  // namespace orvex::gui
