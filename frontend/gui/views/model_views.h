// The model views of the main window: the 3-D view of the shaft in its
// profile, the elevation (side) view, and the combined plots beside the 3-D
// view. Each is a child window made on first use and freed when closed.
#pragma once

class QMdiArea;

namespace orvex::gui {

class TProjectSession;

void Show3DView(TProjectSession& session, QMdiArea& area);
void ShowElevationView(TProjectSession& session, QMdiArea& area);
void ShowCombinedPlots(TProjectSession& session, QMdiArea& area);

}  // namespace orvex::gui
