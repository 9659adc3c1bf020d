#include "settlement/load_settlement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvex::engine {
namespace {

constexpr float kPerimeterPi = 3.1416f;
constexpr float kQuarterPi = 0.7854f;
constexpr float kKiloPascalPerPsi = 6.894f;
constexpr float kSettlementZero = 1.0e-10f;

float Lerp(float x0, float y0, float x1, float y1, float x) {
  if (std::fabs(x1 - x0) <= 0.0f) return (y0 + y1) / 2.0f;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}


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
  const int n = std::max(shaft.segments, 1);
  const float delta = shaft.length / static_cast<float>(n);
  std::vector<SegmentSetup> setups(static_cast<size_t>(n));
  std::vector<char> ascends(side.size());  // whether each curve's movements ascend, looked at once
  for (size_t c = 0; c < side.size(); ++c) ascends[c] = MovementsAscend(side[c].points);
  const DepthLookup lookup(side, 1);
  for (int i = 0; i < n; ++i) {
    SegmentSetup& s = setups[static_cast<size_t>(i)];
    s.midDepth = shaft.length - (static_cast<float>(i) + 0.5f) * delta;
    s.stiffness = AxialStiffnessAt(shaft, s.midDepth);
    // Springs act where the capacity counts side resistance: below the upper
    // exclusion zone and above the bottom exclusion zone and the bell.
    s.carriesSide = s.midDepth >= shaft.upperExclusion && s.midDepth <= shaft.length - shaft.sideExclusionBelow;
    FindCurves(side, lookup, s.midDepth, s);
    s.ascending = (s.lower < 0 || ascends[static_cast<size_t>(s.lower)] != 0) &&
                  (s.upper < 0 || ascends[static_cast<size_t>(s.upper)] != 0);
    s.oneBracket = s.ascending && s.lower >= 0 && s.upper >= 0 &&
                   SameMovements(side[static_cast<size_t>(s.lower)].points, side[static_cast<size_t>(s.upper)].points);
  }
  return setups;
}

namespace {

// What every evaluation of one segment shares: its curves and its constants.
struct SegmentWork {
  const CurvePoints* lower = nullptr;  // null: the segment carries no side load
  const CurvePoints* upper = nullptr;  // null: one curve alone acts
  float weight = 0.0f;
  bool ascending = false;
  bool oneBracket = false;
  float delta = 0.0f;
  float stiffness = 0.0f;
  float perimeterTimesDelta = 0.0f;
};

SegmentWork WorkOf(const std::vector<SideCurve>& side, const SegmentSetup& s, float delta, float perimeterTimesDelta) {
  SegmentWork w;
  if (s.carriesSide && s.lower >= 0) {
    w.lower = &side[static_cast<size_t>(s.lower)].points;
    if (s.upper >= 0) w.upper = &side[static_cast<size_t>(s.upper)].points;
  }
  w.weight = s.weight;
  w.ascending = s.ascending;
  w.oneBracket = s.ascending && w.upper != nullptr && s.oneBracket;
  w.delta = delta;
  w.stiffness = s.stiffness;
  w.perimeterTimesDelta = perimeterTimesDelta;
  return w;
}

// One climb from the tip, at one tip movement: where it stands below the
// segment in hand and how that segment's iteration goes. Small and flat, so
// that the climbs of a run lie side by side in a few cache lines.
struct Climb {
  float loadBelow = 0.0f;
  float movementBelow = 0.0f;
  float midEstimate = 0.0f;   // the next movement of the middle to evaluate
  float evaluatedMid = 0.0f;  // the last one evaluated, and its unit transfer
  float unitTransfer = 0.0f;
  float change = 0.0f;
  // The brackets of the last movement on the segment's two curves, carried
  // from segment to segment: the movement changes little along the shaft.
  size_t lowerBracket = 1;
  size_t upperBracket = 1;
};

inline float CurveResistance(const CurvePoints& points, bool ascending, float movement, size_t& bracket) {
  return ascending ? SideResistanceFrom(points, movement, bracket) : SideResistanceAt(points, movement);
}

// The first part of an evaluation of a segment's middle movement: the unit
// transfer at the present estimate, read off the first of the segment's side
// curves.
void ReadLowerCurve(const SegmentWork& w, Climb& c) {
  c.evaluatedMid = c.midEstimate;
  c.unitTransfer = w.lower == nullptr ? 0.0f : CurveResistance(*w.lower, w.ascending, c.evaluatedMid, c.lowerBracket);
}

// The second part, where a second curve acts: the transfer weighted between
// the two curves.
void ReadUpperCurve(const SegmentWork& w, Climb& c) {
  const float t0 = c.unitTransfer;
  const float t1 = CurveResistance(*w.upper, w.ascending, c.evaluatedMid, c.upperBracket);
  c.unitTransfer = t0 + (t1 - t0) * w.weight;
}

// Both parts at once, where the two curves have the same movements: one
// bracket, and the movement's place in it, serve both curves. Each curve's
// resistance is the very value it would give alone.
void ReadBothCurves(const SegmentWork& w, Climb& c) {
  const CurvePoints& lower = *w.lower;
  const CurvePoints& upper = *w.upper;
  const float m = c.midEstimate;
  c.evaluatedMid = m;
  float t0 = 0.0f;
  float t1 = 0.0f;
  if (!(m > lower.front().movement)) {
    t0 = SideResistanceAt(lower, m);
    t1 = SideResistanceAt(upper, m);
  } else {
    const size_t i = WalkToBracket(lower, m, c.lowerBracket);
    c.lowerBracket = i;
    t0 = ResistanceInBracket(lower, lower, i, m);
    t1 = ResistanceInBracket(lower, upper, i, m);
  }
  c.unitTransfer = t0 + (t1 - t0) * w.weight;
}

// The last part: the next estimate from that transfer; true when it has
// settled. Only what the next estimate needs is worked out here; the rest of
// the segment's state follows once, from the last evaluation.
bool Advance(const SegmentWork& w, Climb& c) {
  const float topLoad = c.loadBelow + c.unitTransfer * w.perimeterTimesDelta;
  // The lower half of the segment shortens under the mean of the lower-node
  // and middle loads.
  const float next = c.movementBelow + ((c.loadBelow + topLoad) / 2.0f + c.loadBelow) * (w.delta / 4.0f) / w.stiffness;
  c.change = std::fabs(next - c.evaluatedMid);
  // A settled climb evaluates this segment no more, so its estimate may move
  // on: that spares a branch the processor could not foresee.
  c.midEstimate = next;
  return c.change <= kMovementTolerance;
}

// Evaluates the listed climbs once each and keeps in the list, in order, those
// that have not settled; returns how many. The climbs are independent chains
// of arithmetic: each part of the evaluation is done for all of them before
// the next part, with no branch on whether one settles, so that the processor
// overlaps the short chains of many climbs instead of the long ones of one or
// two.
size_t EvaluateListed(const SegmentWork& w, std::vector<Climb>& climbs, std::vector<uint32_t>& listed, size_t count) {
  if (w.oneBracket) {
    for (size_t j = 0; j < count; ++j) ReadBothCurves(w, climbs[listed[j]]);
  } else {
    for (size_t j = 0; j < count; ++j) ReadLowerCurve(w, climbs[listed[j]]);
    if (w.lower != nullptr && w.upper != nullptr) {
      for (size_t j = 0; j < count; ++j) ReadUpperCurve(w, climbs[listed[j]]);
    }
  }
  size_t still = 0;
  for (size_t j = 0; j < count; ++j) {
    const uint32_t k = listed[j];
    const bool settled = Advance(w, climbs[k]);
    listed[still] = k;
    still += settled ? 0 : 1;
  }
  return still;
}

// The segment's state at the last evaluation of its middle movement.
SegmentState SettledState(const SegmentWork& w, float midDepth, const Climb& c) {
  SegmentState state;
  state.midDepth = midDepth;
  state.midMovement = c.evaluatedMid;
  state.unitTransfer = c.unitTransfer;
  state.transfer = c.unitTransfer * w.perimeterTimesDelta;
  state.topLoad = c.loadBelow + state.transfer;
  state.midLoad = c.loadBelow + state.transfer / 2.0f;
  state.shortening = w.delta * state.midLoad / w.stiffness;
  state.topMovement = c.movementBelow + state.shortening;
  return state;
}

// The climbs of all tip movements go up the shaft side by side, a segment at
// a time, each evaluation of one climb followed by those of the others: they
// are independent chains of arithmetic, so the processor overlaps them. Each
// climb does exactly the operations it would do alone.
void ClimbSideBySide(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                     const std::vector<SegmentSetup>& setups, bool keepSegments, std::vector<Climb>& climbs,
                     std::vector<LoadSettlementPoint>& points,
                     std::vector<std::vector<UnconvergedSegment>>& unconverged) {
  const float delta = shaft.length / static_cast<float>(setups.size());
  const float perimeterTimesDelta = kPerimeterPi * shaft.stemDiameter * delta;
  std::vector<uint32_t> listed(climbs.size());
  for (size_t i = 0; i < setups.size(); ++i) {
    const SegmentWork w = WorkOf(side, setups[i], delta, perimeterTimesDelta);
    for (size_t k = 0; k < climbs.size(); ++k) listed[k] = static_cast<uint32_t>(k);
    size_t active = climbs.size();
    for (int iteration = 0; iteration < kMaxSegmentIterations && active > 0; ++iteration) {
      active = EvaluateListed(w, climbs, listed, active);
    }
    // Those still listed have reached the cap.
    for (size_t j = 0; j < active; ++j) {
      const uint32_t k = listed[j];
      unconverged[k].push_back({points[k].tipMovement, static_cast<int>(i) + 1, setups[i].midDepth, climbs[k].change});
    }
    if (keepSegments) {
      for (size_t k = 0; k < climbs.size(); ++k) points[k].segments.push_back(SettledState(w, setups[i].midDepth, climbs[k]));
    }
    // Up to the next segment. Apart from the listing, only the top of the
    // segment's state is wanted, and the rest is never worked out.
    for (Climb& c : climbs) {
      const SegmentState state = SettledState(w, setups[i].midDepth, c);
      c.loadBelow = state.topLoad;
      c.movementBelow = state.topMovement;
      c.midEstimate = state.topMovement;
    }
  }
}

}  // namespace

float ShaftModulusPsi(float modulusAsRead, bool si) { return si ? modulusAsRead / kKiloPascalPerPsi : modulusAsRead; }

float AxialStiffnessAt(const ShaftModel& shaft, float depth) {
  const float base = shaft.baseDiameter > 0.0f ? shaft.baseDiameter : shaft.stemDiameter;
  const float stem = shaft.modulus * kQuarterPi * shaft.stemDiameter * shaft.stemDiameter;
  const float tip = shaft.modulus * kQuarterPi * base * base;
  const float bellStart = shaft.length - shaft.bellAndBottomExclusion;
  if (depth <= bellStart) return stem;
  if (depth >= shaft.length) return tip;
  return Lerp(bellStart, stem, shaft.length, tip, depth);
}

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
  std::vector<Climb> climbs(tipMovements.size());
  run.points.resize(tipMovements.size());
  for (size_t k = 0; k < climbs.size(); ++k) {
    LoadSettlementPoint& point = run.points[k];
    point.tipMovement = tipMovements[k];
    point.tipLoad = BaseLoadAt(base.points, tipMovements[k]);
    if (keepSegments) point.segments.reserve(setups.size());
    Climb& c = climbs[k];
    c.loadBelow = point.tipLoad;
    c.movementBelow = tipMovements[k];
    c.midEstimate = tipMovements[k];
  }
  // Each climb's unconverged segments, listed climb by climb.
  std::vector<std::vector<UnconvergedSegment>> unconverged(climbs.size());
  ClimbSideBySide(shaft, side, setups, keepSegments, climbs, run.points, unconverged);
  for (size_t k = 0; k < climbs.size(); ++k) {
    run.points[k].topLoad = climbs[k].loadBelow;
    run.points[k].topMovement = climbs[k].movementBelow;
    run.unconverged.insert(run.unconverged.end(), unconverged[k].begin(), unconverged[k].end());
  }
  return run;
}

float ValueAtTopMovement(const std::vector<LoadSettlementPoint>& curve, float settlement,
                         float LoadSettlementPoint::*value, bool& extrapolated) {
  extrapolated = false;
  if (settlement <= kSettlementZero || curve.empty()) return 0.0f;
  auto above = std::find_if(curve.begin(), curve.end(),
                            [settlement](const LoadSettlementPoint& p) { return p.topMovement >= settlement; });
  if (above == curve.end()) {
    // Past the computed curve: carry on along its last chord.
    extrapolated = true;
    const auto& b = curve.back();
    const float x0 = curve.size() > 1 ? curve[curve.size() - 2].topMovement : 0.0f;
    const float y0 = curve.size() > 1 ? curve[curve.size() - 2].*value : 0.0f;
    return b.topMovement > x0 ? Lerp(x0, y0, b.topMovement, b.*value, settlement) : b.*value;
  }
  if (above->topMovement == settlement) return (*above).*value;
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
  const std::vector<SettlementTip> tips = TipMovementsAtSettlements(curve, settlements);
  std::vector<float> tipMovements;
  tipMovements.reserve(tips.size());
  for (const auto& tip : tips) tipMovements.push_back(tip.tipMovement);
  LoadSettlementRun run = ComputeLoadSettlement(shaft, side, setups, base, tipMovements, false);
  SettlementLoads result;
  result.unconverged = std::move(run.unconverged);
  for (size_t i = 0; i < tips.size(); ++i) {
    result.loads.push_back({tips[i].settlement, run.points[i].topLoad, run.points[i].topMovement, tips[i].extrapolated});
  }
  return result;
}

}  // namespace orvex::engine
