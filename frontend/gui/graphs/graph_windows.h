// The result windows of the Graphics menu: one graph window per graph, made
// on first use and freed when closed, and the export of graphs to a workbook.
#pragma once

class QMdiArea;
class QWidget;

namespace orvex::frontend {
class TGraphPlot;
}

namespace orvex::gui {

class TProjectSession;

// Shows the window of `graph` (one of session.Graphs()) in `area`, making it
// when it is not open, and brings it to the front.
void ShowGraphWindow(frontend::TGraphPlot& graph, TProjectSession& session, QMdiArea& area);

// The "Export to Excel" dialog over the result graphs of the session.
void ShowExportDialog(TProjectSession& session, QWidget* parent);

}  // namespace orvex::gui
