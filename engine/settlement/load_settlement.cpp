#include "settlement/load_settlement.h"

#include <algorithm>
#include <cmath>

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

// Which side curves act at a segment's middle and with what weight; fixed for
// a run, so worked out once per segment rather than at every iteration.
struct SegmentSetup {
  float midDepth = 0.0f;
  float stiffness = 0.0f;
  bool carriesSide = false;
  int lower = -1;  // curve index (shallower one when interpolating)
  int upper = -1;  // second curve, -1 when one curve alone acts
  float weight = 0.0f;  // of the second curve
  bool ascending = false;  // the movements of both curves ascend: brackets are walked to, not scanned for
};

// The brackets of the last movement on the two curves of a segment.
struct Brackets {
  size_t lower = 1;
  size_t upper = 1;
};

void FindCurves(const std::vector<SideCurve>& side, float depth, SegmentSetup& s) {
  if (side.empty()) return;
  const int count = static_cast<int>(side.size());
  // At or below the last curve, or above the first, one curve acts alone.
  if (depth >= side.back().depth) {
    s.lower = count - 1;
    return;
  }
  if (depth <= side.front().depth) {
    s.lower = 0;
    return;
  }
  int j = 1;
  while (j < count - 1 && side[static_cast<size_t>(j)].depth < depth) ++j;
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

std::vector<SegmentSetup> SetUpSegments(const ShaftModel& shaft, const std::vector<SideCurve>& side) {
  const int n = std::max(shaft.segments, 1);
  const float delta = shaft.length / static_cast<float>(n);
  std::vector<SegmentSetup> setups(static_cast<size_t>(n));
  std::vector<char> ascends(side.size());  // whether each curve's movements ascend, looked at once
  for (size_t c = 0; c < side.size(); ++c) ascends[c] = MovementsAscend(side[c].points);
  for (int i = 0; i < n; ++i) {
    SegmentSetup& s = setups[static_cast<size_t>(i)];
    s.midDepth = shaft.length - (static_cast<float>(i) + 0.5f) * delta;
    s.stiffness = AxialStiffnessAt(shaft, s.midDepth);
    // Springs act where the capacity counts side resistance: below the upper
    // exclusion zone and above the bottom exclusion zone and the bell.
    s.carriesSide = s.midDepth >= shaft.upperExclusion && s.midDepth <= shaft.length - shaft.sideExclusionBelow;
    FindCurves(side, s.midDepth, s);
    s.ascending = (s.lower < 0 || ascends[static_cast<size_t>(s.lower)] != 0) &&
                  (s.upper < 0 || ascends[static_cast<size_t>(s.upper)] != 0);
  }
  return setups;
}

float CurveResistance(const SideCurve& curve, bool ascending, float movement, size_t& bracket) {
  return ascending ? SideResistanceFrom(curve.points, movement, bracket) : SideResistanceAt(curve.points, movement);
}

float UnitTransfer(const std::vector<SideCurve>& side, const SegmentSetup& s, float movement, Brackets& brackets) {
  if (!s.carriesSide || s.lower < 0) return 0.0f;
  const float t0 = CurveResistance(side[static_cast<size_t>(s.lower)], s.ascending, movement, brackets.lower);
  if (s.upper < 0) return t0;
  const float t1 = CurveResistance(side[static_cast<size_t>(s.upper)], s.ascending, movement, brackets.upper);
  return t0 + (t1 - t0) * s.weight;
}

// One climb from the tip, at one tip movement, segment by segment upward.
struct Climb {
  LoadSettlementPoint point;
  float loadBelow = 0.0f;
  float movementBelow = 0.0f;
  float midEstimate = 0.0f;
  Brackets brackets;  // carried from segment to segment: the movement changes little along the shaft
  std::vector<UnconvergedSegment> unconverged;
  // The segment in hand.
  SegmentState state;
  float change = 0.0f;
  bool converged = false;
};

// One evaluation of a segment's middle movement; true when it has settled.
bool Iterate(const std::vector<SideCurve>& side, const SegmentSetup& s, float delta, float perimeterTimesDelta,
             Climb& c) {
  SegmentState& state = c.state;
  state.midMovement = c.midEstimate;
  state.unitTransfer = UnitTransfer(side, s, c.midEstimate, c.brackets);
  state.transfer = state.unitTransfer * perimeterTimesDelta;
  state.topLoad = c.loadBelow + state.transfer;
  state.midLoad = c.loadBelow + state.transfer / 2.0f;
  state.shortening = delta * state.midLoad / s.stiffness;
  state.topMovement = c.movementBelow + state.shortening;
  // The lower half of the segment shortens under the mean of the lower-node
  // and middle loads.
  const float next = c.movementBelow + ((c.loadBelow + state.topLoad) / 2.0f + c.loadBelow) * (delta / 4.0f) / s.stiffness;
  c.change = std::fabs(next - c.midEstimate);
  if (c.change <= kMovementTolerance) return true;
  c.midEstimate = next;
  return false;
}

// The climbs of all tip movements go up the shaft side by side, a segment at
// a time, each evaluation of one climb followed by those of the others: they
// are independent chains of arithmetic, so the processor overlaps them. Each
// climb does exactly the operations it would do alone.
void ClimbSideBySide(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                     const std::vector<SegmentSetup>& setups, bool keepSegments, std::vector<Climb>& climbs) {
  const float delta = shaft.length / static_cast<float>(setups.size());
  const float perimeterTimesDelta = kPerimeterPi * shaft.stemDiameter * delta;
  std::vector<Climb*> active;
  active.reserve(climbs.size());
  for (size_t i = 0; i < setups.size(); ++i) {
    const SegmentSetup& s = setups[i];
    active.clear();
    for (Climb& c : climbs) {
      c.state = SegmentState{};
      c.state.midDepth = s.midDepth;
      c.converged = false;
      c.change = 0.0f;
      active.push_back(&c);
    }
    for (int iteration = 0; iteration < kMaxSegmentIterations && !active.empty(); ++iteration) {
      size_t still = 0;
      for (Climb* c : active) {
        c->converged = Iterate(side, s, delta, perimeterTimesDelta, *c);
        if (!c->converged) active[still++] = c;
      }
      active.resize(still);
    }
    for (Climb& c : climbs) {
      if (!c.converged) c.unconverged.push_back({c.point.tipMovement, static_cast<int>(i) + 1, s.midDepth, c.change});
      c.loadBelow = c.state.topLoad;
      c.movementBelow = c.state.topMovement;
      c.midEstimate = c.state.topMovement;
      if (keepSegments) c.point.segments.push_back(c.state);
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
  LoadSettlementRun run;
  const std::vector<SegmentSetup> setups = SetUpSegments(shaft, side);
  std::vector<Climb> climbs(tipMovements.size());
  for (size_t k = 0; k < climbs.size(); ++k) {
    Climb& c = climbs[k];
    c.point.tipMovement = tipMovements[k];
    c.point.tipLoad = BaseLoadAt(base.points, tipMovements[k]);
    if (keepSegments) c.point.segments.reserve(setups.size());
    c.loadBelow = c.point.tipLoad;
    c.movementBelow = tipMovements[k];
    c.midEstimate = tipMovements[k];
  }
  ClimbSideBySide(shaft, side, setups, keepSegments, climbs);
  run.points.reserve(climbs.size());
  for (Climb& c : climbs) {
    c.point.topLoad = c.loadBelow;
    c.point.topMovement = c.movementBelow;
    run.unconverged.insert(run.unconverged.end(), c.unconverged.begin(), c.unconverged.end());
    run.points.push_back(std::move(c.point));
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
  const std::vector<SettlementTip> tips = TipMovementsAtSettlements(curve, settlements);
  std::vector<float> tipMovements;
  tipMovements.reserve(tips.size());
  for (const auto& tip : tips) tipMovements.push_back(tip.tipMovement);
  LoadSettlementRun run = ComputeLoadSettlement(shaft, side, base, tipMovements, false);
  SettlementLoads result;
  result.unconverged = std::move(run.unconverged);
  for (size_t i = 0; i < tips.size(); ++i) {
    result.loads.push_back({tips[i].settlement, run.points[i].topLoad, run.points[i].topMovement, tips[i].extrapolated});
  }
  return result;
}

}  // namespace orvex::engine
