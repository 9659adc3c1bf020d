/*
 * Runs one stem diameter through the profile: a foot-by-foot sweep fills a DepthResult per depth,
 * accumulating side resistance in SideTotals and storing each depth's limited point base in a
 * PointBaseTable. A second pass turns the sweep into capacity rows, averaging the stored bases
 * below each tip and completing totals with CompleteRow. Notes, method messages and weak-rock
 * state are collected into the CaseResult along the way. FinalRow then picks the row where the
 * case ends.
 */
#include "capacity/capacity_analysis.h"

#include <algorithm>

#include "capacity/base_resistance.h"
#include "capacity/criteria.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

// Only criteria whose table entry asks for the check compare against it.
constexpr float kLowestTotalUnitWeight = 50.0f;  // pcf: below this it is surely submerged

// Emits one CaseNote for each of the six flags set in `notes`, in the fixed order listed. Any
// other flag is dropped.
void Note(CaseResult& result, SiteNote notes, int layer, int depth) {
  for (SiteNote one : {SiteNote::SandWithoutBlowCountOrAngle, SiteNote::ClayStrengthFromBlowCount,
                       SiteNote::LowUnitWeight, SiteNote::RockCarriesSideOnly, SiteNote::MethodNotAvailable,
                       SiteNote::RockWithoutSpacing}) {
    if (Has(notes, one)) result.notes.push_back({one, layer, depth});
  }
}

// The layer holding a tip at `length`: the first whose bottom lies below it.
int TipLayer(const std::vector<Layer>& layers, int length) {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].bottom > static_cast<float>(length)) return static_cast<int>(i);
  }
  return static_cast<int>(layers.size()) - 1;
}

RowInputs MakeRowInputs(const Problem& problem, const ShaftGeometry& shaft, CaseResult& result) {
  RowInputs in;
  in.stem = shaft.stem;
  in.bellHeight = shaft.bellHeight;
  in.underreamVolume = shaft.underreamVolume;
  in.waterTable = problem.waterTable;
  in.uplift = problem.isUplift();
  in.sideSafetyFactor = problem.sideSafetyFactor;
  in.baseSafetyFactor = problem.baseSafetyFactor;
  // The flag is raised only for non-LRFD runs, so the report warns only where the factors actually
  // matter.
  if (in.sideSafetyFactor <= 0.0f || in.baseSafetyFactor <= 0.0f) {
    // A factor of safety of 0 would divide by zero; LRFD runs leave them 0.
    result.safetyFactorsReplaced = !problem.isLrfd();
    if (in.sideSafetyFactor <= 0.0f) in.sideSafetyFactor = 1.0f;
    if (in.baseSafetyFactor <= 0.0f) in.baseSafetyFactor = 1.0f;
  }
  return in;
}

}  // namespace

CaseResult AnalyseCapacity(const Problem& problem, const std::vector<LayerEstimates>& estimates, float stem) {
  CaseResult result;
  result.shaft = MakeShaftGeometry(stem, problem.bellRatio, problem.bellAngle);
  const ShaftGeometry& shaft = result.shaft;

  // DepthSweep gets the copy's layers, and the result keeps them as the rounded profile. The
  // caller's problem is left untouched.
  Problem rounded = problem;
  const std::vector<SweepStep> steps =
      DepthSweep(rounded.layers, problem.topExclusion, problem.bottomExclusion, shaft.bellHeight);
  result.layers = rounded.layers;
  // Built after the sweep so the stresses follow the same layer bottoms the sweep uses.
  const StressProfile stresses(rounded.layers, rounded.waterTable);

  SideTotals totals;
  PointBaseTable bases;
  // One entry per layer, set to 1 once that layer's method notes have been recorded.
  std::vector<int> seenLayer(rounded.layers.size(), 0);
  result.depths.reserve(steps.size());
  for (const SweepStep& step : steps) {
    const Layer& layer = rounded.layers[static_cast<size_t>(step.layer)];
    const CriterionInfo& methods = CriterionOf(layer.criterion);
    const float depth = static_cast<float>(step.depth);
    // An estimate list shorter than the layers counts as not estimated.
    const bool estimated = static_cast<size_t>(step.layer) < estimates.size() &&
                           estimates[static_cast<size_t>(step.layer)].side;
    DepthSite site{rounded, step.layer, depth, stresses.At(depth), ValuesAt(layer, depth, rounded.units),
                   shaft, estimated, 0.0f, &result.weakRock, totals.qs};

    if (methods.checksUnitWeight && site.values.unitWeight < kLowestTotalUnitWeight) {
      Note(result, SiteNote::LowUnitWeight, step.layer, step.depth);
    }

    const UnitSide side = methods.side(site);
    // The point base methods read the friction angle the side method settled on, so the side must
    // run first.
    site.frictionAngle = side.frictionAngle;
    const float fs = AddSideResistance(site, side, totals);
    // Recorded after the first contributing weak-rock foot has been added, and only once thanks to
    // the -1 sentinel.
    if (layer.criterion == Criterion::WeakRock && side.contributes && result.weakRockFirstQs < 0.0f) {
      result.weakRockFirstQs = totals.qs;
    }

    PointBase base = methods.base(site);
    // The layer limit and the uplift rule are applied before storing, so every averaged value is
    // already limited.
    LimitBase(site, base);
    // In strong rock two socket diameters (the base's without a socket).
    const int zone = base.strongRock ? static_cast<int>(2.0f * base.socketDiameter) : shaft.averagingFeet;
    bases.Store(step.depth, base.qp, base.strongRock, zone);

    // Method notes once per layer, the unit-weight error at every depth.
    const SiteNote notes = side.notes | base.notes;
    if (notes != SiteNote::None && seenLayer[static_cast<size_t>(step.layer)] == 0) {
      Note(result, notes, step.layer, step.depth);
      seenLayer[static_cast<size_t>(step.layer)] = 1;
    }
    for (const std::string& line : side.messages) result.methodMessages.push_back(line);
    for (const std::string& line : side.rockMessages) result.rockMessages.push_back(line);

    result.depths.push_back({step.depth, step.layer, step.row, site.stress, fs, totals.qs, totals.factoredQs, base.qp});
  }

  // With no swept depth there are no rows, and MakeRowInputs is never run.
  if (result.depths.empty()) return result;
  const RowInputs rowInputs = MakeRowInputs(problem, shaft, result);
  const int lastDepth = result.depths.back().depth;
  result.rows.reserve(result.depths.size());
  for (const DepthResult& d : result.depths) {
    const int length = d.row;
    const int nz = bases.ZoneAt(length + 1, shaft.averagingFeet);
    // A row needs its whole averaging zone inside the sweep. With a last depth of 50 and nz = 6,
    // the last length is 43, whose zone covers 44 … 49. The first length past that ends the table.
    if (length > lastDepth - nz - 1) break;
    CapacityRow row;
    row.length = length;
    row.layer = d.layer;
    row.unitSide = d.unitSide;
    row.qs = d.qs;
    row.lrfdQs = d.factoredQs;
    // The base factor comes from the tip layer, not from the layer of the last foot of side
    // resistance.
    const float qb = AveragedBase(bases, length, nz, shaft.stem);
    const int tipLayer = TipLayer(rounded.layers, length);
    row.tipLayer = tipLayer;
    CompleteRow(row, qb, rounded.layers[static_cast<size_t>(tipLayer)].baseFactor, rowInputs);
    // Zero in uplift, where qb holds the shaft weight, and when there is no base area to divide
    // by.
    row.unitBase = problem.isUplift() || shaft.baseArea <= 0.0f ? 0.0f : qb / shaft.baseArea;
    result.rows.push_back(row);
  }
  // Moved only after the row loop, which reads the table throughout.
  result.bases = std::move(bases);
  return result;
}

int FinalRow(const Problem& problem, const std::vector<CapacityRow>& rows) {
  if (rows.empty()) return -1;
  // Mode 1 compares each row's design value with the design load in ascending row order.
  if (problem.method == 1) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (DesignValue(rows[i], problem.isLrfd()) > problem.loadOrLength) return static_cast<int>(i);
    }
    return -1;
  }
  // The proposed depth is rounded to a whole foot before rows are matched against it.
  const int proposed = RoundToFoot(problem.proposedDepth());
  int last = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].length <= proposed) last = static_cast<int>(i);
  }
  return last;
}

}  // namespace orvex::engine
