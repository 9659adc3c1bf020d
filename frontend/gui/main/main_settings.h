// The settings the main window keeps between sessions: the text editor
// command and the recent files, in the group "2017.8.4" of the application's
// QSettings (organisation and application names set by the program).
#pragma once

#include <QString>
#include <QStringList>

namespace orvex::gui {

struct TMainSettings {
  QString wordProcessor;  // empty: $VISUAL, else the desktop's text application
  QStringList recentFiles;
};

TMainSettings LoadMainSettings();
void StoreMainSettings(const TMainSettings& settings);

}  // namespace orvex::gui
