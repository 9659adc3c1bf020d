/*
 * Builds the two input windows that are only lists of numeric fields. Each window's rows come from
 * a constant table of TFieldSpec, which TFieldsDialog passes to TInputDialog::AddFields to lay out
 * one grid row per spec. Loading, storing, range checks and the history step all belong to
 * TInputDialog.
 */
#include "entry/fields_dialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "entry/input_dialog.h"

namespace orvex::gui {

namespace {

using frontend::TProgramData;
constexpr long double kNoBound = frontend::TNumericEntry::kDefaultBound;

const TFieldSpec kWaterTable[] = {
    {"&Depth of water table", "L2", &TProgramData::WTD, 0, kNoBound, "", "water table depth WTD"},
};

const TFieldSpec kFactorsOfSafety[] = {
    {"The F.S. applied to the ultimate &side friction", "", &TProgramData::FST, 0, kNoBound, "", "factor of safety on side resistance FST"},
    {"The F.S. applied to the ultimate &base capacity", "", &TProgramData::FSB, 0, kNoBound, "", "factor of safety on base resistance FSB"},
};

class TFieldsDialog : public TInputDialog {
 public:
  // `fields` views one of the static tables above, so the specs it points at exist for the whole
  // program.
  TFieldsDialog(TProjectSession& session, const QString& caption, std::span<const TFieldSpec> fields)
      : TInputDialog(session, caption) {
    auto* grid = new QGridLayout;
    AddFields(*grid, fields);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The stretch below the grid keeps the rows at the top when the window is taller than they
    // need.
    layout->addStretch();
  }
};

}  // namespace

QWidget* CreateWaterTableWindow(TProjectSession& session) {
  // The window is made without a parent; the caller places it, and owns it until then.
  return new TFieldsDialog(session, QObject::tr("Water Table"), kWaterTable);
}

QWidget* CreateFactorOfSafetyWindow(TProjectSession& session) {
  return new TFieldsDialog(session, QObject::tr("Factor of Safety (F.S.)"), kFactorsOfSafety);
}

}  // namespace orvex::gui
