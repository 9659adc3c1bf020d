#include "rock/strong_rock_socket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvex::engine {
namespace {

// A 3 ft socket, 15 ft long, in uniform rock with Ei = 2e6 lb/in² and RQD 80
// (Em/Ei = 0.0231·80 − 1.32 = 0.528, Em = 1.52064e8 psf); Ec = 4e6 lb/in²;
// 25 ft of 3.5 ft shaft above; socket side 500 tons, base 800 tons.
StrongRockSettlementInput UniformSocket() {
  StrongRockSettlementInput in;
  const float em = 2.0e6f * 144.0f * 0.528f;
  in.socket = {25.0f, 15.0f, 3.0f, em, em};
  in.stemDiameter = 3.5f;
  in.tipDepth = 40.0f;
  in.shaftModulus = 4.0e6f * 144.0f;
  in.socketSide = 500.0f;
  in.baseCapacity = 800.0f;
  return in;
}

TEST(StrongRockSocket, RockMassModulusFromRqd) {
  EXPECT_NEAR(RockMassModulusRatio(80.0f), 0.528f, 1e-5f);
  EXPECT_NEAR(RockMassModulusRatio(100.0f), 0.99f, 1e-5f);
  EXPECT_EQ(RockMassModulusRatio(40.0f), 0.15f);  // the floor
  EXPECT_EQ(RockMassModulusRatio(150.0f), 1.0f);
}

TEST(StrongRockSocket, ElasticResponseMatchesThePublishedClosedForm) {
  // Randolph and Wroth's head stiffness and base share, evaluated by hand:
  // G = Em/2.5, ξ = 1, λ = 9.46970, ζ = ln(1.875·10) = 2.93119,
  // μL = √(2/(ζλ))·10 = 2.68426; Pt/(wt·r·G) = 7.97124 → 7.2725e8 lb/ft;
  // Pb/Pt = 5.3333/cosh(μL)/[5.3333 + (2π/ζ)(tanh μL/μL)·10] = 0.0547269.
  const StrongRockSettlementInput in = UniformSocket();
  const ElasticSocket e = ElasticSocketResponse(in.socket, in.shaftModulus, true, true);
  EXPECT_NEAR(e.zeta, 2.93119f, 1e-4f);
  EXPECT_NEAR(e.muL, 2.68426f, 1e-4f);
  EXPECT_NEAR(e.headStiffness / 7.27249e8f, 1.0f, 2e-5f);
  EXPECT_NEAR(e.baseShare, 0.0547269f, 1e-6f);
}

TEST(StrongRockSocket, SideSlipsFirstThenTheBaseTakesTheLoadToItsCapacity) {
  // Side yield 500/(1 − 0.0547269) = 528.948 tons at 0.0062270 ft (with the
  // shortening of the 25 ft above); then 771.05 tons more on the punch
  // 4·r·G/(1 − ν) plus the socket and the shaft above: 1300 tons at 0.0220342 ft.
  const RockCurve run = StrongRockLoadSettlement(UniformSocket()).runs[0];
  EXPECT_NEAR(run.points[9].load, 528.948f, 0.01f);
  EXPECT_NEAR(run.points[9].settlement, 0.0062270f, 2e-7f);
  EXPECT_NEAR(run.points[13].load, 1300.0f, 0.01f);
  EXPECT_NEAR(run.points[13].settlement, 0.0220342f, 5e-7f);
  for (int i = 0; i < 10; ++i) {  // the elastic branch is a straight line through the origin
    EXPECT_NEAR(run.points[static_cast<size_t>(i)].load, 528.948f * static_cast<float>(i + 1) / 10.0f, 0.01f);
    EXPECT_NEAR(run.points[static_cast<size_t>(i)].settlement / run.points[static_cast<size_t>(i)].load,
                run.points[9].settlement / run.points[9].load, 1e-9f);
  }
  EXPECT_EQ(run.points[14].load, run.points[13].load);
  EXPECT_FLOAT_EQ(run.points[14].settlement, 1.2f * run.points[13].settlement);
  EXPECT_TRUE(run.messages.empty());
}

TEST(StrongRockSocket, BaseOnlyRunIsAColumnOnThePunchUpToTheBaseCapacity) {
  // 800 tons·(1/K + 15/(Ec·0.7854·9) + 25/(Ec·0.7854·12.25)) = 0.0164006 ft,
  // K = 4·1.5·(Em/2.5)/0.75; then the plateau.
  const RockCurve run = StrongRockLoadSettlement(UniformSocket()).runs[1];
  EXPECT_NEAR(run.points[9].load, 800.0f, 0.01f);
  EXPECT_NEAR(run.points[9].settlement, 0.0164006f, 5e-7f);
  EXPECT_EQ(run.points[13].load, 800.0f);
  EXPECT_FLOAT_EQ(run.points[13].settlement, 1.2f * run.points[9].settlement);
}

TEST(StrongRockSocket, BaseYieldingFirstLeavesTheSideToCarryTheRest) {
  StrongRockSettlementInput in = UniformSocket();
  in.baseCapacity = 10.0f;  // yields at 10/0.0547 = 182.7 tons, before the side
  const RockCurve run = StrongRockLoadSettlement(in).runs[0];
  EXPECT_NEAR(run.points[9].load, 10.0f / 0.0547269f, 0.05f);
  EXPECT_NEAR(run.points[13].load, 510.0f, 0.01f);
  EXPECT_GT(run.points[13].settlement, run.points[9].settlement);
}

TEST(StrongRockSocket, NothingToCarryGivesAZeroCurveAndSaysWhy) {
  StrongRockSettlementInput in = UniformSocket();
  in.baseCapacity = 0.0f;
  const StrongRockSettlement s = StrongRockLoadSettlement(in);
  EXPECT_NEAR(s.runs[0].points[13].load, 500.0f, 0.01f);  // a floating socket still carries its side
  EXPECT_EQ(s.runs[1].points[13].load, 0.0f);
  EXPECT_FALSE(s.runs[1].messages.empty());
  for (const RockCurvePoint& p : s.runs[1].points) EXPECT_TRUE(std::isfinite(p.settlement));
}

TEST(StrongRockSocket, SocketIsTheUnbrokenRunOfStrongRockAboveTheTip) {
  Layer clay;
  clay.criterion = Criterion::Clay;
  clay.bottom = 20.0f;
  Layer upper;
  upper.criterion = Criterion::StrongRockSideAndBase;
  upper.top = 20.0f;
  upper.bottom = 30.0f;
  upper.intactModulus = {1.0e6f, 1.0e6f};
  upper.rqd = {100.0f, 100.0f};
  Layer lower = upper;
  lower.criterion = Criterion::StrongRockSideOrBase;
  lower.top = 30.0f;
  lower.bottom = 50.0f;
  lower.intactModulus = {2.0e6f, 2.0e6f};
  lower.rqd = {50.0f, 50.0f};
  const StrongRockSocket s = StrongRockSocketInProfile({clay, upper, lower}, 40.0f, UnitSystem::English, 3.0f);
  EXPECT_EQ(s.top, 20.0f);
  EXPECT_EQ(s.length, 20.0f);
  EXPECT_EQ(s.diameter, 3.0f);  // none given: the stem
  // (10·1e6·0.99 + 10·2e6·0.15)/20 lb/in², in psf.
  EXPECT_NEAR(s.sideModulus / (144.0f * 645000.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(s.baseModulus / (144.0f * 300000.0f), 1.0f, 1e-6f);
  const StrongRockSocket inClay = StrongRockSocketInProfile({clay, upper, lower}, 15.0f, UnitSystem::English, 3.0f);
  EXPECT_EQ(inClay.length, 0.0f);
  EXPECT_EQ(inClay.baseModulus, 0.0f);
  // A tip on the top of the rock bears on it without a socket.
  const StrongRockSocket onRock = StrongRockSocketInProfile({clay, upper, lower}, 20.0f, UnitSystem::English, 3.0f);
  EXPECT_EQ(onRock.length, 0.0f);
  EXPECT_NEAR(onRock.baseModulus / (144.0f * 990000.0f), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace orvex::engine
