/*
 * Sends information text either to a handler installed for the whole process or to a modal box.
 * TMessageHandlerScope swaps a handler in and puts back the one it replaced, so scopes nest.
 */
#include "entry/user_message.h"

#include <QApplication>
#include <QMessageBox>

namespace orvex::gui {

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& text) {
  // An empty std::function tests false, so with no handler the box is shown.
  if (Handler()) {
    Handler()(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, parent);
  box.exec();
}

TMessageHandlerScope::TMessageHandlerScope(TMessageHandler handler) : previous_(Handler()) {
  Handler() = std::move(handler);
}

TMessageHandlerScope::~TMessageHandlerScope() { Handler() = std::move(previous_); }

}  // namespace orvex::gui
