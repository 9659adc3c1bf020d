// TDataEdit: the numeric entry field of every input window. The user may
// type an expression ("12*3.28", "sqrt(2)/2", "$1F"); leaving the field or
// pressing Enter evaluates it, checks the integer-only rule and the bounds,
// and rewrites the text in normal form. A failure is shown in an information
// box and the field takes the focus back, so the window cannot store it.
//
// The companion label shows the caption with the unit of the current unit
// system ("Diameter (ft)"), follows the field's enabled state and moves the
// focus to the field on its mnemonic.
#pragma once

#include <QLineEdit>

#include "numeric_entry.h"

class QLabel;

namespace orvex::gui {

class TDataEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);

  // The label kept up to date with Caption, UnitsString and Units.
  void SetLabel(QLabel* label);
  QLabel* Label() const { return label_; }
  QString LabelText() const;

  void SetCaption(const QString& caption);
  QString Caption() const { return QString::fromStdString(entry_.Caption); }
  // Dimension in unit tokens, e.g. "F/L2^2"; empty for a plain number.
  void SetUnitsString(const QString& units);
  QString UnitsString() const { return QString::fromStdString(entry_.UnitsString); }
  // 1 English, 2 SI, 3 symbolic; others are moved into 1..3.
  void SetUnits(int system);
  int Units() const { return entry_.Units(); }

  // Bound setters follow the core's rules: a bound past the other is moved
  // onto it, and a value outside the new bound is moved onto the bound.
  void SetMinVal(long double x);
  long double MinVal() const { return entry_.MinVal(); }
  void SetMaxVal(long double x);
  long double MaxVal() const { return entry_.MaxVal(); }
  void SetIntegerOnly(bool integerOnly);
  bool IntegerOnly() const { return entry_.IntegerOnly(); }
  void SetHex(bool hex);
  bool Hex() const { return entry_.Hex; }

  // The value of the current text; EAssignError when it cannot be evaluated.
  long double Number() const;
  // Clamps x to the bounds and shows it in normal form.
  void SetNumber(long double x);
  // Shows x in normal form as it stands: a stored value outside the bounds
  // stays visible for the user to mend instead of being changed unseen.
  void ShowValue(long double x);

  // Validates the text and tells the user what is wrong; true when valid.
  bool Evaluate();
  bool CloseQuery() { return Evaluate(); }
  bool OK() const { return entry_.OK(); }
  // The user typed since the last check.
  bool NeedsCheck() const { return needsCheck_; }
  // The last check failed and the text is unchanged since: the user was told.
  bool Refused() const { return refused_; }

 signals:
  // The user changed the text (typing, pasting, an operator key).
  void Edited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Copies the shown text into the entry, and the entry's text back.
  void Pull();
  void Push();
  void RefreshLabel();

  frontend::TNumericEntry entry_;
  QLabel* label_ = nullptr;
  bool reporting_ = false;
  bool needsCheck_ = false;
  bool refused_ = false;  // a message is up: the focus it takes is ours to get back
};

}  // namespace orvex::gui
