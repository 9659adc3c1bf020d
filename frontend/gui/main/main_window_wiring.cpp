// The commands of the main window bound to their work, and their enabling.
#include <QAction>
#include <array>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "entry/input_windows.h"
#include "graphs/graph_windows.h"
#include "main/main_window.h"
#include "main/menu_enabling.h"
#include "project_rules.h"
#include "run_files.h"
#include "views/three_d_view.h"
#include "views/model_views.h"

namespace orvex::gui {

namespace {
// Caps the Window menu's list of child windows: windows past the fiftieth get no item, though they
// stay reachable through Next and Previous Window.
constexpr int kMaxWindowItems = 50;
}

// Stores what is typed in the active input window; a false answer means the entry was invalid and
// its field has already told the user, so a committing command stops there.
bool TMainWindow::CommitActive() { return CommitActiveInputWindow(*area_); }

// Whether an action stores the active field first comes from the action table; BindCommitting is
// called directly only where the binding decides that itself.
void TMainWindow::Bind(QAction* action, std::function<void()> command) {
  BindCommitting(action, actions_.CommitsFirst(action), std::move(command));
}

void TMainWindow::BindCommitting(QAction* action, bool commitFirst, std::function<void()> command) {
  // The command is moved into the lambda and lives as long as the connection. The enabling is
  // refreshed right after each command, since a command can change the open windows or the files
  // on disk without any session signal.
  connect(action, &QAction::triggered, this, [this, commitFirst, command = std::move(command)] {
    if (commitFirst && !CommitActive()) return;
    command();
    UpdateCommands();
  });
}

// While a run holds the project every command is off and nothing is read from disk; the full state
// is rebuilt once the run is no longer running.
void TMainWindow::UpdateCommands() {
  if (runner_.Running()) {
    DisableCommands(actions_);
    return;
  }
  // The run's file names follow from the project's file name, and each flag below asks the disk
  // now, so the enabling follows files written or removed outside the program.
  const orvex::TRunFiles files = orvex::RunFilesOf(session_.Project().FileName);
  const auto exists = [](const std::filesystem::path& file) { return QFileInfo::exists(QString::fromStdString(file.string())); };
  TCommandState state;
  state.project = &session_.Project();
  state.graphs = &session_.Graphs();
  state.resultsShown = session_.ResultsShown();
  state.dataFile = exists(files.data);
  state.runNotes = exists(files.runtime);
  state.report = exists(files.report);
  state.plotData = exists(files.plot);
  state.children = !area_->subWindowList().isEmpty();
  state.activeChild = area_->activeSubWindow() != nullptr;
  QUndoStack& history = session_.History();
  // Empty names when nothing can be undone or redone, so the Undo and Redo captions fall back to
  // their bare words.
  state.undoName = history.canUndo() ? history.undoText() : QString();
  state.redoName = history.canRedo() ? history.redoText() : QString();
  gui::UpdateCommands(actions_, state);
  // Recent items are captioned relative to the current directory as it is now, so they are rebuilt
  // on every refresh.
  ShowRecentFiles(actions_, recent_, QDir::currentPath());
}

void TMainWindow::ConnectFileAndDataMenus() {
  const TMainActions& a = actions_;
  // The enabling follows the project, its results and the active window; a
  // menu opening refreshes it too, as files on disk may have come or gone.
  for (auto signal : {&TProjectSession::Changed, &TProjectSession::ProjectReplaced, &TProjectSession::UnitsChanged,
                      &TProjectSession::ResultsChanged})
    connect(&session_, signal, this, qOverload<>(&TMainWindow::UpdateCommands));
  // Activating another child window changes what commands like Close Window act on.
  connect(area_, &QMdiArea::subWindowActivated, this, qOverload<>(&TMainWindow::UpdateCommands));
  connect(&session_.History(), &QUndoStack::indexChanged, this, qOverload<>(&TMainWindow::UpdateCommands));
  // What is typed in the active window is a step of its own: stored as the
  // Edit menu opens, so that Undo names it and takes it back.
  connect(a.editMenu, &QMenu::aboutToShow, this, [this] { CommitActive(); });
  // The Edit menu's commit was connected before this loop, and Qt calls slots in connection order,
  // so the refresh that follows already sees the typed step and Undo names it.
  for (QMenu* menu : {a.fileMenu, a.editMenu, a.dataMenu, a.computationMenu, a.graphicsMenu, a.windowMenu})
    connect(menu, &QMenu::aboutToShow, this, qOverload<>(&TMainWindow::UpdateCommands));

  Bind(a.fileNew, [this] { FileNew(); });
  Bind(a.fileOpen, [this] { FileOpen(); });
  Bind(a.fileSave, [this] { FileSave(); });
  Bind(a.fileSaveAs, [this] { FileSaveAs(); });
  Bind(a.fileExit, [this] { close(); });
  Bind(a.undo, [this] { session_.History().undo(); });
  Bind(a.redo, [this] { session_.History().redo(); });
  // Recent items always commit first, whatever the table says. Only the index is captured: the
  // path is read when the item fires, and value() yields an empty string past the end of the list.
  for (std::size_t i = 0; i < a.recent.size(); ++i)
    BindCommitting(a.recent[i], true, [this, i] { OpenNamedFile(recent_.Files().value(qsizetype(i))); });

  // Makes one command per input window kind, each handing that kind to ShowInputWindow with the
  // session and the area.
  const auto input = [this](TInputWindow which) { return [this, which] { ShowInputWindow(which, session_, *area_); }; };
  Bind(a.title, input(TInputWindow::ProjectTitle));
  Bind(a.shaftProperties, input(TInputWindow::ShaftProperties));
  Bind(a.soilLayers, input(TInputWindow::SoilLayers));
  Bind(a.factorOfSafety, input(TInputWindow::FactorOfSafety));
  Bind(a.waterTable, input(TInputWindow::WaterTable));
  Bind(a.multipleLengths, input(TInputWindow::MultipleLengths));
  Bind(a.designCharts, input(TInputWindow::DesignCharts));
  Bind(a.printTzCurves, input(TInputWindow::PrintTZCurves));
  Bind(a.controlOptions, input(TInputWindow::ControlOptions));
  // Units codes are 1 for English and 2 for SI; the check marks treat any code other than 2 as
  // English.
  Bind(a.englishUnits, [this] { session_.SetUnits(1); });
  Bind(a.siUnits, [this] { session_.SetUnits(2); });
  // NLRFD 1 is LRFD and 2 is ASD; METHOD 2 gives the shaft length and 1 the design load, as the
  // Data menu's marks read them.
  Bind(a.lrfd, [this] { SetDesignMethod(1); });
  Bind(a.asd, [this] { SetDesignMethod(2); });
  Bind(a.specifyLength, [this] { SetComputationMethod(2); });
  Bind(a.specifyLoad, [this] { SetComputationMethod(1); });
}

void TMainWindow::SetDesignMethod(int nlrfd) {
  // The change goes through the session's Edit, so it becomes one undo step named after the chosen
  // method; the tables are handed over with the project.
  session_.Edit(nlrfd == 1 ? tr("LRFD Design Method") : tr("ASD Design Method"), QString(),
                [&] { frontend::SetDesignMethod(session_.Project(), session_.Tables(), nlrfd); });
}

// The dialog of the other method closes: only one of length and load is given.
void TMainWindow::SetComputationMethod(int method) {
  // Method 2 (length given) closes the DesignLoad window and later opens ShaftLength; method 1
  // does the reverse.
  const TInputWindow closing = method == 2 ? TInputWindow::DesignLoad : TInputWindow::ShaftLength;
  if (QMdiSubWindow* window = FindInputWindow(closing, *area_)) window->close();
  session_.Edit(method == 2 ? tr("Specify the Shaft Length") : tr("Specify the Design Load"), QString(),
                [&] { frontend::SetComputationMethod(session_.Project(), method); });
  // The chosen method's window is shown after the edit, so it opens on the project as changed.
  ShowInputWindow(method == 2 ? TInputWindow::ShaftLength : TInputWindow::DesignLoad, session_, *area_);
}

void TMainWindow::ConnectComputationAndGraphics() {
  const TMainActions& a = actions_;
  Bind(a.run, [this] { RunAnalysis(); });
  // Takes a pointer to a member of TRunFiles. The file names are worked out when the item fires,
  // not when it is bound, so a Save As in between is followed.
  const auto text = [this](std::filesystem::path orvex::TRunFiles::*file) {
    return [this, file] { ShowTextFile(orvex::RunFilesOf(session_.Project().FileName).*file); };
  };
  Bind(a.editInput, text(&orvex::TRunFiles::data));
  Bind(a.editRunNotes, text(&orvex::TRunFiles::runtime));
  Bind(a.editOutput, text(&orvex::TRunFiles::report));
  Bind(a.elevationView, [this] { ShowElevationView(session_, *area_); });
  Bind(a.view3d, [this] { Show3D(); });
  // Connected without Bind: no field is stored first and no enabling refresh follows this command.
  connect(a.view3dCombinedPlots, &QAction::triggered, this, [this] { ShowCombinedPlots(session_, *area_); });
  Connect3DViewCommands();

  // The lambda holds a reference to the plot inside the session's graphs, not a copy, so the
  // window opens on the curves the latest results left there.
  const auto graph = [this](frontend::TGraphPlot& plot) { return [this, &plot] { ShowGraphWindow(plot, session_, *area_); }; };
  frontend::TMainGraphs& graphs = session_.Graphs();
  // Graph items never store the active field first: opening a graph leaves a half-typed entry
  // where it is.
  for (const TGraphItem& item : a.graphItems) BindCommitting(item.action, false, graph(graphs.*item.graph));
  // Chart action i opens PltChart[i], so PltChart must have at least as many plots as there are
  // chart actions.
  for (std::size_t i = 0; i < a.charts.size(); ++i) BindCommitting(a.charts[i], false, graph(graphs.PltChart[i]));
  Bind(a.exportPlots, [this] { ShowExportDialog(session_, this); });
}

void TMainWindow::ConnectWindowAndHelp() {
  const TMainActions& a = actions_;
  Bind(a.cascade, [this] { area_->cascadeSubWindows(); });
  Bind(a.tile, [this] { area_->tileSubWindows(); });
  Bind(a.arrangeIcons, [this] { area_->tileSubWindows(); });
  Bind(a.closeWindow, [this] { area_->closeActiveSubWindow(); });
  Bind(a.closeAllWindows, [this] { area_->closeAllSubWindows(); });
  Bind(a.nextWindow, [this] { area_->activateNextSubWindow(); });
  Bind(a.previousWindow, [this] { area_->activatePreviousSubWindow(); });
  // The window list is rebuilt each time the menu opens, alongside the enabling refresh connected
  // to the same signal.
  connect(a.windowMenu, &QMenu::aboutToShow, this, &TMainWindow::UpdateWindowMenu);
  Bind(a.usersManual, [this] { OpenHelpDocument("Orvex 2017 Users Manual.pdf"); });
  Bind(a.technicalManual, [this] { OpenHelpDocument("OrvexTechnicalManual.pdf"); });
}

// One item per child window (the first 50), the active one checked.
void TMainWindow::UpdateWindowMenu() {
  QMenu* menu = actions_.windowMenu;
  const QList<QAction*> items = menu->actions();
  // Every action after the separator is a window item from the previous opening. Each is taken off
  // the menu and deleted through the event loop rather than at once.
  for (qsizetype i = items.indexOf(actions_.windowSeparator) + 1; i < items.size(); ++i) {
    menu->removeAction(items[i]);
    items[i]->deleteLater();
  }
  const QList<QMdiSubWindow*> windows = area_->subWindowList();
  // With no child windows the separator is hidden too, leaving only the fixed commands.
  actions_.windowSeparator->setVisible(!windows.isEmpty());
  for (qsizetype i = 0; i < windows.size() && i < kMaxWindowItems; ++i) {
    // A guarded pointer: if the window closes while the menu still lists it, the old item sees
    // null and its click does nothing.
    QPointer<QMdiSubWindow> window = windows[i];
    // Items are numbered from 1 with that digit as access key: the third window reads "&3 "
    // followed by its title.
    QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == area_->activeSubWindow());
    // The area is the connection's context, so the connection goes when the area does.
    connect(item, &QAction::triggered, area_, [this, window] {
      if (window) area_->setActiveSubWindow(window);
    });
  }
}

// The "Show 3D View" menu and the view buttons act on the open 3-D view; the
// menu shows the view's display options as they stand when it opens.
void TMainWindow::Connect3DViewCommands() {
  const TMainActions& a = actions_;
  // The lambda keeps a reference to this table, so it relies on DisplayOptions returning storage
  // that lasts as long as the connection.
  const std::vector<TDisplayOption>& options = DisplayOptions();
  connect(a.view3dMenu, &QMenu::aboutToShow, this, [this, &options] {
    TDlgBlock* view = Find3DView(*area_);
    // With no 3-D view open the option checks keep whatever state they last had.
    if (view == nullptr) return;
    // Option actions and table entries pair by index, up to the shorter of the two; each check is
    // read from the view's flags through the entry's member pointer.
    for (int i = 0; i < actions_.view3dOptions.size() && i < static_cast<int>(options.size()); ++i)
      actions_.view3dOptions[i]->setChecked(view->Flags().*(options[i].flag));
    // Layer labels and depths depend on the soil layers being drawn, so they follow that option's
    // check as just set.
    actions_.view3dLayerLabels->setEnabled(actions_.view3dSoilLayers->isChecked());
    actions_.view3dLayerDepths->setEnabled(actions_.view3dSoilLayers->isChecked());
  });
  for (int i = 0; i < a.view3dOptions.size() && i < static_cast<int>(options.size()); ++i) {
    // Each option writes its flag back: the view's flags are copied, the one member is set to the
    // action's new state, and the whole set goes back through SetFlags.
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
  // Buttons 0 to 3 choose mouse modes 1 to 4, cast to TMouseMode in that order; a shorter button
  // list binds fewer of them.
  for (int mode = 1; mode <= 4 && mode <= buttons.size(); ++mode) {
    connect(buttons[mode - 1], &QAction::triggered, this, [this, mode] {
      if (TDlgBlock* view = Find3DView(*area_)) view->SetMouseOption(static_cast<TMouseMode>(mode));
    });
  }
  // Buttons 4, 5 and 6 call these three view methods through member-function pointers; the size
  // check skips any button that is absent.
  const std::array<void (TDlgBlock::*)(), 3> commands{&TDlgBlock::ZoomIn, &TDlgBlock::ZoomOut, &TDlgBlock::RestartView};
  for (std::size_t i = 0; i < commands.size() && 4 + static_cast<int>(i) < buttons.size(); ++i) {
    connect(buttons[4 + static_cast<int>(i)], &QAction::triggered, this, [this, command = commands[i]] {
      if (TDlgBlock* view = Find3DView(*area_)) (view->*command)();
    });
  }
}

}  // namespace orvex::gui
