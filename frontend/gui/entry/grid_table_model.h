// TGridTableModel: a Qt item model over one TGridTable, holding no data of
// its own. It shows the table's visible columns with their heading lines (a
// float column's last line carries its units), labels the rows with their
// row-group number, and writes typed text into the table through the
// table's own checks, keeping the refusal message for the editor to show.
#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "grid_table.h"

namespace orvex::gui {

class TGridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TGridTableModel(frontend::TGridTable& table, QObject* parent = nullptr);

  frontend::TGridTable& Table() const { return *table_; }
  // The table column shown as model column `column`.
  frontend::TColumn& ColumnAt(int column) const;
  frontend::ColumnClass ClassAt(int column) const { return ColumnAt(column).Class(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Text for text cells, the 0-based choice for enumeration cells. False when
  // the table refuses the entry; TakeRefusal then says why.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QString TakeRefusal();

  // Row changes, each a whole row group, marking the table changed.
  void AddRowGroup();
  void InsertRowGroup(int row);
  void DeleteRowGroup(int row);
  // The table changed behind the model (another window, a unit switch).
  void Reload();

 signals:
  // The user changed the table.
  void Edited();

 private:
  void RecountVisibleColumns();
  void MarkEdited();

  frontend::TGridTable* table_;
  std::vector<int> visibleColumns_;
  QString refusal_;
};

}  // namespace orvex::gui
