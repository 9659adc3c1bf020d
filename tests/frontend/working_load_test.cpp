/*
 * Checks two things: how a settlement is read off a result curve at a given load, and how a result
 * case's working load is chosen and then read on its bounding curves. SettlementAtLoad
 * interpolates linearly along a curve's points. WorkingLoadOf picks a load from the project's
 * method, LRFD flag and design load, then reads that load on the case's trend, upper and lower
 * curves.
 */
#include "working_load.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvex::frontend {
namespace {

// Builds a curve from a bound name and its (load, settlement) points, which are moved in.
TResultCurve Curve(const std::string& bound, std::vector<TCurvePoint> points) { return {bound, std::move(points)}; }

TEST(SettlementAtLoad, ReadsBetweenPointsFromTheOriginAndNeverBeyondTheCurve) {
  // The load 30 appears twice, so the curve steps straight up from 0.5 to 0.7 there. A load of 40
  // lies halfway from (30, 0.7) to (50, 1.5), giving 0.7 + 0.5 * 0.8 = 1.1.
  const TResultCurve curve = Curve("TREND", {{10, 0.1}, {30, 0.5}, {30, 0.7}, {50, 1.5}});
  struct Case {
    double load;
    TSettlementReading reading;
    double settlement;
  } cases[] = {
      {5, TSettlementReading::kRead, 0.05},         // between the origin and the first point
      {10, TSettlementReading::kRead, 0.1},         // on a point
      {20, TSettlementReading::kRead, 0.3},         // halfway between points
      {30, TSettlementReading::kRead, 0.5},         // the first crossing of a load the curve holds twice
      {40, TSettlementReading::kRead, 1.1},         // after a step at one load
      {50, TSettlementReading::kRead, 1.5},         // the last point
      {50.01, TSettlementReading::kBeyondCurve, 0}, // just beyond: not extrapolated
  };
  for (const Case& c : cases) {
    const TSettlementAtLoad at = SettlementAtLoad(&curve, c.load);
    EXPECT_EQ(at.reading, c.reading) << c.load;
    if (c.reading == TSettlementReading::kRead) {
      EXPECT_NEAR(at.settlement, c.settlement, 1e-12) << c.load;
    }
    // curveMaxLoad is the load of the last point, and it is reported even when the load lies
    // beyond the curve.
    EXPECT_DOUBLE_EQ(at.curveMaxLoad, 50) << c.load;
  }
  // A missing curve and a curve with no points both report kNoCurve.
  EXPECT_EQ(SettlementAtLoad(nullptr, 10).reading, TSettlementReading::kNoCurve);
  const TResultCurve empty = Curve("UPPER", {});
  EXPECT_EQ(SettlementAtLoad(&empty, 10).reading, TSettlementReading::kNoCurve);
}

// Builds one ended case of length 40 whose design value is 120, with trend, upper and lower curves
// in that order. The lower curve stops at 110, below a load of 150.
TResults Results(int method, bool lrfd) {
  TResults r;
  r.units = "EN";
  r.loadUnit = "TONS";
  r.method = method;
  r.lrfd = lrfd;
  TResultCase c;
  c.number = 1;
  c.ended = true;
  c.length = 40;
  c.designTotal = 120;
  c.curves = {Curve("TREND", {{100, 0.2}, {200, 0.6}}), Curve("UPPER", {{100, 0.1}, {300, 0.5}}),
              Curve("LOWER", {{50, 0.3}, {110, 1.0}})};
  r.cases.push_back(c);
  return r;
}

TEST(WorkingLoad, IsTheDesignLoadElseTheDesignValueAtTheLength) {
  struct Case {
    int method;
    bool lrfd;
    std::optional<double> designLoad;
    double load;
    TWorkingLoadSource source;
  } cases[] = {
      {1, false, 150, 150, TWorkingLoadSource::kDesignLoad},
      {1, true, 150, 150, TWorkingLoadSource::kDesignLoad},
      {2, false, std::nullopt, 120, TWorkingLoadSource::kAllowableLoad},
      {2, true, std::nullopt, 120, TWorkingLoadSource::kFactoredResistance},
      // a design load of a length-given project is no working load
      {2, false, 150, 120, TWorkingLoadSource::kAllowableLoad},
  };
  for (const Case& c : cases) {
    const TResults r = Results(c.method, c.lrfd);
    const TWorkingLoad w = WorkingLoadOf(r, r.cases[0], c.designLoad);
    ASSERT_TRUE(w.load) << c.method << c.lrfd;
    EXPECT_DOUBLE_EQ(*w.load, c.load);
    EXPECT_EQ(w.source, c.source);
  }
}

TEST(WorkingLoad, ReadsEachBoundAndSaysWhichCurveStopsShort) {
  const TResults r = Results(1, false);
  const TWorkingLoad w = WorkingLoadOf(r, r.cases[0], 150);
  EXPECT_EQ(w.trend.reading, TSettlementReading::kRead);
  // On the trend, 150 lies halfway from (100, 0.2) to (200, 0.6), so 0.4. On the upper curve it
  // lies a quarter of the way from (100, 0.1) to (300, 0.5), so 0.2.
  EXPECT_NEAR(w.trend.settlement, 0.4, 1e-12);
  EXPECT_EQ(w.upper.reading, TSettlementReading::kRead);
  EXPECT_NEAR(w.upper.settlement, 0.2, 1e-12);
  EXPECT_EQ(w.lower.reading, TSettlementReading::kBeyondCurve);
  EXPECT_DOUBLE_EQ(w.lower.curveMaxLoad, 110);

  // A rock tip has only the trend.
  TResults rock = Results(1, false);
  // Keeps only the first curve, the trend.
  rock.cases[0].curves.resize(1);
  const TWorkingLoad onlyTrend = WorkingLoadOf(rock, rock.cases[0], 150);
  EXPECT_EQ(onlyTrend.trend.reading, TSettlementReading::kRead);
  EXPECT_EQ(onlyTrend.upper.reading, TSettlementReading::kNoCurve);
  EXPECT_EQ(onlyTrend.lower.reading, TSettlementReading::kNoCurve);
}

TEST(WorkingLoad, NoneWithoutADesignLoadOrALengthOrAPositiveLoad) {
  TResults r = Results(2, false);
  // There is no load for an unended method 2 case, for a design load of 0, or for method 1 with no
  // design load given and a design value of 0.
  r.cases[0].ended = false;
  EXPECT_FALSE(WorkingLoadOf(r, r.cases[0], std::nullopt).load);
  TResults mode1 = Results(1, false);
  EXPECT_FALSE(WorkingLoadOf(mode1, mode1.cases[0], 0.0).load);
  mode1.cases[0].designTotal = 0;
  EXPECT_FALSE(WorkingLoadOf(mode1, mode1.cases[0], std::nullopt).load);
}

}  // namespace
}  // namespace orvex::frontend
