/*
 * Works out the program and arguments that open a file in a text editor, starts it through
 * StartViewer, and words the message shown when that fails.
 */
#include "main/text_editor.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace orvex::gui {

namespace {
TEditorLaunch FromCommand(const QString& command) {
  // A path to an existing file is taken whole, so a program path with blanks in it is not split
  // apart.
  if (QFileInfo(command).isFile()) return {command, {}};
  QStringList words = QProcess::splitCommand(command);
  // An all-blank command splits to nothing and gives an empty launch, which EditorLaunch replaces.
  if (words.isEmpty()) return {};
  const QString program = words.takeFirst();
  return {program, words};
}
}  // namespace

TEditorLaunch EditorLaunch(const QString& command, const QString& visual, const QString& file) {
  TEditorLaunch launch;
  // A blank setting falls through to $VISUAL: an empty command with VISUAL "vim -R" gives program
  // vim, then arguments -R and the file.
  if (!command.trimmed().isEmpty())
    launch = FromCommand(command);
  else if (!visual.trimmed().isEmpty())
    launch = FromCommand(visual);
  // xdg-open is the last resort, also for a command that split to nothing.
  if (launch.program.isEmpty()) launch = {QStringLiteral("xdg-open"), {}};
  // The file is appended last as one argument of its own.
  launch.arguments.append(file);
  return launch;
}

void StartTextEditor(const QString& command, const QString& file, QObject* context, TOpenFailed failed) {
  const TEditorLaunch launch = EditorLaunch(command, qEnvironmentVariable("VISUAL"), file);
  StartViewer(launch.program, launch.arguments, context, std::move(failed));
}

QString EditorFailedMessage(const QString& file, const QString& reason) {
  return QStringLiteral("%1: %2.\n\n%3\nis shown read-only in a window of the program. Set your text editor in "
                        "Control Options.")
      .arg(QString::fromLatin1(kEditorFailedMessage), reason, QDir::toNativeSeparators(file));
}

}  // namespace orvex::gui
