// What the model views draw, taken from the project and the results of the
// last run: the layers, the water table, the shaft and the capacity
// profiles, all in the project's length unit (ft or m), depths measured down
// from the ground surface. The 3-D view and the elevation view both draw
// from it; neither reads the project itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "views/layer_colors.h"
#include "views/view_flags.h"

namespace orvex::frontend {
class TProgramData;
class TGraphPlot;
}  // namespace orvex::frontend

namespace orvex::gui {

struct TSceneLayer {
  int soilType = 1;
  double top = 0, bottom = 0;
  TRgb color;
  std::string label;                     // "Layer 1: sand (FHWA Spec.)"
  std::vector<std::string> description;  // the elevation view's lines
};

struct TSceneShaft {
  double diameter = 0;
  double baseDiameter = 0;  // the bell's diameter at the base; the stem's without a bell
  double length = 0;
  double topZone = 0;       // no side resistance from the top down to here
  double bottomZone = 0;    // nor over this height above the base (the bell included)
  double bellHeight = 0;    // 0 for a straight shaft

  bool Present() const { return diameter > 0 && length > 0; }
  bool Belled() const { return bellHeight > 0 && baseDiameter > diameter; }
};

struct TDepthValue {
  double depth = 0, value = 0;
};

struct TSceneProfile {
  std::string name;  // the legend name of the curve
  TRgb color;
  std::vector<TDepthValue> points;
  double maxAbs = 0;  // the largest absolute value, 0 for an empty profile
  bool shown = false;
};

struct TModelScene {
  int unitSystem = 1;  // 1 ft, 2 m
  std::vector<TSceneLayer> layers;
  double waterDepth = 0;
  TSceneShaft shaft;
  std::array<TSceneProfile, 3> profiles;  // side friction, tip resistance, total capacity
  std::string profileUnits;               // "tons", "kN"
  double depthRange = 0;  // from the ground down to the deepest thing drawn
  double planWidth = 0;   // the side of the square plan of the layer blocks
  double ProfileWidth(double sizeFactor) const { return planWidth * 0.4 * sizeFactor; }
};

// The scene of `project`. `capacity` is the combined graph of the last run
// whose first three curves are side, tip and total capacity against depth
// (nullptr without results); the flags choose which profiles are shown.
// The shaft is drawn as long as it was analysed: the proposed length, or for
// a design load the length the last run found (`foundLength`); only a design
// load not analysed yet draws it down to the end of the profile.
TModelScene BuildModelScene(const frontend::TProgramData& project, const frontend::TGraphPlot* capacity,
                            const TViewFlags& flags, std::optional<double> foundLength = std::nullopt);

}  // namespace orvex::gui
