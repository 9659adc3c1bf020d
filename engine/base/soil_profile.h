// The soil profile as the capacity methods see it: a layer parameter at any
// depth, the effective vertical stress at any depth, and the whole-foot depth
// grid on which the capacity of one shaft diameter is computed.
//
// Inputs and units: the layer table of the problem (depths in ft, total unit
// weights in lb/ft³), the water table depth (ft below ground), the exclusion
// zones and the bell height (ft). Stresses come back in lb/ft² (psf).
// Validity: any profile of up to 29 layers; the stress table grows with the
// profile, so its depth is limited only by memory.
#pragma once

#include <vector>

#include "base/problem.h"

namespace orvex::engine {

// Unit weight of water, lb/ft³.
inline constexpr float kWaterUnitWeight = 62.4f;

// The value of a parameter at `depth` inside a layer from `top` to `bottom`,
// linear between the value at the top and the value at the bottom. A layer of
// no thickness gives its top value.
float Interpolate(const TopBottom& value, float top, float bottom, float depth);
float Interpolate(const TopBottom& value, const Layer& layer, float depth);

// Whole-foot rounding of the depth grid.
int RoundToFoot(float depth);           // nearest foot, halves away from zero
int UpperExclusionFeet(float zone);     // fraction dropped
int BottomExclusionFeet(float zone);    // nearest foot, halves away from zero

// Effective vertical stress: a cumulative table of one entry per whole foot of
// every layer, each foot adding its own unit weight (submerged below the water
// table), looked up by linear interpolation.
class StressProfile {
 public:
  StressProfile(const std::vector<Layer>& layers, float waterTable);
  // σ'v at depth z, psf; 0 below the bottom of the last layer.
  float At(float z) const;

  struct Entry {
    float depth;
    float stress;
  };
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  float profileBottom_ = 0.0f;
  bool ascending_ = true;  // the entries' depths never fall (and are numbers)
};

// Rounds the bottom of every layer that reaches below `sweepStart` to the
// nearest whole foot and moves the top of the layer below with it, so the
// later steps and stress look-ups see the rounded profile.
void RoundLayerBottoms(std::vector<Layer>& layers, int sweepStart);

// One depth of the sweep: the layer that holds it, the depth (whole feet), the
// depth below the layer top, and the row (shaft length) the results belong to.
struct SweepStep {
  int layer = 0;
  int depth = 0;
  float belowTop = 0.0f;
  int row = 0;
};

// The depth grid of one shaft diameter, from the first foot below the upper
// exclusion zone to the bottom of the (rounded) profile. Rounds the layer
// bottoms in `layers` as it goes.
std::vector<SweepStep> DepthSweep(std::vector<Layer>& layers, float topExclusion, float bottomExclusion,
                                  float bellHeight);

}  // namespace orvex::engine
