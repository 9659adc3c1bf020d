// The "Printing Additional t-z Curves" controls shared by "Control Options"
// and "Option of Printing t-z Curves": the switch, and "Edit Depths", which
// opens the depth table of the generated curves while the switch is on.
#pragma once

#include <QGroupBox>

#include "program_data.h"

class QCheckBox;
class QPushButton;

namespace orvex::gui {

class TProjectSession;

class TTZCurvesBox : public QGroupBox {
  Q_OBJECT

 public:
  TTZCurvesBox(TProjectSession& session, const QString& title, QWidget* parent = nullptr);

  void Load(const frontend::TProgramData& project);
  void Store(frontend::TProgramData& project) const;
  QCheckBox& Switch() const { return *switch_; }
  QPushButton& EditDepths() const { return *editDepths_; }

 signals:
  // The user changed the switch or the depths.
  void Edited();

 private:
  void OpenDepths();

  TProjectSession* session_;
  QCheckBox* switch_;
  QPushButton* editDepths_;
};

}  // namespace orvex::gui
