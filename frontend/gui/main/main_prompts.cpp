/*
 * Puts up the main window's message boxes and file dialogs over the parent widget. Cancelling a
 * file dialog, or accepting it with nothing selected, returns std::nullopt, and the save question
 * defaults to Yes.
 */
#include "main/main_prompts.h"

#include <QFileDialog>

#include "common/user_message.h"

namespace orvex::gui {

namespace {
const QString kAppTitle = QStringLiteral("Orvex 2017");
const QStringList kOpenFilters = {
    QStringLiteral("ORVEX 2017 (*.ox8d)"), QStringLiteral("ORVEX 2012 (*.oxd)"),
    QStringLiteral("ORVEX 6.0 (*.oxd)"), QStringLiteral("All Files (*)")};
}  // namespace

void TDialogPrompts::Inform(const QString& text) {
  ShowInformation(parent_, text, kAppTitle);
}

QMessageBox::StandardButton TDialogPrompts::AskSaveChanges() {
  return QMessageBox::question(parent_, kAppTitle, QStringLiteral("Do you want to save any changes?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

std::optional<TChosenFile> TDialogPrompts::ChooseOpenFile(const QString& directory) {
  QFileDialog dialog(parent_, QStringLiteral("Open"), directory);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(kOpenFilters);
  dialog.setDefaultSuffix(QStringLiteral("ox8d"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // indexOf returns -1 for an unknown filter, so adding 1 maps the four filters to 1..4 and an
  // unknown one to 0. For example, "ORVEX 2012 (*.oxd)" at index 1 gives 2, while "All Files (*)"
  // gives 4, which the next line turns into 0.
  const int filter = static_cast<int>(kOpenFilters.indexOf(dialog.selectedNameFilter())) + 1;
  return TChosenFile{dialog.selectedFiles().constFirst(), filter >= 1 && filter <= 3 ? filter : 0};
}

std::optional<QString> TDialogPrompts::ChooseSaveFile(const QString& title, const QString& proposed) {
  QFileDialog dialog(parent_, title, proposed);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("ORVEX 2017 (*.ox8d)"), QStringLiteral("All Files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("ox8d"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace orvex::gui
