/*
 * Checks DecomposedRockAt, which turns blow count, socket diameter and stress at one depth into a
 * friction angle, an overconsolidation value, a side-resistance basis and a base capacity in tons.
 * It also checks MidLayerStress, which supplies the stress used from the reference depth plus two
 * socket diameters downward. One hand-worked case at atmospheric stress anchors the formulas.
 * Every other test changes one input from that baseline and checks how the results or the messages
 * follow.
 */
#include "rock/decomposed_rock.h"

#include <gtest/gtest.h>

#include <vector>

#include "rock/rock_inputs.h"

namespace orvex::engine {
namespace {

// Baseline with the stress equal to atmospheric pressure, so the stress ratio is 1. Depth 10 ft
// lies above the cutoff of 20 + 2·3 = 26 ft, so the odd midLayerStress value must not reach the
// result.
DecomposedRockInput AtOneAtmosphere(float blowCount) {
  DecomposedRockInput in;
  in.depth = 10.0f;
  in.blowCount = blowCount;
  in.socketDiameter = 3.0f;
  in.minStemDiameter = 2.0f;
  in.effectiveStress = rock::kAtmosphericPressure;
  in.midLayerStress = 999.0f;  // not used above zr + 2·ds
  in.referenceDepth = 20.0f;
  // The layer number is echoed in the message header, as in "LAYER NO  2".
  in.layerNumber = 2;
  return in;
}

TEST(DecomposedRock, BlowCountOf30AtOneAtmosphere) {
  // bracket 30/32.5 = 0.923, φ' = arctan(0.923^0.34) = 44.22°, R = 0.2·pa·30/pa = 6.0;
  // B = (1 − 0.69742)·6^0.69742·tan(33.165°)·2115.7 = 1459.65 psf;
  // Qp = 0.7854·9·2.1459·2115.7·6^0.8/2000 = 67.280 tons.
  const DecomposedRockResult r = DecomposedRockAt(AtOneAtmosphere(30.0f));
  EXPECT_NEAR(r.frictionAngle, 44.2205f, 2e-3f);
  EXPECT_NEAR(r.overconsolidation, 6.0f, 1e-4f);
  EXPECT_NEAR(r.sideBasis, 1459.65f, 0.1f);
  EXPECT_NEAR(r.pointBase, 67.280f, 0.01f);
  EXPECT_TRUE(r.messages.empty());
}

TEST(DecomposedRock, NoSocketDiameterUsesTheMinimumStem) {
  DecomposedRockInput in = AtOneAtmosphere(30.0f);
  in.socketDiameter = 0.0f;
  const DecomposedRockResult r = DecomposedRockAt(in);
  EXPECT_EQ(r.socketDiameter, 2.0f);
  // Base capacity scales with the socket area, so swapping a 3 ft socket for the 2 ft stem
  // multiplies it by 4/9.
  EXPECT_NEAR(r.pointBase, 67.280f * 4.0f / 9.0f, 0.01f);
}

TEST(DecomposedRock, BelowReferenceDepthPlusTwoDiametersUsesMidLayerStress) {
  DecomposedRockInput in = AtOneAtmosphere(30.0f);
  in.midLayerStress = rock::kAtmosphericPressure;
  in.effectiveStress = 5000.0f;
  in.depth = 25.0f;  // above zr + 2·ds = 26 ft
  EXPECT_EQ(DecomposedRockAt(in).stress, 5000.0f);
  // At exactly 26 ft the cutoff already applies. The stress switches to midLayerStress even though
  // effectiveStress was raised.
  in.depth = 26.0f;
  in.effectiveStress = 5100.0f;  // deeper, yet the same resistance as at the middle of the layer
  const DecomposedRockResult deep = DecomposedRockAt(in);
  EXPECT_EQ(deep.stress, rock::kAtmosphericPressure);
  // Because midLayerStress equals atmospheric pressure, the deep side basis repeats the baseline
  // 1459.65 psf.
  EXPECT_NEAR(deep.sideBasis, 1459.65f, 0.1f);
}

TEST(DecomposedRock, MidLayerStressLosesWaterPressureBelowTheTable) {
  Layer sand;
  sand.top = 0.0f;
  sand.bottom = 10.0f;
  sand.unitWeight = {120.0f, 120.0f};
  Layer gravel;
  gravel.criterion = Criterion::DecomposedRock;
  gravel.top = 10.0f;
  gravel.bottom = 30.0f;
  gravel.unitWeight = {110.0f, 130.0f};
  const std::vector<Layer> layers{sand, gravel};
  // 120·10 + (110 + 130)/4·20 = 2400 psf; the middle lies at 20 ft.
  EXPECT_FLOAT_EQ(MidLayerStress(layers, 1, 25.0f), 2400.0f);
  EXPECT_FLOAT_EQ(MidLayerStress(layers, 1, 20.0f), 2400.0f);
  // A level at 15 ft puts 5 ft of water above the middle, so 62.4·5 psf is subtracted.
  EXPECT_FLOAT_EQ(MidLayerStress(layers, 1, 15.0f), 2400.0f - 62.4f * 5.0f);
}

TEST(DecomposedRock, ZeroStressOrNegativeBlowCountGivesNoResistanceAndSaysWhy) {
  // Zero stress and a negative blow count each give zero resistance and a four-line explanation.
  DecomposedRockInput weightless = AtOneAtmosphere(30.0f);
  weightless.effectiveStress = 0.0f;
  DecomposedRockInput negative = AtOneAtmosphere(-5.0f);
  negative.units = UnitSystem::SI;
  negative.depth = 3.2808f;
  for (const DecomposedRockInput& in : {weightless, negative}) {
    const DecomposedRockResult r = DecomposedRockAt(in);
    EXPECT_EQ(r.sideBasis, 0.0f);
    EXPECT_EQ(r.pointBase, 0.0f);
    ASSERT_EQ(r.messages.size(), 4u);
    EXPECT_EQ(r.messages[3], "NO SIDE OR BASE RESISTANCE IS COMPUTED AT THIS DEPTH.");
  }
  EXPECT_EQ(DecomposedRockAt(weightless).messages[1], "DECOMPOSED ROCK, LAYER NO  2, DEPTH =    10.00 FT");
  // The SI input depth is still in feet: 3.2808 ft prints as 1.00 M, while the English case prints
  // 10.00 FT.
  EXPECT_EQ(DecomposedRockAt(negative).messages[1], "DECOMPOSED ROCK, LAYER NO  2, DEPTH =     1.00 M");
}

// A zero blow count is not an error. Both resistances come out zero, and the messages are not
// checked here.
TEST(DecomposedRock, ZeroBlowCountCarriesNothingWithoutFailing) {
  const DecomposedRockResult r = DecomposedRockAt(AtOneAtmosphere(0.0f));
  EXPECT_EQ(r.sideBasis, 0.0f);
  EXPECT_EQ(r.pointBase, 0.0f);
}

}  // namespace
}  // namespace orvex::engine
