// Every question and message of the main window's commands goes through
// TMainPrompts, so that window tests can answer the modal boxes and file
// dialogs. TDialogPrompts is the program's own: message boxes and file
// dialogs over the main window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace orvex::gui {

struct TChosenFile {
  QString path;
  // The open dialog's file type: 1 .ox8d, 2 2012 .oxd, 3 6.0 .oxd, 0 any
  // file (the reader is then picked from the file itself).
  int filter = 0;
};

class TMainPrompts {
 public:
  virtual ~TMainPrompts() = default;
  // An information box with an OK button.
  virtual void Inform(const QString& text) = 0;
  // "Do you want to save any changes?": Yes, No or Cancel.
  virtual QMessageBox::StandardButton AskSaveChanges() = 0;
  virtual std::optional<TChosenFile> ChooseOpenFile(const QString& directory) = 0;
  // `proposed` is a full path whose name goes into the dialog.
  virtual std::optional<QString> ChooseSaveFile(const QString& title, const QString& proposed) = 0;
};

class TDialogPrompts : public TMainPrompts {
 public:
  explicit TDialogPrompts(QWidget* parent) : parent_(parent) {}
  void Inform(const QString& text) override;
  QMessageBox::StandardButton AskSaveChanges() override;
  std::optional<TChosenFile> ChooseOpenFile(const QString& directory) override;
  std::optional<QString> ChooseSaveFile(const QString& title, const QString& proposed) override;

 private:
  QWidget* parent_;
};

}  // namespace orvex::gui
