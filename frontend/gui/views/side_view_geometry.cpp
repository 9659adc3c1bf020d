/*
 * Maps the elevation's world coordinates (x across, depth down) to client pixels and back, and
 * splits the shaft into quadrilaterals for the painter. SideWorldOf picks the world rectangle so
 * that depth and width share one pixels-per-unit scale. It must get the same width and height that
 * are later passed to ToPixel and ToWorld.
 */
#include "views/side_view_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvex::gui {

TPoint2 TSideWorld::ToPixel(double x, double depth, double width, double height) const {
  return {std::round(width * (x - left) / (right - left)), std::round(height * (depth - top) / (bottom - top))};
}

TPoint2 TSideWorld::ToWorld(double px, double py, double width, double height) const {
  return {left + px / width * (right - left), top + py / height * (bottom - top)};
}

TSideWorld SideWorldOf(const TModelScene& scene, double width, double height) {
  // A depth range of zero or less becomes 1, so the scale below stays finite.
  const double depth = scene.depthRange > 0 ? scene.depthRange : 1;
  // At least 10 pixels, so the scale stays above zero even in a tiny window.
  const double room = std::max(height - kSideTopMargin - kSideBottomMargin, 10.0);
  const double scale = room / depth;  // pixels per unit of length
  const double halfBase = std::max(scene.shaft.baseDiameter, scene.shaft.diameter) / 2;
  // Example: with a scale of 20 pixels per unit and the wider of shaft and bell at 4, halfBase is
  // 2, so the offset is max(60, 60) = 60 and the axis lands at pixel 180.
  const double axisPixel = kSideShaftLeft + std::max(60.0, halfBase * scale + 20);
  TSideWorld world;
  world.top = -kSideTopMargin / scale;
  world.bottom = depth + kSideBottomMargin / scale;
  world.left = -axisPixel / scale;
  // The right edge stays at least one pixel right of the axis when the window is narrow.
  world.right = (std::max(width, axisPixel + 1) - axisPixel) / scale;
  return world;
}

std::vector<TShaftQuad> ShaftQuads(const TSceneShaft& shaft) {
  std::vector<TShaftQuad> quads;
  if (!shaft.Present()) return quads;
  const double r = shaft.diameter / 2;
  auto band = [&](TShaftPart part, double from, double to) {
    if (to > from) quads.push_back({part, {{{-r, from}, {r, from}, {r, to}, {-r, to}}}});
  };
  const double bellTop = shaft.length - (shaft.Belled() ? shaft.bellHeight : 0);
  const double zoneTop = std::min(shaft.topZone, shaft.length);
  // The lower zone never starts above the upper one, and band() skips empty spans. Example: length
  // 10, topZone 1.5, bottomZone 2 and no bell give zone 0–1.5, stem 1.5–8 and zone 8–10.
  const double zoneBottom = std::max(shaft.length - shaft.bottomZone, zoneTop);
  band(TShaftPart::ExcludedZone, 0, zoneTop);
  band(TShaftPart::Stem, zoneTop, std::min(zoneBottom, bellTop));
  band(TShaftPart::ExcludedZone, std::min(zoneBottom, bellTop), bellTop);
  if (shaft.Belled()) {
    const double rb = shaft.baseDiameter / 2;
    quads.push_back({TShaftPart::Bell, {{{-r, bellTop}, {r, bellTop}, {rb, shaft.length}, {-rb, shaft.length}}}});
  }
  return quads;
}

}  // namespace orvex::gui
