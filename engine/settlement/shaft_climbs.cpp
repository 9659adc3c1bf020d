#include "settlement/shaft_climbs.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvex::engine {
namespace {

constexpr float kPerimeterPi = 3.1416f;

// Four climbs at once in the arithmetic that has no branch: each lane does
// the very operation, rounded alike, that one climb does alone.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));
constexpr size_t kLanes = 4;

float Magnitude(float x) { return std::fabs(x); }
Lanes Magnitude(Lanes x) { return reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(x) & 0x7FFFFFFF); }

// One quantity of every climb of a pass, one float a climb, padded to whole
// groups of four that the lanes load and store.
class LaneField {
 public:
  explicit LaneField(size_t count) : values_((count + kLanes - 1) / kLanes * kLanes, 0.0f) {}
  float& operator[](size_t k) { return values_[k]; }
  Lanes Group(size_t g) const {
    Lanes v;
    std::memcpy(&v, values_.data() + g * kLanes, sizeof v);
    return v;
  }
  void SetGroup(size_t g, Lanes v) { std::memcpy(values_.data() + g * kLanes, &v, sizeof v); }

 private:
  std::vector<float> values_;
};

// The climbs of a pass: where each stands below the segment in hand and how
// that segment's iteration goes.
struct Climbs {
  explicit Climbs(size_t climbs)
      : count(climbs), groups((climbs + kLanes - 1) / kLanes), loadBelow(climbs), movementBelow(climbs),
        midEstimate(climbs), evaluatedMid(climbs), unitTransfer(climbs), change(climbs), lowerBracket(climbs, 1),
        upperBracket(climbs, 1) {}
  size_t count;
  size_t groups;
  LaneField loadBelow;
  LaneField movementBelow;
  LaneField midEstimate;   // the next movement of the middle to evaluate
  LaneField evaluatedMid;  // the last one evaluated, and its unit transfer
  LaneField unitTransfer;
  LaneField change;
  // The brackets of the last movement on the segment's two curves, carried
  // from segment to segment: the movement changes little along the shaft.
  std::vector<size_t> lowerBracket;
  std::vector<size_t> upperBracket;
};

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

inline float CurveResistance(const CurvePoints& points, bool ascending, float movement, size_t& bracket) {
  return ascending ? SideResistanceFrom(points, movement, bracket) : SideResistanceAt(points, movement);
}

// The first part of an evaluation of a segment's middle movement: the unit
// transfer at the present estimate, read off the first of the segment's side
// curves.
void ReadLowerCurve(const SegmentWork& w, Climbs& c, size_t k) {
  const float m = c.midEstimate[k];
  c.evaluatedMid[k] = m;
  c.unitTransfer[k] = w.lower == nullptr ? 0.0f : CurveResistance(*w.lower, w.ascending, m, c.lowerBracket[k]);
}

// The second part, where a second curve acts: the transfer weighted between
// the two curves.
void ReadUpperCurve(const SegmentWork& w, Climbs& c, size_t k) {
  const float t0 = c.unitTransfer[k];
  const float t1 = CurveResistance(*w.upper, w.ascending, c.evaluatedMid[k], c.upperBracket[k]);
  c.unitTransfer[k] = t0 + (t1 - t0) * w.weight;
}

// Both parts at once, where the two curves have the same movements: one
// bracket, and the movement's place in it, serve both curves. Each curve's
// resistance is the very value it would give alone.
void ReadBothCurves(const SegmentWork& w, Climbs& c, size_t k) {
  const CurvePoints& lower = *w.lower;
  const CurvePoints& upper = *w.upper;
  const float m = c.midEstimate[k];
  c.evaluatedMid[k] = m;
  float t0 = 0.0f;
  float t1 = 0.0f;
  if (!(m > lower.front().movement)) {
    t0 = SideResistanceAt(lower, m);
    t1 = SideResistanceAt(upper, m);
  } else {
    const size_t i = WalkToBracket(lower, m, c.lowerBracket[k]);
    c.lowerBracket[k] = i;
    t0 = ResistanceInBracket(lower, lower, i, m);
    t1 = ResistanceInBracket(lower, upper, i, m);
  }
  c.unitTransfer[k] = t0 + (t1 - t0) * w.weight;
}

// The next estimate of the middle movement from the unit transfer, for one
// climb (float) or four (Lanes).
template <class V>
V NextEstimate(const SegmentWork& w, V loadBelow, V movementBelow, V unitTransfer) {
  const V topLoad = loadBelow + unitTransfer * w.perimeterTimesDelta;
  // The lower half of the segment shortens under the mean of the lower-node
  // and middle loads.
  return movementBelow + ((loadBelow + topLoad) / 2.0f + loadBelow) * (w.delta / 4.0f) / w.stiffness;
}

// The segment at its last evaluation, for one climb or four.
template <class V>
struct SegmentForces {
  V transfer;
  V topLoad;
  V midLoad;
  V shortening;
  V topMovement;
};

template <class V>
SegmentForces<V> ForcesOf(const SegmentWork& w, V loadBelow, V movementBelow, V unitTransfer) {
  SegmentForces<V> f;
  f.transfer = unitTransfer * w.perimeterTimesDelta;
  f.topLoad = loadBelow + f.transfer;
  f.midLoad = loadBelow + f.transfer / 2.0f;
  f.shortening = w.delta * f.midLoad / w.stiffness;
  f.topMovement = movementBelow + f.shortening;
  return f;
}

// The last part: the next estimate from that transfer, and how far it moved.
// A climb that has settled evaluates this segment no more, so its estimate
// may move on: that spares a branch the processor could not foresee, and lets
// the climbs go four at a time when many are still at it.
void Advance(const SegmentWork& w, Climbs& c, const std::vector<uint32_t>& listed, size_t count) {
  if (2 * count > c.groups) {
    for (size_t g = 0; g < c.groups; ++g) {
      const Lanes next =
          NextEstimate(w, c.loadBelow.Group(g), c.movementBelow.Group(g), c.unitTransfer.Group(g));
      c.change.SetGroup(g, Magnitude(next - c.evaluatedMid.Group(g)));
      c.midEstimate.SetGroup(g, next);
    }
    return;
  }
  for (size_t j = 0; j < count; ++j) {
    const size_t k = listed[j];
    const float next = NextEstimate(w, c.loadBelow[k], c.movementBelow[k], c.unitTransfer[k]);
    c.change[k] = Magnitude(next - c.evaluatedMid[k]);
    c.midEstimate[k] = next;
  }
}

// Evaluates the listed climbs once each and keeps in the list, in order, those
// that have not settled; returns how many. The climbs are independent chains
// of arithmetic: each part of the evaluation is done for all of them before
// the next part, with no branch on whether one settles, so that the processor
// overlaps the short chains of many climbs instead of the long ones of one or
// two.
size_t EvaluateListed(const SegmentWork& w, Climbs& c, std::vector<uint32_t>& listed, size_t count) {
  if (w.oneBracket) {
    for (size_t j = 0; j < count; ++j) ReadBothCurves(w, c, listed[j]);
  } else {
    for (size_t j = 0; j < count; ++j) ReadLowerCurve(w, c, listed[j]);
    if (w.lower != nullptr && w.upper != nullptr) {
      for (size_t j = 0; j < count; ++j) ReadUpperCurve(w, c, listed[j]);
    }
  }
  Advance(w, c, listed, count);
  size_t still = 0;
  for (size_t j = 0; j < count; ++j) {
    const uint32_t k = listed[j];
    const bool settled = c.change[k] <= kMovementTolerance;
    listed[still] = k;
    still += settled ? 0 : 1;
  }
  return still;
}

// The segment's state at the last evaluation of its middle movement, as the
// detailed listing shows it.
SegmentState SettledState(const SegmentWork& w, float midDepth, Climbs& c, size_t k) {
  const SegmentForces<float> f = ForcesOf(w, c.loadBelow[k], c.movementBelow[k], c.unitTransfer[k]);
  SegmentState state;
  state.midDepth = midDepth;
  state.midMovement = c.evaluatedMid[k];
  state.unitTransfer = c.unitTransfer[k];
  state.transfer = f.transfer;
  state.topLoad = f.topLoad;
  state.midLoad = f.midLoad;
  state.shortening = f.shortening;
  state.topMovement = f.topMovement;
  return state;
}

// Every climb up to the top of the segment, four at a time.
void MoveUp(const SegmentWork& w, Climbs& c) {
  for (size_t g = 0; g < c.groups; ++g) {
    const SegmentForces<Lanes> f = ForcesOf(w, c.loadBelow.Group(g), c.movementBelow.Group(g), c.unitTransfer.Group(g));
    c.loadBelow.SetGroup(g, f.topLoad);
    c.movementBelow.SetGroup(g, f.topMovement);
    c.midEstimate.SetGroup(g, f.topMovement);
  }
}

}  // namespace

void ClimbShaft(const ShaftModel& shaft, const std::vector<SideCurve>& side, const std::vector<SegmentSetup>& setups,
                bool keepSegments, std::vector<LoadSettlementPoint>& points,
                std::vector<UnconvergedSegment>& unconverged) {
  Climbs c(points.size());
  for (size_t k = 0; k < c.count; ++k) {
    c.loadBelow[k] = points[k].tipLoad;
    c.movementBelow[k] = points[k].tipMovement;
    c.midEstimate[k] = points[k].tipMovement;
    if (keepSegments) points[k].segments.reserve(setups.size());
  }
  std::vector<std::vector<UnconvergedSegment>> capped(c.count);
  const float delta = shaft.length / static_cast<float>(setups.size());
  const float perimeterTimesDelta = kPerimeterPi * shaft.stemDiameter * delta;
  std::vector<uint32_t> listed(c.count);
  for (size_t i = 0; i < setups.size(); ++i) {
    const SegmentWork w = WorkOf(side, setups[i], delta, perimeterTimesDelta);
    for (size_t k = 0; k < c.count; ++k) listed[k] = static_cast<uint32_t>(k);
    size_t active = c.count;
    for (int iteration = 0; iteration < kMaxSegmentIterations && active > 0; ++iteration) {
      active = EvaluateListed(w, c, listed, active);
    }
    // Those still listed have reached the cap.
    for (size_t j = 0; j < active; ++j) {
      const uint32_t k = listed[j];
      capped[k].push_back({points[k].tipMovement, static_cast<int>(i) + 1, setups[i].midDepth, c.change[k]});
    }
    if (keepSegments) {
      for (size_t k = 0; k < c.count; ++k) points[k].segments.push_back(SettledState(w, setups[i].midDepth, c, k));
    }
    MoveUp(w, c);
  }
  for (size_t k = 0; k < c.count; ++k) {
    points[k].topLoad = c.loadBelow[k];
    points[k].topMovement = c.movementBelow[k];
    unconverged.insert(unconverged.end(), capped[k].begin(), capped[k].end());
  }
}

}  // namespace orvex::engine
