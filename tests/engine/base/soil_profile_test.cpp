/*
 * Checks the soil profile helpers: linear interpolation between a layer's top and bottom values,
 * effective stress summed over layers and a water table, and the depth grid that rounds exclusion
 * zones and layer bottoms to whole feet. Uniform and Varying build layers, and a table of
 * StressCase rows compares StressProfile::At against sums worked by hand.
 */
#include "base/soil_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex::engine {
namespace {

// A layer whose unit weight is the same at its top and its bottom; every other field keeps its
// default.
Layer Uniform(float top, float bottom, float unitWeight) {
  Layer layer;
  layer.top = top;
  layer.bottom = bottom;
  layer.unitWeight = {unitWeight, unitWeight};
  return layer;
}

TEST(Interpolate, IsLinearBetweenTopAndBottom) {
  // 25 lies a quarter of the way from 20 to 40, so the value is 10 + 0.25·(30 − 10) = 15; with no
  // thickness the top value comes back.
  EXPECT_FLOAT_EQ(Interpolate(TopBottom{10.0f, 30.0f}, 20.0f, 40.0f, 25.0f), 15.0f);
  EXPECT_FLOAT_EQ(Interpolate(TopBottom{10.0f, 30.0f}, 20.0f, 20.0f, 20.0f), 10.0f);  // no thickness
}

struct StressCase {
  const char* what;
  std::vector<Layer> layers;
  float waterTable;
  float depth;
  float expected;  // psf
};

class EffectiveStress : public ::testing::TestWithParam<StressCase> {};

TEST_P(EffectiveStress, MatchesHandSum) {
  const StressCase& c = GetParam();
  // Each row builds a fresh profile from its layers and water table and reads one depth, within
  // 1e-3 psf.
  EXPECT_NEAR(StressProfile(c.layers, c.waterTable).At(c.depth), c.expected, 1e-3) << c.what;
}

Layer Varying() {
  Layer layer = Uniform(0, 10, 0);
  layer.unitWeight = {100.0f, 120.0f};
  return layer;
}

// Submerged rows use 120 − 62.4 = 57.6 pcf, so 10 ft gives 576; at 0.5 ft the stress runs linearly
// from zero at the surface to 120 at the first step; past the last bottom it is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectiveStress,
    ::testing::Values(
        StressCase{"dry, 10 ft of 120 pcf", {Uniform(0, 30, 120)}, 50.0f, 10.0f, 1200.0f},
        StressCase{"submerged from the surface", {Uniform(0, 30, 120)}, 0.0f, 10.0f, 576.0f},
        StressCase{"above the first step, through zero", {Uniform(0, 30, 120)}, 50.0f, 0.5f, 60.0f},
        StressCase{"below the last layer", {Uniform(0, 30, 120)}, 50.0f, 30.5f, 0.0f},
        StressCase{"at the last layer bottom", {Uniform(0, 30, 120)}, 50.0f, 30.0f, 3600.0f},
        // 10 ft of 100, 5 ft of 120 dry, 2 ft of 120 submerged: 1000 + 600 + 2·57.6.
        StressCase{"two layers, water in the second", {Uniform(0, 10, 100), Uniform(10, 20, 120)}, 15.0f, 17.0f,
                   1715.2f},
        // Steps weigh 100 + 2k for k = 1 … 10: 1000 + 110.
        StressCase{"unit weight varying in the layer", {Varying()}, 50.0f, 10.0f, 1110.0f},
        // The half-foot layer adds no step; 11 ft lies between (10, 1000) and (11.5, 1100).
        StressCase{"layer thinner than a foot",
                   {Uniform(0, 10, 100), Uniform(10, 10.5f, 200), Uniform(10.5f, 20, 100)}, 50.0f, 11.0f,
                   1000.0f + 100.0f / 1.5f}));

TEST(DepthGrid, RoundsTheExclusionZones) {
  EXPECT_EQ(UpperExclusionFeet(5.7f), 5);
  EXPECT_EQ(BottomExclusionFeet(2.5f), 3);  // a half rounds away from zero
  EXPECT_EQ(BottomExclusionFeet(2.4f), 2);
}

// DepthSweep changes the layers it is given: 12.5 rounds up to 13 and 20.4 down to 20, and the
// next layer's top follows. The 40 steps run one per foot, and the step at 13 ft still belongs to
// layer 0, so layer 1's first step lies 1 ft below its top.
TEST(DepthGrid, RoundsLayerBottomsToWholeFeet) {
  std::vector<Layer> layers{Uniform(0, 12.5f, 120), Uniform(12.5f, 20.4f, 120), Uniform(20.4f, 40, 120)};
  const std::vector<SweepStep> steps = DepthSweep(layers, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(layers[0].bottom, 13.0f);
  EXPECT_FLOAT_EQ(layers[1].top, 13.0f);
  EXPECT_FLOAT_EQ(layers[1].bottom, 20.0f);
  EXPECT_FLOAT_EQ(layers[2].top, 20.0f);
  ASSERT_EQ(steps.size(), 40u);
  EXPECT_EQ(steps[12].depth, 13);
  EXPECT_EQ(steps[12].layer, 0);
  EXPECT_EQ(steps[13].layer, 1);
  EXPECT_FLOAT_EQ(steps[13].belowTop, 1.0f);
}

TEST(DepthGrid, StartsBelowTheUpperZoneAndShiftsRowsByTheLowerZone) {
  std::vector<Layer> layers{Uniform(0, 3, 120), Uniform(3, 40, 120)};
  const std::vector<SweepStep> steps = DepthSweep(layers, 5.7f, 3.0f, 0.0f);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().depth, 6);  // start 5, first step 5 + 1
  EXPECT_EQ(steps.front().layer, 1);
  // With a lower zone of 3 ft, each row is its depth plus 3, so row 30 is depth 27.
  for (const SweepStep& s : steps) {
    if (s.row == 30) {
      EXPECT_EQ(s.depth, 27);
    }
  }
  // A bell of 2.6 ft adds to the row: 27 + 3 + 2.6 = 32.6, row 33.
  std::vector<Layer> again{Uniform(0, 40, 120)};
  EXPECT_EQ(DepthSweep(again, 0.0f, 3.0f, 2.6f)[26].row, 33);
}

}  // namespace
}  // namespace orvex::engine
