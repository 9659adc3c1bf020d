// "Save Attributes": the size in inches, the pixels per inch and the colours
// of a graph saved to disk.
#pragma once

#include <QDialog>

#include "graph_files.h"

class QDoubleSpinBox;
class QSpinBox;
class QComboBox;

namespace orvex::gui {

class TSaveAttributesDialog : public QDialog {
  Q_OBJECT

 public:
  TSaveAttributesDialog(const render::TImageAttributes& start, QWidget* parent = nullptr);
  render::TImageAttributes Attributes() const;

 private:
  QDoubleSpinBox* width_;
  QDoubleSpinBox* height_;
  QSpinBox* ppi_;
  QComboBox* colours_;
};

}  // namespace orvex::gui
