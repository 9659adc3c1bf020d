// TTableForm: the window that edits any TGridTable as a grid, with Add,
// Insert and Delete row buttons, the table's notes and picture below. It
// holds no data: every edit goes straight into the table, and the table is
// marked changed. Closing writes the cell being edited first and is refused
// while the table refuses that entry.
#pragma once

#include <QDialog>

#include "grid_table.h"

class QLabel;
class QPushButton;

namespace orvex::gui {

class TGridTableModel;
class TTableGrid;

class TTableForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTableForm(frontend::TGridTable& table, QWidget* parent = nullptr);
  ~TTableForm() override;

  TTableGrid& Grid() const { return *grid_; }
  TGridTableModel& Model() const { return *model_; }
  // Writes the cell being edited; false when the table refused it.
  bool Commit();
  // The table changed behind the window (a unit switch, a new project).
  void Reload();

 signals:
  // The user changed the table.
  void Edited();

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddRow();
  void InsertRow();
  void DeleteRow();
  // The current row when it is a data row; else the user is told.
  int CurrentDataRow();
  void UpdateButtons();
  void FitToTable();
  void OpenSubTable(int column, int row);

  frontend::TGridTable* table_;
  TGridTableModel* model_;
  TTableGrid* grid_;
  QPushButton* addButton_;
  QPushButton* insertButton_;
  QPushButton* deleteButton_;
  QLabel* comments_;
  QLabel* picture_;
};

}  // namespace orvex::gui
