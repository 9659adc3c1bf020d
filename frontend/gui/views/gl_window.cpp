/*
 * Forwards every GL lifecycle call and mouse or wheel event of a QOpenGLWidget as a signal, so the
 * owner draws and handles input; the same surface format serves a one-time probe of OpenGL
 * support.
 */
#include "views/gl_window.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace orvex::gui {

TglWindow::TglWindow(QWidget* parent) : QOpenGLWidget(parent) {
  // Set before the widget is shown, because its context is made from this format then.
  setFormat(Format());
  // With tracking off, mouse moves arrive only while a button is held.
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
}

QSurfaceFormat TglWindow::Format() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  return format;
}

void TglWindow::initializeGL() { emit OnCreate(); }
void TglWindow::resizeGL(int width, int height) { emit OnResize(width, height); }
void TglWindow::paintGL() { emit OnPaint(); }
void TglWindow::mousePressEvent(QMouseEvent* event) { emit OnMouseDown(event); }
void TglWindow::mouseMoveEvent(QMouseEvent* event) { emit OnMouseMove(event); }
void TglWindow::mouseReleaseEvent(QMouseEvent* event) { emit OnMouseUp(event); }
void TglWindow::wheelEvent(QWheelEvent* event) { emit OnWheel(event); }

bool OpenGLAvailable() {
  // Probed once: the lambda runs on the first call and later calls return the stored answer.
  static const bool available = [] {
    QOpenGLContext context;
    context.setFormat(TglWindow::Format());
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // True only if the context is created and can be made current on a valid offscreen surface.
    return surface.isValid() && context.makeCurrent(&surface);
  }();
  return available;
}

}  // namespace orvex::gui
