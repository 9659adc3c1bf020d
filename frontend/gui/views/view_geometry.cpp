/*
 * Turns a TViewState into numbers and back. It gives the rotation and model-view matrix, where a
 * model point lands in the window, and how fitting, restarting, presets, zooming, mouse drags and
 * zoom boxes rewrite the state. No function here calls OpenGL. A model point goes through pan,
 * then rotation, then scale. Every helper that turns a screen distance into model units divides by
 * the view's current scale, so callers must compute a pan before they change the zoom.
 */
#include "views/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex::gui {

namespace {

// FitScale falls back to half the window on an axis shorter than 100 pixels, where this margin
// would leave less than half.
constexpr double kFitMargin = 50;  // pixels, both sides together

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// This is the row-major product a × b. ViewRotation chains rotations with it, so the rightmost
// factor acts first on a vector.
TMat3 Multiply(const TMat3& a, const TMat3& b) {
  TMat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i * 3 + j] += a[i * 3 + k] * b[k * 3 + j];
  return r;
}

// Rotation by `degrees` about axis 0 (x), 1 (y) or 2 (z), as glRotated.
TMat3 AxisRotation(int axis, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  switch (axis) {
    case 0: return {1, 0, 0, 0, c, -s, 0, s, c};
    case 1: return {c, 0, s, 0, 1, 0, -s, 0, c};
    default: return {c, -s, 0, s, c, 0, 0, 0, 1};
  }
}

TVec3 Apply(const TMat3& m, const TVec3& v) {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
          m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

// The transpose of a rotation is its inverse, so this carries a screen-space vector back into
// model axes without inverting a matrix.
TVec3 ApplyTransposed(const TMat3& m, const TVec3& v) {
  return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
          m[2] * v.x + m[5] * v.y + m[8] * v.z};
}

// A screen displacement (pixels, y up) as a pan in model units, so that the
// model follows the mouse whatever the scale.
TVec3 ScreenToModelShift(const TViewState& view, double sx, double sy) {
  // Example: at a scale of 2 pixels per unit, a 10-pixel screen shift becomes a pan 5 model units
  // long.
  const TVec3 shift = ApplyTransposed(ViewRotation(view), {sx, sy, 0});
  const double scale = view.Scale();
  return {shift.x / scale, shift.y / scale, shift.z / scale};
}

double ClampZoom(double zoom) {
  // std::clamp would pass a NaN through, since every comparison with it is false, so any
  // non-finite zoom is replaced by kMinZoom first.
  if (!std::isfinite(zoom)) return kMinZoom;
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

}  // namespace

double FitScale(double clientWidth, double clientHeight, double planWidth, double depthRange) {
  // The negated tests also send NaN extents to 1.
  if (!(planWidth > 0) || !(depthRange > 0)) return 1;
  // The extents on the screen of the layer blocks turned to the opening angles.
  TViewState opening;
  opening.angleY = kOpeningTilt;
  opening.angleX = kOpeningTurn;
  const TMat3 turn = ViewRotation(opening);
  double wide = 0, high = 0;
  const double half = planWidth / 2;
  // These are the eight corners of the layer block, centred on depth as RestartView's pan centres
  // it. The block is symmetric about the centre, so twice a corner's distance from it is an
  // extent.
  for (double depth : {0.0, depthRange})
    for (double y : {-half, half})
      for (double z : {-half, half}) {
        const TVec3 corner = Apply(turn, {depth - depthRange / 2, y, z});
        wide = std::max(wide, 2 * std::abs(corner.x));
        high = std::max(high, 2 * std::abs(corner.y));
      }
  // A window smaller than the margin still shows the model upright.
  const double roomHigh = std::max(clientHeight - kFitMargin, clientHeight / 2);
  const double roomWide = std::max(clientWidth - kFitMargin, clientWidth / 2);
  const double scale = std::min(roomHigh / high, roomWide / wide);
  // A client area of zero size gives 0 here and NaN fails the test too; both fall back to 1.
  return scale > 0 ? scale : 1;
}

void RestartView(TViewState& view) {
  view.angleZ = 0;
  view.angleY = kOpeningTilt;
  view.angleX = kOpeningTurn;
  view.zoom = 1;
  // FitScale measures depths from 0 to depthRange, and this pan puts depthRange/2 at the window
  // centre, matching that fit. fitScale and the extents are left for the caller to set.
  view.pan = {-view.depthRange / 2, 0, 0};
}

void SetPresetView(TViewState& view, int code) {
  struct Preset {
    double z, y, x;
  };
  static constexpr std::array<Preset, 4> kPresets{{{0, 0, 0}, {0, 0, 90}, {0, 90, 0}, {0, 0, 180}}};
  // Codes 1 to 4 index the table. Zoom and pan are not touched, so a preset keeps the current
  // framing.
  if (code < 1 || code > static_cast<int>(kPresets.size())) return;
  const Preset& p = kPresets[static_cast<std::size_t>(code - 1)];
  view.angleZ = p.z;
  view.angleY = p.y;
  view.angleX = p.x;
}

void ZoomBy(TViewState& view, double factor) { view.zoom = ClampZoom(view.zoom * factor); }

void ZoomAbout(TViewState& view, double factor, double x, double y, double width, double height) {
  const double before = view.Scale();
  const double zoom = ClampZoom(view.zoom * factor);
  const double after = view.fitScale * zoom;
  // The pointer's offset from the window centre (y up) shrinks or grows with
  // the scale unless the pan moves the model by the difference.
  const double keep = before / after - 1;
  const TVec3 shift = ScreenToModelShift(view, (x - width / 2) * keep, (height / 2 - y) * keep);
  view.pan = {view.pan.x + shift.x, view.pan.y + shift.y, view.pan.z + shift.z};
  // The zoom is set last because ScreenToModelShift above must divide by the scale from before the
  // zoom, which the keep factor relies on.
  view.zoom = zoom;
}

TMat3 ViewRotation(const TViewState& view) {
  // The base turn maps model x to screen -y, so depth points down. The user's rotations act on the
  // model before it.
  TMat3 r = AxisRotation(2, -90);  // depth runs down the screen
  r = Multiply(r, AxisRotation(2, view.angleZ));
  r = Multiply(r, AxisRotation(1, view.angleY));
  return Multiply(r, AxisRotation(0, view.angleX));
}

TMat4 ModelViewMatrix(const TViewState& view) {
  const TMat3 r = ViewRotation(view);
  const double s = view.Scale();
  const TVec3 t = Apply(r, view.pan);
  TMat4 m{};
  for (int row = 0; row < 3; ++row) {
    // This transposes the row-major rotation into OpenGL's column-major order while scaling it.
    for (int col = 0; col < 3; ++col) m[col * 4 + row] = s * r[row * 3 + col];
  }
  // The translation is the rotated, scaled pan, so the matrix computes s·R·(model + pan), the same
  // as ProjectToWindow.
  m[12] = s * t.x;
  m[13] = s * t.y;
  m[14] = s * t.z;
  m[15] = 1;
  return m;
}

TPoint2 ProjectToWindow(const TViewState& view, const TVec3& model, double width, double height) {
  const TVec3 shifted{model.x + view.pan.x, model.y + view.pan.y, model.z + view.pan.z};
  const TVec3 screen = Apply(ViewRotation(view), shifted);
  const double s = view.Scale();
  // The projection is orthographic, so screen z is dropped. The sign flip turns screen y-up into
  // window y-down.
  return {width / 2 + s * screen.x, height / 2 - s * screen.y};
}

TViewState DragView(const TViewState& atMouseDown, TMouseMode mode, const TDrag& drag) {
  // Each call starts from the mouse-down view with the whole displacement, so moves within one
  // drag do not add up step by step.
  TViewState view = atMouseDown;
  double dx = drag.dx;
  double dy = drag.dy;
  if (drag.dominantOnly && mode != TMouseMode::Zoom) {
    // On a tie the horizontal component is kept.
    if (std::abs(dx) >= std::abs(dy)) dy = 0;
    else dx = 0;
  }
  // The 1-pixel floors keep the divisions below finite for a collapsed window.
  const double width = std::max(drag.width, 1.0);
  const double height = std::max(drag.height, 1.0);
  switch (mode) {
    case TMouseMode::Pan: {
      // dy is negated because mouse y runs down while screen y runs up.
      const TVec3 shift = ScreenToModelShift(atMouseDown, dx, -dy);
      view.pan = {view.pan.x + shift.x, view.pan.y + shift.y, view.pan.z + shift.z};
      break;
    }
    case TMouseMode::Zoom:
      // Dragging up the full window height doubles the zoom. Dragging down the full height gives
      // 0, which the clamp raises to kMinZoom.
      view.zoom = ClampZoom(atMouseDown.zoom * (1 - dy / height));
      break;
    case TMouseMode::Rotate: {
      // A vertical drag turns about the screen's x axis, a horizontal one
      // about its y axis; the turn is carried into the model's axes.
      const TVec3 turn =
          ApplyTransposed(ViewRotation(atMouseDown), {dy * 90 / height, dx * 90 / width, 0});
      view.angleZ += turn.z;
      view.angleY += turn.y;
      view.angleX += turn.x;
      break;
    }
    case TMouseMode::ZoomBox:
      break;
  }
  return view;
}

bool ApplyZoomBox(TViewState& view, double x0, double y0, double x1, double y1, double width,
                  double height) {
  const double boxWidth = std::abs(x1 - x0);
  const double boxHeight = std::abs(y1 - y0);
  // A zero-sized box or window would divide by zero in the zoom factor.
  if (boxWidth <= 0 || boxHeight <= 0 || width <= 0 || height <= 0) return false;
  const double cx = (x0 + x1) / 2;
  const double cy = (y0 + y1) / 2;
  // This moves the box centre to the window centre. The pan is computed before ZoomBy because it
  // uses the current scale.
  const TVec3 shift = ScreenToModelShift(view, width / 2 - cx, cy - height / 2);
  view.pan = {view.pan.x + shift.x, view.pan.y + shift.y, view.pan.z + shift.z};
  // Example: a 200 × 100 box in an 800 × 600 window zooms by min(4, 6) = 4, so the whole box stays
  // visible.
  ZoomBy(view, std::min(width / boxWidth, height / boxHeight));
  return true;
}

}  // namespace orvex::gui
