/*
 * Shows information and asks Yes/No questions in modal message boxes, unless a test has installed
 * a handler. Each function checks its own function-local static handler and, when one is set,
 * hands the text to it and opens no box. The scope guards swap a handler in and put the previous
 * one back when destroyed, so nested guards unwind correctly when destroyed in reverse order.
 */
#include "common/user_message.h"

#include <QApplication>
#include <QMessageBox>

namespace orvex::gui {

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

TQuestionHandler& Questions() {
  static TQuestionHandler handler;
  return handler;
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& text, const QString& title) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                  QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& question) {
  // An installed handler answers for the box entirely: it gets only the question, not the title or
  // the default.
  if (Questions()) return Questions()(question);
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

// The handler in place is saved before the new one is assigned, so an inner scope hands the outer
// one back.
TMessageHandlerScope::TMessageHandlerScope(TMessageHandler handler) : previous_(Handler()) {
  Handler() = std::move(handler);
}

TMessageHandlerScope::~TMessageHandlerScope() { Handler() = std::move(previous_); }

TQuestionHandlerScope::TQuestionHandlerScope(TQuestionHandler handler) : previous_(Questions()) {
  Questions() = std::move(handler);
}

TQuestionHandlerScope::~TQuestionHandlerScope() { Questions() = std::move(previous_); }

}  // namespace orvex::gui
