/*
 * Adapts the decomposed-rock and weak-rock geomaterial methods to the capacity sweep. Each side or
 * base function gathers the method's input from the depth site and the problem, runs the method,
 * and packs the result into a UnitSide or PointBase. The side basis becomes fs in tsf after the
 * uplift modification, and the method's messages are passed on. Weak rock also needs per-case
 * state carried through site.weakRock; without that state, the side does not contribute and the
 * base keeps only its area.
 */
#include "capacity/geomaterial_methods.h"

#include "rock/decomposed_rock.h"
#include "rock/rock_inputs.h"
#include "rock/weak_rock.h"

namespace orvex::engine {
namespace {

DecomposedRockResult DecomposedRockHere(const DepthSite& site) {
  const Problem& p = site.problem;
  DecomposedRockInput in;
  in.depth = site.depth;
  in.blowCount = site.values.blowCount;
  in.socketDiameter = site.values.socketDiameter;
  in.minStemDiameter = p.minDiameter;
  in.effectiveStress = site.stress;
  in.midLayerStress = MidLayerStress(p.layers, static_cast<size_t>(site.layer), p.waterTable);
  in.referenceDepth = rock::ReferenceDepth(p.method, site.CurrentLayer(), p.topExclusion, p.proposedDepth());
  in.layerNumber = site.layer + 1;
  in.units = p.units;
  // Both the side and the base functions call this, so the decomposed-rock evaluation runs twice
  // at each depth.
  return DecomposedRockAt(in);
}

}  // namespace

UnitSide DecomposedRockSide(const DepthSite& site) {
  const DecomposedRockResult r = DecomposedRockHere(site);
  UnitSide side;
  side.socketDiameter = site.values.socketDiameter;
  side.fs = UpliftBasis(r.sideBasis, site.problem) / 2000.0f;
  side.messages = r.messages;
  return side;
}

PointBase DecomposedRockBase(const DepthSite& site) {
  const DecomposedRockResult r = DecomposedRockHere(site);
  PointBase base;
  base.qp = r.pointBase;
  base.area = site.shaft.baseArea;
  return base;
}

namespace {

WeakRockInput WeakRockHere(const DepthSite& site) {
  const Problem& p = site.problem;
  WeakRockInput in;
  in.rock = WeakRockParametersAt(site.CurrentLayer(), site.depth, p.units, p.minDiameter);
  in.depth = site.depth;
  in.socketTop = WeakRockSocketTop(p.layers);
  in.referenceDepth = rock::ReferenceDepth(p.method, site.CurrentLayer(), p.topExclusion, p.proposedDepth());
  in.shaftModulus = rock::ModulusToPsf(p.shaftModulus, p.units);
  return in;
}

}  // namespace

UnitSide WeakRockSide(const DepthSite& site) {
  UnitSide side;
  if (site.weakRock == nullptr) {
    side.contributes = false;
    side.notes = SiteNote::MethodNotAvailable;
    return side;
  }
  const WeakRockInput in = WeakRockHere(site);
  // The side resistance above this depth and the case state go in with the input; the weak-rock
  // base at the same depth relies on this call having run first.
  const WeakRockDepthResult r = WeakRockAtDepth(in, site.sideSoFar, *site.weakRock);
  side.socketDiameter = in.rock.socketDiameter;
  side.fs = UpliftBasis(r.laws.sideBasis, site.problem) / 2000.0f;
  side.messages = r.laws.messages;
  for (const SocketWarning& warning : r.warnings) {
    side.messages.insert(side.messages.end(), warning.lines.begin(), warning.lines.end());
    // Every warning line goes to the run-time messages; only warnings marked first in the case
    // also go to the rock message lines.
    if (warning.firstInCase) side.rockMessages.insert(side.rockMessages.end(), warning.lines.begin(), warning.lines.end());
  }
  return side;
}

// The side method has already added this depth to the running mean modulus.
PointBase WeakRockBase(const DepthSite& site) {
  PointBase base;
  base.area = site.shaft.baseArea;
  if (site.weakRock == nullptr) return base;
  WeakRockInput in = WeakRockHere(site);
  in.meanIntactModulus = site.weakRock->MeanIntactModulus();
  base.qp = EvaluateWeakRock(in).pointBase;
  return base;
}

}  // namespace orvex::engine
