// The model views of the main window: the 3-D view of the shaft in its
// profile, the elevation (side) view, and the combined plots beside the 3-D
// view. Each is a child window made on first use and freed when closed.
#pragma once

class QMdiArea;

namespace orvex::gui {

class TProjectSession;
class TDlgBlock;

void Show3DView(TProjectSession& session, QMdiArea& area);
void ShowElevationView(TProjectSession& session, QMdiArea& area);
// Opens the 3-D view too when it is not open: the plots are drawn in it.
void ShowCombinedPlots(TProjectSession& session, QMdiArea& area);

// The open 3-D view of `area`, or nullptr: the main window forwards its view
// buttons (mouse modes, zoom, restart) and its "Show 3D View" menu to it.
TDlgBlock* Find3DView(QMdiArea& area);

}  // namespace orvex::gui
