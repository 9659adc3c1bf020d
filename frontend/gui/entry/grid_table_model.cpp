/*
 * Adapts one TGridTable to Qt's table model. visibleColumns_ maps each model column to a table
 * column index, so every lookup goes through ColumnAt, and the map is rebuilt only by Reload.
 * Reads show enumeration cells as 0-based choices and other cells as their string form. Writes go
 * through the column's setters, whose exceptions become a stored refusal message. Every accepted
 * user change marks the table changed and emits Edited.
 */
#include "entry/grid_table_model.h"

#include "entry_errors.h"

namespace orvex::gui {

using frontend::ColumnClass;

TGridTableModel::TGridTableModel(frontend::TGridTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(&table) {
  RecountVisibleColumns();
}

void TGridTableModel::RecountVisibleColumns() {
  visibleColumns_.clear();
  for (int c = 0; c < table_->ColCount(); ++c)
    if (table_->GetColumn(c).Visible) visibleColumns_.push_back(c);
}

frontend::TColumn& TGridTableModel::ColumnAt(int column) const {
  // at() throws std::out_of_range for a column past the visible ones instead of reading outside
  // the list.
  return table_->GetColumn(visibleColumns_.at(static_cast<size_t>(column)));
}

int TGridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->RowCount();
}

int TGridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(visibleColumns_.size());
}

QVariant TGridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const frontend::TColumn& column = ColumnAt(index.column());
  const int row = index.row();
  if (column.Class() == ColumnClass::Enum) {
    const int value = column.GetIntValue(row);
    // The table keeps choices 1-based and the editor 0-based: a stored 3 is edited as 2 and shown
    // as the enum string at index 2; setData adds the 1 back.
    if (role == Qt::EditRole) return value - 1;
    if (role == Qt::DisplayRole) return QString::fromStdString(column.GetEnumStr(value - 1));
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return QString::fromStdString(column.GetStringValue(row));
  if (role == Qt::TextAlignmentRole && column.Class() != ColumnClass::String)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant TGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Every row of a group shows the group's number: with RowGroup() of 2, rows 0 and 1 are labelled
  // 1, and rows 2 and 3 are labelled 2.
  if (orientation == Qt::Vertical) return section / table_->RowGroup() + 1;
  const frontend::TColumn& column = ColumnAt(section);
  QStringList lines;
  for (int line = 0; line < column.DisplayHeadingCount(); ++line) {
    const QString text = QString::fromStdString(column.GetDisplayHeadings(line)).trimmed();
    if (!text.isEmpty()) lines << text;
  }
  return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags TGridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Table cells can be neither selected nor edited here; enumeration cells are editable but not
  // selectable.
  switch (ClassAt(index.column())) {
    case ColumnClass::Table:
      return Qt::ItemIsEnabled;
    case ColumnClass::Enum:
      return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
      return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
}

bool TGridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  frontend::TColumn& column = ColumnAt(index.column());
  try {
    if (column.Class() == ColumnClass::Enum)
      column.SetIntValue(index.row(), value.toInt() + 1);
    else
      column.SetStringValue(index.row(), value.toString().toStdString());
  } catch (const frontend::EAssignError& e) {
    // Kept for TakeRefusal, since setData can only return false.
    refusal_ = QString::fromStdString(e.what());
    return false;
  } catch (const frontend::EMathError& e) {
    refusal_ = QStringLiteral("Entry could not be evaluated:\r") + QString::fromStdString(e.what());
    return false;
  }
  // A write may reach other cells (row groups, a new parameter table), so
  // every cell is shown afresh.
  emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
  MarkEdited();
  return true;
}

// Hands the message over once and clears it, so a later call yields an empty string until the next
// refusal.
QString TGridTableModel::TakeRefusal() { return std::exchange(refusal_, QString()); }

void TGridTableModel::AddRowGroup() {
  // A row group may be several rows, so the view is reset instead of being told of single rows.
  beginResetModel();
  table_->AddRowGroup();
  endResetModel();
  MarkEdited();
}

void TGridTableModel::InsertRowGroup(int row) {
  beginResetModel();
  table_->InsertRowGroup(row);
  endResetModel();
  MarkEdited();
}

void TGridTableModel::DeleteRowGroup(int row) {
  beginResetModel();
  table_->DeleteRowGroup(row);
  endResetModel();
  MarkEdited();
}

// No MarkEdited here: a change made elsewhere is not an edit by the user of this table.
void TGridTableModel::Reload() {
  beginResetModel();
  RecountVisibleColumns();
  endResetModel();
}

void TGridTableModel::MarkEdited() {
  table_->SetChanged(true);
  emit Edited();
}

}  // namespace orvex::gui
