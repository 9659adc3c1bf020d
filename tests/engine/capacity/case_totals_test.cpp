/*
 * Tests the finishing steps for one capacity row on their own. AveragedBase weighs the point base
 * values stored below a tip, and CompleteRow fills a row's volume, ultimate, allowable and LRFD
 * totals from its side resistance, a base value and a base factor. ShaftWeight, ConcreteVolume and
 * DesignValue are tested beside them. Table stores given values at the depths just under a tip, so
 * a test can state what lies beneath the tip.
 */
#include "capacity/case_totals.h"

#include <gtest/gtest.h>

namespace orvex::engine {
namespace {

// Stores the first value one foot below the tip and each next value one foot deeper. The bool
// marks a value as rock.
PointBaseTable Table(std::initializer_list<std::pair<float, bool>> belowTip, int tip) {
  PointBaseTable table;
  int depth = tip + 1;
  for (const auto& [value, rock] : belowTip) table.Store(depth++, value, rock);
  return table;
}

TEST(AveragedBase, WeightsPeakAtMidZone) {
  // nz = 4: x = 0, .25, .5, .75 weigh 0, .3, .6, .5.
  EXPECT_NEAR(AveragedBase(Table({{10, false}, {20, false}, {30, false}, {40, false}}, 30), 30, 4, 3.0f),
              (0.3f * 20 + 0.6f * 30 + 0.5f * 40) / 1.4f, 1e-4);
  // A uniform profile gives its own value (169.6 tons for N = 40 under a 3 ft base).
  PointBaseTable uniform;
  // The uniform table spans 0 to 49 ft, so a six-point zone below a 20 ft tip stays inside it.
  for (int d = 0; d < 50; ++d) uniform.Store(d, 169.6f, false);
  EXPECT_NEAR(AveragedBase(uniform, 20, 6, 3.0f), 169.6f, 1e-3);
}

TEST(AveragedBase, RockBelowATipInSoilCountsAsTheSoilAboveIt) {
  // The rock values at 32 and 33 ft are replaced by 20, the soil value above them. This gives
  // (0.3·20 + 0.6·20 + 0.5·20)/1.4 = 20.
  const PointBaseTable soilOverRock = Table({{10, false}, {20, false}, {100, true}, {100, true}}, 30);
  EXPECT_NEAR(AveragedBase(soilOverRock, 30, 4, 3.0f), 20.0f, 1e-4);
  // A tip on rock averages the rock as it is.
  const PointBaseTable onRock = Table({{100, true}, {100, true}, {200, true}, {200, true}}, 30);
  EXPECT_NEAR(AveragedBase(onRock, 30, 4, 3.0f), (0.3f * 100 + 0.6f * 200 + 0.5f * 200) / 1.4f, 1e-3);
}

TEST(AveragedBase, SlenderShaftTakesThePointBelowTheTip) {
  // With one point and a 0.75 ft diameter, only the value one foot below the tip, 10, is used.
  EXPECT_FLOAT_EQ(AveragedBase(Table({{10, false}, {20, false}}, 30), 30, 1, 0.75f), 10.0f);
}

// A 3 ft stem has an area of 7.0686 ft². A water table at 100 ft keeps the test shafts dry. The
// side and base safety factors are 2 and 3.
RowInputs Inputs(bool uplift) {
  RowInputs in;
  in.stem = 3.0f;
  in.waterTable = 100.0f;
  in.uplift = uplift;
  in.sideSafetyFactor = 2.0f;
  in.baseSafetyFactor = 3.0f;
  return in;
}

TEST(Totals, CompressionDesignValues) {
  CapacityRow row;
  row.length = 30;
  row.qs = 100.0f;
  row.lrfdQs = 55.0f;
  // With base 200 and factor 0.5, lrfdQb is 100. qbd divides only the base by its factor of 3,
  // while qdn also halves the side: 50 + 66.67.
  CompleteRow(row, 200.0f, 0.5f, Inputs(false));
  EXPECT_NEAR(row.volume, 30.0f * 7.0686f / 27.0f, 1e-4);  // 7.854 cu.yd
  EXPECT_FLOAT_EQ(row.qu, 300.0f);
  EXPECT_NEAR(row.qbd, 100.0f + 200.0f / 3.0f, 1e-3);
  EXPECT_NEAR(row.qdn, 50.0f + 200.0f / 3.0f, 1e-3);
  EXPECT_FLOAT_EQ(row.lrfdQb, 100.0f);
  EXPECT_FLOAT_EQ(row.lrfdQu, 155.0f);
  EXPECT_NEAR(row.quPerVolume, 300.0f / row.volume, 1e-3);
  // The flag selects the LRFD total (155) or the allowable qdn.
  EXPECT_FLOAT_EQ(DesignValue(row, true), 155.0f);
  EXPECT_NEAR(DesignValue(row, false), row.qdn, 1e-6);
}

TEST(Totals, UpliftCountsTheShaftWeightWithoutBaseFactor) {
  CapacityRow row;
  row.length = 27;  // 27·7.0686/27 = 7.0686 cu.yd, above the water table
  row.qs = 100.0f;
  row.lrfdQs = 60.0f;
  // In uplift the base value of 999 is ignored. qb becomes the shaft weight, and qbd equals qu
  // because no base factor is applied.
  CompleteRow(row, 999.0f, 0.5f, Inputs(true));
  EXPECT_NEAR(row.qb, 2.025f * 7.0686f, 1e-3);  // 2.025 tons per cubic yard
  EXPECT_NEAR(row.qbd, row.qu, 1e-4);
  EXPECT_NEAR(row.qdn, 50.0f + row.qb, 1e-4);
  EXPECT_NEAR(row.lrfdQu, 60.0f + row.qb, 1e-4);
  // 10 ft below the water table: less 10·7.0686·62.4/2000 tons of buoyancy.
  RowInputs wet = Inputs(true);
  // A water table at 17 ft leaves the lower 10 ft of a 27 ft shaft submerged.
  wet.waterTable = 17.0f;
  EXPECT_NEAR(ShaftWeight(27, 7.0686f, wet), 2.025f * 7.0686f - 10.0f * 7.0686f * 62.4f / 2000.0f, 1e-3);
}

TEST(Totals, BellVolumeAddsTheUnderream) {
  RowInputs in = Inputs(false);
  in.bellHeight = 2.5f;
  in.underreamVolume = 1.5f;
  // The volume counts the shaft length less the bell height (27.5 ft over 7.0686 ft², in cubic
  // yards) and then adds the underream's 1.5 cu yd.
  EXPECT_NEAR(ConcreteVolume(30, in), 27.5f * 7.0686f / 27.0f + 1.5f, 1e-4);
}

}  // namespace
}  // namespace orvex::engine
