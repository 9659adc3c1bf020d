// A shaft through clay, decomposed rock, weak rock and strong rock, from the
// data file through the capacity sweep to the rock-tip load-settlement
// relations, in English and in SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capacity/capacity_analysis.h"
#include "capacity/coefficient_estimates.h"
#include "input/input_reader.h"
#include "settlement/rock_tip_settlement.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

using orvex::test::ReadFile;
using orvex::test::TestData;

struct Analysed {
  Problem problem;
  CaseResult capacity;
};

Analysed Analyse(const char* fixture) {
  Analysed a;
  a.problem = ReadProblem(ReadFile(TestData(fixture)));
  const std::vector<LayerEstimates> estimates = EstimateMissingCoefficients(a.problem.layers, a.problem.minDiameter);
  a.capacity = AnalyseCapacity(a.problem, estimates, a.problem.minDiameter);
  return a;
}

RockTipSettlement AtLength(const Analysed& a, float length) {
  const std::optional<RockTipSettlement> s =
      RockTipLoadSettlement({a.problem, a.capacity.layers, a.capacity.rows, a.problem.minDiameter, length});
  EXPECT_TRUE(s.has_value()) << "length " << length;
  return s.value_or(RockTipSettlement{});
}

class RockProfile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    english_ = new Analysed(Analyse("soil_over_decomposed_weak_strong_rock.ox8d"));
    si_ = new Analysed(Analyse("soil_over_decomposed_weak_strong_rock_si.ox8d"));
  }
  static void TearDownTestSuite() {
    delete english_;
    delete si_;
  }
  static Analysed* english_;
  static Analysed* si_;
};
Analysed* RockProfile::english_ = nullptr;
Analysed* RockProfile::si_ = nullptr;

TEST_F(RockProfile, CapacityIsFiniteAndSideResistanceGrowsThroughEveryRock) {
  const std::vector<CapacityRow>& rows = english_->capacity.rows;
  ASSERT_GE(rows.size(), 55u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(std::isfinite(rows[i].qs) && std::isfinite(rows[i].qb)) << "row " << rows[i].length;
    EXPECT_GE(rows[i].qb, 0.0f) << "row " << rows[i].length;
    if (i > 0) {
      EXPECT_GE(rows[i].qs, rows[i - 1].qs) << "row " << rows[i].length;
    }
  }
}

TEST_F(RockProfile, EveryRockTipHasItsCurve) {
  struct Tip {
    float length;
    Criterion criterion;
    size_t runs;
  };
  for (const Tip& tip : {Tip{20.0f, Criterion::DecomposedRock, 1}, Tip{35.0f, Criterion::WeakRock, 1},
                         Tip{60.0f, Criterion::StrongRockSideAndBase, 2}}) {
    const RockTipSettlement s = AtLength(*english_, tip.length);
    EXPECT_EQ(s.criterion, tip.criterion);
    ASSERT_EQ(s.curves.size(), tip.runs);
    for (const RockCurve& curve : s.curves) {
      for (size_t i = 0; i < curve.points.size(); ++i) {
        EXPECT_TRUE(std::isfinite(curve.points[i].load) && std::isfinite(curve.points[i].settlement));
        if (i > 0) {
          EXPECT_GE(curve.points[i].settlement, curve.points[i - 1].settlement);
        }
      }
      EXPECT_GT(curve.points[14].load, 0.0f) << "tip at " << tip.length;
    }
  }
}

// Two routes to the weak-rock relation: the state the sweep carried (mean Ei,
// QS above the first weak-rock foot) and the same values worked out again
// from the profile and the rows.
TEST_F(RockProfile, WeakRockRelationFromTheCaseStateMatchesTheProfile) {
  const Analysed& a = *english_;
  ASSERT_GT(a.capacity.weakRock.depthCount, 0);
  // The clay and decomposed rock above 25 ft carry side resistance, so the QS
  // above the socket is not 0 and not the QS after its first foot.
  EXPECT_GT(a.capacity.weakRock.sideAbove, 0.0f);
  EXPECT_LT(a.capacity.weakRock.sideAbove, a.capacity.weakRockFirstQs);
  const std::optional<RockTipSettlement> withState = RockTipLoadSettlement(
      {a.problem, a.capacity.layers, a.capacity.rows, a.problem.minDiameter, 35.0f, &a.capacity.weakRock});
  const RockTipSettlement fromProfile = AtLength(a, 35.0f);
  ASSERT_TRUE(withState.has_value());
  ASSERT_EQ(withState->curves.size(), 1u);
  ASSERT_EQ(fromProfile.curves.size(), 1u);
  for (size_t i = 0; i < kRockCurvePoints; ++i) {
    const RockCurvePoint& s = withState->curves[0].points[i];
    const RockCurvePoint& p = fromProfile.curves[0].points[i];
    EXPECT_NEAR(s.load, p.load, 1e-4f * p.load) << "point " << i + 1;
    EXPECT_NEAR(s.settlement, p.settlement, 1e-4f * p.settlement + 1e-9f) << "point " << i + 1;
  }
}

TEST_F(RockProfile, SiRunGivesTheSameCurvesAndReportsInKilonewtonsAndMetres) {
  for (float length : {20.0f, 35.0f, 60.0f}) {
    const RockTipSettlement en = AtLength(*english_, length);
    const RockTipSettlement si = AtLength(*si_, length);
    ASSERT_EQ(en.curves.size(), si.curves.size());
    for (size_t run = 0; run < en.curves.size(); ++run) {
      for (size_t i = 0; i < kRockCurvePoints; ++i) {
        const RockCurvePoint& a = en.curves[run].points[i];
        const RockCurvePoint& b = si.curves[run].points[i];
        EXPECT_NEAR(b.load, a.load, 2e-3f * a.load + 1e-3f) << "length " << length << " point " << i + 1;
        EXPECT_NEAR(b.settlement, a.settlement, 2e-3f * a.settlement + 1e-7f) << "length " << length;
      }
    }
    const size_t heading = en.curves.size() == 2 ? 8 : 4;  // the strong-rock block has its captions first
    EXPECT_EQ(en.report[heading], "                         TONS             IN.       ");
    EXPECT_EQ(si.report[heading], "                         kN              M             ");
  }
}

}  // namespace
}  // namespace orvex::engine
