/*
 * Tests how CaseAtLength cuts one settlement case from a diameter's capacity rows at an analysed
 * length, and how RunBound then runs or refuses that case. BelledShaft is the fixture every test
 * shares, and each test sets up its own SettlementShaft options. Lengths in feet become inches in
 * the case: 20 ft gives 240 in, and a 3 ft stem gives 36 in. The exclusion zones are snapped to
 * whole feet before conversion. Uplift drops the base resistance, and a length with no row gives
 * no case.
 */
#include "settlement/settlement_case.h"

#include <gtest/gtest.h>

#include "base/run_context.h"

namespace orvex::engine {
namespace {

// A belled 3 ft stem (6 ft base, bell 1.5 ft high) in sand over clay, with
// rows at every foot down to 40 ft carrying QB = 50 tons.
DiameterCapacity BelledShaft() {
  DiameterCapacity c;
  c.stem = 3.0f, c.base = 6.0f, c.bellHeight = 1.5f;
  Layer sand, clay;
  sand.criterion = Criterion::Sand, sand.bottom = 15.0f;
  clay.criterion = Criterion::Clay, clay.top = 15.0f, clay.bottom = 60.0f;
  c.layers = {sand, clay};
  for (int length = 1; length <= 40; ++length) {
    CapacityRow row;
    row.length = length;
    // Rows 1 to 14 ft have both their side and their tip in the sand layer (index 0); rows from 15
    // ft on are in the clay (index 1).
    row.layer = row.tipLayer = length < 15 ? 0 : 1;
    row.unitSide = 0.5f;
    row.qb = 50.0f;
    c.rows.push_back(row);
  }
  return c;
}

TEST(SettlementCase, IsCutFromTheDiametersRowsAtTheAnalysedLength) {
  SettlementShaft options;
  options.topExclusion = 5.0f, options.bottomExclusion = 1.0f, options.modulusPsi = 4.0e6f;
  // 20.4 ft has no row of its own, so the case takes the 20 ft row and reports 20 ft as its
  // length.
  const std::optional<SettlementCase> c = CaseAtLength(BelledShaft(), options, 20.4f);  // the 20 ft row
  ASSERT_TRUE(c);
  EXPECT_EQ(c->length, 20.0f);
  // The 20 ft row's tip layer is the clay, so the tip criterion is 2.
  EXPECT_EQ(c->tipCriterion, 2);
  EXPECT_EQ(c->shaft.segments, 20);
  EXPECT_EQ(c->shaft.length, 240.0f);
  EXPECT_EQ(c->shaft.stemDiameter, 36.0f);
  EXPECT_EQ(c->shaft.baseDiameter, 72.0f);
  // A 5 ft top zone becomes 60 in, and the bell height plus the 1 ft bottom zone becomes 30 in.
  EXPECT_EQ(c->shaft.upperExclusion, 60.0f);
  EXPECT_EQ(c->shaft.bellAndBottomExclusion, 30.0f);  // (1.5 + 1) ft
  EXPECT_EQ(c->curves.baseResistance, 50.0f);
  ASSERT_EQ(c->curves.layers.size(), 2u);
  // The clay layer, which runs to 60 ft in the profile, is cut off at the 20 ft analysed length.
  EXPECT_EQ(c->curves.layers[1].bottom, 20.0f);

  options.uplift = true;  // a pulled shaft gets nothing from its base
  EXPECT_EQ(CaseAtLength(BelledShaft(), options, 20.0f)->curves.baseResistance, 0.0f);
  EXPECT_FALSE(CaseAtLength(BelledShaft(), options, 45.0f));  // no row so deep
}

TEST(SettlementCase, TakesTheUpperExclusionZoneInWholeFeetAsTheCapacityGridDoes) {
  SettlementShaft options;
  options.modulusPsi = 4.0e6f;
  // 5.02 ft, 5.0 ft and 5.99 ft all give 60 in, so the top zone is truncated to whole feet rather
  // than rounded.
  for (const float zone : {1.53f * 3.2808f, 5.0f, 5.99f}) {  // 1.53 m = 5.02 ft
    options.topExclusion = zone;
    EXPECT_EQ(CaseAtLength(BelledShaft(), options, 20.0f)->shaft.upperExclusion, 60.0f) << zone << " ft";
  }
}

TEST(SettlementCase, TakesTheBottomExclusionZoneToTheNearestFootAsTheCapacityGridDoes) {
  SettlementShaft options;
  options.modulusPsi = 4.0e6f;
  const struct {
    float zone;
    float feet;
  } cases[] = {{1.0f * 3.2808f, 3.0f}, {3.5f, 4.0f}, {3.49f, 3.0f}, {0.0f, 0.0f}};  // 1 m = 3.28 ft
  for (const auto& c : cases) {
    options.bottomExclusion = c.zone;
    // The bell of 1.5 ft below it.
    EXPECT_EQ(CaseAtLength(BelledShaft(), options, 20.0f)->shaft.bellAndBottomExclusion, (c.feet + 1.5f) * 12.0f)
        << c.zone << " ft";
  }
}

TEST(SettlementCase, AShaftWithoutStiffnessOrSectionIsRefused) {
  SettlementShaft options;
  options.modulusPsi = 0.0f;
  // A zero modulus still yields a case; the refusal only comes when RunBound runs it.
  SettlementCase c = *CaseAtLength(BelledShaft(), options, 20.0f);
  BoundRun run = RunBound(c, CurveBound::Trend, {}, false);
  EXPECT_EQ(run.curves.failure.status, status::kDataFileError);
  EXPECT_TRUE(run.curves.failure.alsoRuntime);
  ASSERT_EQ(run.curves.failure.lines.size(), 3u);
  EXPECT_EQ(run.curves.failure.lines[1], "     THE ELASTIC MODULUS OF THE SHAFT, Ec, MUST BE GREATER THAN 0");
  EXPECT_TRUE(run.firstPass.points.empty());

  c.shaft.modulus = 4.0e6f;
  c.shaft.stemDiameter = 0.0f;
  run = RunBound(c, CurveBound::Trend, {}, false);
  EXPECT_EQ(run.curves.failure.lines[1], "     THE DIAMETER OF THE STEM MUST BE GREATER THAN 0");

  c.shaft.stemDiameter = 36.0f;
  // With the modulus and stem restored and one defined load of 0.5, the run succeeds, giving 15
  // first-pass points and one defined-load result.
  run = RunBound(c, CurveBound::Trend, {0.5f}, false);
  EXPECT_EQ(run.curves.failure.status, 0);
  EXPECT_EQ(run.firstPass.points.size(), 15u);
  EXPECT_EQ(run.defined.loads.size(), 1u);
}

}  // namespace
}  // namespace orvex::engine
