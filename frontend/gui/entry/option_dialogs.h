// The windows of the main window's own settings: "Project Title", "Control
// Options" and "Option of Printing t-z Curves".
#pragma once

class QWidget;

namespace orvex::gui {

class TProjectSession;

QWidget* CreateProjectTitleWindow(TProjectSession& session);
QWidget* CreateControlOptionsWindow(TProjectSession& session);
QWidget* CreatePrintTZCurvesWindow(TProjectSession& session);

}  // namespace orvex::gui
