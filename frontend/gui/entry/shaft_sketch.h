// TShaftSketch: a drawing of what the "Drilled-Shaft Properties" window
// asks for: the stem of diameter B, the bell of diameter Bb at angle Ang,
// and the upper and lower exclusion zones Lue and Lle that carry no side
// resistance.
#pragma once

#include <QWidget>

namespace orvex::gui {

class TShaftSketch : public QWidget {
 public:
  explicit TShaftSketch(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvex::gui
