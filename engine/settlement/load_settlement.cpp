/*
 * Runs the load-transfer climb of one shaft. Segment setups (middle depth, E·A, whether a spring
 * acts, which side curves act there and with what weight) depend only on the shaft and its curves,
 * so they are worked out once and can be reused by every pass. Each pass fixes the tip load at
 * each assumed tip movement from the base curve, then ClimbShaft completes each point. The second
 * pass reads the first pass's curve for the tip movements that give each defined top settlement,
 * and climbs again from exactly those movements.
 */
#include "settlement/load_settlement.h"

#include <algorithm>
#include <cmath>

#include "settlement/shaft_climbs.h"

namespace orvex::engine {
namespace {

constexpr float kQuarterPi = 0.7854f;
constexpr float kKiloPascalPerPsi = 6.894f;
// Settlements at or below this count as none and give 0.
constexpr float kSettlementZero = 1.0e-10f;

float Lerp(float x0, float y0, float x1, float y1, float x) {
  // Coincident ends give their mean instead of dividing by zero.
  if (std::fabs(x1 - x0) <= 0.0f) return (y0 + y1) / 2.0f;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Leaves upper at -1 when one curve acts alone. For example, with curves at 10, 20 and 30 in and a
// depth of 25 in, j is 2, so lower is 1, upper is 2 and weight is (25 - 20) / (30 - 20) = 0.5. j
// is at least 1 here because the depth lies below the first curve.
void FindCurves(const std::vector<SideCurve>& side, const DepthLookup& lookup, float depth, SegmentSetup& s) {
  if (side.empty()) return;
  const int count = static_cast<int>(side.size());
  // At or below the last curve, or above the first, one curve acts alone;
  // so does a lone curve at any depth.
  if (depth >= side.back().depth || count == 1) {
    s.lower = count - 1;
    return;
  }
  if (depth <= side.front().depth) {
    s.lower = 0;
    return;
  }
  const int j = static_cast<int>(lookup.FirstNotBelow(depth, side.size() - 1));
  const float d0 = side[static_cast<size_t>(j - 1)].depth;
  const float d1 = side[static_cast<size_t>(j)].depth;
  // A depth exactly on the deeper curve, or two curves at one depth, takes that curve alone.
  if (depth == d1 || d1 - d0 <= 0.0f) {
    s.lower = j;
    return;
  }
  s.lower = j - 1;
  s.upper = j;
  s.weight = (depth - d0) / (d1 - d0);
}

}  // namespace

std::vector<SegmentSetup> SetUpSegments(const ShaftModel& shaft, const std::vector<SideCurve>& side) {
  // A segment count of zero or less still gives one segment, so delta stays finite.
  const int n = std::max(shaft.segments, 1);
  const float delta = shaft.length / static_cast<float>(n);
  std::vector<SegmentSetup> setups(static_cast<size_t>(n));
  std::vector<char> ascends(side.size());  // whether each curve's movements ascend, looked at once
  for (size_t c = 0; c < side.size(); ++c) ascends[c] = MovementsAscend(side[c].points);
  const DepthLookup lookup(side, 1);
  for (int i = 0; i < n; ++i) {
    SegmentSetup& s = setups[static_cast<size_t>(i)];
    // Index 0 is the segment at the tip. For example, L = 120 in and n = 4 give Δ = 30 and middle
    // depths 105, 75, 45 and 15.
    s.midDepth = shaft.length - (static_cast<float>(i) + 0.5f) * delta;
    s.stiffness = AxialStiffnessAt(shaft, s.midDepth);
    // Springs act where the capacity counts side resistance: below the upper
    // exclusion zone and above the bottom exclusion zone and the bell.
    s.carriesSide = s.midDepth >= shaft.upperExclusion && s.midDepth <= shaft.length - shaft.sideExclusionBelow;
    FindCurves(side, lookup, s.midDepth, s);
    // A curve that does not act counts as ascending, so with no side curves every segment is
    // ascending.
    s.ascending = (s.lower < 0 || ascends[static_cast<size_t>(s.lower)] != 0) &&
                  (s.upper < 0 || ascends[static_cast<size_t>(s.upper)] != 0);
    // Needs two acting curves; with one curve oneBracket stays false.
    s.oneBracket = s.ascending && s.lower >= 0 && s.upper >= 0 &&
                   SameMovements(side[static_cast<size_t>(s.lower)].points, side[static_cast<size_t>(s.upper)].points);
  }
  return setups;
}

float ShaftModulusPsi(float modulusAsRead, bool si) { return si ? modulusAsRead / kKiloPascalPerPsi : modulusAsRead; }

float AxialStiffnessAt(const ShaftModel& shaft, float depth) {
  // A base diameter of 0 or less means a straight shaft, so the tip uses the stem area.
  const float base = shaft.baseDiameter > 0.0f ? shaft.baseDiameter : shaft.stemDiameter;
  const float stem = shaft.modulus * kQuarterPi * shaft.stemDiameter * shaft.stemDiameter;
  const float tip = shaft.modulus * kQuarterPi * base * base;
  const float bellStart = shaft.length - shaft.bellAndBottomExclusion;
  if (depth <= bellStart) return stem;
  if (depth >= shaft.length) return tip;
  // Over the bell and bottom exclusion zone, E·A changes linearly from the stem value to the tip
  // value.
  return Lerp(bellStart, stem, shaft.length, tip, depth);
}

// For a 36 in stem, w[12] = 0.36 is raised to 0.625, w[13] = 0.9 is kept, and w[14] = 1.8. For a
// 60 in stem, the values are 0.6, 1.5 and 3.0.
std::array<float, kTipMovementCount> TipMovements(float stemDiameterIn) {
  std::array<float, kTipMovementCount> w{1.0e-5f, 5.0e-5f, 1.0e-4f, 0.005f, 0.0075f, 0.01f, 0.025f, 0.05f,
                                         0.075f,  0.1f,    0.25f,   0.5f,   0.0f,    0.0f,  0.0f};
  // The last three grow with the diameter but never fall back: a small shaft
  // still reaches well past its first yield.
  w[12] = 0.01f * stemDiameterIn;
  if (w[12] < 0.5f) w[12] = 0.625f;
  w[13] = 0.025f * stemDiameterIn;
  if (w[13] < w[12]) w[13] = 1.25f * w[12];
  w[14] = 0.05f * stemDiameterIn;
  if (w[14] < w[13]) w[14] = 1.25f * w[13];
  return w;
}

LoadSettlementRun ComputeLoadSettlement(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                        const BaseCurve& base, const std::vector<float>& tipMovements,
                                        bool keepSegments) {
  return ComputeLoadSettlement(shaft, side, SetUpSegments(shaft, side), base, tipMovements, keepSegments);
}

LoadSettlementRun ComputeLoadSettlement(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                        const std::vector<SegmentSetup>& setups, const BaseCurve& base,
                                        const std::vector<float>& tipMovements, bool keepSegments) {
  LoadSettlementRun run;
  // Points follow the order of tipMovements; only the tip load is set here, and the climb fills in
  // the rest.
  run.points.resize(tipMovements.size());
  for (size_t k = 0; k < run.points.size(); ++k) {
    run.points[k].tipMovement = tipMovements[k];
    run.points[k].tipLoad = BaseLoadAt(base.points, tipMovements[k]);
  }
  ClimbShaft(shaft, side, setups, keepSegments, run.points, run.unconverged);
  return run;
}

float ValueAtTopMovement(const std::vector<LoadSettlementPoint>& curve, float settlement,
                         float LoadSettlementPoint::*value, bool& extrapolated) {
  extrapolated = false;
  // An empty curve or no settlement gives 0, with extrapolated left false.
  if (settlement <= kSettlementZero || curve.empty()) return 0.0f;
  auto above = std::find_if(curve.begin(), curve.end(),
                            [settlement](const LoadSettlementPoint& p) { return p.topMovement >= settlement; });
  if (above == curve.end()) {
    // Past the computed curve: carry on along its last chord.
    extrapolated = true;
    const auto& b = curve.back();
    // With a single point, the chord runs from the origin to that point.
    const float x0 = curve.size() > 1 ? curve[curve.size() - 2].topMovement : 0.0f;
    const float y0 = curve.size() > 1 ? curve[curve.size() - 2].*value : 0.0f;
    // If the last chord does not rise in top movement, the last value is returned unchanged.
    return b.topMovement > x0 ? Lerp(x0, y0, b.topMovement, b.*value, settlement) : b.*value;
  }
  if (above->topMovement == settlement) return (*above).*value;
  // Before the first point, the value is interpolated from the origin (0, 0).
  if (above == curve.begin()) return Lerp(0.0f, 0.0f, above->topMovement, (*above).*value, settlement);
  const auto& a = *(above - 1);
  return Lerp(a.topMovement, a.*value, above->topMovement, (*above).*value, settlement);
}

std::vector<SettlementTip> TipMovementsAtSettlements(const std::vector<LoadSettlementPoint>& curve,
                                                     const std::vector<float>& settlements) {
  std::vector<SettlementTip> tips;
  tips.reserve(settlements.size());
  for (float s : settlements) {
    SettlementTip tip{s, 0.0f, false};
    tip.tipMovement = ValueAtTopMovement(curve, s, &LoadSettlementPoint::tipMovement, tip.extrapolated);
    tips.push_back(tip);
  }
  return tips;
}

SettlementLoads LoadsAtSettlements(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                   const BaseCurve& base, const std::vector<LoadSettlementPoint>& curve,
                                   const std::vector<float>& settlements) {
  return LoadsAtSettlements(shaft, side, SetUpSegments(shaft, side), base, curve, settlements);
}

SettlementLoads LoadsAtSettlements(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                   const std::vector<SegmentSetup>& setups, const BaseCurve& base,
                                   const std::vector<LoadSettlementPoint>& curve,
                                   const std::vector<float>& settlements) {
  // The results line up index by index with settlements. The extrapolated flag comes from this
  // lookup on the first curve, not from the rerun.
  const std::vector<SettlementTip> tips = TipMovementsAtSettlements(curve, settlements);
  std::vector<float> tipMovements;
  tipMovements.reserve(tips.size());
  for (const auto& tip : tips) tipMovements.push_back(tip.tipMovement);
  // Segment listings are not kept in the second pass; only the top node of each point is used.
  LoadSettlementRun run = ComputeLoadSettlement(shaft, side, setups, base, tipMovements, false);
  SettlementLoads result;
  result.unconverged = std::move(run.unconverged);
  result.loads.reserve(tips.size());
  for (size_t i = 0; i < tips.size(); ++i) {
    // topMovement is the movement computed by the rerun, which can differ from the defined
    // settlement.
    result.loads.push_back({tips[i].settlement, run.points[i].topLoad, run.points[i].topMovement, tips[i].extrapolated});
  }
  return result;
}

}  // namespace orvex::engine
