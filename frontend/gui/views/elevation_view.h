// TDlgSideView ("Elevation View"): the soil profile and the shaft to scale,
// with a description of every layer; printed or saved as a PNG picture by
// the same painting routine that draws the window.
#pragma once

#include <optional>

#include <QWidget>

#include "views/model_scene.h"

class QPrinter;
class QPushButton;

namespace orvex::gui {

class TProjectSession;

// The drawing area: paints the scene it is given.
class TSideViewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TSideViewCanvas(QWidget* parent = nullptr);
  void SetScene(const TModelScene& scene);
  const TModelScene& Scene() const { return scene_; }
  QSize sizeHint() const override { return {640, 600}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TModelScene scene_;
};

class TDlgSideView : public QWidget {
  Q_OBJECT

 public:
  explicit TDlgSideView(TProjectSession& session, QWidget* parent = nullptr);

  TSideViewCanvas* Canvas() const { return canvas_; }
  // The elevation drawn into a picture of `size` logical pixels.
  QImage RenderImage(const QSize& size) const;
  bool SavePicture(const QString& path, QString* error) const;
  void PrintTo(QPrinter& printer) const;
  // Reads the shaft and the profile from the project again.
  void Reload();
  // The same, and the length the last run found from its results.
  void ReloadWithResults();

 private:
  void PrintClick();
  void SaveClick();

  TProjectSession& session_;
  TSideViewCanvas* canvas_ = nullptr;
  std::optional<double> foundLength_;  // of the last run, for a design load
};

}  // namespace orvex::gui
