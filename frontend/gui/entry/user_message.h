// The one way an input window tells the user something: a modal information
// box with an OK button. Tests install a handler that records the text
// instead of showing the box, so they can drive the windows without a modal
// loop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orvex::gui {

using TMessageHandler = std::function<void(const QString& text)>;

// Shows `text` in an information box over `parent` (or hands it to the
// installed handler).
void ShowInformation(QWidget* parent, const QString& text);

// Replaces the box by `handler` until the returned guard is destroyed.
class TMessageHandlerScope {
 public:
  explicit TMessageHandlerScope(TMessageHandler handler);
  ~TMessageHandlerScope();
  TMessageHandlerScope(const TMessageHandlerScope&) = delete;
  TMessageHandlerScope& operator=(const TMessageHandlerScope&) = delete;

 private:
  TMessageHandler previous_;
};

}  // namespace orvex::gui
