/*
 * Checks the capacity sweep against hand-worked results for one uniform clay layer and small
 * changes to it. ClayProblem builds a dry 60 ft clay profile under a 3 ft shaft. Analyse copies it
 * and lets EstimateMissingCoefficients fill zero coefficients into the copy's layers. It then
 * passes the copy, those estimates and a stem diameter to AnalyseCapacity, so estimation comes
 * before analysis. Each test reads the returned rows, which are keyed by integer shaft length, and
 * compares side, base, ultimate and LRFD totals, the first and last lengths, or the row that
 * FinalRow picks.
 */
#include "capacity/capacity_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_reader.h"

namespace orvex::engine {
namespace {

// 60 ft of clay, su = 2000 psf, α = 0.5 and Nc = 9 given, 120 pcf, dry.
Layer UniformClay(float top, float bottom) {
  Layer layer;
  layer.criterion = Criterion::Clay;
  layer.top = top;
  layer.bottom = bottom;
  // Each pair holds the value at the top and at the bottom of the layer. Equal ends keep every
  // property constant with depth, which the closed forms in the tests rely on.
  layer.unitWeight = {120, 120};
  layer.cohesion = {2000, 2000};
  layer.sideCoefficient = {0.5f, 0.5f};
  layer.nc = {9, 9};
  // kNoLimit at both ends keeps any side or base cap from clipping the closed-form values.
  layer.sideLimit = {kNoLimit, kNoLimit};
  layer.baseLimit = {kNoLimit, kNoLimit};
  layer.sideFactor = 0.55f;
  layer.baseFactor = 0.4f;
  return layer;
}

Problem ClayProblem() {
  Problem p;
  p.layers = {UniformClay(0, 60)};
  p.layerCount = 1;
  // A water table at 100 ft lies below the 60 ft profile, so every stress is a dry stress at 120
  // pcf.
  p.waterTable = 100.0f;
  p.sideSafetyFactor = 2.0f;
  p.baseSafetyFactor = 2.5f;
  // Equal minimum and maximum diameters leave a single 3 ft shaft to analyse.
  p.minDiameter = p.maxDiameter = 3.0f;
  // Read as a load or as a length depending on p.method, as the FinalRow test shows.
  p.loadOrLength = 40.0f;
  return p;
}

// Works on a copy because EstimateMissingCoefficients writes its estimates into the layers it is
// given. The default stem matches the 3 ft diameter.
CaseResult Analyse(const Problem& p, float stem = 3.0f) {
  Problem copy = p;
  const auto estimates = EstimateMissingCoefficients(copy.layers, copy.minDiameter);
  return AnalyseCapacity(copy, estimates, stem);
}

TEST(CapacityAnalysis, UniformClayMatchesItsClosedForm) {
  const CaseResult r = Analyse(ClayProblem());
  // fs = 0.5 tsf on a 3 ft shaft: QS = 0.5·π·3·L; QB = 9·1·7.0686 tons everywhere.
  ASSERT_FALSE(r.rows.empty());
  EXPECT_EQ(r.rows.front().length, 1);
  // The deepest tip must leave two 3 ft base diameters and one foot inside the 60 ft profile: 60 −
  // 6 − 1 = 53.
  EXPECT_EQ(r.rows.back().length, 60 - 6 - 1);  // two base diameters and a foot below the last tip
  // Nc 9 times su 1 tsf times the 7.0686 ft² base area (0.7854·3²) gives 63.617 tons, the same at
  // every tip.
  const float qb = 9.0f * 0.7854f * 9.0f;
  for (const CapacityRow& row : r.rows) {
    const float length = static_cast<float>(row.length);
    // The tolerance grows with length because qs does; at 30 ft qs is 141.37 tons, checked to
    // within 0.03.
    ASSERT_NEAR(row.qs, 0.5f * 3.1416f * 3.0f * length, 1e-3f * length) << row.length;
    ASSERT_NEAR(row.qb, qb, 1e-3) << row.length;
    ASSERT_NEAR(row.qu, row.qs + row.qb, 1e-3) << row.length;
    // The LRFD total weighs side and base by the layer's sideFactor 0.55 and baseFactor 0.4.
    ASSERT_NEAR(row.lrfdQu, 0.55f * row.qs + 0.4f * row.qb, 1e-2) << row.length;
  }
  // unitBase is Nc·su in tsf, so 9·1 = 9 at the row index 29 as at any other.
  EXPECT_NEAR(r.rows[29].unitBase, 1.0f * 9.0f, 1e-4);
}

TEST(CapacityAnalysis, BottomZoneShiftsTheSideResistanceOfEachRow) {
  Problem p = ClayProblem();
  // With the bottom 3 ft excluded, a 30 ft shaft sums side resistance over only its upper 27 ft,
  // and the shortest row becomes 4 ft.
  p.bottomExclusion = 3.0f;
  const CaseResult r = Analyse(p);
  for (const CapacityRow& row : r.rows) {
    if (row.length == 30) {
      EXPECT_NEAR(row.qs, 0.5f * 3.1416f * 3.0f * 27.0f, 1e-2);  // summed to 27 ft
    }
  }
  EXPECT_EQ(r.rows.front().length, 4);
}

TEST(CapacityAnalysis, UpperZoneCarriesNoSideResistance) {
  Problem p = ClayProblem();
  // A 5.7 ft top zone is taken in whole feet: the first depth sampled is 6 ft, and the row at 6 ft
  // counts the foot from 5 to 6 in full.
  p.topExclusion = 5.7f;
  const CaseResult r = Analyse(p);
  ASSERT_FALSE(r.rows.empty());
  EXPECT_EQ(r.depths.front().depth, 6);
  EXPECT_EQ(r.rows.front().length, 6);
  EXPECT_NEAR(r.rows.front().qs, 0.5f * 3.1416f * 3.0f, 1e-3);  // only the foot from 5 to 6 ft
}

TEST(CapacityAnalysis, ProfileTooShortForTwoDiametersGivesNoRows) {
  Problem p = ClayProblem();
  // A 6 ft profile cannot hold a tip with two 3 ft diameters and a foot below it, so no row is
  // produced.
  p.layers = {UniformClay(0, 6)};
  EXPECT_TRUE(Analyse(p).rows.empty());
}

TEST(CapacityAnalysis, EstimatedAlphaAndNcFillTheLayer) {
  Problem p = ClayProblem();
  // Zero coefficients ask for estimates. A strength of 3·2116.8 psf is high enough to set the
  // too-high-for-clay flag.
  p.layers[0].sideCoefficient = {0, 0};
  p.layers[0].nc = {0, 0};
  p.layers[0].cohesion = {3.0f * 2116.8f, 3.0f * 2116.8f};
  // The call writes its estimates into p.layers and returns, for each layer, flags telling which
  // values were estimated.
  const auto estimates = EstimateMissingCoefficients(p.layers, 3.0f);
  EXPECT_TRUE(estimates[0].side);
  EXPECT_TRUE(estimates[0].nc);
  EXPECT_TRUE(estimates[0].strengthTooHighForClay);
  EXPECT_FLOAT_EQ(p.layers[0].sideCoefficient.top, 0.4f);
  EXPECT_FLOAT_EQ(p.layers[0].nc.top, 6.0f);   // 6·(1 + 0)
  EXPECT_FLOAT_EQ(p.layers[0].nc.bottom, 9.0f);  // 6·(1 + 0.2·60/3) limited
}

TEST(CapacityAnalysis, RockBelowSoilDoesNotRaiseTheBaseOfAShaftInSoil) {
  Problem p = ClayProblem();
  p.layers = {UniformClay(0, 30), Layer{}};
  Layer& rock = p.layers[1];
  rock.criterion = Criterion::StrongRockSideAndBase;
  rock.top = 30;
  rock.bottom = 60;
  // Rock and concrete strengths this large make any base in the rock far larger than the clay's
  // 63.6 tons.
  rock.rockStrength = {500000, 500000};
  rock.concreteStrength = {500000, 500000};
  rock.spacing = {1, 1};
  rock.thickness = {0.001f, 0.001f};
  rock.socketDiameter = {3, 3};
  rock.sideLimit = rock.baseLimit = {kNoLimit, kNoLimit};
  const CaseResult r = Analyse(p);
  const float clayBase = 9.0f * 0.7854f * 9.0f;
  for (const CapacityRow& row : r.rows) {
    // Tips in clay whose zone reaches the rock keep the clay's base.
    if (row.length >= 25 && row.length < 30) {
      EXPECT_NEAR(row.qb, clayBase, 1e-2) << row.length;
    }
    // A 40 ft tip sits 10 ft into the rock, so its base must be more than ten times the clay
    // value.
    if (row.length == 40) {
      EXPECT_GT(row.qb, 10.0f * clayBase);
    }
  }
}

TEST(FinalRow, DesignLoadOrProposedDepth) {
  Problem p = ClayProblem();
  const CaseResult r = Analyse(p);
  // The rows are computed once. FinalRow reads only p.method, p.loadOrLength and p.lrfd together
  // with the rows, so the settings can be changed between calls. Method 2 takes loadOrLength as a
  // proposed depth: 30.4 ft selects the 30 ft row.
  p.method = 2;
  p.loadOrLength = 30.4f;
  EXPECT_EQ(r.rows[static_cast<size_t>(FinalRow(p, r.rows))].length, 30);
  p.loadOrLength = 500.0f;  // below the profile: the last row there is
  EXPECT_EQ(FinalRow(p, r.rows), static_cast<int>(r.rows.size()) - 1);
  // Mode 1: QDN = QS/2 + QB/2.5 = 2.3562·L + 25.447 first exceeds 100 tons at L = 32.
  p.method = 1;
  p.loadOrLength = 100.0f;
  EXPECT_EQ(r.rows[static_cast<size_t>(FinalRow(p, r.rows))].length, 32);
  p.lrfd = 1;  // LRFD QU = 0.55·4.7124·L + 0.4·63.617 exceeds 100 at L = 29
  EXPECT_EQ(r.rows[static_cast<size_t>(FinalRow(p, r.rows))].length, 29);
  // No row reaches a design load of one million tons, so FinalRow returns −1.
  p.loadOrLength = 1.0e6f;
  EXPECT_EQ(FinalRow(p, r.rows), -1);
}

// The same clay project in English and in SI units (each SI value the English
// one divided by the engine's own conversion factor) gives the same capacity.
TEST(CapacityAnalysis, EnglishAndSiInputGiveTheSameCapacity) {
  const std::string english =
      "Clay\n1 \n2 1 0.7 1 0 2 0 0 0 0 0\n3 0 0 0 0 0 3600000\n1 100 40 2 3\n2 60 \n"
      "9 120 0.0 2000 0 0 0 1 1 \n9 120 0.0 2000 0 0 0 1 1 \n0.5 0.5\n";
  // 3/3.2808 m, 100/3.2808 m, 40/3.2808 m, 60/3.2808 m, 120/6.3659 kN/m³, 2000/20.885 kN/m².
  const std::string si =
      "Clay\n2 \n2 1 0.7 1 0 2 0 0 0 0 0\n0.9144111 0 0 0 0 0 24800000\n1 30.480371 12.192148 2 3\n"
      "2 18.288223 \n9 18.850437 0.0 95.762509 0 0 0 1 1 \n9 18.850437 0.0 95.762509 0 0 0 1 1 \n0.5 0.5\n";
  const Problem fromEnglish = ReadProblem(english);
  const Problem fromSi = ReadProblem(si);
  // The units record reads 2 here and 1 in the English text, which marks this problem as SI.
  ASSERT_TRUE(fromSi.isSI());
  // Each problem passes its own minimum diameter as the stem. Identical row lengths and totals
  // require the SI values to be held in the same internal units as the English ones after reading.
  const CaseResult a = Analyse(fromEnglish, fromEnglish.minDiameter);
  const CaseResult b = Analyse(fromSi, fromSi.minDiameter);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  ASSERT_FALSE(a.rows.empty());
  for (size_t i = 0; i < a.rows.size(); ++i) {
    ASSERT_EQ(a.rows[i].length, b.rows[i].length);
    // A relative tolerance of 1e-4 absorbs the float rounding of inputs that were converted to SI
    // and back.
    ASSERT_NEAR(b.rows[i].qs, a.rows[i].qs, 1e-4f * a.rows[i].qs) << a.rows[i].length;
    ASSERT_NEAR(b.rows[i].qb, a.rows[i].qb, 1e-4f * a.rows[i].qb) << a.rows[i].length;
    ASSERT_NEAR(b.rows[i].qdn, a.rows[i].qdn, 1e-4f * a.rows[i].qdn) << a.rows[i].length;
  }
}

}  // namespace
}  // namespace orvex::engine
