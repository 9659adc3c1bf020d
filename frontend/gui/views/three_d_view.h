// TDlgBlock ("3-D View"): the shaft in its soil profile in three
// dimensions, with the capacity profiles of the last run beside it. The user
// turns, pans and zooms it with the left mouse button (the mouse mode comes
// from the main window's view buttons or this window's context menu) and
// zooms about the pointer with the wheel, saves the picture or prints it. Without an OpenGL context the window says so.
#pragma once

#include <optional>

#include <QPageLayout>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "views/model_scene.h"
#include "views/scene_gl.h"
#include "views/view_flags.h"
#include "views/view_geometry.h"

class QLabel;
class QMenu;
class QMouseEvent;
class QWheelEvent;
class QPainter;
class QPrinter;

namespace orvex::gui {

class TProjectSession;
class TglWindow;
class TDlgPileDiagrams;

// The display options that the "Show 3D View" menu toggles, in its order.
struct TDisplayOption {
  const char* caption;
  bool TViewFlags::*flag;
};
const std::vector<TDisplayOption>& DisplayOptions();

class TDlgBlock : public QWidget {
  Q_OBJECT

 public:
  // useOpenGL false shows the message that stands in for the view.
  explicit TDlgBlock(TProjectSession& session, bool useOpenGL, QWidget* parent = nullptr);
  ~TDlgBlock() override;

  bool HasOpenGL() const { return gl_ != nullptr; }
  TglWindow* GlWindow() const { return gl_; }
  const TViewFlags& Flags() const { return flags_; }
  // Takes new flags and redraws completely.
  void SetFlags(const TViewFlags& flags);
  const TViewState& View() const { return view_; }
  const TModelScene& Scene() const { return scene_; }

  TMouseMode MouseOption() const { return mouseMode_; }
  void SetMouseOption(TMouseMode mode);
  void ZoomIn();
  void ZoomOut();
  void RestartView();
  void SetPresetView(int code);
  // Fits the model to the window again (the main window calls it on showing).
  void FitToWindow();
  // Rebuilds the scene from the project and results and the display lists.
  void RedrawCompletely();

  // Renders one frame of the scene into the surface and waits for it (for
  // timing; the window itself redraws through update()).
  void RenderFrameNow();
  // The picture as the window shows it.
  QImage RenderImage();
  // Saves the picture as BMP or PNG (by the file's extension); false with
  // `error` set when it cannot be written.
  bool SaveBitmap(const QString& path, QString* error);
  void SaveBitmapClick();
  // Prints one page: the picture between the header that names the project
  // and its file and the footer with the date and the page number.
  void PrintTo(QPrinter& printer);
  // That page painted into `page` at `ppi` (PrintTo on the printer's page).
  void PaintPage(QPainter& painter, const QRect& page, double ppi);
  void PrintClick();
  void PageSetupClick();

  // Labels, axis names, maximum values and the zoom box over the scene, in
  // the window's logical pixels.
  void PaintTexts(QPainter& painter);

  // The combined plots dialog that controls the profiles, made on first use.
  TDlgPileDiagrams* ShowPileDiagrams();
  // The context menu's commands (for the main window and for tests).
  QMenu* CommandMenu() const { return menu_; }

 signals:
  void FlagsChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenu();
  void InitializeScene();
  void Paint();
  void FreeLists();
  void MouseDown(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);
  void MouseUp(QMouseEvent* event);
  void Wheel(QWheelEvent* event);
  void Update();
  const frontend::TGraphPlot* CapacityGraph() const;

  TProjectSession& session_;
  TViewFlags flags_;
  TViewState view_;
  TModelScene scene_;
  std::optional<double> foundLength_;  // of the last run, for a design load
  TSceneLists lists_;
  TglWindow* gl_ = nullptr;
  QLabel* noGl_ = nullptr;
  QWidget* overlay_ = nullptr;
  QMenu* menu_ = nullptr;
  QPointer<TDlgPileDiagrams> pileDiagrams_;
  TMouseMode mouseMode_ = TMouseMode::Rotate;
  bool dragging_ = false;
  QPoint downPos_, currentPos_;
  TViewState viewAtDown_;
  bool listsStale_ = true;
  QPageLayout pageLayout_;
};

}  // namespace orvex::gui
