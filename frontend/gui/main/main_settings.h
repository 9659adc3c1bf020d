// The settings the main window keeps between sessions: the text editor
// command, the recent files and the main window's place, size and tool bars
// (docks included), in the group "2017.8.4" of the application's
// QSettings (organisation and application names set by the program).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvex::gui {

struct TMainSettings {
  QString wordProcessor;  // empty: $VISUAL, else the desktop's text application
  QStringList recentFiles;
  QByteArray windowGeometry, windowState;  // QMainWindow::saveGeometry, saveState
};

TMainSettings LoadMainSettings();
void StoreMainSettings(const TMainSettings& settings);

}  // namespace orvex::gui
