// The two dialogs over the list of a graph's curves: "Legend" renames them,
// "Active Curves" chooses which take part in the graph. Both edit a copy and
// hand it back on OK; the window applies it.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QListWidget;
class QLineEdit;

namespace orvex::gui {

class TLegendDialog : public QDialog {
  Q_OBJECT

 public:
  TLegendDialog(const std::vector<QString>& names, QWidget* parent = nullptr);
  const std::vector<QString>& Names() const { return names_; }
  QListWidget& List() { return *list_; }
  QLineEdit& Edit() { return *edit_; }

 private:
  std::vector<QString> names_;
  QListWidget* list_;
  QLineEdit* edit_;
};

class TActiveCurvesDialog : public QDialog {
  Q_OBJECT

 public:
  TActiveCurvesDialog(const std::vector<QString>& names, const std::vector<bool>& active,
                      QWidget* parent = nullptr);
  const std::vector<bool>& Active() const { return active_; }
  QListWidget& List() { return *list_; }
  // Flips the curve of `row` (a click, or Space in the list).
  void Toggle(int row);
  void SetAll(bool active);

 private:
  void Refresh();

  std::vector<QString> names_;
  std::vector<bool> active_;
  QListWidget* list_;
};

}  // namespace orvex::gui
