#include "gui_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

namespace orvex::test {

QString SaveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ORVEX_SCREENSHOT_DIR));
  const QString path = QStringLiteral(ORVEX_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
  ProcessEvents();
  widget.grab().save(path);
  return path;
}

void ProcessEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (timer.elapsed() < milliseconds);
}

}  // namespace orvex::test
