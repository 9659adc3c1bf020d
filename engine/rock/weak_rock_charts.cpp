/*
 * Holds the weak-rock design charts as static tables and reads them by two-way linear
 * interpolation. Read finds the two curves whose parameters bracket the given one, reads each at x
 * with OnCurve, and blends the two results in proportion to the parameter; outside the parameter
 * or x range the nearest curve or end value is used. The accessors return spans over static
 * arrays, so a Chart stays valid for the whole run, and MassModulusRatio picks the closed- or
 * open-joint table by interface condition.
 */
#include "rock/weak_rock_charts.h"

#include <array>

namespace orvex::engine::weak_rock_chart {
namespace {

// y on one curve at x: linear between the points that bracket x, the end
// value beyond either end.
float OnCurve(std::span<const Point> points, float x) {
  // Needs at least one point and strictly ascending x, so b.x − a.x is never 0; an x equal to a
  // point's x returns that point's y.
  if (x <= points.front().x) return points.front().y;
  for (size_t i = 1; i < points.size(); ++i) {
    if (x <= points[i].x) {
      const Point& a = points[i - 1];
      const Point& b = points[i];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  return points.back().y;
}

// Normal-stress factor Mn.
constexpr std::array<Point, 3> kMn0{{{5.0f, 1.0f}, {6.89f, 1.0f}, {8.86f, 1.0f}}};
constexpr std::array<Point, 3> kMn4{{{5.0f, 0.52f}, {6.89f, 0.96f}, {8.86f, 1.0f}}};
constexpr std::array<Point, 3> kMn8{{{5.0f, 0.47f}, {6.89f, 0.75f}, {8.86f, 1.0f}}};
constexpr std::array<Point, 3> kMn12{{{5.0f, 0.35f}, {6.89f, 0.65f}, {8.86f, 0.90f}}};
// Read at zc = 20 ft and slump 6.89 in blends 0.96 (13.12 ft curve) and 0.75 (26.25 ft curve) by
// 6.88/13.13 ≈ 0.52, giving about 0.85; zc is capped at 40 ft, past the last curve, so there the
// 39.37 ft curve is used alone.
const std::array<Curve, 4> kNormalStress{{{0.0f, kMn0}, {13.12f, kMn4}, {26.25f, kMn8}, {39.37f, kMn12}}};

// Side-shear factor α.
constexpr float kQ1 = 10415.0f, kQ2 = 20830.0f, kQ4 = 41660.0f, kQ6 = 62490.0f, kQ8 = 83320.0f,
                kQ10 = 104150.0f;
// Each α curve falls as qu grows, and qu below kQ1 or above kQ10 holds the end α.
constexpr std::array<Point, 6> kAlpha1{{{kQ1, 0.20f}, {kQ2, 0.145f}, {kQ4, 0.107f}, {kQ6, 0.085f}, {kQ8, 0.07f}, {kQ10, 0.066f}}};
constexpr std::array<Point, 6> kAlpha2{{{kQ1, 0.34f}, {kQ2, 0.235f}, {kQ4, 0.16f}, {kQ6, 0.14f}, {kQ8, 0.118f}, {kQ10, 0.10f}}};
constexpr std::array<Point, 6> kAlpha3{{{kQ1, 0.45f}, {kQ2, 0.30f}, {kQ4, 0.208f}, {kQ6, 0.16f}, {kQ8, 0.14f}, {kQ10, 0.122f}}};
constexpr std::array<Point, 6> kAlpha4{{{kQ1, 0.50f}, {kQ2, 0.36f}, {kQ4, 0.245f}, {kQ6, 0.185f}, {kQ8, 0.155f}, {kQ10, 0.14f}}};
constexpr std::array<Point, 6> kAlpha5{{{kQ1, 0.50f}, {kQ2, 0.40f}, {kQ4, 0.26f}, {kQ6, 0.21f}, {kQ8, 0.16f}, {kQ10, 0.15f}}};
constexpr std::array<Point, 6> kAlpha6{{{kQ1, 0.50f}, {kQ2, 0.44f}, {kQ4, 0.275f}, {kQ6, 0.22f}, {kQ8, 0.168f}, {kQ10, 0.153f}}};
constexpr std::array<Point, 6> kAlpha7{{{kQ1, 0.50f}, {kQ2, 0.47f}, {kQ4, 0.29f}, {kQ6, 0.225f}, {kQ8, 0.172f}, {kQ10, 0.156f}}};
const std::array<Curve, 7> kSideShear{{{1.0f, kAlpha1},
                                       {2.0f, kAlpha2},
                                       {3.0f, kAlpha3},
                                       {4.0f, kAlpha4},
                                       {5.0f, kAlpha5},
                                       {6.0f, kAlpha6},
                                       {7.0f, kAlpha7}}};

// Ratio n; the curve of Em/σn = 3000 ends at qu/pa = 24.
constexpr std::array<Point, 6> kN400{{{5, 0.50f}, {14, 0.50f}, {24, 0.472f}, {28, 0.458f}, {36, 0.43f}, {48, 0.40f}}};
// Because the 3000 curve holds 0.075 past qu/pa = 24, at qu/pa = 36 and Em/σn = 2500 Read blends
// 0.04 and 0.075 to 0.0575.
constexpr std::array<Point, 6> kN500{{{5, 0.50f}, {14, 0.48f}, {24, 0.42f}, {28, 0.40f}, {36, 0.36f}, {48, 0.30f}}};
constexpr std::array<Point, 6> kN600{{{5, 0.50f}, {14, 0.45f}, {24, 0.375f}, {28, 0.345f}, {36, 0.29f}, {48, 0.21f}}};
constexpr std::array<Point, 6> kN1000{{{5, 0.46f}, {14, 0.38f}, {24, 0.29f}, {28, 0.26f}, {36, 0.18f}, {48, 0.08f}}};
constexpr std::array<Point, 6> kN1500{{{5, 0.42f}, {14, 0.35f}, {24, 0.255f}, {28, 0.22f}, {36, 0.15f}, {48, 0.05f}}};
constexpr std::array<Point, 6> kN2000{{{5, 0.405f}, {14, 0.375f}, {24, 0.145f}, {28, 0.11f}, {36, 0.04f}, {48, 0.018f}}};
constexpr std::array<Point, 3> kN3000{{{5, 0.40f}, {14, 0.24f}, {24, 0.075f}}};
const std::array<Curve, 7> kRatioN{{{400.0f, kN400},
                                    {500.0f, kN500},
                                    {600.0f, kN600},
                                    {1000.0f, kN1000},
                                    {1500.0f, kN1500},
                                    {2000.0f, kN2000},
                                    {3000.0f, kN3000}}};

// Mass-modulus ratio Em/Ei.
constexpr std::array<Point, 4> kClosedJoints{{{20, 0.05f}, {50, 0.15f}, {70, 0.70f}, {100, 1.0f}}};
// RQD below 20 gives Em/Ei = 0.05 on both curves, so the ratio never falls below that.
constexpr std::array<Point, 4> kOpenJoints{{{20, 0.05f}, {50, 0.10f}, {70, 0.30f}, {100, 0.60f}}};
const std::array<Curve, 1> kMassClosed{{{0.0f, kClosedJoints}}};
const std::array<Curve, 1> kMassOpen{{{0.0f, kOpenJoints}}};

// Joint factor φj.
constexpr std::array<Point, 6> kJoint{{{0.02f, 0.3f}, {0.05f, 0.45f}, {0.1f, 0.55f}, {0.3f, 0.7f}, {0.5f, 0.8f}, {1.0f, 1.0f}}};
// Em/Ei = 0.2 lies between 0.1 and 0.3: 0.55 + 0.15·0.5 = 0.625.
const std::array<Curve, 1> kJointFactor{{{0.0f, kJoint}}};

}  // namespace

float Read(Chart chart, float parameter, float x) {
  // A single-curve chart yields its one curve through this line or the fallback below, whatever
  // the parameter.
  if (parameter <= chart.front().parameter) return OnCurve(chart.front().points, x);
  for (size_t i = 1; i < chart.size(); ++i) {
    if (parameter <= chart[i].parameter) {
      const Curve& a = chart[i - 1];
      const Curve& b = chart[i];
      const float ya = OnCurve(a.points, x);
      const float yb = OnCurve(b.points, x);
      return ya + (yb - ya) * (parameter - a.parameter) / (b.parameter - a.parameter);
    }
  }
  return OnCurve(chart.back().points, x);
}

Chart NormalStressFactor() { return kNormalStress; }
Chart SideShearFactor() { return kSideShear; }
Chart RatioN() { return kRatioN; }
Chart MassModulusRatio(int interfaceCondition) {
  // Codes 3 and 4 take the open-joint curve; every other code, even one outside 1–4, takes the
  // closed one.
  return interfaceCondition == 3 || interfaceCondition == 4 ? Chart(kMassOpen) : Chart(kMassClosed);
}
Chart JointFactor() { return kJointFactor; }

}  // namespace orvex::engine::weak_rock_chart
