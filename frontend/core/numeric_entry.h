// TNumericEntry: what the single-line numeric entry control of every input
// dialog does, without the control itself. The window's edit control holds
// one, copies the user's text into Text, calls Validate when focus leaves it
// (or on Enter, or before the dialog closes), shows the returned message in
// an information box and keeps the focus while OK is false.
//
// Validation evaluates the text (expression_evaluator.h), then checks
// IntegerOnly, MinVal and MaxVal; on success it rewrites the text in normal
// form: 8 significant digits, or "$" and at least four hexadecimal digits
// when Hex is set. A value out of bounds is replaced by the bound.
//
// The label beside the control reads Caption, or Caption followed by the
// units of UnitsString in the unit system Units: "2. Cohesion (lbs/ft^2)".
#pragma once

#include <optional>
#include <string>

namespace orvex::frontend {

class TNumericEntry {
 public:
  static constexpr long double kDefaultBound = 1.18973149535723176E+100L;

  // The control's text as the user left it.
  std::string Text = "0";
  std::string Caption;
  std::string UnitsString;  // unit tokens, e.g. "F/L2^2"
  bool Hex = false;
  bool Enabled = true;
  // While the dialog's stored settings are being applied the setters only
  // store, without the rules below.
  bool Loading = false;

  // Bounds: a new minimum above the maximum is lowered to it (and the
  // reverse); an integer-only entry clamps them to the 32-bit range; a value
  // outside the new bound is moved onto it.
  long double MinVal() const { return min_; }
  void SetMinVal(long double x);
  long double MaxVal() const { return max_; }
  void SetMaxVal(long double x);
  bool IntegerOnly() const { return integerOnly_; }
  void SetIntegerOnly(bool integerOnly);

  // The value of the text (evaluating it; EAssignError when it cannot be).
  long double Number() const;
  // Clamps x to the bounds and writes it in normal form.
  void SetNumber(long double x);

  // 1 English, 2 SI, 3 symbolic; other values are moved into 1..3.
  int Units() const { return units_; }
  void SetUnits(int system);
  std::string LabelText() const;

  // Checks the text: nothing when it is a valid value (OK becomes true and
  // the text is rewritten in normal form), else the message for the user.
  // Arithmetic faults (EMathError) propagate.
  std::optional<std::string> Validate();
  bool CloseQuery() {
    Validate();
    return ok_;
  }
  bool OK() const { return ok_; }

  std::string NormalForm(long double value) const;

 private:
  long double ClampToIntegers(long double x) const;

  long double min_ = -kDefaultBound;
  long double max_ = kDefaultBound;
  bool integerOnly_ = false;
  int units_ = 1;
  bool ok_ = false;
};

}  // namespace orvex::frontend
