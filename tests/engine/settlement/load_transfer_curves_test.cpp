#include "settlement/load_transfer_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvex::engine {
namespace {

constexpr int kSand = 1, kClay = 2, kClayShale = 3, kGravel = 9;

struct SidePointCase {
  int criterion;
  CurveBound bound;
  int index;
  float movement;    // in, for a 36 in shaft
  float resistance;  // psi, for tmax = 10 psi
};

TEST(SideCurve, ScalesTheShapeByDiameterAndTmax) {
  const SidePointCase cases[] = {
      {kSand, CurveBound::Trend, 3, 0.108f, 7.2f},  // .003 D, .72 tmax
      {kSand, CurveBound::Trend, 9, 3.6f, 9.5f},    // .1 D, .95 tmax
      {kClay, CurveBound::Upper, 4, 0.18f, 10.1f},  // .005 D, 1.01 tmax: above tmax
      {kClay, CurveBound::Trend, 9, 0.72f, 8.35f},  // clay softens after its peak
      {kGravel, CurveBound::Lower, 9, 0.72f, 7.5f},  // gravel sides take the clay shape
      {8, CurveBound::Lower, 8, 0.792f, 9.6f},       // gravelly sand, .022 D, .96 tmax
      {7, CurveBound::Trend, 9, 3.6f, 9.99f},        // strong rock, .1 D, .999 tmax
  };
  for (const auto& c : cases) {
    const SideCurve curve = ScaleSideCurve(c.criterion, c.bound, 100.0f, 36.0f, 10.0f);
    SCOPED_TRACE("criterion " + std::to_string(c.criterion) + " point " + std::to_string(c.index));
    EXPECT_NEAR(curve.points[static_cast<size_t>(c.index)].movement, c.movement, 1e-5);
    EXPECT_NEAR(curve.points[static_cast<size_t>(c.index)].resistance, c.resistance, 1e-5);
    EXPECT_EQ(curve.points[0].movement, 0.0f);
    EXPECT_EQ(curve.points[0].resistance, 0.0f);
  }
}

TEST(BaseCurve, TakesTheSandOrClayShapeByTipCriterion) {
  struct Case {
    int tip;
    float lastRatio;  // q/qmax at w = 0.1 B, trend line
  };
  for (const Case c : {Case{kSand, 1.46f}, Case{8, 1.46f}, Case{kGravel, 1.46f}, Case{kClay, .991f},
                       Case{kClayShale, .991f}, Case{5, .991f}}) {
    const BaseCurve curve = ScaleBaseCurve(c.tip, CurveBound::Trend, 36.0f, 1000.0f);
    EXPECT_NEAR(curve.points[9].resistance, 1000.0f * c.lastRatio, 1e-3) << "tip criterion " << c.tip;
  }
}

// One clay layer 0-10 ft whose unit side resistance grows by 0.1 tsf a foot.
CurveInputs ClayLayerInputs() {
  CurveInputs in;
  in.layers = {{kClay, 0.0f, 10.0f}};
  for (int length = 1; length <= 10; ++length) {
    CapacityRow row;
    row.length = length;
    row.unitSide = 0.1f * static_cast<float>(length);
    in.rows.push_back(row);
  }
  in.stemDiameter = 3.0f;
  in.baseDiameter = 0.0f;
  in.baseResistance = 50.0f;
  in.tipDepth = 10.0f;
  in.tipCriterion = kClay;
  return in;
}

TEST(BaseCurve, IsScaledByTheLargerOfStemAndBaseDiameter) {
  CurveInputs in = ClayLayerInputs();
  in.baseDiameter = 6.0f;  // a bell of 72 in on a 36 in stem
  const LoadTransferCurves curves = BuildLoadTransferCurves(in, CurveBound::Trend);
  ASSERT_EQ(curves.failure.status, 0);
  EXPECT_NEAR(curves.base.points[9].movement, 7.2f, 1e-5);
  EXPECT_NEAR(curves.base.points[9].resistance, 0.991f * 100000.0f, 0.5f);  // QB 50 tons in lb
}

TEST(SideCurveDepths, FivePerLayerTheDeeperLayersStartingAFootInside) {
  const std::vector<CurveLayer> layers = {{kSand, 0, 10}, {kClay, 10, 20}, {kSand, 20, 25}, {kClay, 25, 40}};
  const std::vector<float> depths = SideCurveDepths(layers);
  ASSERT_EQ(depths.size(), 20u);
  // First layer, 0 to 120 in: top, quarter, middle, then towards the bottom less 0.01 in.
  const float first[] = {0.0f, 30.0f, 60.0f, 89.995f, 119.99f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(depths[static_cast<size_t>(i)], first[i], 1e-3);
  for (size_t layer = 1; layer < layers.size(); ++layer) {
    EXPECT_NEAR(depths[layer * 5], layers[layer].top * 12.0f + 12.01f, 1e-3) << "layer " << layer;
  }
  // A layer of no thickness still gets five curves, inside a 0.1 in sliver.
  const std::vector<float> thin = SideCurveDepths({{kSand, 5, 5}});
  EXPECT_NEAR(thin[4], 60.09f, 1e-4);
}

TEST(LoadTransferCurves, TakeTmaxFromTheRowsAndTheLastFromTheStrengthCurve) {
  const LoadTransferCurves curves = BuildLoadTransferCurves(ClayLayerInputs(), CurveBound::Trend);
  ASSERT_EQ(curves.failure.status, 0);
  ASSERT_EQ(curves.side.size(), 5u);
  const float psiPerTsf = 2000.0f / 144.0f;
  // Depth 0 lies above the first row (1 ft) and takes its value.
  EXPECT_NEAR(curves.side[0].points[9].resistance, 0.835f * 0.1f * psiPerTsf, 1e-4);
  // 30 in = 2.5 ft: 0.25 tsf; the trend peak is .955 tmax at .008 D.
  EXPECT_NEAR(curves.side[1].points[6].resistance, 0.955f * 0.25f * psiPerTsf, 1e-4);
  EXPECT_NEAR(curves.side[1].points[6].movement, 0.008f * 36.0f, 1e-6);
  // 119.99 in on the strength curve (12 in, 0.1 tsf) - (120 in, 1.0 tsf).
  const float tmax = (0.1f + 0.9f * (107.99f / 108.0f)) * psiPerTsf;
  EXPECT_NEAR(curves.side[4].points[9].resistance, 0.835f * tmax, 1e-3);
  EXPECT_EQ(curves.side[4].criterion, kClay);
}

TEST(LayerStrengthCurve, HoldsTheFirstAndLastRowOfEachLayer) {
  std::vector<CapacityRow> rows;
  const int layers[] = {0, 0, 0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    CapacityRow row;
    row.length = i + 1;
    row.unitSide = 0.1f * static_cast<float>(i + 1);
    row.layer = layers[i];
    rows.push_back(row);
  }
  const std::vector<DepthValue> curve = LayerStrengthCurve(rows);
  ASSERT_EQ(curve.size(), 4u);  // 1 and 3 ft; 4 ft; 5 ft (one-row layers count once)
  EXPECT_FLOAT_EQ(curve[1].depth, 36.0f);
  EXPECT_FLOAT_EQ(curve[2].depth, 48.0f);
  // Two points closer than a thousandth of an inch give their mean.
  EXPECT_FLOAT_EQ(InterpolateDepthTable({{0, 1}, {10, 3}, {10.0005f, 5}, {20, 5}}, 10.0002f), 4.0f);
}

TEST(LoadTransferCurves, RefuseACurveBelowTheStrengthCurveWithStatus2) {
  CurveInputs in = ClayLayerInputs();
  in.layers[0].bottom = 12.0f;  // the rows stop at 10 ft
  const LoadTransferCurves curves = BuildLoadTransferCurves(in, CurveBound::Trend);
  EXPECT_EQ(curves.failure.status, 2);
  EXPECT_FALSE(curves.failure.alsoRuntime);
  EXPECT_TRUE(curves.side.empty());
  // 72 in is inside the reach; (72 + 143.99)/2 = 107.995 in too; 143.99 in is not.
  const std::vector<std::string> expected = {
      "                             **** WARNING ****",
      "     THE VALUE OF X = 0.14E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"};
  EXPECT_EQ(curves.failure.lines, expected);
}

TEST(LoadTransferCurves, RefuseAClayTipBelowTheStrengthCurveWithStatus4) {
  CurveInputs in = ClayLayerInputs();
  in.tipDepth = 10.5f;  // 126 in, below the last row at 120 in
  const LoadTransferCurves clay = BuildLoadTransferCurves(in, CurveBound::Upper);
  EXPECT_EQ(clay.failure.status, 4);
  EXPECT_TRUE(clay.failure.alsoRuntime);
  ASSERT_EQ(clay.failure.lines.size(), 2u);
  EXPECT_EQ(clay.failure.lines[1], "     THE VALUE OF X = 0.13E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE");

  in.tipCriterion = kSand;  // the check guards the clay base curve only
  EXPECT_EQ(BuildLoadTransferCurves(in, CurveBound::Upper).failure.status, 0);
}

TEST(AdditionalCurves, TakeTheCriterionOfTheFirstLayerReachingTheDepth) {
  const CurveInputs in = ClayLayerInputs();
  const std::vector<CurveLayer> profile = {{kSand, 0, 10}, {kClay, 10, 20}};
  struct Case {
    float depth;
    int criterion;
  };
  const Case cases[] = {{0.0f, kSand}, {5.0f, kSand}, {10.0f, kSand}, {10.5f, kClay}, {25.0f, kClay}};
  std::vector<float> depths;
  for (const auto& c : cases) depths.push_back(c.depth);
  const std::vector<SideCurve> curves = BuildAdditionalCurves(in, profile, depths, CurveBound::Trend);
  ASSERT_EQ(curves.size(), std::size(cases));
  for (size_t i = 0; i < curves.size(); ++i) {
    EXPECT_EQ(curves[i].criterion, cases[i].criterion) << "depth " << cases[i].depth;
    EXPECT_FLOAT_EQ(curves[i].depth, cases[i].depth * 12.0f);
  }
  // Below the last row (25 ft) the last row's 1.0 tsf stands; a clay trend line ends at .835 tmax.
  EXPECT_NEAR(curves[4].points[9].resistance, 0.835f * 2000.0f / 144.0f, 1e-3);
}

TEST(LayersAlongShaft, CutsTheProfileAtTheAnalysedLength) {
  std::vector<Layer> profile(3);
  const float bottoms[] = {10, 20, 40};
  for (size_t i = 0; i < 3; ++i) {
    profile[i].criterion = i == 1 ? Criterion::Clay : Criterion::Sand;
    profile[i].top = i == 0 ? 0.0f : bottoms[i - 1];
    profile[i].bottom = bottoms[i];
  }
  const std::vector<CurveLayer> at25 = LayersAlongShaft(profile, 25.0f);
  ASSERT_EQ(at25.size(), 3u);
  EXPECT_FLOAT_EQ(at25[2].bottom, 25.0f);
  EXPECT_EQ(at25[1].criterion, kClay);
  EXPECT_EQ(LayersAlongShaft(profile, 10.0f).size(), 1u);
}

TEST(LayersAlongShaft, ATipInsideAThickLayerKeepsItsFiveCurvesBetweenTheLayerTopAndTheTip) {
  std::vector<Layer> profile(2);
  profile[0].bottom = 10.0f;
  profile[1].criterion = Criterion::Clay;
  profile[1].top = 10.0f;
  profile[1].bottom = 100.0f;
  const std::vector<float> depths = SideCurveDepths(LayersAlongShaft(profile, 25.0f));
  ASSERT_EQ(depths.size(), 10u);
  // 120 in + 12.01 in, then the quarter, middle and three quarters of 120..300 in, then the tip less 0.01 in.
  const float tipLayer[] = {132.01f, 165.0f, 210.0f, 254.995f, 299.99f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(depths[5 + i], tipLayer[i], 1e-3) << "curve " << i;
}


// The halving lookup finds what a scan from the second point finds, whatever
// the order of the depths: ascending, with repeats, falling back (a thin layer's
// curves), with a depth that is not a number; the interpolated values agree.
TEST(DepthLookup, FindsWhatTheScanFinds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::vector<float>> tables{
      {0, 12, 24, 36, 48}, {0, 12, 12, 12, 30}, {0, 30, 42.01f, 36, 47.99f, 60, 72}, {0, 10, nan, 20, 30},
      {5}, {5, 5}, {40, 30, 20, 10}};
  std::mt19937 random(2017);
  std::uniform_real_distribution<float> depth(-10.0f, 90.0f);
  for (const std::vector<float>& depths : tables) {
    std::vector<DepthValue> table;
    for (float d : depths) table.push_back({d, d * 0.5f + 1.0f});
    const DepthLookup lookup(table, 1);
    std::vector<float> probes{nan, -1.0f, 0.0f, 1.0e9f};
    for (float d : depths) probes.insert(probes.end(), {d, std::nextafter(d, -1.0e9f), std::nextafter(d, 1.0e9f)});
    for (int i = 0; i < 200; ++i) probes.push_back(depth(random));
    for (float probe : probes) {
      for (size_t last = 1; last <= table.size(); ++last) {
        size_t scanned = 1;
        while (scanned < last && table[scanned].depth < probe) ++scanned;
        EXPECT_EQ(lookup.FirstNotBelow(probe, last), scanned) << probe << " up to " << last;
      }
      const float plain = InterpolateDepthTable(table, probe);
      const float looked = InterpolateDepthTable(table, probe, lookup);
      EXPECT_TRUE(plain == looked || (std::isnan(plain) && std::isnan(looked))) << probe;
    }
  }
}

// Two curves of one layer have the same movements, so one bracket, and the
// movements read from either, give each curve the resistance it gives alone.
TEST(SameMovements, OneBracketServesBothCurvesOfALayer) {
  const CurvePoints lower = ScaleSideCurve(kClay, CurveBound::Trend, 120.0f, 36.0f, 10.0f).points;
  const CurvePoints upper = ScaleSideCurve(kClay, CurveBound::Trend, 180.0f, 36.0f, 13.7f).points;
  EXPECT_TRUE(SameMovements(lower, upper));
  EXPECT_FALSE(SameMovements(lower, ScaleSideCurve(kSand, CurveBound::Trend, 180.0f, 36.0f, 13.7f).points));
  EXPECT_FALSE(SameMovements(lower, ScaleSideCurve(kClay, CurveBound::Trend, 180.0f, 48.0f, 13.7f).points));
  for (float m = 0.001f; m < 5.0f; m *= 1.07f) {
    const size_t i = WalkToBracket(lower, m, 1);
    EXPECT_EQ(ResistanceInBracket(lower, upper, i, m), SideResistanceAt(upper, m)) << m;
    EXPECT_EQ(ResistanceInBracket(lower, lower, i, m), SideResistanceAt(lower, m)) << m;
  }
}

// Walking to a bracket from an earlier one gives the scan's resistance bit for
// bit, whichever bracket it starts from: movements going up and down, on the
// points themselves, before the first and beyond the last, on a curve with a
// repeated point; a curve whose movements fall is not taken for ascending.
TEST(SideResistanceFrom, AgreesWithTheScanFromAnyBracket) {
  CurvePoints stepped = ScaleSideCurve(kSand, CurveBound::Trend, 120.0f, 36.0f, 10.0f).points;
  stepped[5].movement = stepped[4].movement;  // a vertical step
  const CurvePoints curves[] = {ScaleSideCurve(kClay, CurveBound::Upper, 120.0f, 36.0f, 10.0f).points, stepped};
  for (const CurvePoints& points : curves) {
    ASSERT_TRUE(MovementsAscend(points));
    std::vector<float> movements{-1.0f, 0.0f, 1.0e9f, std::numeric_limits<float>::quiet_NaN()};
    for (const CurvePoint& p : points) {
      movements.insert(movements.end(), {p.movement, std::nextafter(p.movement, -1.0f), std::nextafter(p.movement, 1.0e9f)});
    }
    for (float m = 0.0f; m < 5.0f; m += 0.0137f) movements.push_back(m);
    for (float m = 5.0f; m > 0.0f; m -= 0.0291f) movements.push_back(m);
    for (size_t start = 1; start <= points.size(); ++start) {
      size_t bracket = start;
      for (const float m : movements) {
        const float scanned = SideResistanceAt(points, m);
        const float walked = SideResistanceFrom(points, m, bracket);
        if (std::isnan(scanned)) {
          EXPECT_TRUE(std::isnan(walked)) << m;
        } else {
          EXPECT_EQ(walked, scanned) << "movement " << m << " from bracket " << start;
        }
      }
    }
  }
  CurvePoints falling = curves[0];
  std::swap(falling[3], falling[6]);
  EXPECT_FALSE(MovementsAscend(falling));
  falling[3] = curves[0][3];
  falling[6].movement = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(MovementsAscend(falling));
}

}  // namespace
}  // namespace orvex::engine
