/*
 * Draws a TModelScene with fixed-function OpenGL through display lists. Build compiles one list
 * for the shaft with its profiles and one for the soil with its water table. Render sets an
 * orthographic projection from the view state and replays them, and Free releases them. Build and
 * Free need a current GL context, and Build frees any earlier lists first, so a second call
 * replaces them. Scene depth runs along the GL x axis, with the plan in y and z.
 */
#include "views/scene_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex::gui {

namespace {

// Each shaft circle is drawn as a 20-sided polygon.
constexpr int kShaftSides = 20;
// The three lists, by their number: list n is base + n - 1.
constexpr int kLoadsList = 1;
constexpr int kShaftList = 2;
constexpr int kSoilList = 5;
// The ids are allocated and deleted as one block of kListCount, so it must cover the highest list
// number used.
constexpr int kListCount = 5;

const TRgb kWaterBlue{0.1, 0.35, 0.95};
const TRgb kStemGrey{0.45, 0.45, 0.45};
const TRgb kExcludedZone{0.85, 0.78, 0.6};

void Color(const TRgb& c, double alpha = 1) { glColor4d(c.r, c.g, c.b, alpha); }
// Depth is the first GL coordinate, so a box's top and bottom are x values.
void Vertex(double depth, double x, double y) { glVertex3d(depth, x, y); }

// A box of the plan square from depth `top` to `bottom`, faces wound
// counter-clockwise seen from outside so that culling keeps the near ones.
void BoxFaces(double top, double bottom, double half) {
  // The box spans [-half, half] in both plan axes.
  const double x0 = top, x1 = bottom, y0 = -half, y1 = half, z0 = -half, z1 = half;
  glBegin(GL_QUADS);
  Vertex(x0, y0, z0), Vertex(x0, y0, z1), Vertex(x0, y1, z1), Vertex(x0, y1, z0);
  Vertex(x1, y0, z0), Vertex(x1, y1, z0), Vertex(x1, y1, z1), Vertex(x1, y0, z1);
  Vertex(x0, y0, z0), Vertex(x1, y0, z0), Vertex(x1, y0, z1), Vertex(x0, y0, z1);
  Vertex(x0, y1, z0), Vertex(x0, y1, z1), Vertex(x1, y1, z1), Vertex(x1, y1, z0);
  Vertex(x0, y0, z0), Vertex(x0, y1, z0), Vertex(x1, y1, z0), Vertex(x1, y0, z0);
  Vertex(x0, y0, z1), Vertex(x1, y0, z1), Vertex(x1, y1, z1), Vertex(x0, y1, z1);
  glEnd();
}

void BoxEdges(double top, double bottom, double half) {
  glBegin(GL_LINES);
  // The four edges along the depth, then the square outline at each end, as separate segments.
  for (double y : {-half, half})
    for (double z : {-half, half}) Vertex(top, y, z), Vertex(bottom, y, z);
  for (double d : {top, bottom}) {
    Vertex(d, -half, -half), Vertex(d, half, -half);
    Vertex(d, half, -half), Vertex(d, half, half);
    Vertex(d, half, half), Vertex(d, -half, half);
    Vertex(d, -half, half), Vertex(d, -half, -half);
  }
  glEnd();
}

void SoilLayers(const TModelScene& scene) {
  const double half = scene.planWidth / 2;
  for (const TSceneLayer& layer : scene.layers) {
    // A layer with no thickness, a top below its bottom or a NaN depth is skipped.
    if (!(layer.bottom > layer.top)) continue;
    Color(layer.color, kLayerOutlineOpacity);
    BoxEdges(layer.top, layer.bottom, half);
    glDepthMask(GL_FALSE);  // a translucent fill must not hide what lies behind it
    Color(layer.color, kLayerFillOpacity);
    BoxFaces(layer.top, layer.bottom, half);
    // Depth writes come back on for the next layer's edges and for later drawing.
    glDepthMask(GL_TRUE);
  }
}

void WaterMarker(double depth, double y, double z, double size) {
  const double apex = depth - size;  // the point stands up out of the water
  const double corners[4][2] = {{y - size / 2, z - size / 2}, {y + size / 2, z - size / 2},
                                {y + size / 2, z + size / 2}, {y - size / 2, z + size / 2}};
  Color(kWaterBlue, 0.5);
  glBegin(GL_TRIANGLE_FAN);
  Vertex(apex, y, z);
  // The fan goes round all four corners and back to the first (i = 4 wraps to 0) to close the
  // pyramid.
  for (int i = 0; i <= 4; ++i) Vertex(depth, corners[i % 4][0], corners[i % 4][1]);
  glEnd();
  Color(kWaterBlue);
  glBegin(GL_LINES);
  for (const auto& corner : corners) Vertex(apex, y, z), Vertex(depth, corner[0], corner[1]);
  glEnd();
}

void WaterTable(const TModelScene& scene) {
  const double half = scene.planWidth / 2;
  const double depth = scene.waterDepth;
  glDisable(GL_CULL_FACE);  // the plane and its markers are seen from both sides
  Color(kWaterBlue);
  glBegin(GL_LINE_LOOP);
  Vertex(depth, -half, -half), Vertex(depth, half, -half), Vertex(depth, half, half), Vertex(depth, -half, half);
  glEnd();
  glDepthMask(GL_FALSE);
  Color(kWaterBlue, 0.75);
  glBegin(GL_QUADS);
  Vertex(depth, -half, -half), Vertex(depth, half, -half), Vertex(depth, half, half), Vertex(depth, -half, half);
  glEnd();
  glDepthMask(GL_TRUE);
  // A 5 by 5 grid of markers, each centred in its cell and 0.3 of the cell wide: plan 30 gives
  // cells of 6 and markers of 1.8.
  const double spacing = scene.planWidth / 5;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      WaterMarker(depth, -half + spacing * (i + 0.5), -half + spacing * (j + 0.5), spacing * 0.3);
  // Culling comes back on for the rest of the list.
  glEnable(GL_CULL_FACE);
}

// The side of a frustum from depth `from` (radius r0) to `to` (radius r1).
void Frustum(double from, double r0, double to, double r1) {
  glBegin(GL_QUADS);
  for (int i = 0; i < kShaftSides; ++i) {
    // Neighbouring angles a and b make one quad, from the ring at `from` to the ring at `to`.
    const double a = 2 * std::numbers::pi * i / kShaftSides;
    const double b = 2 * std::numbers::pi * (i + 1) / kShaftSides;
    Vertex(from, r0 * std::cos(a), r0 * std::sin(a));
    Vertex(from, r0 * std::cos(b), r0 * std::sin(b));
    Vertex(to, r1 * std::cos(b), r1 * std::sin(b));
    Vertex(to, r1 * std::cos(a), r1 * std::sin(a));
  }
  glEnd();
}

// A disc at `depth` facing up (towards the ground) or down.
void Disc(double depth, double radius, bool facingUp) {
  glBegin(GL_TRIANGLE_FAN);
  Vertex(depth, 0, 0);
  for (int k = 0; k <= kShaftSides; ++k) {
    // The winding is reversed for an up-facing disc, so that culling keeps the side it faces.
    const int i = facingUp ? kShaftSides - k : k;
    const double a = 2 * std::numbers::pi * i / kShaftSides;
    Vertex(depth, radius * std::cos(a), radius * std::sin(a));
  }
  glEnd();
}

void Shaft(const TSceneShaft& shaft) {
  if (!shaft.Present()) return;
  const double r = shaft.diameter / 2;
  // The bell is taken from the bottom of the shaft; for a straight shaft bellTop is the full
  // length.
  const double bellTop = shaft.length - (shaft.Belled() ? shaft.bellHeight : 0);
  // Clamping keeps zoneTop ≤ zoneBottom ≤ bellTop: length 40, bell 5, top zone 5 and bottom zone 8
  // give 35, 5 and 32.
  const double zoneTop = std::min(shaft.topZone, bellTop);
  const double zoneBottom = std::clamp(shaft.length - shaft.bottomZone, zoneTop, bellTop);
  Color(kExcludedZone);
  // Excluded parts of the stem are drawn in the zone colour, and the stem between them in grey.
  if (zoneTop > 0) Frustum(0, r, zoneTop, r);
  if (bellTop > zoneBottom) Frustum(zoneBottom, r, bellTop, r);
  Color(kStemGrey);
  if (zoneBottom > zoneTop) Frustum(zoneTop, r, zoneBottom, r);
  // The bell counts as excluded whenever there is a bottom zone.
  Color(shaft.bottomZone > 0 ? kExcludedZone : kStemGrey);
  if (shaft.Belled()) Frustum(bellTop, r, shaft.length, shaft.baseDiameter / 2);
  Color(kStemGrey);
  // Caps close the top at the stem's radius and the base at the bell's radius.
  Disc(0, r, true);
  Disc(shaft.length, shaft.baseDiameter / 2, false);
}

void Profiles(const TModelScene& scene, const TViewFlags& flags) {
  // Each curve is scaled by its own maxAbs, so its largest value reaches `width` out from the
  // shaft surface.
  const double width = scene.ProfileWidth(flags.UltimateEffectsFactor);
  const double base = scene.shaft.diameter / 2;
  glLineWidth(2);
  for (const TSceneProfile& profile : scene.profiles) {
    // Skipping empty or all-zero profiles keeps front() and back() off an empty vector and avoids
    // dividing by 0.
    if (!profile.shown || !(profile.maxAbs > 0)) continue;
    Color(profile.color);
    glBegin(GL_LINE_STRIP);
    // The strip starts and ends on the shaft surface, closing the curve against the shaft line.
    Vertex(profile.points.front().depth, base, 0);
    for (const TDepthValue& point : profile.points) Vertex(point.depth, base + width * point.value / profile.maxAbs, 0);
    Vertex(profile.points.back().depth, base, 0);
    glEnd();
  }
  // Lines go back to width 1 for the rest of the list.
  glLineWidth(1);
}

void Axes(double length) {
  glBegin(GL_LINES);
  glColor3d(1, 0, 0), Vertex(0, 0, 0), Vertex(length, 0, 0);  // depth
  glColor3d(0, 0, 1), Vertex(0, 0, 0), Vertex(0, length, 0);  // X
  glColor3d(0, 0.6, 0), Vertex(0, 0, 0), Vertex(0, 0, length);  // Y
  glEnd();
}

}  // namespace

void TSceneLists::Build(const TModelScene& scene, const TViewFlags& flags) {
  Free();
  base_ = glGenLists(kListCount);
  // glGenLists gives 0 when it cannot allocate; then nothing is compiled and Render draws only the
  // axes.
  if (base_ == 0) return;
  glNewList(base_ + kLoadsList - 1, GL_COMPILE);
  glEndList();
  glNewList(base_ + kShaftList - 1, GL_COMPILE);
  if (flags.ShowShaft) Shaft(scene.shaft);
  // Profiles are compiled with the shaft, so they are drawn opaque before the translucent soil.
  if (flags.ShowUltimateEffects) Profiles(scene, flags);
  glEndList();
  glNewList(base_ + kSoilList - 1, GL_COMPILE);
  // Blending is switched on only inside the soil list and off again before the list ends.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The picture stays opaque: blending must not write its alpha into the frame.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  if (flags.ShowWaterLevel) WaterTable(scene);
  // Water comes before the layers, so the layers' translucent fill blends over it.
  if (flags.ShowSoilLayers) SoilLayers(scene);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_BLEND);
  glEndList();
}

// Blocks until every queued GL command has completed.
void TSceneLists::Finish() { glFinish(); }

void TSceneLists::Free() {
  // Resetting base_ to 0 makes a second Free, or a Render after Free, leave the old ids alone.
  if (base_ != 0) glDeleteLists(base_, kListCount);
  base_ = 0;
}

void TSceneLists::Render(const TViewState& view, const TViewFlags& flags, int width, int height,
                         double pixelRatio) const {
  // The viewport is in device pixels (width 800 at ratio 1.5 gives 1200), while the projection
  // below stays in logical pixels.
  glViewport(0, 0, static_cast<GLsizei>(std::lround(width * pixelRatio)),
             static_cast<GLsizei>(std::lround(height * pixelRatio)));
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Deep enough for the whole model however it is turned.
  const double reach = (view.depthRange + view.planWidth) * view.Scale() * 2 + 1000;
  // Centres the origin in the window, one unit per logical pixel.
  glOrtho(-width / 2.0, width / 2.0, -height / 2.0, height / 2.0, -reach, reach);
  glMatrixMode(GL_MODELVIEW);
  const TMat4 matrix = ModelViewMatrix(view);
  glLoadMatrixd(matrix.data());
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Line width follows the device pixel ratio.
  glLineWidth(static_cast<GLfloat>(pixelRatio));
  if (base_ != 0) {
    // Shaft and profiles go first, with their depth written; then the translucent soil and water
    // blend over them.
    glCallList(base_ + kLoadsList - 1);
    glCallList(base_ + kShaftList - 1);
    glCallList(base_ + kSoilList - 1);
  }
  // Depth test, culling and masks are reset, so the axes draw over everything and the next frame
  // starts from known state.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  // The axes are a quarter as long as the larger of the plan width and the depth range.
  if (flags.ShowLocalAxes) Axes(std::max(view.planWidth, view.depthRange) * 0.25);
}

}  // namespace orvex::gui
