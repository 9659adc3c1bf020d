#include "common/desktop_open.h"

#include <QElapsedTimer>
#include <QProcess>

namespace orvex::gui {

namespace {
constexpr qint64 kGivesUpAtOnceMs = 15000;
}  // namespace

void StartViewer(const QString& program, const QStringList& arguments, QObject* context, TOpenFailed failed) {
  // No parent: the process object goes when the program ends, whatever
  // became of `context`, and is never killed with the window.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardOutputFile(QProcess::nullDevice());
  // Its complaints still reach the terminal, as before; no pipe of ours
  // that could break under it once this program has ended.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(process, &QProcess::errorOccurred, context, [process, program, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failed(QStringLiteral("%1 could not be started (%2)").arg(program, process->errorString()));
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  // Only a program that gives up at once failed to show the file; an editor
  // that the user closes much later may end as it likes.
  QElapsedTimer started;
  started.start();
  QObject::connect(process, &QProcess::finished, context,
                   [program, failed, started](int code, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && code != 0 && started.elapsed() < kGivesUpAtOnceMs)
                       failed(QStringLiteral("%1 ended with status %2").arg(program).arg(code));
                   });
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->start();
}

void OpenWithDesktop(const QString& file, QObject* context, TOpenFailed failed) {
  StartViewer(QStringLiteral("xdg-open"), {file}, context, std::move(failed));
}

}  // namespace orvex::gui
