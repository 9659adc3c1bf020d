/*
 * Builds the "Combined Plots" tool window and the size-factor spin box it uses. The dialog copies
 * the view's TViewFlags into its controls in ReadFlags and writes them back in StoreFlags; the
 * profile checks come from one table of captions and member pointers, so checks_[i] stands for
 * ProfileChecks()[i]. A change goes from a control to StoreFlags, to the view's SetFlags, to
 * FlagsChanged and back to ReadFlags, and reading_ keeps the setters in ReadFlags from starting
 * StoreFlags again.
 */
#include "views/combined_plots.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "views/three_d_view.h"
#include "views/size_factor.h"

namespace orvex::gui {

namespace {

struct TProfileCheck {
  const char* caption;
  // A pointer to a bool member of TViewFlags, so one loop can read or write each check's flag
  // through flags.*flag.
  bool TViewFlags::*flag;
};

// The checks under "Show Plots", each mirroring one flag of the view.
const std::vector<TProfileCheck>& ProfileChecks() {
  // Built once, on first use, and shared by the constructor, ReadFlags, StoreFlags and Check.
  static const std::vector<TProfileCheck> checks{
      {"&Skin Friction", &TViewFlags::ShowSkinFriction},
      {"&Tip Resistance", &TViewFlags::ShowTipResistance},
      {"T&otal Capacity", &TViewFlags::ShowTotalCapacity},
      {"Show &Maximum Values", &TViewFlags::ShowUltimateEffectsValues},
  };
  return checks;
}

}  // namespace

TSizeFactorBox::TSizeFactorBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(3);
  setRange(kMinSizeFactor, kMaxSizeFactor);
  setValue(1);
  // Without keyboard tracking, typing changes the value only on Enter or loss of focus, so the
  // view is not redrawn for each partial number.
  setKeyboardTracking(false);
}

void TSizeFactorBox::stepBy(int steps) {
  // Each step applies SizeFactorUp or SizeFactorDown to the running value, so two steps up apply
  // SizeFactorUp twice; setValue then clamps the result to the range set in the constructor.
  double factor = value();
  for (; steps > 0; --steps) factor = SizeFactorUp(factor);
  for (; steps < 0; ++steps) factor = SizeFactorDown(factor);
  setValue(factor);
  // The text is left selected so that typing replaces it.
  selectAll();
}

TDlgPileDiagrams::TDlgPileDiagrams(TDlgBlock& view)
    : QDialog(&view, Qt::Tool | Qt::WindowStaysOnTopHint), view_(view) {
  setWindowTitle(tr("Combined Plots"));
  auto* layout = new QVBoxLayout(this);
  showPlots_ = new QCheckBox(tr("Show &Plots"), this);
  layout->addWidget(showPlots_);

  auto* results = new QGroupBox(this);
  auto* resultsLayout = new QVBoxLayout(results);
  for (const TProfileCheck& check : ProfileChecks()) {
    auto* box = new QCheckBox(tr(check.caption), results);
    resultsLayout->addWidget(box);
    // Pushed in table order, which ReadFlags, StoreFlags and Check rely on.
    checks_.push_back(box);
    connect(box, &QCheckBox::toggled, this, &TDlgPileDiagrams::StoreFlags);
  }
  auto* select = new QGroupBox(tr("Select Plots"), results);
  auto* selectLayout = new QVBoxLayout(select);
  ultimate_ = new QRadioButton(tr("&Ultimate Effects"), select);
  design_ = new QRadioButton(tr("&ASD/LRFD Effects"), select);
  selectLayout->addWidget(ultimate_);
  selectLayout->addWidget(design_);
  resultsLayout->addWidget(select);
  auto* sizeRow = new QFormLayout;
  sizeFactor_ = new TSizeFactorBox(results);
  sizeRow->addRow(tr("Si&ze Factor"), sizeFactor_);
  resultsLayout->addLayout(sizeRow);
  layout->addWidget(results);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(showPlots_, &QCheckBox::toggled, this, &TDlgPileDiagrams::StoreFlags);
  // Only the ultimate button is connected: the two radios are exclusive, so choosing either one
  // toggles it.
  connect(ultimate_, &QRadioButton::toggled, this, &TDlgPileDiagrams::StoreFlags);
  connect(sizeFactor_, &QDoubleSpinBox::valueChanged, this, &TDlgPileDiagrams::StoreFlags);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  // Flag changes on the view, whatever made them, refresh these controls.
  connect(&view_, &TDlgBlock::FlagsChanged, this, &TDlgPileDiagrams::ReadFlags);
  ReadFlags();
}

void TDlgPileDiagrams::showEvent(QShowEvent* event) {
  ReadFlags();
  QDialog::showEvent(event);
}

void TDlgPileDiagrams::ReadFlags() {
  // The setters below emit toggled and valueChanged; reading_ makes StoreFlags ignore them, so
  // half-updated controls are not written back to the view.
  reading_ = true;
  const TViewFlags& flags = view_.Flags();
  showPlots_->setChecked(flags.ShowUltimateEffects);
  const auto& table = ProfileChecks();
  for (std::size_t i = 0; i < table.size(); ++i) checks_[i]->setChecked(flags.*table[i].flag);
  (flags.ShowUltimateResults == 1 ? design_ : ultimate_)->setChecked(true);
  sizeFactor_->setValue(flags.UltimateEffectsFactor);
  // The result controls act only while the plots are shown.
  for (QCheckBox* box : checks_) box->setEnabled(flags.ShowUltimateEffects);
  ultimate_->setEnabled(flags.ShowUltimateEffects);
  design_->setEnabled(flags.ShowUltimateEffects);
  sizeFactor_->setEnabled(flags.ShowUltimateEffects);
  reading_ = false;
}

void TDlgPileDiagrams::StoreFlags() {
  if (reading_) return;
  // Starting from the view's current flags keeps the fields that have no control here unchanged.
  TViewFlags flags = view_.Flags();
  flags.ShowUltimateEffects = showPlots_->isChecked();
  const auto& table = ProfileChecks();
  for (std::size_t i = 0; i < table.size(); ++i) flags.*table[i].flag = checks_[i]->isChecked();
  flags.ShowUltimateResults = design_->isChecked() ? 1 : 0;
  flags.UltimateEffectsFactor = sizeFactor_->value();
  view_.SetFlags(flags);  // tells this dialog back through FlagsChanged
}

QCheckBox* TDlgPileDiagrams::Check(const char* caption) const {
  const auto& table = ProfileChecks();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (QString::fromLatin1(table[i].caption).remove(QLatin1Char('&')) == QString::fromLatin1(caption))
      return checks_[i];
  // An unknown caption gives nullptr.
  return nullptr;
}

}  // namespace orvex::gui
