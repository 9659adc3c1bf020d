#include "capacity/base_zone.h"

#include <gtest/gtest.h>

namespace orvex::engine {
namespace {

// Sand down to 10 ft over a second layer from 10 to 30 ft; point base values
// of 100 tons in the sand and 400 tons below; a 2 ft shaft whose zone is
// 4 ft deep (weights 0, 0.3, 0.6, 0.5 at x = 0, 1/4, 1/2, 3/4).
CaseResult SandOver(Criterion below) {
  CaseResult r;
  r.shaft.stem = 2.0f;
  r.shaft.averagingFeet = 4;
  Layer sand, second;
  sand.criterion = Criterion::Sand, sand.bottom = 10.0f;
  second.criterion = below, second.top = 10.0f, second.bottom = 30.0f;
  r.layers = {sand, second};
  const bool rock = below == Criterion::StrongRockSideAndBase || below == Criterion::StrongRockSideOrBase;
  for (int depth = 1; depth <= 30; ++depth) {
    const int layer = depth <= 10 ? 0 : 1;
    DepthResult d;
    d.depth = depth, d.layer = layer;
    r.depths.push_back(d);
    r.bases.Store(depth, layer == 0 ? 100.0f : 400.0f, layer == 1 && rock, 4);
  }
  return r;
}

TEST(BaseZone, NamesTheLayerOfAnotherCriterionWithItsShareOfTheBaseResistance) {
  CapacityRow row;
  row.length = 8, row.tipLayer = 0;  // zone at 9, 10 (sand), 11, 12 (below)
  const std::vector<BaseZoneReach> reaches = BaseZoneReaches(SandOver(Criterion::WeakRock), row);
  ASSERT_EQ(reaches.size(), 1u);
  EXPECT_EQ(reaches[0].layer, 1);
  EXPECT_EQ(reaches[0].criterion, static_cast<int>(Criterion::WeakRock));
  EXPECT_NEAR(reaches[0].share, (0.6 * 400 + 0.5 * 400) / (0.3 * 100 + 0.6 * 400 + 0.5 * 400), 1e-5);

  // Nothing to say: a tip whose zone stays in the sand, a second layer of the
  // same criterion, strong rock (which counts as the sand above it), and a
  // tip at the boundary, which lies in the second layer with all its zone.
  row.length = 5;
  EXPECT_TRUE(BaseZoneReaches(SandOver(Criterion::WeakRock), row).empty());
  row.length = 8;
  EXPECT_TRUE(BaseZoneReaches(SandOver(Criterion::Sand), row).empty());
  EXPECT_TRUE(BaseZoneReaches(SandOver(Criterion::StrongRockSideAndBase), row).empty());
  row.length = 10;
  row.tipLayer = 1;
  EXPECT_TRUE(BaseZoneReaches(SandOver(Criterion::WeakRock), row).empty());
}

}  // namespace
}  // namespace orvex::engine
