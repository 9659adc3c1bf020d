/*
 * Tests the unit side resistance of the sand, clay, rock and gravel families, the layer values at
 * a depth, and the summation from unit resistance to shaft totals. Fixture builds a one-layer
 * problem 200 ft deep with the water far below and a 3 ft straight shaft. Its Site packs the
 * problem, a depth, the effective vertical stress in psf and the values at that depth into a
 * DepthSite, with the side and base limits lifted. The side functions return a UnitSide whose fs
 * is in tsf, with notes and a socket diameter. AddSideResistance limits that fs and adds it over
 * the perimeter into SideTotals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "capacity/base_resistance.h"
#include "capacity/friction_chart.h"
#include "capacity/side_clay.h"
#include "capacity/side_gravel.h"
#include "capacity/side_rock.h"
#include "capacity/side_sand.h"

namespace orvex::engine {
namespace {

// One layer of `criterion` and a 3 ft straight shaft; each test sets the
// values at its depth.
struct Fixture {
  Problem problem;
  ShaftGeometry shaft = MakeShaftGeometry(3.0f, 0.0f, 0.0f);

  explicit Fixture(Criterion criterion, SandProcedure procedure = SandProcedure::Ko) {
    Layer layer;
    layer.criterion = criterion;
    layer.sandProcedure = procedure;
    layer.bottom = 200.0f;
    layer.sideFactor = 0.6f;
    problem.layers.push_back(layer);
    problem.waterTable = 500.0f;
  }
  DepthSite Site(float depth, float stress, DepthValues values, bool estimated = false) const {
    // Limits in DepthValues are in tsf (ValuesAt turns 4000 psf into 2), so kNoLimit is divided by
    // 2000 to lift them.
    values.sideLimit = kNoLimit / 2000.0f;
    values.baseLimit = kNoLimit / 2000.0f;
    return DepthSite{problem, 0, depth, stress, values, shaft, estimated, 0.0f};
  }
};

DepthValues Sand(float phi, float n, float k, float unitWeight = 120.0f) {
  DepthValues v;
  v.frictionAngle = phi;
  v.interfaceAngle = phi;
  v.blowCount = n;
  v.sideCoefficient = k;
  v.unitWeight = unitWeight;
  return v;
}

TEST(DepthValues, SandInterfaceAngleFallsBackToFrictionAngleAndRockUnitsConvert) {
  Layer sand;
  sand.top = 10.0f;
  sand.bottom = 20.0f;
  sand.frictionAngle = {30.0f, 40.0f};
  sand.sideLimit = {4000.0f, 4000.0f};
  // Values are interpolated linearly between the layer's ends: 15 ft is halfway from 10 to 20 ft,
  // so 30° and 40° give 35°.
  const DepthValues v = ValuesAt(sand, 15.0f, UnitSystem::English);
  EXPECT_FLOAT_EQ(v.frictionAngle, 35.0f);
  EXPECT_FLOAT_EQ(v.interfaceAngle, 35.0f);  // interface angles of 0 at top and bottom
  EXPECT_FLOAT_EQ(v.sideLimit, 2.0f);        // tsf
  Layer rock;
  rock.criterion = Criterion::StrongRockSideAndBase;
  rock.bottom = 10.0f;
  rock.rockStrength = {1000.0f, 1000.0f};  // kN/m²
  rock.socketDiameter = {1.0f, 1.0f};      // m
  // SI rock values are converted, strength by 20.885 and diameter by 3.2808, so 1000 kN/m² reads
  // as 20885 psf.
  const DepthValues r = ValuesAt(rock, 5.0f, UnitSystem::SI);
  EXPECT_NEAR(r.rockStrength, 20885.0f, 0.1f);
  EXPECT_NEAR(r.socketDiameter, 3.2808f, 1e-5);
}

struct BetaCase {
  float depth;
  float n;
  float expected;
};

TEST(SandBeta, EstimatedFromDepthAndBlowCount) {
  const BetaCase cases[] = {
      {16.0f, 30.0f, 0.96f},   // 1.5 − 0.135·4
      {16.0f, 10.0f, 0.64f},   // 0.96·10/15
      {100.0f, 30.0f, 0.25f},  // 1.5 − 1.35 = 0.15, raised
      {1.0f, 30.0f, 1.2f},     // 1.365, lowered
  };
  for (const BetaCase& c : cases) {
    // The cases fit β = 1.5 − 0.135·√z, scaled by N/15 below 15 blows and kept between 0.25 and
    // 1.2.
    EXPECT_NEAR(EstimatedSandBeta(c.depth, c.n), c.expected, 1e-5) << "z " << c.depth << " N " << c.n;
  }
}

TEST(SandBeta, MultipliesTheStressAtTheMiddleOfTheFoot) {
  Fixture f(Criterion::Sand, SandProcedure::Beta);
  // σ'v = 1920 psf at 16 ft (120 pcf dry); the middle of the foot is half a foot higher.
  const UnitSide side = SandSide(f.Site(16.0f, 1920.0f, Sand(32, 30, 0.96f), true));
  // Half a foot of dry soil at 120 pcf is 60 psf, so fs = 0.96·1860/2000.
  EXPECT_NEAR(side.fs, 0.96f * (1920.0f - 60.0f) / 2000.0f, 1e-5);
  // Below the water table the half foot is submerged.
  f.problem.waterTable = 0.0f;
  EXPECT_NEAR(SandSide(f.Site(16.0f, 1000.0f, Sand(32, 30, 0.5f))).fs, 0.5f * (1000.0f - 28.8f) / 2000.0f, 1e-5);
  // Large stresses meet the limit of 2.1 tsf.
  EXPECT_FLOAT_EQ(SandSide(f.Site(60.0f, 8000.0f, Sand(32, 30, 1.2f))).fs, 2.1f);
}

TEST(SandKo, UsesTheInterfaceAngleAndTheUpliftModification) {
  Fixture f(Criterion::Sand, SandProcedure::Ko);
  // Degrees are turned into radians by dividing by 57.29, as the code under test does.
  const float tan30 = 0.5774207f;  // tan(30/57.29)
  EXPECT_NEAR(SandSide(f.Site(10, 2000.0f, Sand(30, 20, 1.0f))).fs, tan30, 1e-5);
  // With loading 2, fs is multiplied by upliftFactor and bellRatio: 0.5774·0.7·2 = 0.808.
  f.problem.loading = 2;
  f.problem.upliftFactor = 0.7f;
  f.problem.bellRatio = 2.0f;
  EXPECT_NEAR(SandSide(f.Site(10, 2000.0f, Sand(30, 20, 1.0f))).fs, tan30 * 0.7f * 2.0f, 1e-5);
}

TEST(SandKo, TakesTheChartAngleWithTheStressInPsf) {
  Fixture f(Criterion::Sand, SandProcedure::Ko);
  // N = 20 at 1440 psf (10 psi): φ = 45 − 10·(45 − 36)/20 = 40.5°. The basis
  // must use the stress in psf, not the 10 psi the chart works in.
  const UnitSide side = SandSide(f.Site(12, 1440.0f, Sand(0, 20, 1.0f)));
  EXPECT_NEAR(side.frictionAngle, 40.5f, 1e-4);
  EXPECT_NEAR(side.fs, 1440.0f * std::tan(40.5f / 57.29f) / 2000.0f, 1e-5);
  EXPECT_FALSE(Has(side.notes, SiteNote::SandWithoutBlowCountOrAngle));
  // Neither a blow count nor an angle leaves the chart nothing to read, which raises the note.
  EXPECT_TRUE(Has(SandSide(f.Site(12, 1440.0f, Sand(0, 0, 1.0f))).notes, SiteNote::SandWithoutBlowCountOrAngle));
}

TEST(SandKulhawyChen, LateralCoefficientIsBoundedByThePassiveCoefficient) {
  const float phi = 35.0f * 3.14159265f / 180.0f;
  // OCR = 994.37897·20/1000 = 19.89; K0 = (1 − sin 35°)·OCR^sin 35° = 2.3696.
  EXPECT_NEAR(KulhawyChenK(phi, 20.0f, 1.0f, 1000.0f), 2.36961f, 1e-3);
  // Near the surface K0 = 8.9 exceeds Kp = tan²(62.5°) = 3.6902.
  EXPECT_NEAR(KulhawyChenK(phi, 20.0f, 1.0f, 100.0f), 3.69017f, 1e-3);
  // A normally consolidated sand: OCR 1, K0 = 1 − sin φ.
  EXPECT_NEAR(KulhawyChenK(phi, 1.0f, 1.0f, 5000.0f), 1.0f - std::sin(phi), 1e-5);
}

TEST(SandKulhawyChen, SideResistanceUsesTheCoefficient) {
  Fixture f(Criterion::Sand, SandProcedure::KulhawyChen);
  const float phi = 35.0f / 57.29f;
  const float k = KulhawyChenK(phi, 20.0f, 1.0f, 1000.0f);
  // fs = K·σ'v·tan φ in psf, divided by 2000 for tsf.
  EXPECT_NEAR(SandSide(f.Site(8, 1000.0f, Sand(35, 20, 1.0f))).fs, k * 1000.0f * std::tan(phi) / 2000.0f, 1e-5);
}

struct ChartCase {
  float n;
  float psi;
  float expected;
};

TEST(FrictionChart, ReadsEachStressRange) {
  const ChartCase cases[] = {
      {100, 10, 45}, {100, 30, 45}, {100, 50, 45},  // beyond the curves
      {10, 30, 31.5f},                              // 32 − 10·(32 − 31)/20
      {60, 30, 42.5f},                              // 40 + 10·(45 − 40)/20
      {8, 30, 31.0f},                               // 30 + 0.5·2
      {4, 30, 20.0f},                               // 5·N
      {8, 50, 24.0f},                               // 3·N
      {30, 50, 36.0f},                              // the 40 psi curve
      {4, 10, 32.0f},                               // 34 − 0.5·(34 − 30)
      {15, 10, 38.0f},                              // 42 − 10·(42 − 34)/20
      {30, 10, 42.0f},                              // 39 + 10·(45 − 39)/20
      {0, 10, 0.0f},                                // no blow count: nothing
  };
  for (const ChartCase& c : cases) {
    // The chart takes the stress in psf, so each psi value is multiplied by 144.
    EXPECT_NEAR(FrictionAngleFromChart(c.n, c.psi * 144.0f), c.expected, 1e-4) << "N " << c.n << " p " << c.psi;
  }
}

DepthValues Clay(float cohesion, float n, float alpha) {
  DepthValues v;
  v.cohesion = cohesion;
  v.blowCount = n;
  v.sideCoefficient = alpha;
  v.unitWeight = 120.0f;
  return v;
}

TEST(ClayAlpha, EstimatedFromTheStrength) {
  // The estimate falls from 0.55 at one kAtmosphere to 0.4 at three. Strength counts as too high
  // for clay from 2.5 kAtmosphere.
  EXPECT_FLOAT_EQ(EstimatedAlpha(1.0f * kAtmosphere), 0.55f);
  EXPECT_NEAR(EstimatedAlpha(2.0f * kAtmosphere), 0.50f, 1e-6);
  EXPECT_FLOAT_EQ(EstimatedAlpha(3.0f * kAtmosphere), 0.4f);
  EXPECT_FALSE(StrengthTooHighForClay(2.4f * kAtmosphere));
  EXPECT_TRUE(StrengthTooHighForClay(2.5f * kAtmosphere));
}

TEST(ClayAlpha, StrengthFromBlowCountsWhenNotGiven) {
  Fixture clay(Criterion::Clay);
  // fs = α·su = 0.55·2000 psf = 0.55 tsf.
  EXPECT_NEAR(ClaySide(clay.Site(5, 600, Clay(2000, 0, 0.55f))).fs, 0.55f, 1e-6);
  const UnitSide fromN = ClaySide(clay.Site(5, 600, Clay(0, 10, 0.55f)));  // 200·10 psf
  EXPECT_NEAR(fromN.fs, 0.55f, 1e-6);
  EXPECT_TRUE(Has(fromN.notes, SiteNote::ClayStrengthFromBlowCount));
  Fixture shale(Criterion::ClayShale);
  // For clay shale the strength comes from N without raising the clay note.
  const UnitSide shaleFromN = ClaySide(shale.Site(5, 600, Clay(0, 53, 0.5f)));  // 2000·53/53 psf
  EXPECT_NEAR(shaleFromN.fs, 0.5f, 1e-6);
  EXPECT_EQ(shaleFromN.notes, SiteNote::None);
}

DepthValues Rock(float rock, float concrete) {
  DepthValues v;
  v.rockStrength = rock;
  v.concreteStrength = concrete;
  v.socketDiameter = 2.5f;
  return v;
}

TEST(StrongRockSide, FromTheWeakerOfRockAndConcrete) {
  Fixture f(Criterion::StrongRockSideAndBase);
  // 40320 psf is 280 psi, and 0.15·280·144/2000 = 3.024 tsf.
  EXPECT_NEAR(StrongRockSide(f.Site(20, 0, Rock(40320, 500000))).fs, 3.024f, 1e-5);  // 0.15·q
  // 57600 psf is 400 psi. 2.5·√400 = 50 psi, or 3.6 tsf.
  EXPECT_NEAR(StrongRockSide(f.Site(20, 0, Rock(57600, 500000))).fs, 3.6f, 1e-5);    // 2.5·√400 psi
  EXPECT_NEAR(StrongRockSide(f.Site(20, 0, Rock(57600, 40320))).fs, 3.024f, 1e-5);   // concrete governs
  EXPECT_FLOAT_EQ(StrongRockSide(f.Site(20, 0, Rock(57600, 500000))).socketDiameter, 2.5f);
}

TEST(StrongRockSide, SideOrBaseRockAbove1000PsiCarriesSideOnlyInUplift) {
  Fixture f(Criterion::StrongRockSideOrBase);
  // Rock of 150000 psf, about 1042 psi, gives no side resistance under compression loading.
  EXPECT_FLOAT_EQ(StrongRockSide(f.Site(20, 0, Rock(150000, 500000))).fs, 0.0f);
  f.problem.loading = 2;
  f.problem.upliftFactor = 0.7f;
  // 2.5·144·√(150000/144)·0.7/2000
  EXPECT_NEAR(StrongRockSide(f.Site(20, 0, Rock(150000, 500000))).fs, 4.06663f, 1e-4);
}

TEST(GravelBeta, EstimatedFromDepthWithinItsBounds) {
  // The estimate is kept between 0.25 and 3.0, so 3.31 at 1 ft becomes 3.0 and 200 ft gives the
  // floor.
  EXPECT_FLOAT_EQ(EstimatedGravelBeta(1.0f), 3.0f);  // 3.4·e^−0.025908 = 3.31
  EXPECT_NEAR(EstimatedGravelBeta(60.0f), 3.4f * std::exp(-0.025908f * 60.0f), 1e-5);
  EXPECT_FLOAT_EQ(EstimatedGravelBeta(200.0f), 0.25f);
  // The depth is taken in metres: 10 ft is 3.048 m.
  EXPECT_NEAR(EstimatedGravellySandBeta(10.0f), 1.65398f, 1e-4);  // 2 − 0.15·3.048^0.75
  EXPECT_FLOAT_EQ(EstimatedGravellySandBeta(0.0f), 1.8f);
}

TEST(GravelBeta, OnlyGravellySandIsLimitedTo2Point1Tsf) {
  DepthValues v;
  v.unitWeight = 120.0f;
  v.sideCoefficient = 1.5f;
  // mid is the stress at the middle of the foot in tsf: (6000 − 60)/2000 = 2.97.
  const float mid = (6000.0f - 60.0f) / 2000.0f;
  EXPECT_FLOAT_EQ(GravelSide(Fixture(Criterion::GravellySand).Site(50, 6000, v)).fs, 2.1f);
  EXPECT_NEAR(GravelSide(Fixture(Criterion::Gravel).Site(50, 6000, v)).fs, 1.5f * mid, 1e-5);
}

TEST(SideSummation, LimitsAndAddsOverThePerimeter) {
  Fixture f(Criterion::Clay);
  DepthSite site = f.Site(5, 600, Clay(2000, 0, 1.0f));
  site.values.sideLimit = 0.5f;
  SideTotals totals;
  UnitSide side;
  side.fs = 1.0f;
  // The returned fs is already cut to the 0.5 tsf site limit.
  EXPECT_FLOAT_EQ(AddSideResistance(site, side, totals), 0.5f);
  EXPECT_NEAR(totals.qs, 0.5f * 3.1416f * 3.0f, 1e-5);
  // factoredQs weighs the side by the layer's sideFactor of 0.6.
  EXPECT_NEAR(totals.factoredQs, 0.6f * 0.5f * 3.1416f * 3.0f, 1e-5);
  // A socket diameter replaces the shaft's for the perimeter.
  side.socketDiameter = 2.0f;
  // A 2 ft socket adds π·2·0.5 to the earlier π·3·0.5, for a total of π·5·0.5.
  AddSideResistance(site, side, totals);
  EXPECT_NEAR(totals.qs, 0.5f * 3.1416f * 5.0f, 1e-5);
  // A coefficient of 0 adds nothing, but QS never drops to zero.
  SideTotals none;
  UnitSide nothing;
  // A side marked as not contributing leaves the totals untouched. A contributing fs of 0 still
  // sets qs to the 1e-10 floor.
  nothing.contributes = false;
  AddSideResistance(site, nothing, none);
  EXPECT_FLOAT_EQ(none.qs, 0.0f);
  UnitSide zero;
  AddSideResistance(site, zero, none);
  EXPECT_FLOAT_EQ(none.qs, 1.0e-10f);
}

}  // namespace
}  // namespace orvex::engine
