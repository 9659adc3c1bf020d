/*
 * Implements the layer grid's model over the soil layer table D. A fixed table of seven column
 * descriptions maps each grid column to a column of D, its unit tokens, base width, two-line
 * heading and range item, and the static accessors read that table by grid column. The row count
 * is read straight from D, and the column count stops after the end-bearing limit unless Reset
 * turned LRFD on. The view learns of a new layer count, design method or unit system only through
 * Reset, which wraps the update in a model reset.
 */
#include "entry/soil_layers_model.h"

#include <array>

#include "grid_table.h"
#include "main_tables.h"
#include "number_text.h"

namespace orvex::gui {

namespace {

// One grid column's description; positions in kColumns line up with TSoilLayersModel::Column, so
// kColumns[kDepth] describes the depth column.
struct TGridColumn {
  int tableColumn;
  const char* units;
  int width;
  const char* heading;
  std::array<const char*, 2> subHeading;  // English, SI
  const char* range = "";  // the data file item whose range a typed value must meet
};

// Headings as the dialog has always shown them; blanks are trimmed for display.
const std::array<TGridColumn, 7> kColumns{{
    {-1, "", 90, "  Layer ", {"", ""}},
    {frontend::kSoilType, "", 207, " Soil Type ", {"", ""}},
    {frontend::kBottomDepth, "L2", 94, "Depth at Bottom * ", {" of each layer (ft) ", " of each layer (m) "},
     "depth of the layer bottom"},
    {frontend::kMaxSideFriction, "F/L2^2", 106, "Max. Side Friction ** ",
     {"       (lb/ft^2)    ", "       (kN/m^2)    "}, "limit of unit side resistance QS"},
    {frontend::kMaxEndBearing, "F/L2^2", 106, "Max. End Bearing ** ", {"       (lb/ft^2)    ", "       (kN/m^2)    "},
     "limit of unit base resistance QB"},
    {frontend::kSideResistanceFactor, "", 100, "LRFD Res. Factor", {" (Side Friction) ", " (Side Friction) "},
     "resistance factor for side resistance RS"},
    {frontend::kEndResistanceFactor, "", 100, "LRFD Res. Factor", {" (End Bearing) ", " (End Bearing) "},
     "resistance factor for base resistance RB"},
}};

// std::array::at throws std::out_of_range for a column outside 0 to 6 instead of reading past the
// table.
const TGridColumn& ColumnAt(int column) { return kColumns.at(static_cast<std::size_t>(column)); }

}  // namespace

TSoilLayersModel::TSoilLayersModel(frontend::TGridTable& d, QObject* parent) : QAbstractTableModel(parent), d_(d) {}

// Attached views ask again for the row and column counts and headings after the reset, so a
// changed layer count in D is picked up here as well.
void TSoilLayersModel::Reset(bool lrfd, int units) {
  beginResetModel();
  lrfd_ = lrfd;
  units_ = units;
  endResetModel();
}

int TSoilLayersModel::TableColumn(int column) { return ColumnAt(column).tableColumn; }
const char* TSoilLayersModel::UnitsOf(int column) { return ColumnAt(column).units; }
int TSoilLayersModel::BaseWidth(int column) { return ColumnAt(column).width; }
const char* TSoilLayersModel::RangeOf(int column) { return ColumnAt(column).range; }

int TSoilLayersModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : d_.RowCount(); }

int TSoilLayersModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Without LRFD the count is kEndLimit + 1 = 5 (layer through end bearing); with LRFD it is
  // kEndFactor + 1 = 7, adding both factor columns.
  return lrfd_ ? kEndFactor + 1 : kEndLimit + 1;
}

QVariant TSoilLayersModel::data(const QModelIndex& index, int role) const {
  // Only display and tooltip text is given, and both are the same; there is no edit role because
  // the dialog's own cell controls edit D.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const int row = index.row();
  switch (index.column()) {
    case kLayer: return QStringLiteral("Layer %1").arg(row + 1);
    case kCriterion: {
      const int code = d_.GetIntValue(frontend::kSoilType, row);
      // Soil type codes 1 to 9 index SoilTypeNames from zero, so code 3 reads entry 2; any other
      // code is shown as its bare number.
      if (code < 1 || code > 9) return QString::number(code);
      return QString::fromStdString(frontend::SoilTypeNames()[static_cast<std::size_t>(code - 1)]);
    }
    default:
      // Every remaining column is a value column, read as a real from the column of D that
      // TableColumn maps it to.
      return QString::fromStdString(frontend::FormatReal(d_.GetFloatValue(TableColumn(index.column()), row)));
  }
}

QVariant TSoilLayersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return QStringLiteral("Layer %1").arg(section + 1);
  if (section < 0 || section >= columnCount()) return {};
  const TGridColumn& column = ColumnAt(section);
  const QString first = QString::fromUtf8(column.heading).trimmed();
  // units_ equal to 2 picks the SI subheading and any other value the English one; the depth
  // column under SI reads "Depth at Bottom *" over "of each layer (m)".
  const QString second = QString::fromUtf8(column.subHeading[units_ == 2 ? 1 : 0]).trimmed();
  // An empty second line becomes a blank one, so every heading has two lines.
  return second.isEmpty() ? first + QStringLiteral("\n ") : first + QLatin1Char('\n') + second;
}

}  // namespace orvex::gui
