// TglWindow: the OpenGL surface of the 3-D view. It asks for a context that
// keeps the fixed-function pipeline (compatibility profile, OpenGL 2.1) and
// only tells its owner when the context is ready, when to paint and what the
// mouse and its wheel do; the owner draws.
#pragma once

#include <QOpenGLWidget>

namespace orvex::gui {

class TglWindow : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit TglWindow(QWidget* parent = nullptr);

  // The surface format every 3-D view asks for.
  static QSurfaceFormat Format();

 signals:
  void OnCreate();
  void OnResize(int width, int height);
  void OnPaint();
  void OnMouseDown(QMouseEvent* event);
  void OnMouseMove(QMouseEvent* event);
  void OnMouseUp(QMouseEvent* event);
  void OnWheel(QWheelEvent* event);

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

// Whether this system can give the 3-D view an OpenGL context at all.
bool OpenGLAvailable();

}  // namespace orvex::gui
