#include "input/input_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/run_context.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

// Records 1 to 5 of an English file around the records a test varies.
struct FileParts {
  std::string units = "1";
  std::string record3 = "2 1 1 1 1 2 0 0 0 0 0";
  std::string record4 = "3 0 0 0 5 3 4000000";
  std::string record5 = "1 10 100 2.5 3";
  std::string optional;  // records 6 to 8, each line ending in "\r\n"
  std::string layers = "2 120 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 124 0.0 2000 0 0 0 1 1 \r\n0 0\r\n";
  std::string tail;  // record 10
};

std::string Text(const FileParts& f) {
  return "Test\r\n" + f.units + " \r\n" + f.record3 + "\r\n" + f.record4 + "\r\n" + f.record5 + "\r\n" + f.optional +
         f.layers + f.tail;
}

// Relative comparison for values that went through single-precision products.
void ExpectClose(float actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-9) << what;
}

TEST(ReadProblem, ReadsTheHeadRecords) {
  const Problem p = ReadProblem(test::ReadFile(test::Example("sand-over-clay.ox8d")));
  EXPECT_EQ(p.title, "Sand over clay - office building, pier P-3" + std::string(30, ' '));
  EXPECT_FALSE(p.isSI());
  EXPECT_EQ(p.method, 2);
  EXPECT_EQ(p.loading, 1);
  EXPECT_EQ(p.upliftFactor, 1.0f);
  EXPECT_EQ(p.outputIncrement, 1.0f);
  EXPECT_EQ(p.imod, 1);
  EXPECT_EQ(p.lrfd, 2);
  EXPECT_EQ(p.multipleLengths, 0);
  EXPECT_EQ(p.designCharts, 0);
  EXPECT_EQ(p.printTzCurves, 1);
  EXPECT_EQ(p.minDiameter, 3.0f);
  EXPECT_EQ(p.maxDiameter, 3.0f);  // 0 means the same as the minimum
  EXPECT_EQ(p.topExclusion, 5.0f);
  EXPECT_EQ(p.bottomExclusion, 3.0f);
  EXPECT_EQ(p.shaftModulus, 4000000.0f);
  EXPECT_EQ(p.layerCount, 4);
  EXPECT_EQ(p.waterTable, 10.0f);
  EXPECT_EQ(p.proposedDepth(), 60.0f);
  EXPECT_EQ(p.sideSafetyFactor, 2.5f);
  EXPECT_EQ(p.baseSafetyFactor, 3.0f);
  ASSERT_EQ(p.layers.size(), 4u);
  EXPECT_EQ(p.layers[2].top, 28.0f);  // the bottom of the layer above
  EXPECT_EQ(p.layers[3].bottom, 80.0f);
  EXPECT_EQ(p.tzDepths, (std::vector<float>{10.0f, 25.0f}));
}

TEST(ReadProblem, TitleIsCutOrPaddedToSeventyTwoCharacters) {
  FileParts f;
  std::string text = Text(f);
  text.replace(0, 4, std::string(70, 'a') + "bcdefgh");
  EXPECT_EQ(ReadProblem(text).title, std::string(70, 'a') + "bc");
  // A byte-order mark that an editor put before the title is no part of it.
  const std::string title = ReadProblem(Text(f)).title;
  EXPECT_EQ(ReadProblem("\xEF\xBB\xBF" + Text(f)).title, title);
}

// Every value of every criterion's parameter lines lands in its own member.
struct PlacedValue {
  size_t layer;
  TopBottom Layer::*member;
  const char* name;
  float top, bottom;
};

TEST(ReadProblem, PlacesEveryParameterOfEveryCriterion) {
  const Problem p = ReadProblem(test::ReadFile(test::TestData("each_value_in_its_place.ox8d")));
  ASSERT_EQ(p.layers.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(static_cast<int>(p.layers[i].criterion), static_cast<int>(i) + 1);
    EXPECT_EQ(p.layers[i].top, 10.0f * static_cast<float>(i));
    EXPECT_EQ(p.layers[i].bottom, 10.0f * static_cast<float>(i + 1));
  }
  const PlacedValue table[] = {
      {0, &Layer::unitWeight, "sand unit weight", 112, 122},
      {0, &Layer::frictionAngle, "sand friction angle", 11.3f, 12.3f},
      {0, &Layer::interfaceAngle, "sand interface angle", 11.4f, 12.4f},
      {0, &Layer::blowCount, "sand N", 115, 125},
      {0, &Layer::sideLimit, "sand QS", 116, 126},
      {0, &Layer::baseLimit, "sand QB", 117, 127},
      {0, &Layer::sideCoefficient, "sand beta", 0.5f, 0.6f},
      {1, &Layer::nc, "clay Nc", 211, 221},
      {1, &Layer::unitWeight, "clay unit weight", 212, 222},
      {1, &Layer::cohesion, "clay cohesion", 214, 224},
      {1, &Layer::blowCount, "clay N", 215, 225},
      {1, &Layer::sideLimit, "clay QS", 216, 226},
      {1, &Layer::baseLimit, "clay QB", 217, 227},
      {1, &Layer::sideCoefficient, "clay alpha", 0.31f, 0.32f},
      {2, &Layer::nc, "shale Nc", 311, 321},
      {2, &Layer::cohesion, "shale cohesion", 314, 324},
      {2, &Layer::sideCoefficient, "shale alpha", 0.41f, 0.42f},
      {3, &Layer::rockStrength, "rock qu", 411, 421},
      {3, &Layer::concreteStrength, "concrete qu", 412, 422},
      {3, &Layer::spacing, "spacing", 413, 423},
      {3, &Layer::thickness, "thickness", 414, 424},
      {3, &Layer::socketDiameter, "socket", 415, 425},
      {3, &Layer::sideLimit, "rock QS", 416, 426},
      {3, &Layer::intactModulus, "rock modulus", 417, 427},
      {3, &Layer::rqd, "RQD", 41.8f, 42.8f},
      {3, &Layer::baseLimit, "rock QB", 419, 429},
      {4, &Layer::unitWeight, "decomposed unit weight", 511, 521},
      {4, &Layer::blowCount, "decomposed N", 512, 522},
      {4, &Layer::poisson, "Poisson", 0.0513f, 0.0523f},
      {4, &Layer::youngModulus, "Young", 514, 524},
      {4, &Layer::socketDiameter, "decomposed socket", 515, 525},
      {4, &Layer::sideLimit, "decomposed QS", 516, 526},
      {4, &Layer::baseLimit, "decomposed QB", 517, 527},
      {5, &Layer::rockStrength, "weak rock qu", 611, 621},
      {5, &Layer::interfaceCondition, "interface condition", 2, 3},
      {5, &Layer::slump, "slump", 613, 623},
      {5, &Layer::interfaceAngle, "weak rock interface angle", 61.4f, 62.4f},
      {5, &Layer::socketDiameter, "weak rock socket", 615, 625},
      {5, &Layer::sideLimit, "weak rock QS", 616, 626},
      {5, &Layer::intactModulus, "rock core modulus", 617, 627},
      {5, &Layer::rqd, "weak rock RQD", 61.8f, 62.8f},
      {5, &Layer::baseLimit, "weak rock QB", 619, 629},
      {6, &Layer::rockStrength, "criterion 7 qu", 711, 721},
      {6, &Layer::baseLimit, "criterion 7 QB", 719, 729},
      {7, &Layer::unitWeight, "gravelly sand unit weight", 811, 821},
      {7, &Layer::blowCount, "gravelly sand N", 812, 822},
      {7, &Layer::sideCoefficient, "gravelly sand beta", 813, 823},
      {7, &Layer::sideLimit, "gravelly sand QS", 814, 824},
      {7, &Layer::baseLimit, "gravelly sand QB", 815, 825},
      {8, &Layer::sideCoefficient, "gravel beta", 913, 923},
      {8, &Layer::baseLimit, "gravel QB", 915, 925},
  };
  for (const PlacedValue& v : table) {
    const TopBottom& value = p.layers[v.layer].*v.member;
    EXPECT_EQ(value.top, v.top) << v.name;
    EXPECT_EQ(value.bottom, v.bottom) << v.name;
  }
  // The resistance factors stand on both lines; the second line's are kept.
  const float sideFactors[] = {128, 228, 328, 4210, 528, 6210, 7210, 826, 926};
  const float baseFactors[] = {129, 229, 329, 4211, 529, 6211, 7211, 827, 927};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(p.layers[i].sideFactor, sideFactors[i]) << "layer " << i + 1;
    EXPECT_EQ(p.layers[i].baseFactor, baseFactors[i]) << "layer " << i + 1;
  }
  EXPECT_EQ(p.layers[0].sandProcedure, SandProcedure::Beta);
  EXPECT_FALSE(p.layers[0].sideCoefficientEstimated);
  EXPECT_TRUE(p.layers[3].sideCoefficientEstimated);  // rock carries no coefficient: the engine sets it
}

TEST(ReadProblem, ConvertsSiInputToInternalUnits) {
  FileParts f;
  f.units = "2";
  f.record3 = "1 2 0.8 1 1 2 0 0 0 0 1";
  f.record4 = "1 2 2.5 30 1.5 1 25000000";
  f.record5 = "2 3 100 2.5 3";
  f.layers =
      "2 10 \r\n9 18 0.0 100 5 50 0 1 1 \r\n9 18 0.0 100 5 50 0 1 1 \r\n0 0\r\n"
      "4 20 \r\n5000 30000 0.5 0.01 1.2 0 2000000 80 0 1 1 \r\n5000 30000 0.5 0.01 1.2 0 2000000 80 0 1 1 \r\n";
  f.tail = "2\r\n5\r\n12.5\r\n";
  const Problem p = ReadProblem(Text(f));
  ASSERT_TRUE(p.isSI());
  ExpectClose(p.loadOrLength, 11.24, "100 kN design load in tons");
  ExpectClose(p.waterTable, 9.8424, "water table");
  ExpectClose(p.outputIncrement, 3.2808, "output increment");
  ExpectClose(p.minDiameter, 3.2808, "minimum diameter");
  ExpectClose(p.maxDiameter, 6.5616, "maximum diameter");
  ExpectClose(p.topExclusion, 4.9212, "upper exclusion zone");
  ExpectClose(p.bottomExclusion, 3.2808, "bottom exclusion zone");
  EXPECT_EQ(p.bellRatio, 2.5f);
  EXPECT_EQ(p.bellAngle, 30.0f);
  EXPECT_EQ(p.shaftModulus, 25000000.0f);  // converted by the analysis, not here
  const Layer& clay = p.layers[0];
  ExpectClose(clay.bottom, 32.808, "layer bottom");
  ExpectClose(clay.unitWeight.top, 114.5862, "unit weight");
  ExpectClose(clay.cohesion.bottom, 2088.5, "cohesion");
  ExpectClose(clay.sideLimit.top, 1044.25, "side limit");
  EXPECT_EQ(clay.baseLimit.top, kNoLimit);  // "no limit" stays exactly that
  EXPECT_EQ(clay.nc.top, 9.0f);
  EXPECT_EQ(clay.blowCount.top, 5.0f);
  const Layer& rock = p.layers[1];
  ExpectClose(rock.top, 32.808, "rock top");
  EXPECT_EQ(rock.rockStrength.top, 5000.0f);  // rock parameters are kept as read
  EXPECT_EQ(rock.socketDiameter.top, 1.2f);
  EXPECT_EQ(rock.spacing.top, 0.5f);
  ASSERT_EQ(p.tzDepths.size(), 2u);
  ExpectClose(p.tzDepths[0], 16.404, "t-z depth");
  ExpectClose(p.tzDepths[1], 41.01, "t-z depth");
}

struct ShaftCase {
  const char* record4;
  float maxDiameter;
  float bellRatio;
};

class ShaftDerivedValues : public ::testing::TestWithParam<ShaftCase> {};

TEST_P(ShaftDerivedValues, StraightShaftAndMaximumDiameter) {
  FileParts f;
  f.record4 = GetParam().record4;
  const Problem p = ReadProblem(Text(f));
  EXPECT_EQ(p.maxDiameter, GetParam().maxDiameter) << GetParam().record4;
  EXPECT_EQ(p.bellRatio, GetParam().bellRatio) << GetParam().record4;
}

INSTANTIATE_TEST_SUITE_P(Table, ShaftDerivedValues,
                         ::testing::Values(ShaftCase{"3 0 1 0 5 3 4000000", 3.0f, 0.0f},   // ratio 1: straight
                                           ShaftCase{"3 2 1.5 30 5 3 4000000", 3.0f, 1.5f},  // raised to the minimum
                                           ShaftCase{"3 5 2 30 5 3 4000000", 5.0f, 2.0f}));

struct LengthCase {
  const char* name;
  std::string units, record3, record4, record5, optional;
  float minLength, lengthIncrement, diameterIncrement;
};

class LengthRecords : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthRecords, DefaultsAndShortestLength) {
  const LengthCase& c = GetParam();
  FileParts f;
  f.units = c.units;
  f.record3 = c.record3;
  f.record4 = c.record4;
  f.record5 = c.record5;
  f.optional = c.optional;
  const Problem p = ReadProblem(Text(f));
  ExpectClose(p.minLength, c.minLength, c.name);
  ExpectClose(p.lengthIncrement, c.lengthIncrement, c.name);
  ExpectClose(p.diameterIncrement, c.diameterIncrement, c.name);
}

const char* const kMultiple = "2 1 1 1 1 2 1 0 0 0 0";
const char* const kCharts = "2 1 1 1 1 2 0 1 0 0 0";
const char* const kBoth = "2 1 1 1 1 2 1 1 0 0 0";

INSTANTIATE_TEST_SUITE_P(
    Table, LengthRecords,
    ::testing::Values(
        // 0.7 x 100 ft = 70 ft is longer than 6 x 3 + 5 + 3 = 26 ft.
        LengthCase{"lengths, defaults", "1", kMultiple, "3 0 0 0 5 3 4e6", "1 10 100 2.5 3", "0 0\r\n", 70, 3, 0},
        // 0.7 x 30 ft = 21 ft is raised to 26 ft.
        LengthCase{"lengths, raised", "1", kMultiple, "3 0 0 0 5 3 4e6", "1 10 30 2.5 3", "0 0\r\n", 26, 3, 0},
        LengthCase{"lengths, given", "1", kMultiple, "3 0 0 0 5 3 4e6", "1 10 100 2.5 3", "50 5\r\n", 50, 5, 0},
        // 0.7 x 30 m = 21 m (longer than 6 + 1 + 1 m), increment 1 m; both in feet.
        LengthCase{"lengths, SI", "2", kMultiple, "1 0 0 0 1 1 2.5e7", "1 3 30 2.5 3", "0 0\r\n", 68.8968f, 3.2808f,
                   0},
        // 0.3 x 100 ft = 30 ft; 3 ft and 0.5 ft increments.
        LengthCase{"charts, defaults", "1", kCharts, "3 0 0 0 5 3 4e6", "1 10 100 2.5 3", "0 0 0 2\r\n1 2 \r\n", 30,
                   3, 0.5f},
        // 0.3 x 30 = 9 ft is raised to 26 ft.
        LengthCase{"charts, raised", "1", kCharts, "3 0 0 0 5 3 4e6", "1 10 30 2.5 3", "0 0 0 1\r\n1 \r\n", 26, 3,
                   0.5f},
        // 0.3 x 30 m = 9 m, 1 m and 0.15 m; in feet.
        LengthCase{"charts, SI", "2", kCharts, "1 0 0 0 1 1 2.5e7", "1 3 30 2.5 3", "0 0 0 1\r\n0.0254 \r\n",
                   29.5272f, 3.2808f, 0.49212f},
        // Both records: the design-chart record's values are kept.
        LengthCase{"both records", "1", kBoth, "3 0 0 0 5 3 4e6", "1 10 100 2.5 3", "50 5\r\n40 2 0.25 1\r\n1 \r\n",
                   40, 2, 0.25f}),
    [](const auto& row) {
      std::string name = row.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ReadProblem, ReadsTheSettlementValuesAsGiven) {
  FileParts f;
  f.units = "2";
  f.record3 = kCharts;
  f.optional = "10 1 0.15 3\r\n0.00254 0.0127 0.0254 \r\n";
  EXPECT_EQ(ReadProblem(Text(f)).settlements, (std::vector<float>{0.00254f, 0.0127f, 0.0254f}));
}

TEST(ReadProblem, ARecordThreeOfTenWordsHasNoTzCurves) {
  FileParts f;
  f.record3 = "2 1 1 1 1 2 0 0 0 0";
  f.tail = "1\r\n10\r\n";  // not read: the switch is off
  const Problem p = ReadProblem(Text(f));
  EXPECT_EQ(p.printTzCurves, 0);
  EXPECT_TRUE(p.tzDepths.empty());
}

TEST(ReadProblem, LimitsNearZeroMeanNoLimit) {
  FileParts f;
  f.layers = "2 40 \r\n0 120 0.0 1500 0 0 -1E-11 1 1 \r\n0 120 0.0 1500 0 1E-9 250 1 1 \r\n0 0\r\n";
  const Layer layer = ReadProblem(Text(f)).layers[0];
  EXPECT_EQ(layer.sideLimit.top, kNoLimit);
  EXPECT_EQ(layer.sideLimit.bottom, 1e-9f);
  EXPECT_EQ(layer.baseLimit.top, kNoLimit);
  EXPECT_EQ(layer.baseLimit.bottom, 250.0f);
}

struct InterfaceCase {
  const char* top;
  const char* bottom;
  float expectedTop, expectedBottom;
};

class SandInterfaceAngle : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(SandInterfaceAngle, TakesTheFrictionAngleWhenNotGivenAtEitherEnd) {
  const InterfaceCase& c = GetParam();
  FileParts f;
  f.layers = std::string("1 40 \r\n0.0 120 30 ") + c.top + " 15 0 0 1 1 \r\n0.0 120 34 " + c.bottom +
             " 20 0 0 1 1 \r\n1 \r\n0.5 0.5 \r\n";
  const Layer layer = ReadProblem(Text(f)).layers[0];
  EXPECT_EQ(layer.interfaceAngle.top, c.expectedTop);
  EXPECT_EQ(layer.interfaceAngle.bottom, c.expectedBottom);
}

INSTANTIATE_TEST_SUITE_P(Table, SandInterfaceAngle,
                         ::testing::Values(InterfaceCase{"0", "0", 30, 34}, InterfaceCase{"-1", "0", 30, 34},
                                           InterfaceCase{"0", "25", 0, 25}, InterfaceCase{"28", "29", 28, 29}));

TEST(ReadProblem, FlagsSideCoefficientsToEstimate) {
  FileParts f;
  f.layers =
      "2 20 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 0.000001\r\n"
      "2 40 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 0.5\r\n";
  f.record5 = "2 10 30 2.5 3";
  const Problem p = ReadProblem(Text(f));
  EXPECT_TRUE(p.layers[0].sideCoefficientEstimated);
  EXPECT_FALSE(p.layers[1].sideCoefficientEstimated);
}

TEST(ReadProblem, CriterionCodeWrittenAsARealIsTruncated) {
  FileParts f;
  f.layers = "2.7 40 \r\n0 120 0.0 1500 0 0 0 1 1 \r\n0 124 0.0 2000 0 0 0 1 1 \r\n0 0\r\n";
  EXPECT_EQ(ReadProblem(Text(f)).layers[0].criterion, Criterion::Clay);
}

struct DepthCase {
  const char* record3;
  const char* record5;
  bool warns;
};

class DeeperProfile : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DeeperProfile, WarnsOnlyWhenTheProposedDepthLiesBelowTheLastLayer) {
  FileParts f;  // one layer down to 120 ft
  f.record3 = GetParam().record3;
  f.record5 = GetParam().record5;
  EXPECT_EQ(ProfileEndsAboveProposedDepth(ReadProblem(Text(f))), GetParam().warns) << GetParam().record5;
}

INSTANTIATE_TEST_SUITE_P(Table, DeeperProfile,
                         ::testing::Values(DepthCase{"2 1 1 1 1 2 0 0 0 0 0", "1 10 121 2.5 3", true},
                                           DepthCase{"2 1 1 1 1 2 0 0 0 0 0", "1 10 120 2.5 3", false},
                                           // a design load of 500 tons is no depth
                                           DepthCase{"1 1 1 1 1 2 0 0 0 0 0", "1 10 500 2.5 3", false}));

}  // namespace
}  // namespace orvex::engine

namespace orvex::engine {
namespace {

// A file cut anywhere, or with any one word replaced by text, is either read
// or refused with a line and item inside the file: never another failure.
TEST(ReadProblem, EveryCutAndEveryWrongWordIsReadOrRefusedWithItsPlace) {
  for (const char* name : {"sand-over-clay.ox8d", "rock-socket.ox8d", "si-belled-lrfd.ox8d"}) {
    const std::string text = test::ReadFile(test::Example(name));
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    auto check = [&](const std::string& variant, const std::string& what) {
      try {
        ReadProblem(variant);
      } catch (const InputError& e) {
        // A cut inside a number can leave a value out of its range (a layer bottom above its top).
        EXPECT_TRUE(e.status() == status::kDataFileError || e.status() == status::kLimitExceeded)
            << what << ": status " << e.status();
        EXPECT_GE(e.line(), 1) << what;
        EXPECT_LE(e.line(), lineCount + 1) << what;
        EXPECT_GE(e.item(), 1) << what;
      }
    };
    for (size_t cut = 0; cut < text.size(); ++cut) check(text.substr(0, cut), std::string(name) + " cut at " + std::to_string(cut));
    for (size_t at = text.find('\n') + 1; at < text.size(); ++at) {
      if (text[at] == ' ' || text[at] == '\r' || text[at] == '\n' || (text[at - 1] != ' ' && text[at - 1] != '\n')) continue;
      const size_t end = text.find_first_of(" \r\n", at);
      check(text.substr(0, at) + "abc" + text.substr(end), std::string(name) + " word at " + std::to_string(at));
    }
  }
}

}  // namespace
}  // namespace orvex::engine

namespace orvex::engine {
namespace {

// `text` with the word at `line` and `item` (from 1) replaced by `word`.
std::string WithWord(const std::string& text, int line, int item, const std::string& word) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  for (int i = 0; i < item; ++i) {
    at = text.find_first_not_of(' ', at);
    if (i + 1 < item) at = text.find_first_of(" \r\n", at);
  }
  const size_t end = text.find_first_of(" \r\n", at);
  return text.substr(0, at) + word + text.substr(end);
}

// Reading `text` with `word` at `line` and `item` stops there with status 13
// and a message that starts with "expected " and `expected`.
void ExpectOutOfRange(const std::string& text, int line, int item, const std::string& word,
                      const std::string& expected) {
  const std::string where = std::to_string(line) + "/" + std::to_string(item) + " = " + word;
  try {
    ReadProblem(WithWord(text, line, item, word));
    ADD_FAILURE() << where << " was read";
  } catch (const InputError& e) {
    EXPECT_EQ(e.status(), status::kLimitExceeded) << where;
    EXPECT_EQ(e.line(), line) << where;
    EXPECT_EQ(e.item(), item) << where;
    EXPECT_EQ(std::string(e.what()).rfind("expected " + expected, 0), 0u) << where << ": " << e.what();
  }
}

// Values the engine cannot compute with are refused where they stand, with
// status 13, before anything is made from them: no sweep of 40,000,000 ft,
// no diameter that overflows a whole-foot count, no division by a factor of 0.
TEST(ReadProblem, OutOfRangeValuesAreRefusedWithTheirLineAndItem) {
  const std::string text = test::ReadFile(test::Example("sand-over-clay.ox8d"));
  const struct {
    int line;
    int item;
    const char* word;
    const char* what;
  } cases[] = {
      {4, 1, "1e30", "minimum stem diameter DSTART"},
      {4, 1, "99999999999", "minimum stem diameter DSTART"},
      {4, 1, "-1e30", "minimum stem diameter DSTART"},
      {4, 1, "0", "minimum stem diameter DSTART"},
      {4, 4, "0.5", "angle of bell BELANGL"},
      {3, 4, "1e-30", "output increment PINC"},
      {5, 2, "1e30", "water table depth"},
      {5, 4, "-0.5", "factor of safety on side resistance"},
      {5, 5, "-1", "factor of safety on base resistance"},
      {5, 4, "1e-30", "factor of safety on side resistance"},
      {6, 2, "-5", "depth of the layer bottom"},                // negative
      {11, 2, "10", "depth of the layer bottom"},               // above the layer's top at 15 ft
      {20, 2, "40000000", "depth of the layer bottom"},         // far below 1000 ft
      {20, 2, "1e30", "depth of the layer bottom"},
      {7, 2, "1e30", "total unit weight"},
  };
  for (const auto& c : cases) ExpectOutOfRange(text, c.line, c.item, c.word, c.what);
  // A design load beyond what the echo's column shows (mode 1 reads it in place of the length).
  ExpectOutOfRange(WithWord(text, 3, 1, "1"), 5, 3, "2e7", "design load greater than 0 and at most 10000000,");
}

// Layer parameters with a natural bound are held to it: lengths of a rock
// layer to the deepest profile (a socket of 1e10 ft would overflow the socket
// checks' columns), angles to 90 degrees either way, RQD to 100, Poisson's
// ratio to 0.5; unit weights, blow counts, strengths and limits to values
// far beyond any ground, where the resistances would overflow their columns.
TEST(ReadProblem, LayerParametersBeyondTheirNaturalBoundAreRefused) {
  const std::string text = test::ReadFile(test::Example("rock-socket.ox8d"));
  const struct {
    int line;
    int item;
    const char* word;
    const char* expected;
  } cases[] = {
      {17, 3, "1e10", "spacing of discontinuities from 0 to 1000,"},
      {17, 4, "1000.5", "thickness of discontinuities from 0 to 1000,"},
      {17, 5, "1e10", "socket diameter from 0 to 1000,"},
      {17, 5, "-1", "socket diameter from 0 to 1000,"},
      {17, 8, "100.5", "RQD from 0 to 100,"},
      {11, 3, "90.5", "friction angle from -90 to 90,"},
      {12, 4, "-95", "interface friction angle from -90 to 90,"},
      {11, 2, "1001", "total unit weight from 0 to 1000,"},
      {11, 5, "-5", "SPT blow count N from 0 to 1000,"},
      {7, 4, "2e6", "undrained shear strength from 0 to 1000000,"},
      {7, 6, "-9e9", "limit of unit side resistance QS from -25000000 to 25000000,"},
  };
  for (const auto& c : cases) ExpectOutOfRange(text, c.line, c.item, c.word, c.expected);
  // In SI the same bounds in whole kN/m³.
  ExpectOutOfRange(test::ReadFile(test::Example("si-belled-lrfd.ox8d")), 9, 2, "158", "total unit weight from 0 to 157,");
  // Poisson's ratio belongs to decomposed rock.
  ExpectOutOfRange(test::ReadFile(test::TestData("each_value_in_its_place.ox8d")), 23, 3, "0.6",
                   "Poisson's ratio from 0 to 0.5,");
}

}  // namespace
}  // namespace orvex::engine
