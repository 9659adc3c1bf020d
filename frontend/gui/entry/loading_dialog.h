// The two windows that set what the analysis looks for, "Drilled Shaft
// Length" (a proposed length) and "Specification of Design Load" (a design
// load): one window each, made from the field it edits and the field that a
// positive entry clears, with the same group for the type of loading.
#pragma once

#include "entry/input_dialog.h"

class QRadioButton;

namespace orvex::gui {

class TLoadingDialog : public TInputDialog {
  Q_OBJECT

 public:
  // `main` is the proposed length or the design load: a positive one clears the other.
  TLoadingDialog(TProjectSession& session, const QString& caption, const TFieldSpec& main);

 protected:
  void LoadExtras(const frontend::TProgramData& project) override;
  bool StoreExtras(frontend::TProgramData& project) override;
  void UpdateEnabling() override;

 private:
  long double frontend::TProgramData::*main_;
  QRadioButton* compression_;
  QRadioButton* uplift_;
  TDataEdit* factor_;
};

QWidget* CreateShaftLengthWindow(TProjectSession& session);
QWidget* CreateDesignLoadWindow(TProjectSession& session);

}  // namespace orvex::gui
