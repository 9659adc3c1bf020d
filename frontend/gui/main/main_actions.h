// The menus, menu items and tool bar buttons of the main window. The window
// makes them once (BuildMainActions) and connects them to its commands;
// menu_enabling.h sets them as each menu opens.
#pragma once

#include <QList>
#include <array>
#include <vector>

#include "main_graphs.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace orvex::gui {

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

struct TMainActions {
  QMenu *fileMenu, *dataMenu, *unitsMenu, *designMethodMenu, *computationMethodsMenu, *computationMenu,
      *graphicsMenu, *windowMenu, *view3dMenu, *helpMenu;
  QToolBar* toolBar;

  QAction *fileNew, *fileOpen, *fileSave, *fileSaveAs, *recentSeparator, *fileExit;
  std::array<QAction*, 10> recent;

  QAction *title, *englishUnits, *siUnits, *asd, *lrfd, *shaftProperties, *soilLayers, *factorOfSafety,
      *specifyLength, *specifyLoad, *waterTable, *multipleLengths, *designCharts, *printTzCurves, *controlOptions;

  QAction *run, *editInput, *editRunNotes, *editOutput, *elevationView, *view3d;

  std::vector<TGraphItem> graphItems;
  QAction *chartSeparator, *exportPlots;
  std::array<QAction*, 10> charts;

  QAction *cascade, *arrangeIcons, *windowSeparator;

  // Display options of the 3-D view, in menu order.
  QList<QAction*> view3dOptions;
  QAction *view3dLayerLabels, *view3dLayerDepths, *view3dSoilLayers, *view3dCombinedPlots;

  QAction *contents, *usersManual, *technicalManual;

  // Tool bar buttons.
  QAction *newButton, *openButton, *saveButton, *titleButton, *shaftButton, *soilButton, *factorButton,
      *runButton, *viewOutputButton, *soilProfileButton, *view3dButton, *combinedButton, *combinedDesignButton,
      *settlementButton, *tzButton, *qwButton;
  // The seven buttons of the 3-D view: four mouse modes, zoom in, zoom out, restart.
  QList<QAction*> view3dButtons;

  // The six buttons a run enables.
  QList<QAction*> ResultButtons() const {
    return {viewOutputButton, combinedButton, combinedDesignButton, settlementButton, tzButton, qwButton};
  }
};

// Makes every menu and the tool bar of `window`, none connected yet.
TMainActions BuildMainActions(QMainWindow& window);

}  // namespace orvex::gui
