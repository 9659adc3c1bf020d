// Helpers shared by the window suites.
#pragma once

#include <QString>

class QWidget;

namespace orvex::test {

// Saves `widget` as ORVEX_SCREENSHOT_DIR/<name>.png (a build artefact for a
// person to look at, never committed) and returns the path.
QString SaveScreenshot(QWidget& widget, const QString& name);

// Lets queued events (layout, paint, deferred deletes) run.
void ProcessEvents(int milliseconds = 0);

}  // namespace orvex::test
