/*
 * Builds and runs a dialog that edits a TGridTable in place through a TGridTableModel shown by a
 * TTableGrid. The row buttons call the model's row-group operations after committing the open
 * cell, then refit the window, and a model reset re-checks the buttons against the table's row
 * limits. The table's editor-open flag is set when the dialog is shown and cleared on done, close
 * or destruction. Every path that ends the dialog or changes rows first calls Commit, so a refused
 * entry stops it. A cell that holds a sub-table opens a nested form modally.
 */
#include "entry/table_form.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "entry/grid_table_model.h"
#include "entry/table_grid.h"
#include "common/user_message.h"

namespace orvex::gui {

namespace {

// Past 10 rows the window stops growing and the grid scrolls.
constexpr int kMaxVisibleRows = 10;

}  // namespace

TTableForm::TTableForm(frontend::TGridTable& table, QWidget* parent)
    : QDialog(parent),
      table_(&table),
      model_(new TGridTableModel(table, this)),
      grid_(new TTableGrid(*model_, this)),
      addButton_(new QPushButton(tr("&Add Row"))),
      insertButton_(new QPushButton(tr("&Insert Row"))),
      deleteButton_(new QPushButton(tr("&Delete Row"))),
      comments_(new QLabel),
      picture_(new QLabel) {
  setWindowTitle(QString::fromStdString(table.WindowCaption()).trimmed());
  // Pads a table shorter than its minimum up to MinRows before the model first reads it.
  if (table.RowCount() < table.MinRows()) table.SetRowCount(table.MinRows());
  model_->Reload();

  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(addButton_);
  rowButtons->addWidget(insertButton_);
  rowButtons->addWidget(deleteButton_);
  rowButtons->addStretch();
  auto* close = new QPushButton(tr("&Close"));
  // Buttons are not auto-default, so Enter typed in the grid does not press one of them.
  close->setAutoDefault(false);
  rowButtons->addWidget(close);
  for (QPushButton* button : {addButton_, insertButton_, deleteButton_}) button->setAutoDefault(false);
  // When MinRows equals MaxRows the row count is fixed, so the row buttons are hidden instead of
  // just disabled.
  const bool rowsVary = table.MinRows() != table.MaxRows;
  for (QPushButton* button : {addButton_, insertButton_, deleteButton_}) button->setVisible(rowsVary);

  comments_->setText(QString::fromStdString(table.Comments));
  comments_->setWordWrap(true);
  comments_->setVisible(!table.Comments.empty());
  picture_->setPixmap(QPixmap(QString::fromStdString(table.HelpPicture)));
  picture_->setVisible(!table.HelpPicture.empty());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(rowButtons);
  layout->addWidget(comments_);
  layout->addWidget(picture_);

  connect(addButton_, &QPushButton::clicked, this, &TTableForm::AddRow);
  connect(insertButton_, &QPushButton::clicked, this, &TTableForm::InsertRow);
  connect(deleteButton_, &QPushButton::clicked, this, &TTableForm::DeleteRow);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(model_, &TGridTableModel::Edited, this, &TTableForm::Edited);
  // After any model reset, including Reload, the buttons are checked again against the row limits.
  connect(model_, &QAbstractItemModel::modelReset, this, &TTableForm::UpdateButtons);
  connect(grid_, &TTableGrid::SubTableRequested, this, &TTableForm::OpenSubTable);
  UpdateButtons();
  FitToTable();
  grid_->setCurrentIndex(model_->index(0, 0));
  grid_->setFocus();
}

// The destructor also clears the flag, covering a form destroyed without passing through done or
// closeEvent.
TTableForm::~TTableForm() { table_->SetEditorOpen(false); }

bool TTableForm::Commit() { return grid_->CommitEdit(); }

void TTableForm::Reload() {
  model_->Reload();
  FitToTable();
}

// Accept, reject and the Close button all end here; a refused cell entry cancels the close and
// leaves the dialog open.
void TTableForm::done(int result) {
  if (!Commit()) return;
  table_->SetEditorOpen(false);
  QDialog::done(result);
}

void TTableForm::showEvent(QShowEvent* event) {
  table_->SetEditorOpen(true);
  QDialog::showEvent(event);
}

// Ignoring the event keeps the window open while the open cell's entry is refused.
void TTableForm::closeEvent(QCloseEvent* event) {
  if (!Commit()) {
    event->ignore();
    return;
  }
  table_->SetEditorOpen(false);
  QDialog::closeEvent(event);
}

void TTableForm::AddRow() {
  if (!Commit()) return;
  model_->AddRowGroup();
  grid_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
  FitToTable();
}

void TTableForm::InsertRow() {
  if (!Commit()) return;
  const int row = CurrentDataRow();
  if (row < 0) return;
  model_->InsertRowGroup(row);
  grid_->setCurrentIndex(model_->index(row, 0));
  FitToTable();
}

void TTableForm::DeleteRow() {
  if (!Commit()) return;
  const int row = CurrentDataRow();
  if (row < 0) return;
  model_->DeleteRowGroup(row);
  // The same index stays current, or the new last row when the last was deleted; deleting row 4 of
  // rows 0 to 4 leaves four rows, and min(4, 3) makes row 3 current.
  grid_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
}

int TTableForm::CurrentDataRow() {
  const int row = grid_->currentIndex().row();
  if (row >= 0 && row < model_->rowCount()) return row;
  ShowInformation(this, tr("Select a row of the table first."));
  return -1;
}

void TTableForm::UpdateButtons() {
  const int rows = table_->RowCount();
  // Add and Insert stay enabled until the count reaches MaxRows; Delete needs more rows than
  // MinRows.
  addButton_->setEnabled(rows != table_->MaxRows);
  insertButton_->setEnabled(rows != table_->MaxRows);
  deleteButton_->setEnabled(table_->MinRows() < rows);
}

void TTableForm::FitToTable() {
  grid_->PlaceCellControls();
  // The grid may shrink to three rows' height but keeps the full width of all columns.
  const QSize wanted = grid_->SizeFor(kMaxVisibleRows);
  grid_->setMinimumSize(wanted.width(), grid_->SizeFor(std::min(3, kMaxVisibleRows)).height());
  // The window takes its own size hint, widened to the grid width plus the left margin on each
  // side; the layout hint minus the grid hint is the height of everything else, which is added to
  // the grid height for up to ten rows.
  QSize size = sizeHint().expandedTo(QSize(wanted.width() + 2 * layout()->contentsMargins().left(), 0));
  size.setHeight(std::max(size.height(), wanted.height() + layout()->sizeHint().height() -
                                             grid_->sizeHint().height()));
  resize(size);
}

void TTableForm::OpenSubTable(int column, int row) {
  // A null sub-table means the cell holds none, so nothing opens.
  frontend::TGridTable* sub = model_->ColumnAt(column).GetDataValue(row);
  if (!sub) return;
  // exec blocks until the nested form closes; its edits are passed on as this form's Edited, and
  // the reload lets the cell show the sub-table's new state.
  TTableForm form(*sub, this);
  connect(&form, &TTableForm::Edited, this, &TTableForm::Edited);
  form.exec();
  model_->Reload();
}

}  // namespace orvex::gui
