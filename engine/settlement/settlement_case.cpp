/*
 * Cuts one shaft length out of a diameter's capacity and runs the load-settlement analysis for one
 * bound. CaseAtLength fills the curve inputs in the capacity units and the segment model in inches
 * and psi from the same tip row and offsets. RunBound checks that model, builds the curves, sets
 * up the segments once and feeds them to the first pass at the tip movements and, only when
 * settlements are asked, to the second pass.
 */
#include "settlement/settlement_case.h"

#include <algorithm>
#include <cmath>

#include "base/run_context.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {
constexpr float kInchesPerFoot = 12.0f;
}

SettlementShaft MakeSettlementShaft(const Problem& problem) {
  SettlementShaft s;
  s.topExclusion = problem.topExclusion;
  s.bottomExclusion = problem.bottomExclusion;
  // The shaft modulus is converted to psi according to the problem's unit system.
  s.modulusPsi = ShaftModulusPsi(problem.shaftModulus, problem.isSI());
  s.uplift = problem.isUplift();
  return s;
}

bool UsesLoadTransfer(int tipCriterion) {
  switch (static_cast<Criterion>(tipCriterion)) {
    case Criterion::Sand:
    case Criterion::Clay:
    case Criterion::ClayShale:
    case Criterion::GravellySand:
    case Criterion::Gravel: return true;
    default: return false;
  }
}

std::optional<SettlementCase> CaseAtLength(const DiameterCapacity& capacity, const SettlementShaft& options,
                                           float lengthFt) {
  const int wanted = static_cast<int>(std::lround(lengthFt));
  // The first row deeper than the rounded length marks the end; the row before it is the deepest
  // not beyond it and must match exactly, so a length past the last row or between rows gives
  // nothing.
  auto end = std::find_if(capacity.rows.begin(), capacity.rows.end(),
                          [wanted](const CapacityRow& row) { return row.length > wanted; });
  if (end == capacity.rows.begin() || capacity.layers.empty()) return std::nullopt;
  const CapacityRow& tipRow = *(end - 1);
  if (tipRow.length != wanted) return std::nullopt;

  SettlementCase c;
  c.length = static_cast<float>(tipRow.length);
  // A negative tip layer reads as the first layer, one past the profile as the last.
  const size_t tipLayer = std::min(static_cast<size_t>(std::max(tipRow.tipLayer, 0)), capacity.layers.size() - 1);
  c.tipCriterion = static_cast<int>(capacity.layers[tipLayer].criterion);

  CurveInputs& in = c.curves;
  in.layers = LayersAlongShaft(capacity.layers, c.length);
  // Only rows down to the tip feed the curves, so resistance below the tip never counts.
  in.rows.assign(capacity.rows.begin(), end);
  in.stemDiameter = capacity.stem;
  in.baseDiameter = capacity.base;
  // A pulled shaft leaves its base behind: the base spring carries nothing.
  in.baseResistance = options.uplift ? 0.0f : tipRow.qb;
  in.tipDepth = c.length;
  in.tipCriterion = c.tipCriterion;

  ShaftModel& m = c.shaft;
  m.length = c.length * kInchesPerFoot;
  m.stemDiameter = capacity.stem * kInchesPerFoot;
  m.baseDiameter = capacity.base * kInchesPerFoot;
  m.modulus = options.modulusPsi;
  // The zones the capacity grid skipped, in its whole feet: the upper one with
  // the fraction dropped, the bottom one to the nearest foot.
  m.upperExclusion = static_cast<float>(UpperExclusionFeet(options.topExclusion)) * kInchesPerFoot;
  m.bellAndBottomExclusion =
      (capacity.bellHeight + static_cast<float>(BottomExclusionFeet(options.bottomExclusion))) * kInchesPerFoot;
  // A row holds the side resistance of the soil these whole feet above its
  // length, as the capacity grid stores it.
  const int rowOffset = RoundToFoot(static_cast<float>(BottomExclusionFeet(options.bottomExclusion)) + capacity.bellHeight);
  // The same whole-foot offset goes to the curves in feet and to the segment model in inches, so
  // both read the soil at one depth.
  in.rowOffsetFeet = rowOffset;
  m.sideExclusionBelow = static_cast<float>(rowOffset) * kInchesPerFoot;
  // One segment per capacity row down to the tip.
  m.segments = static_cast<int>(in.rows.size());
  return c;
}

BoundRun RunBound(const SettlementCase& c, CurveBound bound, const std::vector<float>& settlementsIn,
                  bool keepSegments) {
  BoundRun run;
  run.bound = bound;
  // A shaft without stiffness or without section would shorten without end.
  const char* missing = !(c.shaft.modulus > 0.0f)        ? "     THE ELASTIC MODULUS OF THE SHAFT, Ec, MUST BE GREATER THAN 0"
                        : !(c.shaft.stemDiameter > 0.0f) ? "     THE DIAMETER OF THE STEM MUST BE GREATER THAN 0"
                                                         : nullptr;
  if (missing != nullptr) {
    // The refusal is written to the report and the run-time file, and the run returns with empty
    // curves and passes.
    run.curves.failure.status = status::kDataFileError;
    run.curves.failure.alsoRuntime = true;
    run.curves.failure.lines = {"     *********************ERROR**********************", missing,
                                "     FOR THE LOAD-SETTLEMENT ANALYSIS."};
    return run;
  }
  run.curves = BuildLoadTransferCurves(c.curves, bound);
  // A refused curve returns the run before any iteration.
  if (run.curves.failure.status != 0) return run;
  const auto movements = TipMovements(c.shaft.stemDiameter);
  // Both passes climb the same segments.
  const std::vector<SegmentSetup> setups = SetUpSegments(c.shaft, run.curves.side);
  run.firstPass = ComputeLoadSettlement(c.shaft, run.curves.side, setups, run.curves.base,
                                        std::vector<float>(movements.begin(), movements.end()), keepSegments);
  // The second pass reuses the first pass's points to find the loads at the requested settlements.
  if (!settlementsIn.empty()) {
    run.defined =
        LoadsAtSettlements(c.shaft, run.curves.side, setups, run.curves.base, run.firstPass.points, settlementsIn);
  }
  return run;
}

}  // namespace orvex::engine
