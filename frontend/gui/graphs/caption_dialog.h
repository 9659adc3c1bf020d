// "Graph Caption": the title the user gives a graph and whether it goes at
// the top or the bottom.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace orvex::gui {

class TCaptionDialog : public QDialog {
  Q_OBJECT

 public:
  TCaptionDialog(const QString& caption, bool onTop, QWidget* parent = nullptr);
  QString Caption() const;
  bool OnTop() const;

 private:
  QLineEdit* caption_;
  QRadioButton* top_;
};

}  // namespace orvex::gui
