// Child windows of the main window's area open where the user can see them
// whole: Qt places a new child beside the others even when that runs past
// the right or bottom edge of the area.
#pragma once

class QMdiSubWindow;

namespace orvex::gui {

// Moves `window` into its area's visible part, and makes it smaller when it
// is larger than that part (never below its own minimum size).
void KeepInsideArea(QMdiSubWindow& window);

}  // namespace orvex::gui
