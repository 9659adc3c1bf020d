// What the 3-D view shows. The combined plots dialog and the main window's
// "Show 3D View" menu edit these; the view rebuilds its display lists after
// every change.
#pragma once

namespace orvex::gui {

struct TViewFlags {
  bool ShowLocalAxes = true;
  bool ShowSkinFriction = true;
  bool ShowTipResistance = true;
  bool ShowTotalCapacity = true;
  bool ShowUltimateEffects = false;   // the capacity profiles beside the shaft
  int ShowUltimateResults = 0;        // 0 ultimate, 1 allowable or factored results
  bool ShowUltimateEffectsValues = false;
  bool ShowWaterLevel = true;
  bool ShowSoilLayers = true;
  bool ShowShaft = true;
  bool ShowSoilLayerLabels = false;
  bool ShowSoilLayerDepthLabels = false;
  double UltimateEffectsFactor = 1;   // size factor of the profiles, always above 0
};

}  // namespace orvex::gui
