#include "entry/data_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "common/user_message.h"
#include "entry_errors.h"
#include "expression_evaluator.h"
#include "unit_entry.h"

namespace orvex::gui {

namespace {

// Keys that extend a fully selected value instead of replacing it.
bool IsOperatorKey(const QString& text) {
  return text.size() == 1 && QStringLiteral("+-/*^=%!").contains(text.front());
}

}  // namespace

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent) {
  Push();
  connect(this, &QLineEdit::textEdited, this, [this] {
    needsCheck_ = true;
    refused_ = false;
    emit Edited();
  });
}

void TDataEdit::SetLabel(QLabel* label) {
  label_ = label;
  if (label_) label_->setBuddy(this);
  RefreshLabel();
}

QString TDataEdit::LabelText() const { return QString::fromStdString(entry_.LabelText()); }

void TDataEdit::SetCaption(const QString& caption) {
  entry_.Caption = caption.toStdString();
  RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& units) {
  entry_.UnitsString = units.toStdString();
  RefreshLabel();
}

void TDataEdit::SetUnits(int system) {
  entry_.SetUnits(system);
  RefreshLabel();
}

void TDataEdit::SetMinVal(long double x) {
  Pull();
  entry_.SetMinVal(x);
  Push();
}

void TDataEdit::SetMaxVal(long double x) {
  Pull();
  entry_.SetMaxVal(x);
  Push();
}

void TDataEdit::SetIntegerOnly(bool integerOnly) {
  Pull();
  entry_.SetIntegerOnly(integerOnly);
  Push();
}

void TDataEdit::SetHex(bool hex) { entry_.Hex = hex; }

long double TDataEdit::Number() const {
  return frontend::EvaluateWithUnit(text().toStdString(), entry_.UnitsString, entry_.Units());
}

void TDataEdit::SetNumber(long double x) {
  needsCheck_ = refused_ = false;
  entry_.SetNumber(x);
  Push();
}

void TDataEdit::ShowValue(long double x) {
  needsCheck_ = refused_ = false;
  entry_.Text = entry_.NormalForm(x);
  Push();
}

bool TDataEdit::Evaluate() {
  Pull();
  std::optional<std::string> message;
  try {
    message = entry_.Validate();
  } catch (const frontend::EMathError& e) {
    // An arithmetic fault of a well-formed expression is still the user's
    // entry to mend: say so instead of letting it escape the event loop.
    message = std::string("Entry could not be evaluated:\r") + e.what();
  }
  Push();
  needsCheck_ = false;
  refused_ = message.has_value();
  if (!message) return true;
  reporting_ = true;
  ShowInformation(this, QString::fromStdString(*message));
  reporting_ = false;
  if (isVisible()) setFocus(Qt::OtherFocusReason);
  return false;
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another program or opening a context menu is not leaving
  // the field; neither is the focus our own message box takes, nor a window
  // being hidden or torn down (no box may come up then).
  if (reporting_ || !isVisible() || event->reason() == Qt::ActiveWindowFocusReason ||
      event->reason() == Qt::PopupFocusReason)
    return;
  Evaluate();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Evaluate();
    selectAll();
    event->accept();
    return;
  }
  if (IsOperatorKey(event->text()) && hasSelectedText() && selectedText() == text()) {
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
  }
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) RefreshLabel();
}

void TDataEdit::Pull() { entry_.Text = text().toStdString(); }

void TDataEdit::Push() {
  const QString shown = QString::fromStdString(entry_.Text);
  if (shown != text()) setText(shown);
}

void TDataEdit::RefreshLabel() {
  if (!label_) return;
  label_->setText(LabelText());
  label_->setEnabled(isEnabled());
}

}  // namespace orvex::gui
