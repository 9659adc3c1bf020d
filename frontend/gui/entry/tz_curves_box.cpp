/*
 * Builds a titled group box with a switch and an "Edit Depths" button, and keeps the button
 * enabled only while the switch is on. Load copies the project's PrintTZCurves into the switch,
 * and Store writes it back as 1 or 0. Edited is raised for the user's clicks on the switch and for
 * edits made in the depth table form. Load raises nothing.
 */
#include "entry/tz_curves_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/project_session.h"
#include "entry/table_form.h"

namespace orvex::gui {

TTZCurvesBox::TTZCurvesBox(TProjectSession& session, const QString& title, QWidget* parent)
    : QGroupBox(title, parent),
      session_(&session),
      switch_(new QCheckBox(tr("&Print Internally-Generated"))),
      editDepths_(new QPushButton(tr("Edit Depths"))) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("t-z Curves for Verification")));
  layout->addWidget(switch_);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(editDepths_);
  buttonRow->addStretch();
  layout->addLayout(buttonRow);
  // Keeps the button from taking Enter as a dialog's default button.
  editDepths_->setAutoDefault(false);
  // clicked fires only for the user's clicks, not for setChecked, so Load does not report an edit.
  connect(switch_, &QCheckBox::clicked, this, [this] {
    editDepths_->setEnabled(switch_->isChecked());
    emit Edited();
  });
  connect(editDepths_, &QPushButton::clicked, this, &TTZCurvesBox::OpenDepths);
}

void TTZCurvesBox::Load(const frontend::TProgramData& project) {
  // Any value other than 1 reads as off.
  switch_->setChecked(project.PrintTZCurves == 1);
  editDepths_->setEnabled(switch_->isChecked());
}

void TTZCurvesBox::Store(frontend::TProgramData& project) const { project.PrintTZCurves = switch_->isChecked() ? 1 : 0; }

void TTZCurvesBox::OpenDepths() {
  TTableForm form(session_->Tables().TblTZDepth, window());
  connect(&form, &TTableForm::Edited, this, &TTZCurvesBox::Edited);
  // The form's modal loop runs inside the callback given to Edit; the form and its Edited
  // connection last only until OpenDepths returns.
  session_->Edit(tr("t-z Curve Depths"), QString(), [&form] { form.exec(); });
}

}  // namespace orvex::gui
