// Load-settlement of a shaft by the load-transfer method. The shaft is a
// column of n elastic segments, each held by the side (t-z) curves at its
// middle depth, standing on the base (q-w) curve. For each assumed tip
// movement the tip load follows from the base curve; the computation then
// climbs segment by segment, iterating on the movement of each segment's
// middle until it agrees with the load the segment carries, and the top node
// gives one point (top load, top movement) of the curve.
//
// Units: inches, pounds, lb/in². Movements positive downward.
//
// Every segment iteration is capped (kMaxSegmentIterations evaluations); a
// segment that reaches the cap keeps its last estimate and is reported in the
// run's list of unconverged segments, for the run-time message file.
#pragma once

#include <array>
#include <vector>

#include "settlement/load_transfer_curves.h"

namespace orvex::engine {

struct ShaftModel {
  float length = 0.0f;                  // L, in
  float stemDiameter = 0.0f;            // D, in
  float baseDiameter = 0.0f;            // Db, in; 0 or less = straight shaft
  float modulus = 0.0f;                 // E, psi
  float upperExclusion = 0.0f;          // depth above which the side carries nothing, in
  float bellAndBottomExclusion = 0.0f;  // bell height plus bottom exclusion zone, in
  // The whole feet of that zone the capacity grid counts no side resistance
  // in, in: no spring acts below length - sideExclusionBelow.
  float sideExclusionBelow = 0.0f;
  int segments = 0;                     // n: the rows of the capacity table of this length
};

// The shaft modulus in psi from the value read (lb/in², or kN/m² in SI).
float ShaftModulusPsi(float modulusAsRead, bool si);

// E·A at a depth (in), interpolated in the three-point table: the stem area
// from the top down to the start of the bell and bottom exclusion zone, the
// base area at the tip.
float AxialStiffnessAt(const ShaftModel& shaft, float depth);

inline constexpr int kTipMovementCount = 15;
inline constexpr int kMaxSegmentIterations = 100;
inline constexpr float kMovementTolerance = 1.0e-5f;  // in

// The assumed tip movements (in) of the first pass for a stem diameter (in).
std::array<float, kTipMovementCount> TipMovements(float stemDiameterIn);

// One segment at one tip movement, as the detailed load-transfer listing
// shows it.
struct SegmentState {
  float midDepth = 0.0f;       // in
  float unitTransfer = 0.0f;   // t, psi
  float transfer = 0.0f;       // t·π·D·Δ, lb
  float topLoad = 0.0f;        // load at the upper node, lb
  float midLoad = 0.0f;        // lb
  float shortening = 0.0f;     // in
  float topMovement = 0.0f;    // movement of the upper node, in
  float midMovement = 0.0f;    // in
};

struct LoadSettlementPoint {
  float topLoad = 0.0f;      // lb
  float topMovement = 0.0f;  // in
  float tipLoad = 0.0f;      // lb
  float tipMovement = 0.0f;  // in
  std::vector<SegmentState> segments;  // from the tip upward
};

struct UnconvergedSegment {
  float tipMovement = 0.0f;  // in
  int segment = 0;           // 1 = the segment at the tip
  float midDepth = 0.0f;     // in
  float lastChange = 0.0f;   // |new - old| middle movement at the last iteration, in
};

struct LoadSettlementRun {
  std::vector<LoadSettlementPoint> points;
  std::vector<UnconvergedSegment> unconverged;
};

// Which side curves act at a segment's middle and with what weight, and its
// stiffness: fixed for a shaft and its curves, so worked out once for every
// pass over them rather than at every iteration.
struct SegmentSetup {
  float midDepth = 0.0f;
  float stiffness = 0.0f;
  bool carriesSide = false;
  int lower = -1;  // curve index (shallower one when interpolating)
  int upper = -1;  // second curve, -1 when one curve alone acts
  float weight = 0.0f;  // of the second curve
  bool ascending = false;  // the movements of both curves ascend: brackets are walked to, not scanned for
  bool oneBracket = false;  // and they are the same movements: one bracket serves both curves
};

// The segments of a shaft, from the tip upward.
std::vector<SegmentSetup> SetUpSegments(const ShaftModel& shaft, const std::vector<SideCurve>& side);

// One point per tip movement, in the order given; `setups` are those of the
// shaft and its side curves, when the caller has them.
LoadSettlementRun ComputeLoadSettlement(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                        const BaseCurve& base, const std::vector<float>& tipMovements,
                                        bool keepSegments = true);
LoadSettlementRun ComputeLoadSettlement(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                        const std::vector<SegmentSetup>& setups, const BaseCurve& base,
                                        const std::vector<float>& tipMovements, bool keepSegments);

// A value of a computed curve at a top settlement (in): interpolated between
// the points that bracket it (the origin before the first), 0 at no
// settlement, and beyond the last point extrapolated along the last chord.
float ValueAtTopMovement(const std::vector<LoadSettlementPoint>& curve, float settlement,
                         float LoadSettlementPoint::*value, bool& extrapolated);

// The tip movement that gives a defined top settlement (in), interpolated
// between the computed points that bracket it (the origin before the first);
// beyond the last point it is extrapolated from the last two.
struct SettlementTip {
  float settlement = 0.0f;
  float tipMovement = 0.0f;
  bool extrapolated = false;
};
std::vector<SettlementTip> TipMovementsAtSettlements(const std::vector<LoadSettlementPoint>& curve,
                                                     const std::vector<float>& settlements);

struct SettlementLoad {
  float settlement = 0.0f;   // defined top settlement, in
  float topLoad = 0.0f;      // lb
  float topMovement = 0.0f;  // computed top movement, in
  bool extrapolated = false;
};
struct SettlementLoads {
  std::vector<SettlementLoad> loads;
  std::vector<UnconvergedSegment> unconverged;
};

// The second pass: the top loads at the defined settlements, from the first
// pass's curve.
SettlementLoads LoadsAtSettlements(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                   const BaseCurve& base, const std::vector<LoadSettlementPoint>& curve,
                                   const std::vector<float>& settlements);
SettlementLoads LoadsAtSettlements(const ShaftModel& shaft, const std::vector<SideCurve>& side,
                                   const std::vector<SegmentSetup>& setups, const BaseCurve& base,
                                   const std::vector<LoadSettlementPoint>& curve,
                                   const std::vector<float>& settlements);

}  // namespace orvex::engine
