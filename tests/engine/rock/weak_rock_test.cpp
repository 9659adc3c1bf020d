#include "rock/weak_rock.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex::engine {
namespace {

// A 2 ft socket from 10 ft (the top of the weak rock) to a proposed length of
// 30 ft: Ls = 20 ft, λ = 10; qu = 41660 psf, smooth closed joints, slump
// 6.89 in, φrc = 30°, Ei = 100000 lb/in², RQD 60, Ec = 3.6e6 lb/in².
WeakRockInput SmoothSocket() {
  WeakRockInput in;
  in.rock.rockStrength = 41660.0f;
  in.rock.interfaceCondition = 2;
  in.rock.slump = 6.89f;
  in.rock.interfaceAngle = 30.0f;
  in.rock.socketDiameter = 2.0f;
  in.rock.intactModulus = 100000.0f * 144.0f;
  in.rock.rqd = 60.0f;
  in.depth = 30.0f;
  in.socketTop = 10.0f;
  in.referenceDepth = 30.0f;
  in.shaftModulus = 3.6e6f * 144.0f;
  in.meanIntactModulus = in.rock.intactModulus;
  return in;
}

TEST(WeakRock, SmoothSocketWorkedByHand) {
  // zc = 20 ft, Mn = 0.96 − 0.21·6.88/13.13 = 0.84996, σn = 2549.89 psf (1.2052 pa);
  // α = 0.107 + 0.053·0.2052 = 0.117877; Em/Ei = 0.425, φj = 0.7625;
  // fa = α·qu·φj = 3744.44 psf; Em = 6.12e6 psf, Ec/Em = 84.706;
  // n at Em/σn = 2400.1, qu/pa = 19.691: 0.24414 and 0.14116 on the 2000 and
  // 3000 curves, 0.204895 between; Γ = 2.95656, K = 0.674740;
  // Ω = 6.12e6·2.95656·0.1/(20·π·3744.44·0.67474) = 11.3981 > n, so
  // f = fa·[n + (Ω − n)(1 − n)/(1 − 2n + Ω)] = 3546.98 psf;
  // base: 2.5·qu = 104150 psf governs, Qp = 0.7854·4·104150/2000 = 163.599 tons.
  const WeakRockLaws laws = EvaluateWeakRock(SmoothSocket());
  EXPECT_FLOAT_EQ(laws.socketLength, 20.0f);
  EXPECT_NEAR(laws.normalStress, 2549.89f, 0.02f);
  EXPECT_NEAR(laws.alpha, 0.117877f, 2e-6f);
  EXPECT_NEAR(laws.basicSide, 3744.44f, 0.05f);
  EXPECT_NEAR(laws.ratioN, 0.204895f, 2e-5f);
  EXPECT_NEAR(laws.gamma, 2.95656f, 2e-5f);
  EXPECT_NEAR(laws.k, 0.674740f, 2e-5f);
  EXPECT_NEAR(laws.omega, 11.3981f, 2e-3f);
  EXPECT_NEAR(laws.unitSide, 3546.98f, 0.1f);
  EXPECT_EQ(laws.sideBasis, laws.basicSide);  // smooth sockets sum fa
  EXPECT_NEAR(laws.unitBase, 104150.0f, 0.5f);
  EXPECT_NEAR(laws.pointBase, 163.599f, 0.01f);
  EXPECT_TRUE(laws.messages.empty());
}

TEST(WeakRock, SoftSocketFollowsTheModulusLawsBelowTheirCaps) {
  // Ei and Ec 10000 times smaller keep Ec/Em, Γ and K: Em = 612 psf,
  // Ω = 0.00113981 < n so f = fa·Ω = 4.26794 psf; Eb = 75.5730 psf and
  // qb = 20.88·(304.8·0.1)^0.67·Eb = 15573.5 psf < 2.5·qu; Qp = 24.4629 tons.
  WeakRockInput in = SmoothSocket();
  in.meanIntactModulus = 10.0f * 144.0f;
  in.shaftModulus = 360.0f * 144.0f;
  const WeakRockLaws laws = EvaluateWeakRock(in);
  EXPECT_NEAR(laws.unitSide, 4.26794f, 2e-4f);
  EXPECT_NEAR(laws.baseModulus, 75.5730f, 2e-3f);
  EXPECT_NEAR(laws.unitBase, 15573.5f, 0.5f);
  EXPECT_NEAR(laws.pointBase, 24.4629f, 1e-3f);
}

TEST(WeakRock, RoughSocketSumsTheMobilisedSideResistance) {
  WeakRockInput in = SmoothSocket();
  in.rock.interfaceCondition = 1;
  const WeakRockLaws laws = EvaluateWeakRock(in);
  // fa = 0.5·qu·φj = 15882.875 psf, n = σn/qu = 0.061207.
  EXPECT_NEAR(laws.basicSide, 15882.875f, 0.05f);
  EXPECT_NEAR(laws.ratioN, 0.0612071f, 1e-6f);
  EXPECT_EQ(laws.sideBasis, laws.unitSide);
}

TEST(WeakRock, RoughSocketWithPressureAboveTheRockStrengthGetsTheBasicSideResistance) {
  // σn = 2549.89 psf against qu = 1000 psf: n = 2.55 is taken as 1, so the
  // mobilised side resistance is fa itself, never more.
  WeakRockInput in = SmoothSocket();
  in.rock.interfaceCondition = 1;
  in.rock.rockStrength = 1000.0f;
  const WeakRockLaws laws = EvaluateWeakRock(in);
  ASSERT_GT(laws.ratioN, 1.0f);
  ASSERT_GT(laws.basicSide, 0.0f);
  EXPECT_FLOAT_EQ(laws.unitSide, laws.basicSide);
}

TEST(WeakRock, OutOfRangeLawsGiveNoResistanceAndSayWhy) {
  WeakRockInput noStrength = SmoothSocket();
  noStrength.rock.rockStrength = 0.0f;
  WeakRockInput noModulus = SmoothSocket();
  noModulus.meanIntactModulus = 0.0f;
  // Ei = 10 lb/in²: Ec/Em = 847059, c = 5.928, K = 0.37·3.1623 + 0.13 − 0.15·2.1623·5.928 < 0.
  WeakRockInput softRock = SmoothSocket();
  softRock.meanIntactModulus = 10.0f * 144.0f;
  WeakRockInput unknownInterface = SmoothSocket();
  unknownInterface.rock.interfaceCondition = 0;
  for (const WeakRockInput& in : {noStrength, noModulus, softRock, unknownInterface}) {
    const WeakRockLaws laws = EvaluateWeakRock(in);
    EXPECT_EQ(laws.unitSide, 0.0f);
    EXPECT_FALSE(laws.messages.empty());
    EXPECT_EQ(laws.messages[1], "WEAK ROCK AT DEPTH =    30.00 FT:");
  }
}

TEST(WeakRock, SocketLengthRunsFromTheTopOfTheFirstRockLayerAndIsAtLeastOneFoot) {
  Layer clay;
  clay.criterion = Criterion::Clay;
  clay.bottom = 12.0f;
  Layer weak;
  weak.criterion = Criterion::WeakRock;
  weak.top = 12.0f;
  weak.bottom = 40.0f;
  EXPECT_EQ(WeakRockSocketTop({clay, weak}), 12.0f);
  EXPECT_EQ(WeakRockSocketLength(30.0f, 12.0f), 18.0f);
  EXPECT_EQ(WeakRockSocketLength(12.5f, 12.0f), 1.0f);
  EXPECT_EQ(WeakRockSocketLength(5.0f, 12.0f), 1.0f);
}

TEST(WeakRock, ParametersAreConvertedFromTheUnitsAsRead) {
  Layer si;
  si.criterion = Criterion::WeakRock;
  si.top = 10.0f;
  si.bottom = 20.0f;
  si.rockStrength = {1000.0f, 3000.0f};     // kN/m²
  si.interfaceCondition = {2.0f, 2.0f};
  si.slump = {0.175f, 0.175f};              // m
  si.socketDiameter = {0.0f, 0.0f};         // not given
  si.intactModulus = {100000.0f, 100000.0f};  // kN/m²
  si.rqd = {50.0f, 70.0f};
  const WeakRockParameters p = WeakRockParametersAt(si, 15.0f, UnitSystem::SI, 2.5f);
  EXPECT_FLOAT_EQ(p.rockStrength, 2000.0f * 20.885f);
  EXPECT_EQ(p.interfaceCondition, 2);
  EXPECT_NEAR(p.slump, 6.8898f, 1e-4f);
  EXPECT_EQ(p.socketDiameter, 2.5f);
  EXPECT_FLOAT_EQ(p.intactModulus, 100000.0f * 20.885f);
  EXPECT_FLOAT_EQ(p.rqd, 60.0f);
  Layer english = si;
  english.intactModulus = {1000.0f, 1000.0f};  // lb/in²
  EXPECT_FLOAT_EQ(WeakRockParametersAt(english, 15.0f, UnitSystem::English, 2.5f).intactModulus, 144000.0f);
}

TEST(WeakRock, SocketChecksWarnWithTheirTexts) {
  WeakRockInput in = SmoothSocket();
  in.rock.socketDiameter = 1.5f;  // a thin socket
  in.shaftModulus = 600.0f * 6.12e6f;  // Ec/Em = 600
  const std::vector<SocketWarning> warnings = SocketChecks(in, EvaluateWeakRock(in));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].check, SocketCheck::ModulusRatio);
  EXPECT_EQ(warnings[0].lines, (std::vector<std::string>{
                                   "WARNING MESSAGE",
                                   "------------------------------------------------------------",
                                   " Ec/Em =    600.000",
                                   " Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0"}));
  EXPECT_EQ(warnings[1].check, SocketCheck::Diameter);
  EXPECT_EQ(warnings[1].lines[2], " Diameter (FT) =      1.500");
  EXPECT_EQ(warnings[1].lines[3], " SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft");
  EXPECT_EQ(warnings[1].lines[4], " AND LESS THAN 1.53 m or 5 ft.");
}

TEST(WeakRock, AShaftEndingAboveTheSocketHasNoSocketToCheck) {
  WeakRockInput in = SmoothSocket();
  in.rock.socketDiameter = 1.5f;       // would warn twice on a socket
  in.referenceDepth = in.socketTop;    // the proposed length ends where the weak rock starts
  EXPECT_TRUE(SocketChecks(in, EvaluateWeakRock(in)).empty());
  in.referenceDepth = in.socketTop - 4.0f;
  EXPECT_TRUE(SocketChecks(in, EvaluateWeakRock(in)).empty());
}

TEST(WeakRock, SlendernessCheckShowsTheRatioOutOfRange) {
  WeakRockInput stubby = SmoothSocket();
  stubby.referenceDepth = 13.0f;  // (13 − 10)/2 = 1.5
  WeakRockInput slender = SmoothSocket();
  slender.depth = 52.0f;  // Ls/ds = 42/2 = 21
  const std::vector<SocketWarning> a = SocketChecks(stubby, EvaluateWeakRock(stubby));
  const std::vector<SocketWarning> b = SocketChecks(slender, EvaluateWeakRock(slender));
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(a[0].lines[2], " SOCKET LENGTH/SOCKET DIAMETER =      1.500");
  EXPECT_EQ(b[0].lines[2], " SOCKET LENGTH/SOCKET DIAMETER =     21.000");
  EXPECT_EQ(b[0].lines[3], " L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0");
}

TEST(WeakRock, CaseStateAveragesEiRemembersTheFirstSideAndWarnsOncePerCase) {
  WeakRockCaseState state;
  WeakRockInput in = SmoothSocket();
  in.rock.socketDiameter = 1.5f;
  in.rock.intactModulus = 200000.0f * 144.0f;
  const WeakRockDepthResult first = WeakRockAtDepth(in, 55.0f, state);
  in.rock.intactModulus = 0.0f;  // the mean, not this depth's value, sets Em
  const WeakRockDepthResult second = WeakRockAtDepth(in, 80.0f, state);
  EXPECT_FLOAT_EQ(state.MeanIntactModulus(), 100000.0f * 144.0f);
  EXPECT_FLOAT_EQ(second.laws.massModulus, 0.425f * 100000.0f * 144.0f);
  EXPECT_EQ(state.sideAbove, 55.0f);
  EXPECT_EQ(state.firstUnitSide, first.laws.unitSide);
  ASSERT_EQ(first.warnings.size(), 1u);
  EXPECT_TRUE(first.warnings[0].firstInCase);
  ASSERT_EQ(second.warnings.size(), 1u);
  EXPECT_FALSE(second.warnings[0].firstInCase);  // still for the run-time file
  state.Reset();
  EXPECT_TRUE(WeakRockAtDepth(in, 0.0f, state).warnings[0].firstInCase);
}

}  // namespace
}  // namespace orvex::engine
