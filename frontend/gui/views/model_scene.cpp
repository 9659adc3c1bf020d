/*
 * Turns the project and the last run's capacity graph into a TModelScene. Layers come from table
 * D, the shaft from the project's geometry fields, and up to three capacity profiles from the
 * graph. The overall depth and plan sizes are then taken from all of them. Layers are built first
 * because the profile's bottom is the shaft's fallback length and part of the depth range.
 */
#include "views/model_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graph_model.h"
#include "main_tables.h"
#include "program_data.h"
#include "views/layer_texts.h"

namespace orvex::gui {

namespace {

using frontend::kBottomDepth;
using frontend::kSoilType;

std::vector<TSceneLayer> LayersOf(const frontend::TProgramData& project) {
  const frontend::TMainTables& tables = project.Tables();
  std::vector<TSceneLayer> layers;
  // Each layer starts where the previous one ended and the first starts at the surface, so a row
  // only needs its bottom depth.
  double top = 0;
  for (int row = 0; row < tables.D.RowCount(); ++row) {
    TSceneLayer layer;
    layer.soilType = tables.D.GetIntValue(kSoilType, row);
    layer.top = top;
    layer.bottom = static_cast<double>(tables.D.GetFloatValue(kBottomDepth, row));
    // The colour goes by row, not by soil type.
    layer.color = LayerColor(row);
    layer.label = LayerLabel(row, layer.soilType);
    layer.description = LayerDescription(layer.soilType, layer.top, layer.bottom, tables.LayerTable(row), tables.D.Units());
    top = layer.bottom;
    layers.push_back(std::move(layer));
  }
  return layers;
}

double AnalysedLength(const frontend::TProgramData& project, double profileBottom, std::optional<double> found) {
  // METHOD 1 takes the found length, or the profile bottom before a run has found one; other
  // methods take PD when positive, else the profile bottom.
  if (project.METHOD == 1) return found.value_or(profileBottom);
  return project.PD > 0 ? static_cast<double>(project.PD) : profileBottom;
}

TSceneShaft ShaftOf(const frontend::TProgramData& project, double profileBottom, std::optional<double> found) {
  TSceneShaft shaft;
  // A negative diameter counts as 0, which makes Present() false and hides the shaft.
  shaft.diameter = std::max(0.0, static_cast<double>(project.DSTART));
  shaft.length = AnalysedLength(project, profileBottom, found);
  // Both zones are clamped into [0, length]: TOPLENG 50 on a shaft 40 long becomes 40.
  shaft.topZone = std::clamp(static_cast<double>(project.TOPLENG), 0.0, shaft.length);
  shaft.bottomZone = std::clamp(static_cast<double>(project.BS), 0.0, shaft.length);
  shaft.baseDiameter = shaft.diameter;
  // A bell needs RATIO above 1 and a stem; otherwise the base keeps the stem's diameter and
  // bellHeight stays 0.
  if (project.RATIO > 1 && shaft.diameter > 0) {
    shaft.baseDiameter = static_cast<double>(project.RATIO) * shaft.diameter;
    const double flare = (shaft.baseDiameter - shaft.diameter) / 2;
    const double angle = static_cast<double>(project.BELANGL);
    // A bell angle outside (0, 90) degrees has no sensible height: draw it at 45.
    const double height = angle > 0 && angle < 90 ? flare / std::tan(angle * std::numbers::pi / 180) : flare;
    // The bell is never taller than the shaft.
    shaft.bellHeight = std::min(height, shaft.length);
  }
  return shaft;
}

void FillProfiles(TModelScene& scene, const frontend::TProgramData& project, const frontend::TGraphPlot* capacity,
                  const TViewFlags& flags) {
  // Profile i always takes colour i, even without data, so each curve keeps its colour.
  static const std::array<TRgb, 3> kColors{{{0.85, 0.1, 0.1}, {0.1, 0.6, 0.1}, {0.1, 0.2, 0.85}}};
  const std::array<bool, 3> wanted{flags.ShowSkinFriction, flags.ShowTipResistance, flags.ShowTotalCapacity};
  for (std::size_t i = 0; i < scene.profiles.size(); ++i) {
    TSceneProfile& profile = scene.profiles[i];
    profile.color = kColors[i];
    // Without results, or with fewer than three curves, the remaining profiles stay empty and so
    // are never shown.
    if (capacity == nullptr || capacity->GetLineCount() <= static_cast<int>(i)) continue;
    const frontend::TLine& line = capacity->GetLines(static_cast<int>(i));
    profile.name = line.GetLineName();
    for (const frontend::TFloatPoint& point : line.fData) {
      // The graph holds elevations when the project shows them: measure from the shaft top.
      double depth = static_cast<double>(project.UseElevation == 1 ? project.ValElevation - point.y : point.y);
      const double value = static_cast<double>(point.x);
      // Non-finite points are dropped, and depths above the surface are moved up to 0.
      if (!std::isfinite(depth) || !std::isfinite(value)) continue;
      depth = std::max(depth, 0.0);
      profile.points.push_back({depth, value});
      // maxAbs is the scale the views divide by; it stays 0 when every value is 0.
      profile.maxAbs = std::max(profile.maxAbs, std::abs(value));
    }
    // Shown only if the ultimate-effects flag and the curve's own flag are both set and at least
    // one point was kept.
    profile.shown = flags.ShowUltimateEffects && wanted[i] && !profile.points.empty();
  }
}

}  // namespace

TModelScene BuildModelScene(const frontend::TProgramData& project, const frontend::TGraphPlot* capacity,
                            const TViewFlags& flags, std::optional<double> foundLength) {
  TModelScene scene;
  // Any fUnits other than 2 is treated as English units.
  scene.unitSystem = project.fUnits == 2 ? 2 : 1;
  scene.profileUnits = scene.unitSystem == 2 ? "kN" : "tons";
  scene.layers = LayersOf(project);
  const double profileBottom = scene.layers.empty() ? 0 : scene.layers.back().bottom;
  scene.waterDepth = std::max(0.0, static_cast<double>(project.WTD));
  scene.shaft = ShaftOf(project, profileBottom, foundLength);
  FillProfiles(scene, project, capacity, flags);

  // The deepest of profile bottom, shaft, water table and any profile point: profile 40, shaft 45
  // and water 10 give 45.
  double deepest = std::max({profileBottom, scene.shaft.length, scene.waterDepth});
  for (const TSceneProfile& profile : scene.profiles)
    for (const TDepthValue& point : profile.points) deepest = std::max(deepest, point.depth);
  scene.depthRange = deepest;
  // A plan wide enough to show the bell and the profiles beside the shaft,
  // but never a needle for a deep profile.
  scene.planWidth = std::max({0.6 * deepest, 6 * scene.shaft.baseDiameter, 6 * scene.shaft.diameter});
  return scene;
}

}  // namespace orvex::gui
