// Helpers shared by the window suites.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace orvex::test {

// Saves `widget` as ORVEX_SCREENSHOT_DIR/<name>.png (a build artefact for a
// person to look at, never committed) and returns the path.
QString SaveScreenshot(QWidget& widget, const QString& name);

// Lets queued events (layout, paint, deferred deletes) run.
void ProcessEvents(int milliseconds = 0);

// Answers the next modal dialog of type D with `answer` once it is up.
template <typename D>
void AnswerDialog(std::function<void(D&)> answer) {
  auto attempt = std::make_shared<std::function<void(int)>>();
  *attempt = [answer, attempt](int left) {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      answer(*dialog);
    } else if (left > 0) {
      QTimer::singleShot(20, [attempt, left] { (*attempt)(left - 1); });
    }
  };
  QTimer::singleShot(0, [attempt] { (*attempt)(100); });
}

}  // namespace orvex::test
