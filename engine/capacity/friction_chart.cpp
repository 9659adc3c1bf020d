/*
 * Reads φ off three tabulated curves of φ against N, at 0, 20 and 40 psi of effective stress,
 * interpolating linearly in N and then in stress between curves. UpperIndex finds the N bracket
 * once per call, and Curve reads any one curve across that bracket. Each stress band and range of
 * N has its own formula: closed forms at low N, blends between curves in the middle, and a rise
 * toward 45° at high N.
 */
#include "capacity/friction_chart.h"

#include <array>
#include <cstddef>

namespace orvex::engine {
namespace {

constexpr std::array<float, 21> kBlowCounts = {0,  2,  4,  6,  10, 15, 20, 25, 30, 35, 40,
                                               45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
// φ at p = 0, 20 and 40 psi for the blow counts above; entries outside a
// curve's range are never read.
constexpr std::array<float, 21> kAt0 = {0, 32, 34, 36, 38, 42, 45};
constexpr std::array<float, 21> kAt20 = {0, 0, 0, 30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
constexpr std::array<float, 21> kAt40 = {0,  0,  0,  0,  31, 32, 34, 35, 36, 36, 37,
                                         38, 39, 39, 40, 41, 42, 42, 43, 44, 44};

// The bracket of N: the first tabulated N not below it and its predecessor.
size_t UpperIndex(float n) {
  // Starting at 1 keeps upper − 1 a valid index, so N up to 2 falls in the first bracket; N above
  // 90 stops at the last.
  size_t i = 1;
  while (i + 1 < kBlowCounts.size() && kBlowCounts[i] < n) ++i;
  return i;
}

float Curve(const std::array<float, 21>& curve, size_t upper, float n) {
  const float n0 = kBlowCounts[upper - 1];
  const float n1 = kBlowCounts[upper];
  return curve[upper - 1] + (curve[upper] - curve[upper - 1]) * (n - n0) / (n1 - n0);
}

}  // namespace

float FrictionAngleFromChart(float n, float effectiveStressPsf) {
  if (n <= 0.0f) return 0.0f;
  const float p = effectiveStressPsf / 144.0f;
  const size_t upper = UpperIndex(n);
  if (p > 20.0f && p < 40.0f) {
    if (n <= 6.0f) return 5.0f * n;
    if (n < 10.0f) return 30.0f + 0.5f * (n - 6.0f);
    if (n <= 55.0f) {
      const float at20 = Curve(kAt20, upper, n);
      return at20 - (p - 20.0f) * (at20 - Curve(kAt40, upper, n)) / 20.0f;
    }
    if (n <= 90.0f) {
      const float at40 = Curve(kAt40, upper, n);
      return at40 + (40.0f - p) * (45.0f - at40) / 20.0f;
    }
    return 45.0f;
  }
  if (p >= 40.0f) {
    if (n <= 10.0f) return 3.0f * n;
    if (n <= 90.0f) return Curve(kAt40, upper, n);
    return 45.0f;
  }
  // p ≤ 20 psi.
  if (n < 6.0f) {
    const float at0 = Curve(kAt0, upper, n);
    return at0 - (p / 20.0f) * (at0 - 30.0f);
  }
  if (n <= 20.0f) {
    const float at0 = Curve(kAt0, upper, n);
    // E.g. N = 12, p = 10 psi gives bracket 10–15, a 0-psi curve value of 39.6 and a 20-psi value
    // of 32.8, so φ = 39.6 − 10·6.8/20 = 36.2°.
    return at0 - p * (at0 - Curve(kAt20, upper, n)) / 20.0f;
  }
  if (n <= 55.0f) {
    const float at20 = Curve(kAt20, upper, n);
    return at20 + (20.0f - p) * (45.0f - at20) / 20.0f;
  }
  return 45.0f;
}

}  // namespace orvex::engine
