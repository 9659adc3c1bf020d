#include "main/text_editor.h"

#include <QFileInfo>
#include <QProcess>

namespace orvex::gui {

namespace {
TEditorLaunch FromCommand(const QString& command) {
  if (QFileInfo(command).isFile()) return {command, {}};
  QStringList words = QProcess::splitCommand(command);
  if (words.isEmpty()) return {};
  const QString program = words.takeFirst();
  return {program, words};
}
}  // namespace

TEditorLaunch EditorLaunch(const QString& command, const QString& visual, const QString& file) {
  TEditorLaunch launch;
  if (!command.trimmed().isEmpty())
    launch = FromCommand(command);
  else if (!visual.trimmed().isEmpty())
    launch = FromCommand(visual);
  if (launch.program.isEmpty()) launch = {QStringLiteral("xdg-open"), {}};
  launch.arguments.append(file);
  return launch;
}

bool StartTextEditor(const QString& command, const QString& file) {
  const TEditorLaunch launch = EditorLaunch(command, qEnvironmentVariable("VISUAL"), file);
  return QProcess::startDetached(launch.program, launch.arguments);
}

}  // namespace orvex::gui
