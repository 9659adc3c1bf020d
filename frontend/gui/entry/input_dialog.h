// TInputDialog: the life cycle every input window shares. Activating the
// window loads its fields from the project; leaving or closing it stores
// them, unless its active numeric field holds an entry that fails its check
// (the window then keeps the focus and stores nothing). A unit switch or a
// new project reloads the window; every edit marks the project changed.
//
// A window declares its numeric fields as a list (TFieldSpec): caption, unit
// tokens, project member and bounds; the base makes, loads and stores them.
// What a window has besides (check boxes, a grid) it loads and stores in
// LoadExtras and StoreExtras.
#pragma once

#include <QWidget>
#include <span>
#include <variant>
#include <vector>

#include "entry/data_edit.h"
#include "program_data.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QMdiSubWindow;

namespace orvex::gui {

class TProjectSession;

using TProjectNumber = std::variant<long double frontend::TProgramData::*, int32_t frontend::TProgramData::*>;

struct TFieldSpec {
  const char* caption;  // with its mnemonic: "&Depth of water table"
  const char* units;    // unit tokens ("L2"), "" for a plain number
  TProjectNumber value;
  long double min = -frontend::TNumericEntry::kDefaultBound;
  long double max = frontend::TNumericEntry::kDefaultBound;
  const char* note = "";     // shown beside the field
  const char* range = "";    // the data-file check's item whose range a typed value must meet
  bool integerOnly = false;
};

class TInputDialog : public QWidget {
  Q_OBJECT

 public:
  TInputDialog(TProjectSession& session, const QString& caption, QWidget* parent = nullptr);

  // Fills the fields from the project, in its unit system.
  void Load();
  // Writes the fields into the project; false (nothing stored) while the
  // active field, or a typed value outside the range the run accepts, is
  // refused.
  bool Store();

  // The field whose caption (without mnemonics) starts with `caption`.
  TDataEdit* Field(const QString& caption) const;

 protected:
  TProjectSession& Session() const { return *session_; }
  frontend::TProgramData& Project() const;

  // Adds label, field and note as a row of `grid`.
  TDataEdit* AddField(QGridLayout& grid, const TFieldSpec& fieldSpec);
  void AddFields(QGridLayout& grid, std::span<const TFieldSpec> specs);
  // A button whose clicks are edits of the project.
  void Watch(QAbstractButton* button);

  virtual void LoadExtras(const frontend::TProgramData&) {}
  // False refuses the store (the window told the user why).
  virtual bool StoreExtras(frontend::TProgramData&) { return true; }
  // Enables the controls that depend on others.
  virtual void UpdateEnabling() {}
  void MarkChanged();
  // Every field with its note.
  void EnableFields(bool enabled);
  // One field; its note shows only while it is enabled.
  void EnableField(TDataEdit* edit, bool enabled);
  // Closes the window (its frame in the main window, if it has one).
  void CloseWindow();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TField {
    TFieldSpec fieldSpec;
    TDataEdit* edit;
    QLabel* note;
    bool typed = false;  // typed since the window was loaded
    QString shown;       // the text the load showed
  };
  bool ActiveFieldRefuses();
  bool RangeRefuses();
  void FollowSubWindow();

  TProjectSession* session_;
  std::vector<TField> fields_;
  TDataEdit* activeField_ = nullptr;
  QMdiSubWindow* subWindow_ = nullptr;
  bool loading_ = false;
  bool unstored_ = false;  // edits made since the last load or store
};

}  // namespace orvex::gui
