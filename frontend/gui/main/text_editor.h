// Showing a text file (report, run-time messages, data file) in the user's
// text editor: the configured command, else $VISUAL, else the desktop's
// application for text files. The file always travels as one argument and
// no shell sees it, so blanks and quotes in its path are harmless.
#pragma once

#include <QString>
#include <QStringList>

namespace orvex::gui {

inline constexpr const char* kEditorFailedMessage = "An error occurred in running the Word Processor";

struct TEditorLaunch {
  QString program;
  QStringList arguments;  // the file is the last one
};

// `command` is the WordProcessor setting: an existing program path is taken
// whole (blanks included), anything else is split like a command line into
// the program and its own arguments. `visual` is $VISUAL.
TEditorLaunch EditorLaunch(const QString& command, const QString& visual, const QString& file);

// Starts the editor without waiting for it; false when it cannot be started.
bool StartTextEditor(const QString& command, const QString& file);

}  // namespace orvex::gui
