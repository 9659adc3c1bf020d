#include "settlement/load_settlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvex::engine {
namespace {

TEST(TipMovements, TheLastThreeFollowTheDiameter) {
  struct Case {
    float diameter;  // in
    float last[3];
  };
  const Case cases[] = {
      {20.0f, {0.625f, 0.78125f, 1.0f}},  // 0.2 raised; 0.5 raised to 1.25 x 0.625
      {30.0f, {0.625f, 0.75f, 1.5f}},     // 0.3 raised
      {40.0f, {0.625f, 1.0f, 2.0f}},      // 0.4 raised
      {100.0f, {1.0f, 2.5f, 5.0f}},
  };
  for (const auto& c : cases) {
    const auto w = TipMovements(c.diameter);
    EXPECT_FLOAT_EQ(w[0], 1.0e-5f);
    EXPECT_FLOAT_EQ(w[11], 0.5f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w[static_cast<size_t>(12 + i)], c.last[i]) << c.diameter << " in, " << i;
  }
}

TEST(AxialStiffness, RunsFromStemToBaseOverTheBellAndBottomZone) {
  ShaftModel shaft;
  shaft.length = 240.0f;
  shaft.stemDiameter = 36.0f;
  shaft.baseDiameter = 72.0f;
  shaft.modulus = 1000.0f;
  shaft.bellAndBottomExclusion = 24.0f;
  const float stem = 1000.0f * 0.7854f * 1296.0f;
  const float base = 1000.0f * 0.7854f * 5184.0f;
  EXPECT_FLOAT_EQ(AxialStiffnessAt(shaft, 0.0f), stem);
  EXPECT_FLOAT_EQ(AxialStiffnessAt(shaft, 216.0f), stem);
  EXPECT_FLOAT_EQ(AxialStiffnessAt(shaft, 228.0f), (stem + base) / 2.0f);
  EXPECT_FLOAT_EQ(AxialStiffnessAt(shaft, 240.0f), base);
  shaft.baseDiameter = 0.0f;  // straight
  EXPECT_FLOAT_EQ(AxialStiffnessAt(shaft, 230.0f), stem);
  EXPECT_FLOAT_EQ(ShaftModulusPsi(6894.0f, true), 1000.0f);
  EXPECT_FLOAT_EQ(ShaftModulusPsi(4.0e6f, false), 4.0e6f);
}

// A 36 in shaft, 120 in long, in ten 12 in segments, with a uniform sand
// side (tmax 10 psi) and a clay base curve of qmax 100000 lb.
struct Fixture {
  ShaftModel shaft;
  std::vector<SideCurve> side;
  BaseCurve base;

  explicit Fixture(float modulus, bool withSide = true) {
    shaft.length = 120.0f;
    shaft.stemDiameter = 36.0f;
    shaft.modulus = modulus;
    shaft.segments = 10;
    if (withSide) {
      for (float depth : {0.0f, 60.0f, 119.99f}) side.push_back(ScaleSideCurve(1, CurveBound::Trend, depth, 36.0f, 10.0f));
    }
    base = ScaleBaseCurve(2, CurveBound::Trend, 36.0f, 100000.0f);
  }
};

// At 0.108 in the clay base carries .395 x 100000 x 0.108/0.18 = 23700 lb and
// the sand side 7.2 psi; a segment transfers 7.2 x 3.1416 x 36 x 12 lb.
constexpr float kTip = 0.108f;
constexpr float kTipLoad = 23700.0f;
constexpr float kSegmentTransfer = 7.2f * 3.1416f * 36.0f * 12.0f;

TEST(LoadSettlement, ARigidShaftSettlesByTheTipMovement) {
  const Fixture f(1.0e30f);
  const LoadSettlementRun run = ComputeLoadSettlement(f.shaft, f.side, f.base, {kTip});
  ASSERT_EQ(run.points.size(), 1u);
  const LoadSettlementPoint& p = run.points[0];
  EXPECT_NEAR(p.tipLoad, kTipLoad, 0.05f);
  EXPECT_NEAR(p.topLoad, kTipLoad + 10.0f * kSegmentTransfer, 1.0f);
  EXPECT_FLOAT_EQ(p.topMovement, kTip);
  ASSERT_EQ(p.segments.size(), 10u);
  for (const auto& s : p.segments) EXPECT_FLOAT_EQ(s.topMovement, kTip);
  EXPECT_FLOAT_EQ(p.segments.front().midDepth, 114.0f);
  EXPECT_FLOAT_EQ(p.segments.back().midDepth, 6.0f);
  EXPECT_TRUE(run.unconverged.empty());
}

TEST(LoadSettlement, SegmentsAboveTheUpperExclusionCarryNothing) {
  Fixture f(1.0e30f);
  f.shaft.upperExclusion = 60.0f;  // middles at 6 ... 54 in carry no side load
  const LoadSettlementRun run = ComputeLoadSettlement(f.shaft, f.side, f.base, {kTip});
  EXPECT_NEAR(run.points[0].topLoad, kTipLoad + 5.0f * kSegmentTransfer, 1.0f);
}

TEST(LoadSettlement, AShaftWithoutSideResistanceShortensByPtLOverAE) {
  const Fixture f(4.0e6f, false);
  const LoadSettlementRun run = ComputeLoadSettlement(f.shaft, f.side, f.base, {kTip});
  const LoadSettlementPoint& p = run.points[0];
  const double ae = 4.0e6 * 0.7854 * 36.0 * 36.0;
  EXPECT_FLOAT_EQ(p.topLoad, p.tipLoad);
  EXPECT_NEAR(p.topMovement, kTip + kTipLoad * 120.0 / ae, 1e-7);  // 0.108 + 6.985e-4
}

TEST(LoadSettlement, BeyondTheBaseCurveItsLastSegmentIsExtended) {
  const Fixture f(1.0e30f, false);
  // Clay trend: .98 at .07 B, .991 at .1 B; at .13 B the chord gives 1.002.
  const LoadSettlementRun run = ComputeLoadSettlement(f.shaft, f.side, f.base, {0.13f * 36.0f});
  EXPECT_NEAR(run.points[0].topLoad, 100200.0f, 1.0f);
}

TEST(LoadSettlement, ASegmentThatOscillatesStopsAtTheCapAndIsReported) {
  // One 12 in segment on a side curve that falls as steeply as it rises:
  // from a start of 0.012 in the middle movement jumps to 0.028 in, where
  // the curve carries nothing, and back, for ever.
  ShaftModel shaft;
  shaft.length = 12.0f;
  shaft.stemDiameter = 12.0f;
  shaft.segments = 1;
  // c = pi D delta^2 / (8 AE) with c x 100 psi = 0.02 in.
  const float ae = 3.1416f * 12.0f * 144.0f / (8.0f * 2.0e-4f);
  shaft.modulus = ae / (0.7854f * 144.0f);
  SideCurve curve{6.0f, 2, {}};
  const float movements[] = {0, .01f, .02f, .03f, .04f, .05f, .06f, .07f, .08f, .1f};
  for (size_t i = 0; i < curve.points.size(); ++i) curve.points[i] = {movements[i], i == 1 ? 100.0f : 0.0f};
  const BaseCurve noBase{};
  const LoadSettlementRun run = ComputeLoadSettlement(shaft, {curve}, noBase, {0.012f});
  ASSERT_EQ(run.unconverged.size(), 1u);
  EXPECT_EQ(run.unconverged[0].segment, 1);
  EXPECT_FLOAT_EQ(run.unconverged[0].tipMovement, 0.012f);
  EXPECT_NEAR(run.unconverged[0].lastChange, 0.016f, 1e-5);
  EXPECT_TRUE(std::isfinite(run.points[0].topLoad));
}

TEST(DefinedSettlements, FindTheTipMovementOnTheComputedCurve) {
  std::vector<LoadSettlementPoint> curve(3);
  curve[0].topMovement = 0.1f, curve[0].tipMovement = 0.05f;
  curve[1].topMovement = 0.3f, curve[1].tipMovement = 0.2f;
  curve[2].topMovement = 0.5f, curve[2].tipMovement = 0.3f;
  struct Case {
    float settlement;
    float tip;
    bool extrapolated;
  };
  const Case cases[] = {
      {0.0f, 0.0f, false},     // no settlement, no tip movement
      {0.05f, 0.025f, false},  // below the first point: from the origin
      {0.2f, 0.125f, false},   // halfway between the first two points
      {0.3f, 0.2f, false},     // on a computed point
      {0.7f, 0.4f, true},      // past the curve, along its last chord
  };
  std::vector<float> settlements;
  for (const auto& c : cases) settlements.push_back(c.settlement);
  const std::vector<SettlementTip> tips = TipMovementsAtSettlements(curve, settlements);
  ASSERT_EQ(tips.size(), std::size(cases));
  for (size_t i = 0; i < tips.size(); ++i) {
    EXPECT_NEAR(tips[i].tipMovement, cases[i].tip, 1e-6) << "settlement " << cases[i].settlement;
    EXPECT_EQ(tips[i].extrapolated, cases[i].extrapolated) << "settlement " << cases[i].settlement;
  }
}

TEST(DefinedSettlements, LoadOfARigidShaftAtZeroAndAtAComputedPoint) {
  const Fixture f(1.0e30f);
  const LoadSettlementRun first = ComputeLoadSettlement(f.shaft, f.side, f.base, {0.05f, kTip, 0.2f});
  const SettlementLoads loads = LoadsAtSettlements(f.shaft, f.side, f.base, first.points, {0.0f, kTip});
  ASSERT_EQ(loads.loads.size(), 2u);
  EXPECT_EQ(loads.loads[0].topLoad, 0.0f);  // the base curve carries nothing at rest
  EXPECT_NEAR(loads.loads[1].topLoad, kTipLoad + 10.0f * kSegmentTransfer, 1.0f);
  EXPECT_FALSE(loads.loads[1].extrapolated);
}

}  // namespace
}  // namespace orvex::engine
