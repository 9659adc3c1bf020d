// TDlgSoilLayers, "Soil Layers": the soil profile, one grid row per layer,
// with an edit button, a criterion list and a numeric field over each value
// cell. It adds, inserts and deletes layers within the layer limit, carries
// values over when a layer's criterion changes, and opens "Data for Layer n"
// for a layer's parameters.
//
// The cell controls edit the soil layer table D itself: a value is stored
// when its field is left (or on Enter) and is valid; a bottom depth that
// would break the order of the layers is refused there with a message. The
// window reads D again when it is activated, when the unit system changes
// and when the project is replaced.
#pragma once

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace orvex::gui {

class TDataEdit;
class TDlgSoils;
class TProjectSession;
class TSoilLayersModel;
class TLayerField;

// The "Soil Layers" window (it frees itself when closed).
QWidget* CreateSoilLayersWindow(TProjectSession& session);

class TDlgSoilLayers : public QWidget {
  Q_OBJECT

 public:
  explicit TDlgSoilLayers(TProjectSession& session, QWidget* parent = nullptr);
  ~TDlgSoilLayers() override;

  // Stores the active field; false when it holds an invalid entry (the user
  // was told, and the field keeps the focus).
  bool Commit();
  // Reads D again.
  void Reload();

  int FocusRow() const { return focusRow_; }
  void SetFocusRow(int row);

  // The controls, for the keyboard and for tests.
  QTableView* Grid() const { return view_; }
  QPushButton* InsertButton() const { return insert_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* DeleteButton() const { return delete_; }
  QCheckBox* ConfirmDeletion() const { return confirm_; }
  QPushButton* EditButton(int row) const;
  QComboBox* CriterionList(int row) const;
  // The field over grid column `column` (TSoilLayersModel::Column) of `row`.
  TDataEdit* ValueField(int row, int column) const;
  // The parameter dialog, made on first use.
  TDlgSoils& SoilsDialog();

 public slots:
  void AddLayerClick();
  void InsertLayerClick();
  void DeleteLayerClick();
  void EditLayer(int row);
  // Closes the window (its frame inside the main window), storing first.
  void CloseWindow();

 public:
  // Wide enough for every column; the window may be made narrower down to the
  // first two columns, the grid then scrolls.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct TRowControls {
    QPushButton* edit = nullptr;
    QComboBox* criterion = nullptr;
    std::vector<TLayerField*> values;  // grid columns from kDepth on
  };

  void Rebuild();
  void Refresh();
  void LayOutColumns();
  void UpdateButtons();
  bool CommitField(TLayerField& field, bool quiet);
  void CriterionChosen(int row, int index);
  bool LrfdShown() const;
  // The grid has D's layers, the design method's columns and the unit system's headings.
  bool SameShape() const;

  TProjectSession& session_;
  TSoilLayersModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
  QCheckBox* confirm_ = nullptr;
  std::vector<TRowControls> rows_;
  TDlgSoils* soils_ = nullptr;
  TLayerField* invalid_ = nullptr;  // the field whose entry was refused last
  int focusRow_ = 0;
  int wholeGridWidth_ = 0;
};

}  // namespace orvex::gui
