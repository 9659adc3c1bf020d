/*
 * Builds the load-settlement relation of a shaft whose tip lies in rock or geomaterial, from one
 * diameter's profile and capacity rows. RockTipLoadSettlement finds the row of the analysed length
 * and its tip layer, then sends decomposed and weak rock to their one-curve routines and the two
 * strong-rock criteria to StrongRockLoadSettlement, whose runs it collects. The helpers in the
 * unnamed namespace rebuild what those routines need from the profile and the rows: the side
 * resistance above the socket or the weak rock, and the mean weak-rock modulus when no case state
 * is passed. AsLoadSettlementPoints and PlotCurves then turn the curves from tons and ft into lb
 * and inches for the plot data.
 */
#include "settlement/rock_tip_settlement.h"

#include <algorithm>
#include <cmath>

#include "rock/decomposed_rock.h"
#include "rock/rock_inputs.h"
#include "rock/rock_settlement_report.h"
#include "base/soil_profile.h"
#include "rock/strong_rock_socket.h"

namespace orvex::engine {
namespace {

// Rock of criterion 4 up to this strength (1000 lb/in²) carries its load in
// side resistance only; the report explains the two modes.
constexpr float kSideOnlyRockStrength = 144000.0f;  // psf

// Matches the row whose whole-foot length equals the length rounded to the nearest foot (40.6 ft
// looks for row 41), or null when the grid has no such row.
const CapacityRow* RowAt(const std::vector<CapacityRow>& rows, float length) {
  const int wanted = static_cast<int>(std::lround(length));
  for (const CapacityRow& row : rows) {
    if (row.length == wanted) return &row;
  }
  return nullptr;
}

// Parameters are interpolated within the tip layer at the analysed depth z, moduli and socket
// diameter converted from the problem units, and the side resistance is the tip row's QS; an
// uplift case drops the base.
RockCurve Decomposed(const RockTipInput& in, const Layer& tip, float qs) {
  const Problem& p = in.problem;
  const float z = in.length;
  DecomposedRockSettlementInput d;
  d.blowCount = Interpolate(tip.blowCount, tip, z);
  d.blowCountTop = tip.blowCount.top;
  d.blowCountBottom = tip.blowCount.bottom;
  d.socketDiameter = rock::LengthToFeet(Interpolate(tip.socketDiameter, tip, z), p.units);
  d.minStemDiameter = p.minDiameter;
  d.modulusTop = rock::ModulusToPsf(tip.youngModulus.top, p.units);
  d.modulusBottom = rock::ModulusToPsf(tip.youngModulus.bottom, p.units);
  // At the tip the stress is the effective stress there (the tip is the reference depth).
  d.stress = StressProfile(in.layers, p.waterTable).At(z);
  d.referenceDepth = z;
  d.layerTop = tip.top;
  d.layerBottom = tip.bottom;
  d.sideResistance = qs;
  d.shaftModulus = rock::ModulusToPsf(p.shaftModulus, p.units);
  d.withBase = !p.isUplift();
  return DecomposedRockLoadSettlement(d).curve;
}

// What the capacity sweep of the case accumulated, worked out again from the
// profile and the rows when the caller has no case state: the mean Ei of
// every whole-foot sweep depth in weak rock, and the QS of the last row whose
// side resistance ends above the first weak-rock layer.
float MeanWeakRockModulus(const RockTipInput& in) {
  const Problem& p = in.problem;
  const int sweepStart = UpperExclusionFeet(p.topExclusion);
  float sum = 0.0f;
  int count = 0;
  for (const Layer& layer : in.layers) {
    if (layer.criterion != Criterion::WeakRock) continue;
    // Depths start one foot below the later of the layer top and the sweep start, so a weak layer
    // from 20 to 25 ft under a sweep start of 10 averages Ei at 21 through 25, five values.
    const int start = std::max(static_cast<int>(layer.top), sweepStart);
    for (int depth = start + 1; depth <= static_cast<int>(layer.bottom); ++depth) {
      sum += rock::ModulusToPsf(Interpolate(layer.intactModulus, layer, static_cast<float>(depth)), p.units);
      ++count;
    }
  }
  // Zero when no weak-rock depth was counted; Weak then falls back to the tip's own intact
  // modulus.
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float SideAboveWeakRock(const RockTipInput& in, const CapacityRow& tipRow) {
  size_t firstWeak = 0;
  while (firstWeak < in.layers.size() && in.layers[firstWeak].criterion != Criterion::WeakRock) ++firstWeak;
  float above = 0.0f;
  for (const CapacityRow& row : in.rows) {
    // Rows are in depth order, so the last qualifying row before the tip's length is the one kept.
    if (row.length > tipRow.length) break;
    if (static_cast<size_t>(row.layer) < firstWeak) above = row.qs;
  }
  return above;
}

RockCurve Weak(const RockTipInput& in, const Layer& tip, const CapacityRow& row) {
  const Problem& p = in.problem;
  WeakRockSettlementInput w;
  WeakRockInput& t = w.tip;
  t.rock = WeakRockParametersAt(tip, in.length, p.units, p.minDiameter);
  t.depth = in.length;
  t.socketTop = WeakRockSocketTop(in.layers);
  t.referenceDepth = in.length;
  t.shaftModulus = rock::ModulusToPsf(p.shaftModulus, p.units);
  // The case state is used only when the sweep carried at least one weak-rock depth; otherwise
  // both values are worked out again.
  const bool haveState = in.weakRock != nullptr && in.weakRock->depthCount > 0;
  t.meanIntactModulus = haveState ? in.weakRock->MeanIntactModulus() : MeanWeakRockModulus(in);
  // The negated test also replaces a NaN mean.
  if (!(t.meanIntactModulus > 0.0f)) t.meanIntactModulus = t.rock.intactModulus;
  w.sideResistance = row.qs;
  w.sideAbove = haveState ? (in.weakRock->sideRemembered ? in.weakRock->sideAbove : 0.0f) : SideAboveWeakRock(in, row);
  w.withBase = !p.isUplift();
  return WeakRockLoadSettlement(w);
}

// Side resistance of the socket: the row's QS less the QS of the last row
// whose side resistance ends above the socket's first layer.
float SocketSide(const std::vector<CapacityRow>& rows, const CapacityRow& tipRow, size_t firstSocketLayer) {
  float above = 0.0f;
  for (const CapacityRow& row : rows) {
    if (row.length > tipRow.length) break;
    if (static_cast<size_t>(row.layer) < firstSocketLayer) above = row.qs;
  }
  // Clamped so the socket side never goes negative.
  return std::max(tipRow.qs - above, 0.0f);
}

}  // namespace

bool HasRockRelation(Criterion c) {
  return c == Criterion::StrongRockSideOrBase || c == Criterion::DecomposedRock || c == Criterion::WeakRock ||
         c == Criterion::StrongRockSideAndBase;
}

std::optional<RockTipSettlement> RockTipLoadSettlement(const RockTipInput& in) {
  const CapacityRow* row = RowAt(in.rows, in.length);
  if (row == nullptr || in.layers.empty()) return std::nullopt;
  // A negative tip layer reads as the first layer, one past the profile as the last.
  const size_t tipIndex = std::min(static_cast<size_t>(std::max(row->tipLayer, 0)), in.layers.size() - 1);
  const Layer& tip = in.layers[tipIndex];
  if (!HasRockRelation(tip.criterion)) return std::nullopt;

  const Problem& p = in.problem;
  RockTipSettlement out;
  out.criterion = tip.criterion;
  // Decomposed and weak rock give a single curve, one report block and that curve's messages.
  if (tip.criterion == Criterion::DecomposedRock || tip.criterion == Criterion::WeakRock) {
    const RockCurve curve =
        tip.criterion == Criterion::DecomposedRock ? Decomposed(in, tip, row->qs) : Weak(in, tip, *row);
    out.report = LoadSettlementRelationshipBlock(curve, p.units);
    out.runtimeMessages = curve.messages;
    out.curves.push_back(curve);
    return out;
  }

  StrongRockSettlementInput s;
  s.socket = StrongRockSocketInProfile(in.layers, in.length, p.units, in.stem);
  s.stemDiameter = in.stem;
  s.tipDepth = in.length;
  s.shaftModulus = rock::ModulusToPsf(p.shaftModulus, p.units);
  size_t firstSocketLayer = tipIndex;
  while (firstSocketLayer > 0 && in.layers[firstSocketLayer - 1].bottom > s.socket.top) --firstSocketLayer;
  s.socketSide = SocketSide(in.rows, *row, firstSocketLayer);
  // A pulled shaft leaves its base behind (the row holds the shaft weight then).
  s.baseCapacity = p.isUplift() ? 0.0f : row->qb;
  const StrongRockSettlement settlement = StrongRockLoadSettlement(s);
  // Only criterion 4 at a strength of at most 144000 psf at the tip depth counts as side-only, and
  // the flag only changes the report blocks.
  const bool sideOnlyRock =
      tip.criterion == Criterion::StrongRockSideOrBase &&
      rock::StrengthToPsf(Interpolate(tip.rockStrength, tip, in.length), p.units) <= kSideOnlyRockStrength;
  out.report = StrongRockLoadSettlementBlocks(settlement, p.units, sideOnlyRock);
  // Runs keep their order, which PlotCurves relies on when it turns two runs into three plotted
  // curves.
  for (const RockCurve& curve : settlement.runs) {
    out.runtimeMessages.insert(out.runtimeMessages.end(), curve.messages.begin(), curve.messages.end());
    out.curves.push_back(curve);
  }
  return out;
}

std::vector<LoadSettlementPoint> AsLoadSettlementPoints(const RockCurve& curve) {
  std::vector<LoadSettlementPoint> points;
  for (const RockCurvePoint& p : curve.points) {
    LoadSettlementPoint point;
    // Tons times 2000 give lb and ft times 12 give inches; the tip columns keep their defaults.
    point.topLoad = 2000.0f * p.load;
    point.topMovement = 12.0f * p.settlement;
    points.push_back(point);
  }
  return points;
}

std::vector<std::vector<LoadSettlementPoint>> PlotCurves(const RockTipSettlement& settlement) {
  std::vector<std::vector<LoadSettlementPoint>> curves;
  // Two curves mean the strong-rock pair: the first is plotted as both trend and upper bound, the
  // second as the lower bound.
  if (settlement.curves.size() == 2) {
    const std::vector<LoadSettlementPoint> both = AsLoadSettlementPoints(settlement.curves[0]);
    curves = {both, both, AsLoadSettlementPoints(settlement.curves[1])};
  } else {
    for (const RockCurve& curve : settlement.curves) curves.push_back(AsLoadSettlementPoints(curve));
  }
  return curves;
}

}  // namespace orvex::engine
