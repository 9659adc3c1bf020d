// Showing a text file (report, run-time messages, data file) in the user's
// text editor: the configured command, else $VISUAL, else the desktop's
// application for text files; when none shows it, the program's own
// read-only viewer does (text_viewer.h). The file always travels as one argument and
// no shell sees it, so blanks and quotes in its path are harmless.
#pragma once

#include <QString>
#include <QStringList>

#include "common/desktop_open.h"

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

// Starts the editor without waiting for it; `failed` is told when it cannot
// be started or gives up at once (desktop_open.h).
void StartTextEditor(const QString& command, const QString& file, QObject* context, TOpenFailed failed);

// What the user reads when no editor showed `file`: why, and that the file
// is shown read-only in a window of the program instead.
QString EditorFailedMessage(const QString& file, const QString& reason);

}  // namespace orvex::gui
