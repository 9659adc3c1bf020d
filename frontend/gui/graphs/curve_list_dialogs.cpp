/*
 * Builds two dialogs over copies of a graph's curve data, which the caller reads back through
 * Names or Active. In Legend, choosing a row puts its name in the edit, and typing writes the text
 * both to the copy and to the list row. Active Curves never edits rows in place. Each toggle or
 * "all" button changes the flags, and Refresh then rebuilds every row from them.
 */
#include "graphs/curve_list_dialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvex::gui {

namespace {

QListWidget* MakeList(QWidget* owner) {
  auto* list = new QListWidget(owner);
  // At least 40 average characters wide and 10 lines high.
  list->setMinimumSize(owner->fontMetrics().averageCharWidth() * 40, owner->fontMetrics().height() * 10);
  return list;
}

// OK and Cancel with mnemonics, wired to accept and reject.
QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText("&OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

TLegendDialog::TLegendDialog(const std::vector<QString>& names, QWidget* parent)
    : QDialog(parent), names_(names) {
  setWindowTitle("Legend");
  auto* layout = new QVBoxLayout(this);
  list_ = MakeList(this);
  for (const QString& name : names_) list_->addItem(name);
  auto* listLabel = new QLabel("&Select line to modify:");
  listLabel->setBuddy(list_);
  edit_ = new QLineEdit;
  auto* editLabel = new QLabel("&Type new legend below:");
  editLabel->setBuddy(edit_);
  layout->addWidget(listLabel);
  layout->addWidget(list_);
  layout->addWidget(editLabel);
  layout->addWidget(edit_);
  layout->addWidget(OkCancel(this));

  // The row is -1 when nothing is current, and then the edit is left alone.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) edit_->setText(names_[static_cast<std::size_t>(row)]);
  });
  // textEdited fires for typing only, not for the setText above, so choosing a row does not write
  // its name back.
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int row = list_->currentRow();
    if (row < 0) return;
    names_[static_cast<std::size_t>(row)] = text;
    list_->item(row)->setText(text);
  });
  // Making row 0 current fills the edit through the handler above.
  if (!names_.empty()) list_->setCurrentRow(0);
}

// Refresh indexes active_ with each index of names_, so active needs at least as many entries as
// names.
TActiveCurvesDialog::TActiveCurvesDialog(const std::vector<QString>& names, const std::vector<bool>& active,
                                         QWidget* parent)
    : QDialog(parent), names_(names), active_(active) {
  setWindowTitle("Active Curves");
  auto* layout = new QVBoxLayout(this);
  list_ = MakeList(this);
  QFont fixed("monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);  // " yes : " and " no  : " line up
  auto* label = new QLabel("&Select Curve to Active/Desactive");
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_);
  auto* all = new QHBoxLayout;
  auto* activate = new QPushButton("Activate &All");
  auto* deactivate = new QPushButton("&Deactivate All");
  activate->setAutoDefault(false);
  deactivate->setAutoDefault(false);
  all->addWidget(activate);
  all->addWidget(deactivate);
  all->addStretch();
  layout->addLayout(all);
  layout->addWidget(OkCancel(this));

  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Toggle(list_->row(item)); });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Toggle(list_->row(item)); });
  // Space works only while the list has focus, and flips the current row.
  auto* space = new QShortcut(Qt::Key_Space, list_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(space, &QShortcut::activated, this, [this] { Toggle(list_->currentRow()); });
  connect(activate, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(deactivate, &QPushButton::clicked, this, [this] { SetAll(false); });
  Refresh();
  if (!names_.empty()) list_->setCurrentRow(0);
}

void TActiveCurvesDialog::Toggle(int row) {
  // Ignores -1, which means no current row, and any row past the flags.
  if (row < 0 || row >= static_cast<int>(active_.size())) return;
  active_[static_cast<std::size_t>(row)] = !active_[static_cast<std::size_t>(row)];
  Refresh();
}

void TActiveCurvesDialog::SetAll(bool active) {
  active_.assign(active_.size(), active);
  Refresh();
}

// Clearing the list drops the current row, so it is saved and restored. Example: flags {true,
// false} with names {A, B} give " yes : A" and " no  : B".
void TActiveCurvesDialog::Refresh() {
  const int current = list_->currentRow();
  list_->clear();
  for (std::size_t i = 0; i < names_.size(); ++i) list_->addItem((active_[i] ? " yes : " : " no  : ") + names_[i]);
  if (current >= 0) list_->setCurrentRow(current);
}

}  // namespace orvex::gui
