// Starting another program to show the user a file: the text editor for the
// report, the desktop's viewer for a manual, the spreadsheet program for a
// workbook. A program that cannot be started, or that gives up at once (as
// xdg-open does, with a status of its own, when no application is set for
// the file type), is reported through `failed`, so the caller can show the
// file another way and name it; nothing goes to standard error only.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace orvex::gui {

using TOpenFailed = std::function<void(const QString& reason)>;

// Starts `program` with `arguments` without waiting for it. `failed` runs on
// the window's thread while `context` lives. The program outlives this one:
// it is never stopped when the window closes.
void StartViewer(const QString& program, const QStringList& arguments, QObject* context, TOpenFailed failed);

// The desktop's application for `file` (xdg-open).
void OpenWithDesktop(const QString& file, QObject* context, TOpenFailed failed);

}  // namespace orvex::gui
