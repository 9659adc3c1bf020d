// The input windows the main window opens from its Data and Options menus.
// Each is a child window of the main window's MDI area, made on first use and
// freed when closed; asking for one that is open brings it to the front.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace orvex::gui {

class TProjectSession;

enum class TInputWindow {
  ProjectTitle,       // "Project Title"
  ControlOptions,     // "Control Options"
  SoilLayers,         // "Soil Layers"
  ShaftProperties,    // "Drilled-Shaft Properties"
  WaterTable,         // "Water Table"
  ShaftLength,        // "Drilled Shaft Length"
  DesignLoad,         // "Specification of Design Load"
  FactorOfSafety,     // "Factor of Safety (F.S.)"
  MultipleLengths,    // "Multiple Shaft Lengths"
  DesignCharts,       // "ASD/LRFD Design Charts"
  PrintTZCurves,      // "Option of Printing t-z Curves"
};

// Shows the input window `which` in `area`, making it when it is not open.
void ShowInputWindow(TInputWindow which, TProjectSession& session, QMdiArea& area);

// The open input window `which`, or nullptr.
QMdiSubWindow* FindInputWindow(TInputWindow which, QMdiArea& area);
// Whether `window` is one of the input windows (not a graph or a view).
bool IsInputWindow(const QMdiSubWindow& window);

// Stores the edits of the active input window into the project, as leaving
// it would. False when its active field holds an invalid entry: the window
// then said why and keeps the focus, and the command that asked must stop.
bool CommitActiveInputWindow(QMdiArea& area);

}  // namespace orvex::gui
