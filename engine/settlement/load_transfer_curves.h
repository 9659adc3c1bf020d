// Load-transfer curves of the load-settlement analysis: side (t-z) curves at
// five depths per layer and one base (q-w) curve. Each curve is a fixed
// normalised shape, chosen by the soil criterion and the bound (trend, upper,
// lower), scaled by the shaft diameter on the movement axis and by the
// ultimate value of the capacity analysis on the resistance axis.
//
// Inputs arrive in the engine's units: depths and diameters in ft, unit side
// resistance in tons/ft² (tsf), base resistance in tons. The curves come out
// in the units of the load-settlement computation: depths, diameters and
// movements in inches, unit side resistance t in lb/in² (tsf x 2000/144),
// base load q in lb (tons x 2000).
//
// Validity: the capacity rows must reach the analysed length; a curve depth
// more than 0.1 in below the layer strength curve (status 2), or a tip below
// it under a clay-shaped base curve (status 4), is refused with its warning
// block instead of building curves from values that were never computed.
//
// Sources of the shapes: the sand and clay side and base curves are the
// normalised load-transfer trend curves of Reese and O'Neill (1988), "Drilled
// Shafts: Construction Procedures and Design Methods", FHWA-HI-88-042, with
// their upper- and lower-bound envelopes; the strong-rock and gravelly-sand
// side curves are the engine's own tables of the same form.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdint>
#include <string>
#include <vector>

#include "capacity/case_totals.h"
#include "base/problem.h"

namespace orvex::engine {

enum class CurveBound : int { Trend = 1, Upper = 2, Lower = 3 };
inline constexpr CurveBound kAllBounds[] = {CurveBound::Trend, CurveBound::Upper, CurveBound::Lower};

inline constexpr int kCurvePoints = 10;

// One point of a load-transfer curve: movement (in) and resistance (t in psi
// for a side curve, q in lb for the base curve).
struct CurvePoint {
  float movement = 0.0f;
  float resistance = 0.0f;
};
using CurvePoints = std::array<CurvePoint, kCurvePoints>;

struct SideCurve {
  float depth = 0.0f;  // in
  int criterion = 0;
  CurvePoints points{};
};

struct BaseCurve {
  CurvePoints points{};
};

// A layer as the curves see it: its criterion and its extent (ft).
struct CurveLayer {
  int criterion = 0;
  float top = 0.0f;
  float bottom = 0.0f;
};

struct CurveInputs {
  std::vector<CurveLayer> layers;  // along the shaft, from the top down (LayersAlongShaft)
  // The capacity rows of the case in depth order; the curves read each row's
  // length (ft), unit side resistance fs (tsf) and layer index.
  std::vector<CapacityRow> rows;
  float stemDiameter = 0.0f;       // ft
  float baseDiameter = 0.0f;       // ft; 0 or less = no bell
  float baseResistance = 0.0f;     // QB of the analysed length, tons
  float tipDepth = 0.0f;           // analysed length, ft
  int tipCriterion = 0;
  // Whole feet of bottom exclusion zone and bell between a row's length and
  // the grid depth whose side resistance the row holds (a row L describes the
  // soil at L - rowOffsetFeet): each curve reads the soil at its own depth.
  int rowOffsetFeet = 0;
};

// A refusal of the curve routine: the status and the warning block. The
// status-2 block goes to the report only, the status-4 block to the report
// and the run-time message file.
struct CurveFailure {
  int32_t status = 0;  // 0: no failure
  float depth = 0.0f;  // in
  std::vector<std::string> lines;
  bool alsoRuntime = false;
};

struct LoadTransferCurves {
  std::vector<SideCurve> side;
  BaseCurve base;
  CurveFailure failure;
};

// The profile cut at the analysed length: layers whose top lies above it, the
// last one ending at the length itself.
std::vector<CurveLayer> LayersAlongShaft(const std::vector<Layer>& layers, float lengthFt);

// Depths (in) of the side curves, five per layer.
std::vector<float> SideCurveDepths(const std::vector<CurveLayer>& layers);

// The layer strength curve: (depth in, fs psi) at the first and the last row
// of each layer, in depth order.
struct DepthValue {
  float depth = 0.0f;
  float value = 0.0f;
};
std::vector<DepthValue> LayerStrengthCurve(const std::vector<CapacityRow>& rows);

// Answers, for a table or a run of curves looked up at many depths, what a
// scan from item `first` finds: the first item whose depth is not below the
// depth looked up (an item whose depth is not a number stops the scan too).
// That is the first item whose running greatest depth reaches it, and the
// running greatest never falls, so halving finds it in any order of depths.
class DepthLookup {
 public:
  template <class Item>
  DepthLookup(const std::vector<Item>& items, size_t first) : first_(first) {
    reach_.reserve(items.size() > first ? items.size() - first : 0);
    float greatest = -std::numeric_limits<float>::infinity();
    for (size_t i = first; i < items.size(); ++i) {
      const float depth = items[i].depth;
      greatest = std::isnan(depth) ? std::numeric_limits<float>::infinity() : std::max(greatest, depth);
      reach_.push_back(greatest);
    }
  }
  // The index the scan finds among the items from `first` up to `last`
  // (excluded), or `last` when none is that deep.
  size_t FirstNotBelow(float depth, size_t last) const {
    if (last <= first_) return first_;
    const auto begin = reach_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(last - first_);
    return first_ + static_cast<size_t>(std::partition_point(begin, end, [depth](float r) { return r < depth; }) - begin);
  }

 private:
  size_t first_;
  std::vector<float> reach_;
};

// Linear interpolation in a depth table; outside the table the nearer end
// value, and two points closer than a thousandth of an inch give their mean.
// `lookup`: a DepthLookup of the table from its second point, for a table
// looked up many times.
float InterpolateDepthTable(const std::vector<DepthValue>& table, float depth);
float InterpolateDepthTable(const std::vector<DepthValue>& table, float depth, const DepthLookup& lookup);

SideCurve ScaleSideCurve(int criterion, CurveBound bound, float depthIn, float diameterIn, float tmaxPsi);
BaseCurve ScaleBaseCurve(int tipCriterion, CurveBound bound, float movementScaleIn, float qmaxLb);
// The base curve takes the sand shape for criteria 1, 8 and 9.
bool UsesSandBaseShape(int criterion);

// Resistance of a curve at a movement: linear between points, the last value
// beyond the last point (side curves).
float SideResistanceAt(const CurvePoints& points, float movement);
// Whether a curve's movements never fall, as those of every curve of a finite
// positive diameter do: only then may SideResistanceFrom find its brackets.
bool MovementsAscend(const CurvePoints& points);
// The resistance between points i-1 and i of a side curve, or its last value
// beyond the last point (i = the point count).
// With a second curve of the same movements, the movements may be read from
// the one and the resistances from the other: two curves read at one place
// then share the work on the movements.
inline float ResistanceInBracket(const CurvePoints& movements, const CurvePoints& points, size_t i, float movement) {
  if (i == points.size()) return points.back().resistance;
  const float m0 = movements[i - 1].movement;
  const float m1 = movements[i].movement;
  const CurvePoint& a = points[i - 1];
  const CurvePoint& b = points[i];
  if (m1 - m0 <= 0.0f) return b.resistance;
  return a.resistance + (b.resistance - a.resistance) * (movement - m0) / (m1 - m0);
}
inline float ResistanceInBracket(const CurvePoints& points, size_t i, float movement) {
  return ResistanceInBracket(points, points, i, movement);
}
// The bracket a scan finds for a movement beyond the first point of a curve
// whose movements ascend (the first point at or beyond the movement, or the
// point count), walked to from `bracket` (1 to the point count: 1 at first,
// then an earlier answer kept by the caller) instead of scanned for from the
// first point: the iterations of a segment move little, so the bracket mostly
// stays.
inline size_t WalkToBracket(const CurvePoints& points, float movement, size_t bracket) {
  // With ascending movements, every point before the answer lies below the movement.
  size_t i = bracket;
  while (i > 1 && movement <= points[i - 1].movement) --i;
  while (i < points.size() && movement > points[i].movement) ++i;
  return i;
}
// SideResistanceAt of a curve whose movements ascend, its bracket walked to
// from `bracket` and kept there. Inline: it is the inner loop of the
// load-settlement analysis.
inline float SideResistanceFrom(const CurvePoints& points, float movement, size_t& bracket) {
  // At or before the first point, or not a number, the scan answers at once.
  if (!(movement > points.front().movement)) return SideResistanceAt(points, movement);
  bracket = WalkToBracket(points, movement, bracket);
  return ResistanceInBracket(points, bracket, movement);
}
// Whether two curves have the same movements, point by point (the curves of
// one layer do: their movements scale with the diameter alone). A bracket of
// one is then a bracket of the other.
bool SameMovements(const CurvePoints& a, const CurvePoints& b);
// The same, but the last segment is extended beyond the last point (base).
float BaseLoadAt(const CurvePoints& points, float movement);

LoadTransferCurves BuildLoadTransferCurves(const CurveInputs& in, CurveBound bound);

// Side curves at requested depths (ft), only printed. Each takes the criterion
// of the first layer of the whole profile whose bottom is not above the depth
// and its tmax from the capacity rows (at the soil's own depth, as above), a depth below the last row taking the
// last row's value (a requested depth below the tip is no reason to stop).
std::vector<SideCurve> BuildAdditionalCurves(const CurveInputs& in, const std::vector<CurveLayer>& profile,
                                             const std::vector<float>& depthsFt, CurveBound bound);

}  // namespace orvex::engine
