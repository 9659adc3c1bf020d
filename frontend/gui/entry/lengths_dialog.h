// "Multiple Shaft Lengths" and "ASD/LRFD Design Charts": a switch and the
// range of shaft lengths it applies to (the charts add a diameter step and
// the settlements at which loads are charted). The fields are enabled only
// while the switch is on, and stored either way.
#pragma once

#include "entry/input_dialog.h"

class QCheckBox;
class QTableWidget;
class QToolButton;

namespace orvex::gui {

class TLengthsDialog : public TInputDialog {
  Q_OBJECT

 public:
  TLengthsDialog(TProjectSession& session, const QString& caption, const QString& switchCaption,
                 int32_t frontend::TProgramData::*switchMember, std::span<const TFieldSpec> fields);

 protected:
  void LoadExtras(const frontend::TProgramData& project) override;
  bool StoreExtras(frontend::TProgramData& project) override;
  void UpdateEnabling() override;

  QGridLayout* fieldGrid_;

 private:
  QCheckBox* switch_;
  int32_t frontend::TProgramData::*switchMember_;
};

// The design charts window: the lengths window with the defined settlements.
class TDesignChartsDialog : public TLengthsDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPoints = 10;
  explicit TDesignChartsDialog(TProjectSession& session);

  QTableWidget& Settlements() const { return *settlements_; }

 protected:
  void LoadExtras(const frontend::TProgramData& project) override;
  bool StoreExtras(frontend::TProgramData& project) override;
  void UpdateEnabling() override;

 private:
  void ResizeGrid();
  void StepPoints(int step);

  TDataEdit* points_;
  QTableWidget* settlements_;
};

QWidget* CreateMultipleLengthsWindow(TProjectSession& session);
QWidget* CreateDesignChartsWindow(TProjectSession& session);

}  // namespace orvex::gui
