/*
 * Gives the window suites two helpers: ProcessEvents drains queued work for a while, and
 * SaveScreenshot calls it before grabbing a widget, so the picture shows finished layout and
 * paint.
 */
#include "gui_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

namespace orvex::test {

QString SaveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ORVEX_SCREENSHOT_DIR));
  // The runs at another scale (QT_SCALE_FACTOR) keep their pictures apart.
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  const QString suffix = scale == QLatin1String("1") ? QString() : QLatin1Char('@') + scale + QLatin1Char('x');
  const QString path = QStringLiteral(ORVEX_SCREENSHOT_DIR) + QLatin1Char('/') + name + suffix + QStringLiteral(".png");
  ProcessEvents();
  widget.grab().save(path);
  return path;
}

void ProcessEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  // Runs at least once even at zero milliseconds; deferred deletes are sent so that objects given
  // to deleteLater are gone on return.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (timer.elapsed() < milliseconds);
}

}  // namespace orvex::test
