/*
 * Builds the caption dialog: a line edit filled with the current caption, and two radio buttons in
 * one group for top or bottom. After exec the caller reads Caption and OnTop. Only the top button
 * is kept, because the siblings are exclusive and OnTop false means bottom.
 */
#include "graphs/caption_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvex::gui {

TCaptionDialog::TCaptionDialog(const QString& caption, bool onTop, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Graph Caption");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Enter Graph Caption");
  caption_ = new QLineEdit(caption);
  // About 48 average characters wide.
  caption_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  label->setBuddy(caption_);
  layout->addWidget(label);
  layout->addWidget(caption_);

  auto* place = new QGroupBox("Caption Location");
  auto* placeLayout = new QHBoxLayout(place);
  top_ = new QRadioButton("&Top");
  auto* bottom = new QRadioButton("&Bottom");
  (onTop ? top_ : bottom)->setChecked(true);
  placeLayout->addWidget(top_);
  placeLayout->addWidget(bottom);
  placeLayout->addStretch();
  layout->addWidget(place);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Selected, so typing replaces the old caption.
  caption_->selectAll();
}

QString TCaptionDialog::Caption() const { return caption_->text(); }
bool TCaptionDialog::OnTop() const { return top_->isChecked(); }

}  // namespace orvex::gui
