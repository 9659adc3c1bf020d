// Axis arithmetic: full ranges, tick steps and ticks, zooming in and out.
#include <gtest/gtest.h>

#include "graph_scale.h"

namespace orvex::render {
namespace {

struct RangeCase {
  long double min, max;
  bool reversed;
  long double start, end;
};

TEST(FullRange, HoldsTheDataRoundedToTheAxisUnit) {
  const RangeCase cases[] = {
      {0, 37.2, false, 0, 40},        // unit 10
      {0, 2.9, false, 0, 2.9},        // leading digits below 3: unit 0.1
      {5, 5, false, 4.99, 5.01},      // equal values widened by 0.01
      {120, 480, false, 100, 500},    // a positive minimum rounds down, never away from zero
      {-37.2, -3, false, -40, 0},     // a negative maximum rounds up
      {0, 3.0, false, 0, 3.0},        // 3.0 / 0.1 is a hair above 30: no extra unit
      {0, 42, true, 50, 0},           // reversed (elevations): from the maximum down
      {61.5, 98.2, true, 100, 60},    // reversed, both ends containing the data
  };
  for (const RangeCase& c : cases) {
    const auto range = FullRange(c.min, c.max, c.reversed);
    ASSERT_TRUE(range) << c.min << " … " << c.max;
    EXPECT_NEAR(static_cast<double>(range->start), static_cast<double>(c.start), 1e-9) << c.min << " … " << c.max;
    EXPECT_NEAR(static_cast<double>(range->end), static_cast<double>(c.end), 1e-9) << c.min << " … " << c.max;
  }
}

TEST(FullRange, NothingToScaleFromGivesNoRange) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_FALSE(FullRange(inf, -inf));  // no finite point at all
  EXPECT_FALSE(FullRange(0, std::numeric_limits<long double>::quiet_NaN()));
  EXPECT_FALSE(FullRange(1, inf));
}

TEST(NiceStep, IsOneTwoFiveOrTenTimesAPowerOfTen) {
  const std::pair<long double, long double> cases[] = {
      {1.3, 1}, {2, 2}, {4.9, 2}, {5, 5}, {8.7, 5}, {9.2, 10}, {0.034, 0.02}, {730, 500}};
  for (auto [raw, nice] : cases) EXPECT_NEAR(static_cast<double>(NiceStep(raw)), static_cast<double>(nice), 1e-12) << raw;
}

TEST(Ticks, MajorEveryFifthMultipleOfTheSpacingInsideTheRange) {
  // 600 px with 10 px text: 10 labels at most, 40/10 = 4 → step 2, spacing 0.4.
  const std::vector<TTick> ticks = Ticks({0, 40}, 600, 10);
  ASSERT_EQ(ticks.size(), 101u);
  EXPECT_EQ(ticks.front().value, 0);
  EXPECT_TRUE(ticks.front().major);
  EXPECT_FALSE(ticks[1].major);
  EXPECT_TRUE(ticks[5].major);
  EXPECT_NEAR(static_cast<double>(ticks[5].value), 2.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ticks.back().value), 40.0, 1e-12);
}

TEST(Ticks, ReversedRangeAndNoRoom) {
  const std::vector<TTick> reversed = Ticks({100, 60}, 240, 10);  // 4 labels: step 10
  ASSERT_FALSE(reversed.empty());
  EXPECT_NEAR(static_cast<double>(reversed.front().value), 60.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(reversed.back().value), 100.0, 1e-12);
  // 0 … 29 over 6 label rooms: the raw step 4.83 becomes 2, 73 ticks, all drawn.
  EXPECT_EQ(Ticks({0, 29}, 511, 14).size(), 73u);
  EXPECT_TRUE(Ticks({0, 40}, 59, 10).empty());  // less than six text heights
  EXPECT_TRUE(Ticks({0, 40}, 600, 0).empty());
}

struct ZoomCase {
  const char* what;
  TAxisRange result;
  long double start, end;
};

TEST(Zoom, KeepsAtLeastATwentiethAndStaysInsideTheFullRange) {
  const TAxisRange full{0, 100};
  const TAxisRange reversed{100, 0};
  const ZoomCase cases[] = {
      {"dragged interval", ZoomIn(20, 60, full), 20, 60},
      {"dragged backwards", ZoomIn(60, 20, full), 20, 60},
      {"narrow drag widened to 5", ZoomIn(50, 51, full), 48, 53},
      {"narrow drag at the edge", ZoomIn(0, 1, full), 0, 5},
      {"reversed axis keeps its direction", ZoomIn(20, 60, reversed), 60, 20},
      {"out: twice the range around the click", ZoomOut(50, {40, 60}, full), 30, 70},
      {"out: at most the full range", ZoomOut(50, {10, 90}, full), 0, 100},
      {"out: kept inside", ZoomOut(95, {80, 100}, full), 60, 100},
      {"out: reversed", ZoomOut(50, {60, 40}, reversed), 70, 30},
  };
  for (const ZoomCase& c : cases) {
    EXPECT_NEAR(static_cast<double>(c.result.start), static_cast<double>(c.start), 1e-9) << c.what;
    EXPECT_NEAR(static_cast<double>(c.result.end), static_cast<double>(c.end), 1e-9) << c.what;
  }
}

// The wheel zooms about the pointer: the value under it stays put.
TEST(Zoom, AboutAPointKeepsItsPlace) {
  const TAxisRange full{0, 100};
  const TAxisRange half = ZoomAbout(20, 0.5, full, full);
  EXPECT_NEAR(double(half.start), 10, 1e-12);
  EXPECT_NEAR(double(half.end), 60, 1e-12);
  // Out again about the same point gives the full range back.
  const TAxisRange back = ZoomAbout(20, 2, half, full);
  EXPECT_NEAR(double(back.start), 0, 1e-12);
  EXPECT_NEAR(double(back.end), 100, 1e-12);
  // Never narrower than a twentieth, never wider than the full range.
  EXPECT_NEAR(double(ZoomAbout(50, 1e-6L, full, full).Span()), 5, 1e-12);
  EXPECT_NEAR(double(ZoomAbout(50, 10, half, full).Span()), 100, 1e-12);
  // A reversed axis (elevations) stays reversed; its anchor keeps its place too.
  const TAxisRange elevations{120, 20};
  const TAxisRange zoomed = ZoomAbout(100, 0.5, elevations, elevations);
  EXPECT_NEAR(double(zoomed.start), 110, 1e-12);
  EXPECT_NEAR(double(zoomed.end), 60, 1e-12);
  // Near an end the range is kept inside the full range.
  const TAxisRange edge = ZoomAbout(99, 1.9L, TAxisRange{50, 100}, full);
  EXPECT_NEAR(double(edge.end), 100, 1e-12);
  EXPECT_NEAR(double(edge.Span()), 95, 1e-12);
  // No usable factor: nothing changes.
  EXPECT_EQ(ZoomAbout(50, 0, half, full).start, half.start);
}

}  // namespace
}  // namespace orvex::render
