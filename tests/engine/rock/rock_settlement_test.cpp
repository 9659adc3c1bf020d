#include "rock/rock_settlement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvex::engine {
namespace {

// N = 50 at the tip (40 at the layer top, 50 at its bottom), no modulus, a
// 3 ft socket, tip at 40 ft in a layer from 30 to 50 ft, σ = 4000 psf,
// QS = 200 tons, Ec = 4e6 lb/in².
DecomposedRockSettlementInput GravelTip() {
  DecomposedRockSettlementInput in;
  in.blowCount = 50.0f;
  in.blowCountTop = 40.0f;
  in.blowCountBottom = 50.0f;
  in.socketDiameter = 3.0f;
  in.stress = 4000.0f;
  in.referenceDepth = 40.0f;
  in.layerTop = 30.0f;
  in.layerBottom = 50.0f;
  in.sideResistance = 200.0f;
  in.shaftModulus = 4.0e6f * 144.0f;
  return in;
}

TEST(DecomposedRockSettlement, WorkedByHand) {
  // EL = 46545.4·50^0.82 = 1.15089e6 psf; ρ = 0.8; η = 10/3; λ = 1301.26;
  // ζ = ln(17.5) = 2.86220; μL = 0.154487; R = 0.146913;
  // Py = 400000/(1 − R/(2.1·cosh μL)) = 429706 lb = 214.853 tons, wy = 0.0182843 ft;
  // Qb = 114.997 tons, ΔP = 200288 lb, Δw = 0.121821 ft.
  const DecomposedRockSettlement s = DecomposedRockLoadSettlement(GravelTip());
  EXPECT_NEAR(s.elastic.modulus / 1.15089e6f, 1.0f, 1e-5f);
  EXPECT_NEAR(s.elastic.zeta, 2.86220f, 1e-5f);
  EXPECT_NEAR(s.elastic.headRatio, 0.146913f, 1e-5f);
  EXPECT_NEAR(s.elastic.yieldLoad, 214.853f, 0.01f);
  EXPECT_NEAR(s.elastic.baseResistance, 114.997f, 0.01f);
  const auto& p = s.curve.points;
  EXPECT_NEAR(p[9].settlement, 0.0182843f, 1e-6f);
  EXPECT_NEAR(p[10].load, 239.889f, 0.01f);
  EXPECT_NEAR(p[10].settlement, 0.0487395f, 2e-6f);
  EXPECT_NEAR(p[13].load, 314.997f, 0.01f);  // QS + Qb
  EXPECT_NEAR(p[13].settlement, 0.140105f, 1e-5f);
  EXPECT_EQ(p[14].load, p[13].load);
  EXPECT_FLOAT_EQ(p[14].settlement, 1.2f * p[13].settlement);
  for (int i = 0; i < 10; ++i) {  // a straight line through the origin
    const float share = static_cast<float>(i + 1) / 10.0f;
    EXPECT_FLOAT_EQ(p[static_cast<size_t>(i)].load, share * p[9].load);
    EXPECT_FLOAT_EQ(p[static_cast<size_t>(i)].settlement, share * p[9].settlement);
  }
  EXPECT_TRUE(s.curve.messages.empty());
}

TEST(RockCurve, LoadAtASettlementReadsAlongTheCurve) {
  RockCurve curve;
  FillElastoPlasticCurve(curve, 100.0f, 0.01f, 180.0f, 0.05f);
  EXPECT_FLOAT_EQ(RockCurveLoadAt(curve, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(RockCurveLoadAt(curve, 0.005f), 50.0f);   // on the elastic branch
  EXPECT_FLOAT_EQ(RockCurveLoadAt(curve, 0.03f), 140.0f);   // halfway along the plastic branch
  EXPECT_FLOAT_EQ(RockCurveLoadAt(curve, 1.0f), 180.0f);    // past the end: the plateau
}

TEST(DecomposedRockSettlement, LogarithmGuardAndMissingInputsNeverGiveNaN) {
  DecomposedRockSettlementInput steep = GravelTip();
  steep.blowCountTop = 5.0f;  // ρ = 0.1: (0.15 − 0.25)·2.5 + 0.25 = 0, no logarithm
  DecomposedRockSettlementInput noBottomN = GravelTip();
  noBottomN.blowCountBottom = 0.0f;
  DecomposedRockSettlementInput noModulus = GravelTip();
  noModulus.blowCount = 0.0f;
  DecomposedRockSettlementInput noShaft = GravelTip();
  noShaft.shaftModulus = 0.0f;
  for (const DecomposedRockSettlementInput& in : {steep, noBottomN, noModulus, noShaft}) {
    const DecomposedRockSettlement s = DecomposedRockLoadSettlement(in);
    EXPECT_FALSE(s.curve.messages.empty());
    for (const RockCurvePoint& point : s.curve.points) {
      EXPECT_TRUE(std::isfinite(point.load) && std::isfinite(point.settlement));
    }
  }
  // The steep profile is analysed as a uniform layer: ζ = ln(6.75·10/3) = ln(22.5).
  EXPECT_NEAR(DecomposedRockLoadSettlement(steep).elastic.zeta, std::log(22.5f), 1e-5f);
}

TEST(DecomposedRockSettlement, GivenModulusSetsTheProfile) {
  DecomposedRockSettlementInput in = GravelTip();
  in.modulusTop = 1.0e6f;
  in.modulusBottom = 3.0e6f;
  const DecomposedRockSettlement s = DecomposedRockLoadSettlement(in);
  EXPECT_EQ(s.elastic.modulus, 3.0e6f);
  EXPECT_FLOAT_EQ(s.elastic.homogeneity, 2.0e6f / 3.0e6f);
}

// The smooth socket of the weak-rock capacity test, tip at 30 ft, QS = 300 tons,
// 20 tons above the first weak-rock depth.
WeakRockSettlementInput WeakTip() {
  WeakRockSettlementInput in;
  WeakRockInput& t = in.tip;
  t.rock.rockStrength = 41660.0f;
  t.rock.interfaceCondition = 2;
  t.rock.slump = 6.89f;
  t.rock.interfaceAngle = 30.0f;
  t.rock.socketDiameter = 2.0f;
  t.rock.intactModulus = 100000.0f * 144.0f;
  t.rock.rqd = 60.0f;
  t.depth = 30.0f;
  t.socketTop = 10.0f;
  t.referenceDepth = 30.0f;
  t.shaftModulus = 3.6e6f * 144.0f;
  t.meanIntactModulus = t.rock.intactModulus;
  in.sideResistance = 300.0f;
  in.sideAbove = 20.0f;
  return in;
}

TEST(WeakRockSettlement, WorkedByHand) {
  // Point 1: w = 1.8e-4 ft, Ω = 0.0205167 ≤ n, f = 76.8234 psf;
  // side = 40000 + π·2·20·f = 49653.9 lb, base 2.5·qu·π = 327197.6 lb;
  // P = 188.426 tons; settlement 12·w + 24000·10·P/(3.6e6·113.0976·4) in = 0.0024940 ft.
  // Point 15: w = 0.0525473 ft, f = 3384.66 psf, P = 396.264 tons, 0.0574136 ft.
  const RockCurve c = WeakRockLoadSettlement(WeakTip());
  EXPECT_NEAR(c.points[0].load, 188.426f, 0.01f);
  EXPECT_NEAR(c.points[0].settlement, 0.0024940f, 2e-7f);
  EXPECT_NEAR(c.points[7].load, 260.767f, 0.02f);
  EXPECT_NEAR(c.points[14].load, 396.264f, 0.02f);
  EXPECT_NEAR(c.points[14].settlement, 0.0574136f, 5e-6f);
}

TEST(WeakRockSettlement, MovementsGrowByHalfAndSideStaysWithinTheShaftCapacity) {
  for (int i = 2; i <= 15; ++i) {
    EXPECT_FLOAT_EQ(WeakRockBaseMovement(2.0f, i) / WeakRockBaseMovement(2.0f, i - 1), 1.5f);
  }
  EXPECT_FLOAT_EQ(WeakRockBaseMovement(2.0f, 1), 1.8e-4f);
  WeakRockSettlementInput in = WeakTip();
  in.sideResistance = 30.0f;  // the side law alone would reach 232.7 tons at point 15
  const RockCurve c = WeakRockLoadSettlement(in);
  const float base = 0.7854f * 4.0f * 2.5f * 41660.0f / 2000.0f;
  for (const RockCurvePoint& p : c.points) EXPECT_LE(p.load, 30.0f + base + 1e-3f);
  EXPECT_NEAR(c.points[14].load, 30.0f + base, 0.01f);
}

}  // namespace
}  // namespace orvex::engine
