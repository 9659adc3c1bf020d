// The elevation view's geometry: the world rectangle (x across, depth down,
// in the project's length unit) that maps onto the client area, and the
// shaft as quadrilaterals. Depth and width share one scale, so the shaft
// keeps its proportions.
#pragma once

#include <array>
#include <vector>

#include "views/model_scene.h"
#include "views/view_geometry.h"

namespace orvex::gui {

struct TSideWorld {
  double left = 0, right = 1, top = 0, bottom = 1;

  // pixel x = round(w (x - left) / (right - left)), and likewise for depth.
  TPoint2 ToPixel(double x, double depth, double width, double height) const;
  TPoint2 ToWorld(double px, double py, double width, double height) const;
};

// Margins of the drawing, in pixels of the client area.
inline constexpr double kSideTopMargin = 40;
inline constexpr double kSideBottomMargin = 30;
inline constexpr double kSideShaftLeft = 120;  // where the ground hatch starts

// The world shown in a client area of width x height pixels: the whole
// profile from the ground down, the shaft axis (x = 0) a little right of the
// ground hatch's start.
TSideWorld SideWorldOf(const TModelScene& scene, double width, double height);

enum class TShaftPart { Stem, ExcludedZone, Bell };
struct TShaftQuad {
  TShaftPart part;
  std::array<TPoint2, 4> corners;  // (x, depth) in world units, going round
};

// The stem between the exclusion zones, the zones themselves and the bell.
std::vector<TShaftQuad> ShaftQuads(const TSceneShaft& shaft);

}  // namespace orvex::gui
