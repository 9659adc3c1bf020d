// The colours of the soil layers in the model views: a sequence of ten that
// repeats, by the layer's position in the profile (not by its soil type), so
// that neighbouring layers always differ.
#pragma once

namespace orvex::gui {

struct TRgb {
  double r = 0, g = 0, b = 0;  // 0 to 1
  bool operator==(const TRgb&) const = default;
};

// The colour of layer `index` (0-based; negative counts as 0).
TRgb LayerColor(int index);

// Outlines are opaque, fills let the shaft show through.
inline constexpr double kLayerOutlineOpacity = 1.0;
inline constexpr double kLayerFillOpacity = 0.5;

}  // namespace orvex::gui
