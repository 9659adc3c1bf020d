/*
 * Turns the layer table into what the capacity sweep reads at each depth: parameter values
 * interpolated inside a layer, a cumulative effective-stress table built one foot at a time, and
 * the whole-foot grid of sweep steps. DepthSweep rounds the layer bottoms in place before it
 * builds its grid, so anything that reads the layers afterwards sees the rounded profile.
 */
#include "base/soil_profile.h"

#include <algorithm>
#include <cmath>

namespace orvex::engine {

float Interpolate(const TopBottom& value, float top, float bottom, float depth) {
  const float thickness = bottom - top;
  if (thickness == 0.0f) return value.top;
  return value.top + (value.bottom - value.top) * (depth - top) / thickness;
}

float Interpolate(const TopBottom& value, const Layer& layer, float depth) {
  return Interpolate(value, layer.top, layer.bottom, depth);
}

int RoundToFoot(float depth) { return static_cast<int>(std::lround(depth)); }
// Truncates toward zero, so a top exclusion of 5.7 ft starts the sweep below foot 5.
int UpperExclusionFeet(float zone) { return static_cast<int>(zone); }
int BottomExclusionFeet(float zone) { return RoundToFoot(zone); }

StressProfile::StressProfile(const std::vector<Layer>& layers, float waterTable) {
  float stress = 0.0f;
  for (const Layer& layer : layers) {
    profileBottom_ = layer.bottom;
    // A layer thinner than a foot adds no step: its depths take their stress
    // from the neighbouring steps.
    const int steps = static_cast<int>(layer.bottom - layer.top);
    for (int k = 1; k <= steps; ++k) {
      const float depth = layer.top + static_cast<float>(k);
      // The unit weight moves by k/steps rather than by depth, so the last whole foot takes the
      // bottom value even when the layer has a fractional remainder.
      const float unitWeight =
          layer.unitWeight.top + static_cast<float>(k) * (layer.unitWeight.bottom - layer.unitWeight.top) /
                                     static_cast<float>(steps);
      // Example: 120 lb/ft³ throughout, with the water table at 1 ft, gives 120 psf at 1 ft and
      // 120 + 57.6 = 177.6 psf at 2 ft.
      stress += depth <= waterTable ? unitWeight : unitWeight - kWaterUnitWeight;
      entries_.push_back({depth, stress});
    }
  }
  // Stops at the first fall. A NaN depth also fails the comparison and sends At to the linear
  // scan.
  for (size_t i = 1; i < entries_.size() && ascending_; ++i) ascending_ = entries_[i].depth >= entries_[i - 1].depth;
}

float StressProfile::At(float z) const {
  if (entries_.empty() || z > profileBottom_) return 0.0f;
  if (entries_.size() == 1) {
    // One step only: straight from the surface to it.
    const Entry& only = entries_.front();
    return only.depth > 0.0f ? only.stress * z / only.depth : only.stress;
  }
  // The first entry below z, past the first; beyond the last entry the last
  // two. Halving finds it where the depths ascend, as a scan would: a long
  // profile has an entry a foot and is looked up at every foot.
  const auto below = [z](const Entry& e) { return !(e.depth > z); };
  size_t upper = 1;
  if (ascending_) {
    upper = static_cast<size_t>(std::partition_point(entries_.begin() + 1, entries_.end(), below) - entries_.begin());
  } else {
    while (upper < entries_.size() && below(entries_[upper])) ++upper;
  }
  // Keeps upper inside the table, so a z beyond the last entry, or above the second, extrapolates
  // along the nearest two entries.
  upper = std::min(upper, entries_.size() - 1);
  const Entry& a = entries_[upper - 1];
  const Entry& b = entries_[upper];
  // Two entries at one depth would divide by zero, so their mean is taken instead.
  if (b.depth == a.depth) return 0.5f * (a.stress + b.stress);
  // Example: entries (1 ft, 120) and (2 ft, 177.6) give 148.8 psf at 1.5 ft.
  return a.stress + (b.stress - a.stress) * (z - a.depth) / (b.depth - a.depth);
}

void RoundLayerBottoms(std::vector<Layer>& layers, int sweepStart) {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!(layers[i].bottom > static_cast<float>(sweepStart))) continue;
    layers[i].bottom = static_cast<float>(RoundToFoot(layers[i].bottom));
    if (i + 1 < layers.size()) layers[i + 1].top = layers[i].bottom;
  }
}

std::vector<SweepStep> DepthSweep(std::vector<Layer>& layers, float topExclusion, float bottomExclusion,
                                  float bellHeight) {
  const int sweepStart = UpperExclusionFeet(topExclusion);
  // Must come before the loop, because the step counts below are taken from the rounded bottoms
  // and moved tops.
  RoundLayerBottoms(layers, sweepStart);
  const float rowOffset = static_cast<float>(BottomExclusionFeet(bottomExclusion)) + bellHeight;
  std::vector<SweepStep> steps;
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    if (!(layer.bottom > static_cast<float>(sweepStart))) continue;
    const int start = std::max(static_cast<int>(layer.top), sweepStart);
    const int count = static_cast<int>(layer.bottom) - start;
    for (int k = 1; k <= count; ++k) {
      const int depth = start + k;
      // Example: top exclusion 5.7 ft, bottom exclusion 1.5 ft, no bell, one layer from 0 to 12.4
      // ft. The bottom rounds to 12 and start is 5, so the steps fall at depths 6 to 12 and their
      // rows at 8 to 14.
      steps.push_back({static_cast<int>(i), depth, static_cast<float>(depth) - layer.top,
                       RoundToFoot(static_cast<float>(depth) + rowOffset)});
    }
  }
  return steps;
}

}  // namespace orvex::engine
