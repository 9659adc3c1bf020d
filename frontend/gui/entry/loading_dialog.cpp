/*
 * Builds the proposed-length and design-load windows on TInputDialog: one numeric field for the
 * main value, and a loading-type group with compression and uplift buttons and an uplift reduction
 * factor. LoadExtras maps KCYCL to the buttons and StoreExtras maps them back. StoreExtras also
 * calls KeepOneOfLengthAndLoad with the member this window edits.
 */
#include "entry/loading_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "project_rules.h"

namespace orvex::gui {

using frontend::TProgramData;

TLoadingDialog::TLoadingDialog(TProjectSession& session, const QString& caption, const TFieldSpec& main)
    : TInputDialog(session, caption),
      main_(std::get<long double TProgramData::*>(main.value)),
      compression_(new QRadioButton(tr("C&ompression"))),
      uplift_(new QRadioButton(tr("&Uplift "))) {
  auto* mainGrid = new QGridLayout;
  AddField(*mainGrid, main);

  auto* group = new QGroupBox(tr("Type of Loading"));
  auto* groupGrid = new QGridLayout(group);
  groupGrid->addWidget(compression_, 0, 0, 1, 3);
  groupGrid->addWidget(uplift_, 1, 0, 1, 3);
  // The factor is bounded 0 to 1 and is enabled only while uplift is checked.
  factor_ = AddField(*groupGrid, {"&Reduction factor for uplift loading", "", &TProgramData::RCYCL, 0, 1, "", "uplift reduction factor RCYCL"});
  Watch(compression_);
  Watch(uplift_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mainGrid);
  layout->addWidget(group);
  layout->addStretch();
}

void TLoadingDialog::LoadExtras(const TProgramData& project) {
  // Any KCYCL other than 1 loads as uplift; storing writes only 1 or 2.
  const bool uplift = project.KCYCL != 1;
  uplift_->setChecked(uplift);
  compression_->setChecked(!uplift);
  // Under compression the disabled factor shows 1, matching the RCYCL that StoreExtras writes.
  if (!uplift) factor_->ShowValue(1);
}

bool TLoadingDialog::StoreExtras(TProgramData& project) {
  frontend::KeepOneOfLengthAndLoad(project, main_);
  const bool uplift = uplift_->isChecked();
  project.KCYCL = uplift ? 2 : 1;
  // Compression forces RCYCL to 1, whatever the disabled field holds.
  if (!uplift) project.RCYCL = 1;
  return true;
}

void TLoadingDialog::UpdateEnabling() { EnableField(factor_, uplift_->isChecked()); }

QWidget* CreateShaftLengthWindow(TProjectSession& session) {
  return new TLoadingDialog(session, QObject::tr("Drilled Shaft Length"),
                            {"Enter the proposed &length", "L2", &TProgramData::PD, 0, frontend::TNumericEntry::kDefaultBound, "", "proposed shaft length PD"});
}

QWidget* CreateDesignLoadWindow(TProjectSession& session) {
  return new TLoadingDialog(session, QObject::tr("Specification of Design Load"),
                            {"Enter the &design load", "F2", &TProgramData::LPD, 0, frontend::TNumericEntry::kDefaultBound, "", "design load LPD"});
}

}  // namespace orvex::gui
