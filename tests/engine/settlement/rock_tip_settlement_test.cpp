#include "settlement/rock_tip_settlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvex::engine {
namespace {

Layer MakeLayer(Criterion criterion, float top, float bottom) {
  Layer layer;
  layer.criterion = criterion;
  layer.top = top;
  layer.bottom = bottom;
  layer.unitWeight = {120.0f, 120.0f};
  return layer;
}

// A row of `length` ft whose last foot of side resistance and tip lie in `layer`.
CapacityRow Row(int length, int layer, float qs, float qb) {
  CapacityRow row;
  row.length = length;
  row.layer = layer;
  row.tipLayer = layer;
  row.qs = qs;
  row.qb = qb;
  return row;
}

struct Fixture {
  Problem problem;
  std::vector<CapacityRow> rows;

  Fixture() {
    problem.minDiameter = 3.0f;
    problem.shaftModulus = 4.0e6f;  // lb/in²
    problem.waterTable = 100.0f;
  }
  std::optional<RockTipSettlement> At(float length, const WeakRockCaseState* state = nullptr) {
    return RockTipLoadSettlement({problem, problem.layers, rows, 3.0f, length, state});
  }
};

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(RockTipSettlement, StrongRockSocketTakesTheSideResistanceWithinTheSocket) {
  Fixture f;
  Layer rock = MakeLayer(Criterion::StrongRockSideAndBase, 20.0f, 50.0f);
  rock.intactModulus = {2.0e6f, 2.0e6f};
  rock.rqd = {80.0f, 80.0f};
  rock.rockStrength = {2.0e6f, 2.0e6f};
  f.problem.layers = {MakeLayer(Criterion::Clay, 0.0f, 20.0f), rock};
  f.rows = {Row(19, 0, 100.0f, 50.0f), Row(20, 0, 105.0f, 60.0f), Row(21, 1, 140.0f, 700.0f),
            Row(35, 1, 605.0f, 800.0f)};
  const std::optional<RockTipSettlement> s = f.At(35.0f);
  ASSERT_TRUE(s.has_value());
  ASSERT_EQ(s->curves.size(), 2u);
  // Socket side 605 − 105 = 500 tons plus the base 800 tons; the base alone 800.
  EXPECT_NEAR(s->curves[0].points[13].load, 1300.0f, 0.01f);
  EXPECT_NEAR(s->curves[1].points[13].load, 800.0f, 0.01f);
  EXPECT_TRUE(Contains(s->report, "     RUN 2: BASE RESISTANCE ONLY"));
  EXPECT_FALSE(Contains(s->report, "IN END BEARING."));
  // In the plot data: side and base as trend and upper bound, base only as lower bound (lb, in).
  const auto plotted = PlotCurves(*s);
  ASSERT_EQ(plotted.size(), 3u);
  EXPECT_NEAR(plotted[1][13].topLoad, 2000.0f * 1300.0f, 1.0f);
  EXPECT_NEAR(plotted[2][13].topLoad, 2000.0f * 800.0f, 1.0f);
  EXPECT_FLOAT_EQ(plotted[2][9].topMovement, 12.0f * s->curves[1].points[9].settlement);

  // A tip on the top of the rock bears on it: no socket side, the base in both runs.
  f.rows[1].tipLayer = 1;
  const std::optional<RockTipSettlement> onRock = f.At(20.0f);
  ASSERT_TRUE(onRock.has_value());
  EXPECT_NEAR(onRock->curves[0].points[13].load, 60.0f, 0.01f);
  EXPECT_NEAR(onRock->curves[1].points[13].load, 60.0f, 0.01f);

  // Criterion-4 rock of 100000 psf (694 lb/in²) explains how its load is carried.
  f.problem.layers[1].criterion = Criterion::StrongRockSideOrBase;
  f.problem.layers[1].rockStrength = {100000.0f, 100000.0f};
  EXPECT_TRUE(Contains(f.At(35.0f)->report, "IN END BEARING."));
}

TEST(RockTipSettlement, DecomposedRockUsesTheSideResistanceOfTheAnalysedLength) {
  Fixture f;
  Layer gravel = MakeLayer(Criterion::DecomposedRock, 10.0f, 40.0f);
  gravel.unitWeight = {125.0f, 125.0f};
  gravel.blowCount = {30.0f, 30.0f};
  f.problem.layers = {MakeLayer(Criterion::Clay, 0.0f, 10.0f), gravel};
  f.rows = {Row(25, 1, 300.0f, 70.0f), Row(30, 1, 420.0f, 75.0f)};
  // σ'v(25) = 1200 + 15·125 = 3075 psf; Qb = 0.7854·9·2.1459·3075·(423.14·30/3075)^0.8/2000 = 72.505 tons.
  const std::optional<RockTipSettlement> s = f.At(25.0f);
  ASSERT_TRUE(s.has_value());
  ASSERT_EQ(s->curves.size(), 1u);
  EXPECT_NEAR(s->curves[0].points[13].load, 300.0f + 72.505f, 0.01f);
  EXPECT_EQ(s->report[1], "       LOAD SETTLEMENT RELATIONSHIP      ");
  EXPECT_EQ(PlotCurves(*s).size(), 1u);
  EXPECT_FALSE(f.At(26.0f).has_value());  // no such row
  f.problem.loading = 2;  // uplift: the side alone
  EXPECT_NEAR(f.At(25.0f)->curves[0].points[13].load, 300.0f, 0.01f);
}

TEST(RockTipSettlement, WeakRockTakesTheCaseStateAndSoilTipsAreNotRock) {
  Fixture f;
  Layer weak = MakeLayer(Criterion::WeakRock, 10.0f, 40.0f);
  weak.rockStrength = {41660.0f, 41660.0f};
  weak.interfaceCondition = {2.0f, 2.0f};
  weak.slump = {6.89f, 6.89f};
  weak.interfaceAngle = {30.0f, 30.0f};
  weak.socketDiameter = {2.0f, 2.0f};
  weak.intactModulus = {100000.0f, 100000.0f};
  weak.rqd = {60.0f, 60.0f};
  f.problem.layers = {MakeLayer(Criterion::Clay, 0.0f, 10.0f), weak};
  f.problem.shaftModulus = 3.6e6f;
  f.rows = {Row(5, 0, 20.0f, 10.0f), Row(30, 1, 300.0f, 163.6f)};
  WeakRockCaseState state;
  state.depthCount = 1;
  state.intactModulusSum = 100000.0f * 144.0f;
  state.sideRemembered = true;
  state.sideAbove = 20.0f;
  // The socket of the weak-rock worked example: point 1 carries 188.426 tons.
  const std::optional<RockTipSettlement> s = f.At(30.0f, &state);
  ASSERT_TRUE(s.has_value());
  EXPECT_NEAR(s->curves[0].points[0].load, 188.426f, 0.02f);
  // Without the state, the same from the profile (mean Ei) and the rows (QS above the weak rock).
  EXPECT_NEAR(f.At(30.0f)->curves[0].points[0].load, 188.426f, 0.02f);
  state.sideAbove = 0.0f;
  EXPECT_NEAR(f.At(30.0f, &state)->curves[0].points[0].load, 188.426f - 20.0f, 0.02f);
  EXPECT_FALSE(f.At(5.0f).has_value());  // the tip of a 5 ft shaft is in clay
}

}  // namespace
}  // namespace orvex::engine
