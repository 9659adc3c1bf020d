/*
 * The 3-D view window rebuilds a TModelScene from the project session whenever the session signals
 * a change, and draws it on an OpenGL surface through TSceneLists. Texts are painted with QPainter
 * on a transparent overlay widget, using ProjectToWindow with the same TViewState. Mouse, wheel,
 * keys and the context menu change view_ and call Update, which repaints both the surface and the
 * overlay. The listsStale_ flag defers rebuilding the lists to Paint, where the context is
 * current. Without OpenGL, gl_ stays null: a label is shown, Update does nothing, and the picture
 * is a grab of the widget.
 */
#include "views/three_d_view.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "common/project_session.h"
#include "common/user_message.h"
#include "common/wheel_zoom.h"
#include "number_text.h"
#include "page_context.h"
#include "program_data.h"
#include "views/found_length_shown.h"
#include "views/combined_plots.h"
#include "views/gl_window.h"
#include "views/layer_texts.h"
#include "views/qt_color.h"

namespace orvex::gui {

namespace {

constexpr double kInchMargin = 1.0;  // 1000 thousandths of an inch on every side

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The texts lie on a see-through widget over the OpenGL surface, so that Qt
// composes them and the scene's GL state never meets the painter's.
class TTextOverlay : public QWidget {
 public:
  TTextOverlay(TDlgBlock& view, QWidget* surface) : QWidget(surface), view_(view) {
    // Mouse events pass through the overlay to the GL surface beneath, so drags and the context
    // menu still reach it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    view_.PaintTexts(painter);
  }

 private:
  TDlgBlock& view_;
};

}  // namespace

const std::vector<TDisplayOption>& DisplayOptions() {
  // Each entry pairs a menu caption with a pointer to a TViewFlags member; the menu reads and
  // writes the flag through flags_.*flag, in this order.
  static const std::vector<TDisplayOption> options{
      {"&Shaft", &TViewFlags::ShowShaft},
      {"&Water Level", &TViewFlags::ShowWaterLevel},
      {"Soil La&yers", &TViewFlags::ShowSoilLayers},
      {"Layer &Labels", &TViewFlags::ShowSoilLayerLabels},
      {"Layer &Depths", &TViewFlags::ShowSoilLayerDepthLabels},
      {"&Global Axes", &TViewFlags::ShowLocalAxes},
  };
  return options;
}

TDlgBlock::TDlgBlock(TProjectSession& session, bool useOpenGL, QWidget* parent)
    : QWidget(parent),
      session_(session),
      pageLayout_(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                  QMarginsF(kInchMargin, kInchMargin, kInchMargin, kInchMargin), QPageLayout::Inch) {
  setWindowTitle(tr("3-D View"));
  setObjectName(QStringLiteral("TDlgBlock"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (useOpenGL) {
    gl_ = new TglWindow(this);
    gl_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(gl_);
    // All handlers are connected to the surface's signals, so the window does its drawing and
    // input handling through them.
    connect(gl_, &TglWindow::OnCreate, this, &TDlgBlock::InitializeScene);
    overlay_ = new TTextOverlay(*this, gl_);
    connect(gl_, &TglWindow::OnResize, this, [this] {
      // The overlay follows the surface's size, and the fit scale is recomputed for the new size.
      overlay_->setGeometry(gl_->rect());
      FitToWindow();
    });
    connect(gl_, &TglWindow::OnPaint, this, &TDlgBlock::Paint);
    connect(gl_, &TglWindow::OnMouseDown, this, &TDlgBlock::MouseDown);
    connect(gl_, &TglWindow::OnMouseMove, this, &TDlgBlock::MouseMove);
    connect(gl_, &TglWindow::OnMouseUp, this, &TDlgBlock::MouseUp);
    connect(gl_, &TglWindow::OnWheel, this, &TDlgBlock::Wheel);
    connect(gl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(gl_->mapToGlobal(at)); });
  } else {
    noGl_ = new QLabel(tr("The 3-D view needs OpenGL, and this system offers no OpenGL context.\n"
                          "The elevation view shows the shaft in its profile without it."),
                       this);
    noGl_->setAlignment(Qt::AlignCenter);
    noGl_->setWordWrap(true);
    layout->addWidget(noGl_);
  }
  BuildMenu();
  setFocusPolicy(Qt::StrongFocus);
  resize(640, 720);

  connect(&session_, &TProjectSession::Changed, this, &TDlgBlock::RedrawCompletely);
  // Unit and result changes also recompute foundLength_ before the rebuild, because
  // BuildModelScene takes it; a plain Changed reuses the old value.
  for (auto signal : {&TProjectSession::UnitsChanged, &TProjectSession::ResultsChanged}) {
    connect(&session_, signal, this, [this] {
      foundLength_ = FoundLengthShown(session_);
      RedrawCompletely();
    });
  }
  // A replaced project also refits and resets the view whether or not the extents changed.
  connect(&session_, &TProjectSession::ProjectReplaced, this, [this] {
    foundLength_ = FoundLengthShown(session_);
    RedrawCompletely();
    FitToWindow();
    RestartView();
  });
  foundLength_ = FoundLengthShown(session_);
  RedrawCompletely();
  FitToWindow();
  // Resets view_ directly, without the member's repaint request.
  orvex::gui::RestartView(view_);
}

TDlgBlock::~TDlgBlock() {
  // Lists exist only if a context was created; FreeLists makes it current itself.
  if (gl_ != nullptr && gl_->context() != nullptr) FreeLists();
}

void TDlgBlock::BuildMenu() {
  menu_ = new QMenu(this);
  auto* modes = new QActionGroup(menu_);
  const std::pair<const char*, TMouseMode> kModes[] = {{"&Panning", TMouseMode::Pan},
                                                       {"&Zooming", TMouseMode::Zoom},
                                                       {"&Rotating", TMouseMode::Rotate},
                                                       {"Zoom &Window", TMouseMode::ZoomBox}};
  for (const auto& [caption, mode] : kModes) {
    QAction* action = menu_->addAction(tr(caption));
    action->setCheckable(true);
    action->setChecked(mode == mouseMode_);
    modes->addAction(action);
    // The mode is captured by copy (mode = mode) because C++17 lambdas cannot capture structured
    // bindings.
    connect(action, &QAction::triggered, this, [this, mode = mode] { SetMouseOption(mode); });
  }
  menu_->addSeparator();
  menu_->addAction(tr("Zoom &In"), QKeySequence(Qt::Key_Plus), this, &TDlgBlock::ZoomIn);
  menu_->addAction(tr("Zoom &Out"), QKeySequence(Qt::Key_Minus), this, &TDlgBlock::ZoomOut);
  menu_->addAction(tr("R&estart View"), QKeySequence(Qt::Key_Home), this, &TDlgBlock::RestartView);
  QMenu* presets = menu_->addMenu(tr("Pr&eset View"));
  const char* kPresets[] = {"&1 Front", "&2 Side", "&3 Top", "&4 Back"};
  for (int code = 1; code <= 4; ++code)
    presets->addAction(tr(kPresets[code - 1]), this, [this, code] { SetPresetView(code); });
  menu_->addSeparator();
  for (const TDisplayOption& option : DisplayOptions()) {
    QAction* action = menu_->addAction(tr(option.caption));
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, [this, flag = option.flag](bool on) {
      // This guard stops the redundant redraw and FlagsChanged signal when aboutToShow's
      // setChecked fires toggled with a value flags_ already has.
      if (flags_.*flag == on) return;
      TViewFlags flags = flags_;
      flags.*flag = on;
      SetFlags(flags);
    });
    // Check marks are resynced each time the menu opens, because SetFlags can also be called from
    // outside the menu.
    connect(menu_, &QMenu::aboutToShow, action, [this, action, flag = option.flag] {
      action->setChecked(flags_.*flag);
      // Labels belong to the layers: offered only while the layers are shown.
      if (flag == &TViewFlags::ShowSoilLayerLabels || flag == &TViewFlags::ShowSoilLayerDepthLabels)
        action->setEnabled(flags_.ShowSoilLayers);
    });
  }
  menu_->addAction(tr("&Combined Plots..."), this, [this] { ShowPileDiagrams(); });
  menu_->addSeparator();
  menu_->addAction(tr("Save &Bitmap..."), this, &TDlgBlock::SaveBitmapClick);
  menu_->addAction(tr("Pa&ge Setup..."), this, &TDlgBlock::PageSetupClick);
  menu_->addAction(tr("Prin&t..."), this, &TDlgBlock::PrintClick);
}

void TDlgBlock::SetFlags(const TViewFlags& flags) {
  flags_ = flags;
  RedrawCompletely();
  emit FlagsChanged();
}

void TDlgBlock::SetMouseOption(TMouseMode mode) {
  mouseMode_ = mode;
  dragging_ = false;
  const auto modeActions = menu_->actions();
  // Maps mode value n to the menu's action n-1, which relies on the four mode actions being the
  // first entries in enum order. A value outside that range leaves the check marks untouched.
  const int index = static_cast<int>(mode) - 1;
  if (index >= 0 && index < modeActions.size()) modeActions[index]->setChecked(true);
  Update();
}

void TDlgBlock::ZoomIn() {
  ZoomBy(view_, kZoomStep);
  Update();
}

void TDlgBlock::ZoomOut() {
  ZoomBy(view_, 1 / kZoomStep);
  Update();
}

void TDlgBlock::RestartView() {
  orvex::gui::RestartView(view_);
  Update();
}

void TDlgBlock::SetPresetView(int code) {
  orvex::gui::SetPresetView(view_, code);
  Update();
}

void TDlgBlock::FitToWindow() {
  // Fits to the surface's size, or to the window's own size when there is no GL surface.
  const QSize size = gl_ != nullptr ? gl_->size() : this->size();
  view_.fitScale = FitScale(size.width(), size.height(), view_.planWidth, view_.depthRange);
  Update();
}

const frontend::TGraphPlot* TDlgBlock::CapacityGraph() const {
  if (!session_.ResultsShown()) return nullptr;
  auto& graphs = session_.Graphs();
  // Returns null while results are hidden. Otherwise ShowUltimateResults equal to 1 picks
  // pltCombineD, and any other value picks pltCombine.
  return flags_.ShowUltimateResults == 1 ? &graphs.pltCombineD : &graphs.pltCombine;
}

void TDlgBlock::RedrawCompletely() {
  scene_ = BuildModelScene(session_.Project(), CapacityGraph(), flags_, foundLength_);
  // The view is refit and reset only when the extents change, so edits that keep them also keep
  // the user's rotation and zoom.
  const bool extentsChanged = view_.depthRange != scene_.depthRange || view_.planWidth != scene_.planWidth;
  view_.depthRange = scene_.depthRange;
  view_.planWidth = scene_.planWidth;
  if (extentsChanged) {
    FitToWindow();
    orvex::gui::RestartView(view_);
  }
  // Only marks the lists; Paint rebuilds them while the context is current.
  listsStale_ = true;
  Update();
}

void TDlgBlock::Update() {
  // Without GL only the label is shown, so there is nothing to repaint.
  if (gl_ == nullptr) return;
  gl_->update();
  overlay_->update();
}

void TDlgBlock::InitializeScene() {
  // A new context (the window was moved into another parent) has no lists.
  connect(gl_->context(), &QOpenGLContext::aboutToBeDestroyed, this, &TDlgBlock::FreeLists,
          Qt::UniqueConnection);
  listsStale_ = true;
  FitToWindow();
}

void TDlgBlock::RenderFrameNow() {
  if (gl_ == nullptr) return;
  gl_->makeCurrent();
  Paint();
  // Finish blocks until GL has completed the frame, so the caller can read the result right after.
  TSceneLists::Finish();
  gl_->doneCurrent();
}

void TDlgBlock::FreeLists() {
  gl_->makeCurrent();
  lists_.Free();
  gl_->doneCurrent();
  listsStale_ = true;
}

// Runs from the surface's OnPaint signal; Build and Render both need that context current.
void TDlgBlock::Paint() {
  if (listsStale_) {
    lists_.Build(scene_, flags_);
    listsStale_ = false;
  }
  lists_.Render(view_, flags_, gl_->width(), gl_->height(), gl_->devicePixelRatioF());
}

// Labels, axis names, maximum values and the zoom box, with the window font.
void TDlgBlock::PaintTexts(QPainter& painter) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double w = gl_->width();
  const double h = gl_->height();
  auto at = [&](double depth, double x, double y) {
    // Points are given as (depth, x, y), the order of TVec3 here.
    const TPoint2 p = ProjectToWindow(view_, {depth, x, y}, w, h);
    return QPointF(p.x, p.y);
  };
  const double half = scene_.planWidth / 2;
  painter.setPen(Qt::black);
  if (flags_.ShowSoilLayers && flags_.ShowSoilLayerLabels) {
    const QFontMetrics metrics(painter.font());
    for (const TSceneLayer& layer : scene_.layers) {
      // Beside the blocks, or over their right edge when the window ends first.
      const QString label = Text(layer.label);
      // The label goes at the layer's middle depth on the (half, half) corner, 6 pixels to the
      // right.
      QPointF place = at((layer.top + layer.bottom) / 2, half, half) + QPointF(6, 0);
      // Clamped to the range [4, w − 4 − label width]. Example: w 600 and a label 80 pixels wide
      // move a projected x of 560 to 516.
      place.setX(std::max(4.0, std::min(place.x(), w - 4 - metrics.horizontalAdvance(label))));
      painter.drawText(place, label);
    }
  }
  if (flags_.ShowSoilLayers && flags_.ShowSoilLayerDepthLabels && !scene_.layers.empty()) {
    std::vector<double> depths;
    for (const TSceneLayer& layer : scene_.layers) depths.push_back(layer.top);
    // n layers give n + 1 depths: every top plus the last bottom.
    depths.push_back(scene_.layers.back().bottom);
    // Inside the near left edge of the blocks, where the window never clips them.
    for (double depth : depths)
      painter.drawText(at(depth, -half, half) + QPointF(4, -3), Text(DepthLabel(depth, scene_.unitSystem)));
  }
  if (flags_.ShowUltimateEffects && flags_.ShowUltimateEffectsValues) {
    const double width = scene_.ProfileWidth(flags_.UltimateEffectsFactor);
    const double lineHeight = QFontMetrics(painter.font()).lineSpacing();
    double offset = 0;  // maxima often share a depth: one line each
    for (const TSceneProfile& profile : scene_.profiles) {
      // Skips hidden profiles and those whose maximum is zero or not a number.
      if (!profile.shown || !(profile.maxAbs > 0)) continue;
      for (const TDepthValue& point : profile.points) {
        // The first point whose magnitude equals maxAbs exactly is labelled, and then the loop
        // breaks.
        if (std::abs(point.value) != profile.maxAbs) continue;
        painter.setPen(ToQColor(profile.color));
        // Puts the label at the profile's tip in the y = 0 plane: the shaft radius plus width ×
        // value / maxAbs. Example: diameter 1, width 2 and value −maxAbs give x = 0.5 − 2 = −1.5.
        painter.drawText(at(point.depth, scene_.shaft.diameter / 2 + width * point.value / profile.maxAbs, 0) +
                             QPointF(4, offset - 4),
                         QString::fromStdString(frontend::FormatReal(point.value) + " " + scene_.profileUnits));
        offset += lineHeight;
        break;
      }
    }
  }
  if (flags_.ShowLocalAxes) {
    // Each axis is a quarter of the larger extent long. X lies along the second coordinate, Y
    // along the third and D along depth.
    const double length = std::max(view_.planWidth, view_.depthRange) * 0.25;
    const std::pair<TVec3, QColor> kAxes[] = {
        {{0, length, 0}, Qt::blue}, {{0, 0, length}, QColor(0, 150, 0)}, {{length, 0, 0}, Qt::red}};
    const char* kNames[] = {"X", "Y", "D"};
    for (int i = 0; i < 3; ++i) {
      painter.setPen(kAxes[i].second);
      painter.drawText(at(kAxes[i].first.x, kAxes[i].first.y, kAxes[i].first.z) + QPointF(3, -3),
                       QString::fromLatin1(kNames[i]));
    }
  }
  if (dragging_ && mouseMode_ == TMouseMode::ZoomBox) {
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // normalized() gives a positive-sized rectangle when the drag goes up or left.
    painter.drawRect(QRect(downPos_, currentPos_).normalized());
  }
}

void TDlgBlock::MouseDown(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  downPos_ = currentPos_ = event->position().toPoint();
  // The press point and the view at the press are kept for the whole drag.
  viewAtDown_ = view_;
}

void TDlgBlock::MouseMove(QMouseEvent* event) {
  // A move counts only while the left button is still held.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  currentPos_ = event->position().toPoint();
  if (mouseMode_ != TMouseMode::ZoomBox) {
    TDrag drag;
    drag.dx = currentPos_.x() - downPos_.x();
    drag.dy = currentPos_.y() - downPos_.y();
    drag.width = gl_->width();
    drag.height = gl_->height();
    drag.dominantOnly = event->modifiers() & Qt::ShiftModifier;
    // Each move recomputes the view from viewAtDown_ with the total offset, so steps do not build
    // up and Escape can restore it.
    view_ = DragView(viewAtDown_, mouseMode_, drag);
  }
  Update();
}

void TDlgBlock::MouseUp(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  currentPos_ = event->position().toPoint();
  if (mouseMode_ == TMouseMode::ZoomBox)
    ApplyZoomBox(view_, downPos_.x(), downPos_.y(), currentPos_.x(), currentPos_.y(), gl_->width(), gl_->height());
  Update();
}

void TDlgBlock::Wheel(QWheelEvent* event) {
  const int eighths = event->angleDelta().y();  // 120 a notch; touch pads send less
  // During a drag the wheel is ignored, because the next move would rebuild view_ from viewAtDown_
  // and drop the zoom.
  if (eighths == 0 || dragging_) {
    event->ignore();
    return;
  }
  // The zoom grows as the span the window shows shrinks.
  const double factor = static_cast<double>(1 / WheelSpanFactor(eighths));
  const QPointF at = event->position();
  // Zooms about the cursor position, in surface pixels.
  ZoomAbout(view_, factor, at.x(), at.y(), gl_->width(), gl_->height());
  event->accept();
  Update();
}

void TDlgBlock::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // Without a drag under way, Escape falls through to the base class.
      if (!dragging_) break;
      dragging_ = false;  // drop the drag under way
      view_ = viewAtDown_;
      Update();
      return;
    case Qt::Key_Plus:
    // The = key is accepted as well as +.
    case Qt::Key_Equal:
      ZoomIn();
      return;
    case Qt::Key_Minus:
      ZoomOut();
      return;
    case Qt::Key_Home:
      RestartView();
      return;
    default:
      break;
  }
  // Keys not handled above go on to QWidget.
  QWidget::keyPressEvent(event);
}

QImage TDlgBlock::RenderImage() {
  // Without GL this grabs the widget, which is the label.
  if (gl_ == nullptr) return grab().toImage();
  // The texts live on the overlay, not in the framebuffer, so they are painted onto the grabbed
  // image afterwards.
  QImage image = gl_->grabFramebuffer();
  QPainter painter(&image);
  PaintTexts(painter);
  return image;
}

bool TDlgBlock::SaveBitmap(const QString& path, QString* error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Any suffix other than png is saved as BMP.
  const char* format = suffix == QLatin1String("png") ? "PNG" : "BMP";
  // The alpha channel is dropped before saving.
  const QImage image = RenderImage().convertToFormat(QImage::Format_RGB888);
  if (image.isNull() || !image.save(path, format)) {
    if (error != nullptr) *error = tr("The picture could not be saved to\n%1").arg(QDir::toNativeSeparators(path));
    return false;
  }
  return true;
}

void TDlgBlock::SaveBitmapClick() {
  QString filter;
  QString path = QFileDialog::getSaveFileName(this, tr("Save Bitmap"), QString(),
                                              tr("Bitmap files (*.bmp);;PNG files (*.png)"), &filter);
  if (path.isEmpty()) return;
  // When no suffix was typed, one is added from the chosen filter.
  if (QFileInfo(path).suffix().isEmpty()) path += filter.contains(QLatin1String("png")) ? ".png" : ".bmp";
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool saved = SaveBitmap(path, &error);
  QApplication::restoreOverrideCursor();
  if (!saved) ShowInformation(this, error, windowTitle());
}

void TDlgBlock::PrintTo(QPrinter& printer) {
  printer.setDocName(QStringLiteral("OPenGL figure"));
  QPainter painter(&printer);
  // Returns without drawing when the painter could not begin on the printer.
  if (!painter.isActive()) return;
  PaintPage(painter, painter.viewport(), printer.resolution());
}

void TDlgBlock::PaintPage(QPainter& painter, const QRect& page, double ppi) {
  const QImage image = RenderImage();
  // PaintPageContext draws the page context and returns the room left for the picture.
  const QRect room =
      render::PaintPageContext(painter, page, ppi, render::PageContextOf(session_.Project()), 1, 1).toAlignedRect();
  if (image.isNull()) return;
  // As large as the room allows, centred across it under the header.
  QSize size = image.size();
  size.scale(room.size(), Qt::KeepAspectRatio);
  // Example: a room of 1000 × 700 at (50, 100) and an image of 800 × 600 scale to 933 × 700,
  // placed at left 83, top 100.
  painter.drawImage(QRect(QPoint(room.left() + (room.width() - size.width()) / 2, room.top()), size), image);
}

void TDlgBlock::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  // The dialog starts from the stored layout, which only PageSetupClick changes.
  printer.setPageLayout(pageLayout_);
  // A PDF is offered under the project's name, beside its data file.
  printer.setOutputFileName(
      QString::fromStdString(render::DefaultPdfPath(session_.Project().FileName, "3d-view").string()));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintTo(printer);
  QApplication::restoreOverrideCursor();
}

void TDlgBlock::PageSetupClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(pageLayout_);
  QPageSetupDialog dialog(&printer, this);
  // Only an accepted dialog replaces the stored layout.
  if (dialog.exec() == QDialog::Accepted) pageLayout_ = printer.pageLayout();
}

TDlgPileDiagrams* TDlgBlock::ShowPileDiagrams() {
  // The window is created once and reused; each call shows it, raises it and activates it.
  if (pileDiagrams_ == nullptr) pileDiagrams_ = new TDlgPileDiagrams(*this);
  pileDiagrams_->show();
  pileDiagrams_->raise();
  pileDiagrams_->activateWindow();
  return pileDiagrams_;
}

}  // namespace orvex::gui
