// TDlgPileDiagrams ("Combined Plots"): a small window on top of the 3-D view
// that chooses which capacity profiles the view draws beside the shaft, and
// how large. Its controls mirror the view's flags; every change redraws.
#pragma once

#include <QDialog>
#include <QDoubleSpinBox>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace orvex::gui {

class TDlgBlock;

// The size factor box: typing sets the factor, the arrows and the Up/Down
// keys step through 1, 2, ..., 9, 10, 20, ... times a power of ten.
class TSizeFactorBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit TSizeFactorBox(QWidget* parent = nullptr);
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

class TDlgPileDiagrams : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgPileDiagrams(TDlgBlock& view);

  QCheckBox* ShowPlots() const { return showPlots_; }
  QCheckBox* Check(const char* caption) const;
  QRadioButton* UltimateEffects() const { return ultimate_; }
  QRadioButton* DesignEffects() const { return design_; }
  TSizeFactorBox* SizeFactor() const { return sizeFactor_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ReadFlags();
  void StoreFlags();

  TDlgBlock& view_;
  QCheckBox* showPlots_ = nullptr;
  std::vector<QCheckBox*> checks_;  // the profile checks, in the order of the table
  QRadioButton* ultimate_ = nullptr;
  QRadioButton* design_ = nullptr;
  TSizeFactorBox* sizeFactor_ = nullptr;
  bool reading_ = false;
};

}  // namespace orvex::gui
