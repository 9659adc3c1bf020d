/*
 * Provides the grid view for TTableForm and the delegate that edits its cells. The delegate gives
 * enumerated columns a combo box that writes the chosen index at once, and other cells the default
 * editor, whose text goes to the model only when it differs from the stored value; a refused text
 * is reported through Refused with the model's message. The grid answers by setting refused_ and,
 * on the next event-loop turn, showing the message and reopening that cell with the refused text;
 * while the flag is set CommitEdit reports failure. The grid also places persistent combos and
 * sub-table buttons, sizes columns, moves on Enter and paints TopLeft into the corner button.
 */
#include "entry/table_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "entry/grid_table_model.h"
#include "common/user_message.h"

namespace orvex::gui {

using frontend::ColumnClass;

namespace {

// A combo lists up to 11 entries before it scrolls.
constexpr int kComboVisibleItems = 11;

// Minimum column widths, in inches of the screen, by column class.
double MinimumWidthInches(ColumnClass cls) {
  // Enumerated and sub-table columns get wider minimums to fit their combo and button; at 96 dpi
  // an Enum column is at least 144 pixels.
  switch (cls) {
    case ColumnClass::Enum: return 1.5;
    case ColumnClass::Table: return 2.0;
    default: return 0.5;
  }
}

}  // namespace

QWidget* TTableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
  const auto* model = static_cast<const TGridTableModel*>(index.model());
  // Columns other than Enum get the default editor, which setModelData treats as a line edit.
  if (model->ClassAt(index.column()) != ColumnClass::Enum)
    return QStyledItemDelegate::createEditor(parent, option, index);
  auto* combo = new QComboBox(parent);
  combo->setMaxVisibleItems(kComboVisibleItems);
  const frontend::TColumn& column = model->ColumnAt(index.column());
  for (int i = 0; i < column.GetEnumCount(); ++i) combo->addItem(QString::fromStdString(column.GetEnumStr(i)));
  // activated fires only on a user's choice, so the value is written as soon as an item is picked;
  // commitData is a signal, hence the const_cast inside this const method.
  connect(combo, &QComboBox::activated, this, [this, combo] {
    emit const_cast<TTableCellDelegate*>(this)->commitData(combo);
  });
  return combo;
}

void TTableCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // An enum cell's edit value is the item index, the same position the combo lists its entries
    // in.
    combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void TTableCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* tableModel = static_cast<TGridTableModel*>(model);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    tableModel->setData(index, combo->currentIndex(), Qt::EditRole);
    return;
  }
  const QString text = static_cast<QLineEdit*>(editor)->text();
  if (index.data(Qt::EditRole).toString() == text) return;  // nothing typed: nothing to check
  // TakeRefusal supplies the model's message for the set that failed.
  if (!tableModel->setData(index, text, Qt::EditRole)) emit Refused(index, text, tableModel->TakeRefusal());
}

bool TTableCellDelegate::eventFilter(QObject* editor, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(editor)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter commits and closes with SubmitModelCache, which TTableGrid::closeEditor reads as the
    // mark to move to the next cell; returning true keeps the key from the line edit.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      auto* widget = static_cast<QWidget*>(editor);
      emit commitData(widget);
      emit closeEditor(widget, QAbstractItemDelegate::SubmitModelCache);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}

TTableGrid::TTableGrid(TGridTableModel& model, QWidget* parent) : QTableView(parent), model_(&model) {
  setModel(&model);
  setItemDelegate(&delegate_);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);  // Tab leaves the grid for the window's buttons
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Fixed sections keep the widths set by PlaceCellControls; the last column stretches to fill the
  // view.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  connect(&delegate_, &TTableCellDelegate::Refused, this, [this](const QModelIndex& index, const QString& text,
                                                                 const QString& message) {
    // Only the first refusal is acted on until Reopen clears the flag.
    if (refused_) return;  // already being reopened
    refused_ = true;
    // Reopened once the view has finished closing the editor and moving.
    QTimer::singleShot(0, this, [=, this] { Reopen(index, text, message); });
  });
  // After a reset the cell controls are placed again for the new rows.
  connect(model_, &QAbstractItemModel::modelReset, this, &TTableGrid::PlaceCellControls);
  // The first QAbstractButton child is the view's corner button; the filter lets PaintCorner draw
  // it.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  PlaceCellControls();
}

void TTableGrid::PlaceCellControls() {
  const double dpi = logicalDpiX();
  for (int c = 0; c < model_->columnCount(); ++c) {
    const ColumnClass cls = model_->ClassAt(c);
    for (int r = 0; r < model_->rowCount(); ++r) {
      const QModelIndex index = model_->index(r, c);
      // Enum cells keep a combo open all the time, so a choice takes one click.
      if (cls == ColumnClass::Enum) openPersistentEditor(index);
      if (cls != ColumnClass::Table) continue;
      // A sub-table cell becomes a button labelled with the cell's display text that asks, through
      // SubTableRequested, for that sub-table.
      auto* button = new QPushButton(index.data().toString());
      connect(button, &QPushButton::clicked, this, [this, c, r] { emit SubTableRequested(c, r); });
      setIndexWidget(index, button);
    }
  }
  resizeColumnsToContents();
  resizeRowsToContents();
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int minimum = static_cast<int>(MinimumWidthInches(model_->ClassAt(c)) * dpi);
    // Each column gets its content width plus two spaces, but not less than its class minimum; a
    // 40-pixel text column at 96 dpi gets the larger of 40 plus the spaces and 48.
    setColumnWidth(c, std::max(columnWidth(c) + fontMetrics().horizontalAdvance(QStringLiteral("  ")), minimum));
  }
  const QString topLeft = QString::fromStdString(model_->Table().TopLeft);
  // The row-label column fits TopLeft plus two spaces and is at least a third of an inch, 32
  // pixels at 96 dpi.
  verticalHeader()->setMinimumWidth(
      std::max(fontMetrics().horizontalAdvance(topLeft + QStringLiteral("  ")), static_cast<int>(dpi / 3)));
}

QSize TTableGrid::SizeFor(int maxRows) const {
  // The width adds the row labels, the frame on both sides and every column; for 12 rows with
  // maxRows 10 the height counts only 10 row heights, and a scroll bar's width is added.
  int width = verticalHeader()->width() + 2 * frameWidth();
  for (int c = 0; c < model_->columnCount(); ++c) width += columnWidth(c);
  int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
  const int rows = std::min(model_->rowCount(), maxRows);
  for (int r = 0; r < rows; ++r) height += rowHeight(r);
  if (model_->rowCount() > maxRows) width += verticalScrollBar()->sizeHint().width();
  return {width, height};
}

bool TTableGrid::CommitEdit() {
  // A pending refusal means the cell is about to be reopened, so nothing is written and the caller
  // is told to stop.
  if (refused_) return false;
  if (state() != QAbstractItemView::EditingState) return true;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return true;
  // commitData runs setModelData, and a refusal sets refused_ at once through the Refused
  // connection, so it can be checked on the next line.
  commitData(editor);
  if (refused_) return false;
  // The base closeEditor is called with NoHint so the override does not move the current cell.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
  // Enter on a cell that is not being edited moves on the same way as Enter in an editor.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    MoveAfterEnter();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TTableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // While a refusal is pending the current cell must stay put, so the hint is dropped.
  if (refused_) {
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return;
  }
  // SubmitModelCache marks an Enter from the delegate; the base class gets NoHint instead and
  // MoveAfterEnter does the move.
  const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
  QTableView::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
  if (enter) MoveAfterEnter();
}

void TTableGrid::MoveAfterEnter() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  // Moves down the column, wrapping from the last row to the top of the next column and from the
  // last column to column 0; in 3 rows by 4 columns, Enter at (2, 3) goes to (0, 0).
  int row = current.row() + 1;
  int column = current.column();
  if (row >= model_->rowCount()) {
    row = 0;
    column = column + 1 < model_->columnCount() ? column + 1 : 0;
  }
  setCurrentIndex(model_->index(row, column));
}

void TTableGrid::Reopen(const QModelIndex& index, const QString& text, const QString& message) {
  ShowInformation(this, message);
  // The box may have taken the focus and closed the editor; a refusal the
  // box itself caused is the same one, so it was not queued again.
  setCurrentIndex(index);
  // An editor that is still open is reused; otherwise a new one is opened, and the refused text is
  // put back selected for correction.
  if (!indexWidget(index)) edit(index);
  if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
    line->setText(text);
    line->selectAll();
    line->setFocus();
  }
  // Clearing the flag lets CommitEdit and closeEditor work normally again.
  refused_ = false;
}

bool TTableGrid::eventFilter(QObject* watched, QEvent* event) {
  // The corner above the row labels names them (the table's TopLeft).
  if (event->type() == QEvent::Paint && watched->isWidgetType() &&
      qobject_cast<QAbstractButton*>(watched)) {
    // Returning true replaces the button's own painting.
    PaintCorner(static_cast<QWidget*>(watched));
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void TTableGrid::PaintCorner(QWidget* corner) {
  QStyleOptionHeader option;
  option.initFrom(corner);
  option.rect = corner->rect();
  // Drawn as a lone header section with TopLeft centred, so the corner looks like the header cells
  // beside it.
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = QString::fromStdString(model_->Table().TopLeft);
  option.textAlignment = Qt::AlignCenter;
  QPainter painter(corner);
  corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

}  // namespace orvex::gui
