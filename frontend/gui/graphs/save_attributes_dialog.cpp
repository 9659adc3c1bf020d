/*
 * Shows the width and height in inches, the pixels per inch and the colour depth of a graph saved
 * to disk, starting from the attributes passed in. Attributes reads the four boxes back, and the
 * caller uses them only after exec returns Accepted.
 */
#include "graphs/save_attributes_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace orvex::gui {

namespace {

constexpr double kMinInches = 2;
constexpr double kMaxInches = 100;
constexpr int kMinPpi = 10;
constexpr int kMaxPpi = 1200;

// Makes a box from 2 to 100 inches with two decimals; a start value outside that range is clamped
// by the spin box.
QDoubleSpinBox* Inches(double value) {
  auto* box = new QDoubleSpinBox;
  box->setRange(kMinInches, kMaxInches);
  box->setDecimals(2);
  box->setSuffix(" in");
  box->setValue(value);
  return box;
}

}  // namespace

TSaveAttributesDialog::TSaveAttributesDialog(const render::TImageAttributes& start, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Save Attributes");
  auto* form = new QFormLayout(this);
  width_ = Inches(start.widthInches);
  height_ = Inches(start.heightInches);
  ppi_ = new QSpinBox;
  ppi_->setRange(kMinPpi, kMaxPpi);
  ppi_->setValue(start.ppi);
  colours_ = new QComboBox;
  // The order of these items must match the order of TColourDepth, since the index is cast to and
  // from it.
  colours_->addItems({"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"});
  colours_->setCurrentIndex(static_cast<int>(start.colours));
  form->addRow("&Width", width_);
  form->addRow("&Height", height_);
  form->addRow("&Pixels Per Inch", ppi_);
  form->addRow("&Colors", colours_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

render::TImageAttributes TSaveAttributesDialog::Attributes() const {
  // Reads the boxes as they stand, so the result does not depend on whether the dialog was
  // accepted.
  return {width_->value(), height_->value(), ppi_->value(),
          static_cast<render::TColourDepth>(colours_->currentIndex())};
}

}  // namespace orvex::gui
