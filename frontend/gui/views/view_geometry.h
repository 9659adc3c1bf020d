// The camera of the 3-D view, kept apart from OpenGL so that it can be tested
// as plain numbers. Model space: x runs down with depth, y and z span the
// plan; the plan is centred on the shaft axis. The view turns the model so
// that depth runs down the screen, then applies the user's rotations about
// the model's z, y and x axes, the scale (fit scale x zoom) and the pan.
// Screen space is in pixels: origin at the window centre, y up, with an
// orthographic projection of one model unit to `scale` pixels.
#pragma once

#include <array>

namespace orvex::gui {

struct TVec3 {
  double x = 0, y = 0, z = 0;
};

// Column-major, as glLoadMatrixd takes it.
using TMat4 = std::array<double, 16>;

// Zoom stays within these bounds: a zoom of 0 or below would turn the model
// inside out and leave nothing to divide the pan by.
inline constexpr double kMinZoom = 0.01;
inline constexpr double kMaxZoom = 1000;
inline constexpr double kZoomStep = 1.4142;

struct TViewState {
  double angleZ = 0, angleY = 0, angleX = 0;  // degrees, about the model axes
  double fitScale = 1;
  double zoom = 1;
  TVec3 pan;          // model units
  double depthRange = 0;  // model extents, from the data
  double planWidth = 0;

  double Scale() const { return fitScale * zoom; }
};

// The angles the view opens with and restarts to: turned a little about the
// shaft and tilted to look a little from above, so that the shaft's
// roundness and the layers' thickness show, where a view straight on would
// show flat rectangles.
inline constexpr double kOpeningTurn = 30;  // angleX, about the shaft axis
inline constexpr double kOpeningTilt = 20;  // angleY, the near side of the ground surface comes up

// Pixels per model unit that fit the model, seen at the opening angles, in a
// client area of w x h pixels with a margin of 25 pixels on each side; 1 when
// the model has no extent.
double FitScale(double clientWidth, double clientHeight, double planWidth, double depthRange);

// The opening angles, zoom 1 and the pan that centres the model.
void RestartView(TViewState& view);
// Preset views 1 front, 2 side, 3 top (looking down the shaft), 4 back;
// other codes leave the view as it is.
void SetPresetView(TViewState& view, int code);
// Multiplies the zoom by `factor` within the zoom bounds.
void ZoomBy(TViewState& view, double factor);
// Zooms by `factor` (within the bounds) about the window pixel (x, y) of a
// w x h window: the model point under that pixel stays under it.
void ZoomAbout(TViewState& view, double factor, double x, double y, double width, double height);

// The rotation part of the model-view matrix (row-major 3 x 3).
using TMat3 = std::array<double, 9>;
TMat3 ViewRotation(const TViewState& view);
// The whole model-view matrix: screen = M * model.
TMat4 ModelViewMatrix(const TViewState& view);
// Where a model point lands in window pixels (x right, y down) of a w x h window.
struct TPoint2 {
  double x = 0, y = 0;
};
TPoint2 ProjectToWindow(const TViewState& view, const TVec3& model, double width, double height);

// A drag with the left button, from the view remembered at mouse-down.
enum class TMouseMode : int { Pan = 1, Zoom = 2, Rotate = 3, ZoomBox = 4 };
struct TDrag {
  double dx = 0, dy = 0;  // mouse displacement in pixels, y down
  double width = 1, height = 1;  // window size in pixels
  bool dominantOnly = false;     // Shift: move along the dominant direction only
};
// The view while dragging in `mode`; ZoomBox leaves it as it is (the box is
// applied on release).
TViewState DragView(const TViewState& atMouseDown, TMouseMode mode, const TDrag& drag);

// Applies a zoom box dragged from (x0, y0) to (x1, y1) in window pixels:
// the view is re-centred on the box and zoomed so the box fills the window.
// A box without width or height leaves the view unchanged (returns false).
bool ApplyZoomBox(TViewState& view, double x0, double y0, double x1, double y1, double width,
                  double height);

}  // namespace orvex::gui
