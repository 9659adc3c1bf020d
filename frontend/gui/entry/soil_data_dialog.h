// TDlgSoils, "Data for Layer n": the parameters of one soil layer at its top
// and at its bottom, on the page of the layer's criterion. The caller sets
// the layer and shows it modally; closing stores the fields into the layer's
// parameter table and is refused while the active field is invalid.
#pragma once

#include <QDialog>
#include <set>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace orvex::frontend {
class TGridTable;
}

namespace orvex::gui {

class TDataEdit;
class TProjectSession;
struct TSoilPage;

class TDlgSoils : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgSoils(TProjectSession& session, QWidget* parent = nullptr);

  // Layer 1-based; the criterion code picks the page.
  void SetLayer(int layerNumber, int layerType);
  int LayerNumber() const { return layerNumber_; }
  int LayerType() const { return layerType_; }

  // Fills the fields from the layer's parameter table.
  void Load();
  // Validates the active field and stores every field of the page (sand:
  // the chosen procedure, clearing what the others use). False when a field
  // refused its entry: nothing is stored.
  bool Store();

  // For tests and the keyboard: the top and bottom field of the page's
  // field `index` (nullptr for the interface condition lists).
  TDataEdit* TopField(int index) const;
  TDataEdit* BottomField(int index) const;
  QComboBox* TopCondition() const;
  QComboBox* BottomCondition() const;
  QRadioButton* MethodButton(int method) const;  // 1 Ko, 2 Beta, 3 Chen and Kulhawy
  QTabWidget* Pages() const { return tabs_; }

 public slots:
  void CopyTopToBottom();

 protected:
  void done(int result) override;

 private:
  struct TFieldPair {
    TDataEdit* top = nullptr;
    TDataEdit* bottom = nullptr;
    QComboBox* topList = nullptr;
    QComboBox* bottomList = nullptr;
    int column = -1;
    const char* range = "";
  };
  struct TPageWidgets {
    QLabel* title = nullptr;
    std::vector<TFieldPair> fields;
    std::vector<QLabel*> notes;
  };

  QWidget* BuildPage(const TSoilPage& page, TPageWidgets& widgets);
  void UpdateSandMethod();
  // The first typed value outside the range a run accepts: the user is told
  // (naming the field) and it takes the focus. False when there is none.
  bool RefuseOutOfRange(const TPageWidgets& page);
  frontend::TGridTable* LayerTable() const;
  const TPageWidgets* Current() const;
  int CurrentPage() const;

  TProjectSession& session_;
  QTabWidget* tabs_ = nullptr;
  std::vector<TPageWidgets> pages_;
  QButtonGroup* methods_ = nullptr;
  std::set<const TDataEdit*> typed_;  // fields the user typed into since the last load
  int layerNumber_ = 1;
  int layerType_ = 1;
};

}  // namespace orvex::gui
