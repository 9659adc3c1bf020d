// The one way a window tells the user something or asks a Yes/No question:
// a modal information box with an OK button, or a question box. Tests install a handler that records the text
// instead of showing the box, so they can drive the windows without a modal
// loop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orvex::gui {

using TMessageHandler = std::function<void(const QString& text)>;
using TQuestionHandler = std::function<bool(const QString& question)>;

// Shows `text` in an information box over `parent` (or hands it to the
// installed handler), titled `title` or, when empty, the program's name.
void ShowInformation(QWidget* parent, const QString& text, const QString& title = {});

// Asks `question` with Yes and No (No the default); true for Yes, or the
// answer of the installed question handler.
bool AskYesNo(QWidget* parent, const QString& title, const QString& question);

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

// Replaces the question box by `handler` until the guard is destroyed.
class TQuestionHandlerScope {
 public:
  explicit TQuestionHandlerScope(TQuestionHandler handler);
  ~TQuestionHandlerScope();
  TQuestionHandlerScope(const TQuestionHandlerScope&) = delete;
  TQuestionHandlerScope& operator=(const TQuestionHandlerScope&) = delete;

 private:
  TQuestionHandler previous_;
};

}  // namespace orvex::gui
