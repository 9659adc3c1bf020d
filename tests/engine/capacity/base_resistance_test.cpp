/*
 * Checks base resistance: shaft geometry, the estimated clay Nc, the sand unit base, the base of
 * sand, clay and strong rock, and the base limit. Fixture makes a problem with one layer of a
 * given criterion and a shaft geometry, and Site wraps them with the values at one depth into the
 * DepthSite that every base function takes. LimitBase runs on a PointBase that SandBase has
 * already made.
 */
#include "capacity/base_resistance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvex::engine {
namespace {

struct Fixture {
  Problem problem;
  ShaftGeometry shaft;

  // The single layer ends at 200 ft, so every depth tested here lies in layer 0.
  Fixture(Criterion criterion, float stem, float bellRatio = 0.0f, float bellAngle = 0.0f)
      : shaft(MakeShaftGeometry(stem, bellRatio, bellAngle)) {
    Layer layer;
    layer.criterion = criterion;
    layer.bottom = 200.0f;
    problem.layers.push_back(layer);
  }
  DepthSite Site(float depth, DepthValues v, float frictionAngle = 0.0f) const {
    // A zero base limit is read as none and replaced by kNoLimit / 2000, which the BaseLimit test
    // below shows leaves the base uncapped.
    if (v.baseLimit == 0.0f) v.baseLimit = kNoLimit / 2000.0f;
    return DepthSite{problem, 0, depth, 0.0f, v, shaft, false, frictionAngle};
  }
};

TEST(ShaftGeometry, StraightAndBelled) {
  const ShaftGeometry straight = MakeShaftGeometry(3.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(straight.base, 3.0f);
  EXPECT_FLOAT_EQ(straight.bellHeight, 0.0f);
  // π·1.5² = 7.0686 ft²; in both shafts here averagingFeet is twice the base diameter, 6 and 12.
  EXPECT_NEAR(straight.baseArea, 7.0686f, 1e-4);
  EXPECT_EQ(straight.averagingFeet, 6);

  // Ratio 2 and 30° on a 3 ft stem: base 6 ft, (6 − 3)/(2·tan 30°) + 0.25 ft.
  const ShaftGeometry bell = MakeShaftGeometry(3.0f, 2.0f, 30.0f);
  EXPECT_FLOAT_EQ(bell.base, 6.0f);
  EXPECT_NEAR(bell.bellHeight, 2.84776f, 1e-4);
  EXPECT_EQ(bell.averagingFeet, 12);
  // Frustum of 2.598 ft from 3 to 6 ft and a 0.25 ft toe of 6 ft: 49.91 ft³.
  EXPECT_NEAR(bell.underreamVolume, 1.84868f, 1e-3);
  // Above 3.52 ft the toe is half a foot.
  EXPECT_NEAR(MakeShaftGeometry(4.0f, 2.0f, 30.0f).bellHeight, 4.0f / (2.0f * 0.5774207f) + 0.5f, 1e-4);
}

TEST(ClayNc, EstimatedFromDepthOverDiameterWithinItsCriterionLimit) {
  // The clay rows fit 6·(1 + 0.2·5/5) = 7.2, 6·(1 + 0.2·10/3) = 10 cut to 9, and 6 at zero; clay
  // shale gives 7.0 at the same ratio.
  EXPECT_NEAR(EstimatedNc(Criterion::Clay, 5.0f, 5.0f), 7.2f, 1e-5);
  EXPECT_FLOAT_EQ(EstimatedNc(Criterion::ClayShale, 5.0f, 5.0f), 7.0f);
  EXPECT_FLOAT_EQ(EstimatedNc(Criterion::Clay, 10.0f, 3.0f), 9.0f);
  EXPECT_FLOAT_EQ(EstimatedNc(Criterion::Clay, 0.0f, 3.0f), 6.0f);
}

struct SandUnitCase {
  float n;
  float phi;
  float expected;  // tsf
};

TEST(SandBase, UnitBaseFromBlowCountOrAngle) {
  // The blow count rows fit 0.6·N with a cap of 30 tsf (40 gives 24, 50 and 60 give 30); from the
  // angle, 30° gives almost nothing and 45° reaches the cap.
  const SandUnitCase cases[] = {{40, 0, 24}, {60, 0, 30}, {50, 0, 30}, {0, 38, 21.6f},
                                {0, 30, 1e-5f}, {0, 33, 8.001f}, {0, 45, 30}};
  for (const SandUnitCase& c : cases) {
    EXPECT_NEAR(SandUnitBase(c.n, c.phi), c.expected, 1e-4) << "N " << c.n << " phi " << c.phi;
  }
}

TEST(SandBase, GrowsToTenDiametersWithTheSwitch) {
  DepthValues v;
  v.blowCount = 40;
  Fixture f(Criterion::Sand, 3.0f);
  EXPECT_NEAR(SandBase(f.Site(30, v)).qp, 24.0f * 7.0686f, 1e-2);  // 169.6 tons
  Fixture big(Criterion::Sand, 5.0f);
  // With imod 1 on a 5 ft stem, both depths carry a factor 50/60, and 30 ft, short of ten
  // diameters (50 ft), also carries 30/50.
  big.problem.imod = 1;
  const float full = 24.0f * 0.7854f * 25.0f;
  EXPECT_NEAR(SandBase(big.Site(30, v)).qp, full * 50.0f / 60.0f * 30.0f / 50.0f, 1e-2);
  EXPECT_NEAR(SandBase(big.Site(60, v)).qp, full * 50.0f / 60.0f, 1e-2);
}

DepthValues ClayAt(float cohesion, float nc) {
  DepthValues v;
  v.cohesion = cohesion;
  v.nc = nc;
  return v;
}

TEST(ClayBase, BearingCapacityWithItsLimitAndTheLargeBaseReduction) {
  Fixture clay(Criterion::Clay, 4.0f);
  clay.problem.layers[0].cohesion = {2000, 2000};
  // 2000 psf is 1 tsf, so 9·1 tsf over π·2² = 12.5664 ft²; the layer's cohesion is set, but Site
  // passes the strength in DepthValues.
  EXPECT_NEAR(ClayBase(clay.Site(30, ClayAt(2000, 9))).qp, 9.0f * 12.5664f, 1e-2);    // 113.1 tons
  EXPECT_NEAR(ClayBase(clay.Site(30, ClayAt(10000, 9))).qp, 40.0f * 12.5664f, 1e-2);  // 45 tsf limited to 40
  Fixture shale(Criterion::ClayShale, 4.0f);
  shale.problem.layers[0].cohesion = {2000, 2000};
  EXPECT_NEAR(ClayBase(shale.Site(30, ClayAt(10000, 9))).qp, 45.0f * 12.5664f, 1e-1);  // no limit for shale
  // Db = 8 ft at 40 ft, su = 2 tsf: a = 0.015, b = 0.9, Fr = 2.5/3.69 = 0.6775.
  Fixture large(Criterion::Clay, 8.0f);
  large.problem.layers[0].cohesion = {4000, 4000};
  EXPECT_NEAR(ClayBase(large.Site(40, ClayAt(4000, 9))).qp, 0.677507f * 18.0f * 0.7854f * 64.0f, 1e-1);
}

TEST(ClayBase, StrengthFromBlowCountWhenNoCohesionIsGiven) {
  Fixture clay(Criterion::Clay, 4.0f);
  DepthValues v = ClayAt(0, 9);
  v.blowCount = 20;  // su = N/10 = 2 tsf
  EXPECT_NEAR(ClayBase(clay.Site(30, v)).qp, 18.0f * 12.5664f, 1e-2);
}

DepthValues RockAt(float strength) {
  DepthValues v;
  v.rockStrength = strength;
  v.socketDiameter = 3.0f;
  v.spacing = 1.0f;
  v.thickness = 0.001f;
  return v;
}

TEST(StrongRockBase, SpacingFactorTimesThreeStrengths) {
  // 900 psi: side-or-base rock carries no base; side-and-base rock does:
  // Ksp = (3 + 1/3)/(10·√1.3) = 0.29235, Qp = 64.8·3·Ksp·7.0686 = 401.7 tons.
  Fixture sideOrBase(Criterion::StrongRockSideOrBase, 3.0f);
  // 129600 psf is 900·144 psf, or 64.8 tsf.
  const PointBase none = StrongRockBase(sideOrBase.Site(30, RockAt(129600)));
  EXPECT_FLOAT_EQ(none.qp, 0.0f);
  EXPECT_TRUE(Has(none.notes, SiteNote::RockCarriesSideOnly));
  Fixture sideAndBase(Criterion::StrongRockSideAndBase, 3.0f);
  const PointBase rock = StrongRockBase(sideAndBase.Site(30, RockAt(129600)));
  EXPECT_NEAR(rock.qp, 401.73f, 0.05f);
  EXPECT_TRUE(rock.strongRock);
  DepthValues noSpacing = RockAt(129600);
  noSpacing.spacing = 0.0f;
  // With zero spacing the side-and-base rock carries no base either.
  EXPECT_FLOAT_EQ(StrongRockBase(sideAndBase.Site(30, noSpacing)).qp, 0.0f);
}

TEST(BaseLimit, CapsImposesWhenNegativeAndVanishesInUplift) {
  Fixture f(Criterion::Sand, 3.0f);
  DepthValues v;
  v.blowCount = 40;  // 169.6 tons
  const struct {
    float limit;
    float expected;
  } cases[] = {{10.0f, 70.686f},
               {-10.0f, 70.686f},
               {-100.0f, 706.86f},
               {kNoLimit / 2000.0f, 169.646f},
               // 25 tsf lies above the unit base (24 tsf) and below the total (169.6 tons): no cap.
               {25.0f, 169.646f}};
  for (const auto& c : cases) {
    v.baseLimit = c.limit;
    const DepthSite site = f.Site(30, v);
    PointBase base = SandBase(site);
    LimitBase(site, base);
    EXPECT_NEAR(base.qp, c.expected, 1e-2) << "limit " << c.limit;
  }
  // With loading 2, which the test name calls uplift, the base drops to zero even with no limit.
  f.problem.loading = 2;
  v.baseLimit = kNoLimit / 2000.0f;
  const DepthSite uplift = f.Site(30, v);
  PointBase base = SandBase(uplift);
  LimitBase(uplift, base);
  EXPECT_FLOAT_EQ(base.qp, 0.0f);
}

}  // namespace
}  // namespace orvex::engine
