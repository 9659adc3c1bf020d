// TTableGrid: the grid of a table window. A cell's text is written into the
// table when the user leaves the cell; a refused entry is shown in an
// information box and the cell is opened again with the user's text, so the
// move does not happen. Enter moves down a row, from the last row to the top
// of the next column, and from the last column back to the first.
// Enumeration cells carry drop-down lists; sub-table cells carry buttons
// that open the sub-table in its own table window.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace orvex::gui {

class TGridTableModel;

// Edits one cell: a drop-down list for enumeration cells, a line edit for
// the others. Tells the grid when the model refused what was typed.
class TTableCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  // Enter writes the cell at once, so the grid moves only after the table
  // took the entry.
  bool eventFilter(QObject* editor, QEvent* event) override;

 signals:
  void Refused(const QModelIndex& index, const QString& text, const QString& message) const;
};

class TTableGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TTableGrid(TGridTableModel& model, QWidget* parent = nullptr);

  // Writes the cell being edited; false when the table refused it (the user
  // is told and the cell stays open).
  bool CommitEdit();
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  // The combo boxes and buttons laid over the cells, after a change of rows.
  void PlaceCellControls();
  // Width and height that show every column and up to `maxRows` rows.
  QSize SizeFor(int maxRows) const;

 signals:
  void SubTableRequested(int column, int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void MoveAfterEnter();
  void Reopen(const QModelIndex& index, const QString& text, const QString& message);
  void PaintCorner(QWidget* corner);
  bool eventFilter(QObject* watched, QEvent* event) override;

  TGridTableModel* model_;
  TTableCellDelegate delegate_;
  bool refused_ = false;  // the last commit was refused and is being reopened
};

}  // namespace orvex::gui
