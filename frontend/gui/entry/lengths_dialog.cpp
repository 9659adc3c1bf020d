/*
 * Builds the "Multiple Shaft Lengths" and "ASD/LRFD Design Charts" windows on TInputDialog: a
 * check box tied to an int project member above a grid of length fields, which the base makes from
 * the field lists below. The charts window moves that grid into a group box and adds a
 * number-of-points field with step buttons and a two-column settlement table. Changing the point
 * count resizes the table. Storing parses every row and refuses the whole store at the first bad
 * one.
 */
#include "entry/lengths_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "data_file_ranges.h"
#include "common/user_message.h"
#include "expression_evaluator.h"
#include "number_text.h"
#include "unit_entry.h"
#include "units.h"

namespace orvex::gui {

namespace {

using frontend::TProgramData;
constexpr long double kNoBound = frontend::TNumericEntry::kDefaultBound;

const TFieldSpec kMultipleLengths[] = {
    {"Maximum shaft &length ", "L2", &TProgramData::PD, 0, kNoBound, "* Should be at least 6 diameters\n   plus any exclusion zone defined.", "proposed shaft length PD"},
    {"Minimum &shaft length ", "L2", &TProgramData::PDMIN, 0, kNoBound, "- default: 70% maximum shaft length", "minimum shaft length PDMIN"},
    {"Shaft length increment", "L2", &TProgramData::PDINCR, 0, kNoBound, "* A maximum of 100 increments\n  will be considered.\n- default: 3 ft or 1 m", "length increment PDINCR"},
};

const TFieldSpec kChartLengths[] = {
    {"Maximum shaft &length ", "L2", &TProgramData::PD, 0, kNoBound, "* Should be at least 6 diameters\n   plus any exclusion zone defined.", "proposed shaft length PD"},
    {"Minimum &shaft length ", "L2", &TProgramData::PDMIN, 0, kNoBound, "- default: 30% maximum shaft length", "minimum shaft length PDMIN"},
    {"Shaft length increment", "L2", &TProgramData::PDINCR, 0, kNoBound, "* A maximum of 100 increments\n  will be considered.\n- default: 3 ft or 1 m", "length increment PDINCR"},
    {"Shaft diameter increment", "L2", &TProgramData::DIAMINCR, 0, kNoBound, "* A maximum of 20 increments\n- default: 0.5 ft or .15 m", "diameter increment DIAMINCR"},
};

// An integer-only count from 1 to kMaxPoints, so the table never has more rows than PDSETT has
// entries.
const TFieldSpec kPoints = {"Number of Points", "", &TProgramData::NPOINTPD, 1, TDesignChartsDialog::kMaxPoints, "", "", true};

}  // namespace

TLengthsDialog::TLengthsDialog(TProjectSession& session, const QString& caption, const QString& switchCaption,
                               int32_t TProgramData::*switchMember, std::span<const TFieldSpec> fields)
    : TInputDialog(session, caption), fieldGrid_(new QGridLayout), switch_(new QCheckBox(switchCaption)),
      switchMember_(switchMember) {
  AddFields(*fieldGrid_, fields);
  Watch(switch_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(switch_);
  layout->addLayout(fieldGrid_);
}

// Only a stored 1 loads as on; any other value loads as off, and StoreExtras writes back only 1 or
// 0.
void TLengthsDialog::LoadExtras(const TProgramData& project) { switch_->setChecked(project.*switchMember_ == 1); }

bool TLengthsDialog::StoreExtras(TProgramData& project) {
  project.*switchMember_ = switch_->isChecked() ? 1 : 0;
  return true;
}

void TLengthsDialog::UpdateEnabling() { EnableFields(switch_->isChecked()); }

TDesignChartsDialog::TDesignChartsDialog(TProjectSession& session)
    : TLengthsDialog(session, tr("ASD/LRFD Design Charts"), tr("Compute ASD/LRFD Design Charts"), &TProgramData::IChart,
                     kChartLengths),
      settlements_(new QTableWidget(0, 2)) {
  // The lengths sit in their own group under the switch.
  auto* lengths = new QGroupBox(tr("Shaft Length/Diameter Variation"));
  // The base constructor already put the field grid into the vertical layout, so it is taken out
  // before the group box adopts it; a layout can have only one parent.
  static_cast<QVBoxLayout*>(layout())->removeItem(fieldGrid_);
  lengths->setLayout(fieldGrid_);
  layout()->addWidget(lengths);

  auto* defined = new QGroupBox(tr("Defined Settlements"));
  auto* grid = new QGridLayout(defined);
  // Read before AddField so the step buttons go in column 2 of the row the points field takes, and
  // the table goes on the row below, spanning all three columns.
  const int pointsRow = grid->rowCount();
  points_ = AddField(*grid, kPoints);
  auto* up = new QToolButton;
  auto* down = new QToolButton;
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  steps->addWidget(up);
  steps->addWidget(down);
  grid->addLayout(steps, pointsRow, 2, Qt::AlignLeft);
  grid->addWidget(settlements_, pointsRow + 1, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  settlements_->verticalHeader()->hide();
  settlements_->horizontalHeader()->setStretchLastSection(true);
  settlements_->setCornerButtonEnabled(false);
  layout()->addWidget(defined);

  connect(up, &QToolButton::clicked, this, [this] { StepPoints(1); });
  connect(down, &QToolButton::clicked, this, [this] { StepPoints(-1); });
  connect(points_, &QLineEdit::textChanged, this, &TDesignChartsDialog::ResizeGrid);
  connect(settlements_, &QTableWidget::itemChanged, this, [this] { MarkChanged(); });
}

// When the field holds no valid number, Number throws and the step starts from the field's
// minimum; with a minimum of 1 the up arrow gives 2.
void TDesignChartsDialog::StepPoints(int step) {
  long double n = 0;
  try {
    n = points_->Number();
  } catch (const std::exception&) {
    n = points_->MinVal();
  }
  points_->SetNumber(n + step);
  MarkChanged();
}

void TDesignChartsDialog::ResizeGrid() {
  long double n = 0;
  try {
    n = points_->Number();
  } catch (const std::exception&) {
    return;  // the field will say what is wrong when it is left
  }
  // Counts that are out of range or not whole leave the table as it is. For example, 2.5 or 11
  // keeps the current rows, so a half-typed entry never clears typed settlements.
  if (n < 1 || n > kMaxPoints || n != static_cast<int>(n)) return;
  const int rows = static_cast<int>(n);
  const int before = settlements_->rowCount();
  // Shrinking drops the trailing rows and their typed text. Growing keeps the text of existing
  // rows and fills only rows from `before` on.
  settlements_->setRowCount(rows);
  // Blocked after the resize so that filling the new items emits no itemChanged, and loading or
  // resizing alone does not mark the project changed.
  const QSignalBlocker blocker(settlements_);
  for (int r = before; r < rows; ++r) {
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    // The number column is enabled but neither editable nor selectable.
    number->setFlags(Qt::ItemIsEnabled);
    number->setTextAlignment(Qt::AlignCenter);
    settlements_->setItem(r, 0, number);
    // A new point starts from the project's value for it.
    const long double value = Project().PDSETT[static_cast<size_t>(r)];
    auto* settlement = new QTableWidgetItem(QString::fromStdString(frontend::FormatReal(value)));
    settlement->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settlements_->setItem(r, 1, settlement);
  }
}

void TDesignChartsDialog::LoadExtras(const TProgramData& project) {
  TLengthsDialog::LoadExtras(project);
  const QSignalBlocker blocker(settlements_);
  settlements_->setHorizontalHeaderLabels(
      {tr("N"), tr("Settlement (%1)").arg(QString::fromStdString(frontend::UnitText("L", project.fUnits)))});
  // Clearing first makes ResizeGrid refill every row from the project, instead of keeping text
  // from the previous load.
  settlements_->setRowCount(0);
  ResizeGrid();
}

void TDesignChartsDialog::UpdateEnabling() {
  TLengthsDialog::UpdateEnabling();
  // The points field stays enabled even while the switch is off and the base has disabled the
  // other fields.
  EnableField(points_, true);
}

bool TDesignChartsDialog::StoreExtras(TProgramData& project) {
  const int rows = settlements_->rowCount();
  // Starting from the project's values keeps entries past the current row count. With 3 rows,
  // PDSETT[3..9] are stored unchanged, and nothing is written until every row passes.
  std::array<long double, kMaxPoints> values = project.PDSETT;
  // fUnits 2 selects SI; any other value is checked as English.
  const auto units = project.fUnits == 2 ? TUnitSystem::SI : TUnitSystem::English;
  for (int r = 0; r < rows; ++r) {
    const QString text = settlements_->item(r, 1) ? settlements_->item(r, 1)->text() : QString();
    QString problem;
    try {
      values[static_cast<size_t>(r)] = frontend::EvaluateWithUnit(text.toStdString(), "L", project.fUnits);
      // Parse errors and range violations both become a message. The first failing row is
      // reported, selected and focused; row index 2, for example, shows "Settlement 3: ...". False
      // then stops the whole store.
      if (const auto violation = RangeViolation(*FindValueRange("settlement PDSETT"),
                                                static_cast<double>(values[static_cast<size_t>(r)]), units))
        problem = QString::fromStdString(*violation);
    } catch (const std::exception& e) {
      problem = QString::fromStdString(e.what());
    }
    if (!problem.isEmpty()) {
      ShowInformation(this, tr("Settlement %1: %2").arg(r + 1).arg(problem));
      settlements_->setCurrentCell(r, 1);
      settlements_->setFocus();
      return false;
    }
  }
  // The switch is written through the base only after all settlements have passed.
  project.PDSETT = values;
  return TLengthsDialog::StoreExtras(project);
}

QWidget* CreateMultipleLengthsWindow(TProjectSession& session) {
  return new TLengthsDialog(session, QObject::tr("Multiple Shaft Lengths"),
                            QObject::tr("Evaluate Shaft Lengths (for Specified Diameter)"), &TProgramData::IPENT,
                            kMultipleLengths);
}

QWidget* CreateDesignChartsWindow(TProjectSession& session) { return new TDesignChartsDialog(session); }

}  // namespace orvex::gui
