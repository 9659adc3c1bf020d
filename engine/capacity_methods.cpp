#include "capacity_methods.h"

#include <array>

#include "decomposed_rock.h"
#include "rock_inputs.h"
#include "side_clay.h"
#include "side_gravel.h"
#include "side_rock.h"
#include "side_sand.h"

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
  return DecomposedRockAt(in);
}

const std::array<CapacityMethods, 9> kMethods{{
    {Criterion::Sand, SandSide, SandBase, true},
    {Criterion::Clay, ClaySide, ClayBase, true},
    {Criterion::ClayShale, ClaySide, ClayBase, true},
    {Criterion::StrongRockSideOrBase, StrongRockSide, StrongRockBase, false},
    {Criterion::DecomposedRock, DecomposedRockSide, DecomposedRockBase, true},
    {Criterion::WeakRock, WeakRockSide, WeakRockBase, false},
    {Criterion::StrongRockSideAndBase, StrongRockSide, StrongRockBase, false},
    {Criterion::GravellySand, GravelSide, SandBase, false},
    {Criterion::Gravel, GravelSide, SandBase, false},
}};

}  // namespace

std::span<const CapacityMethods> AllCapacityMethods() { return kMethods; }

const CapacityMethods& MethodsOf(Criterion criterion) {
  for (const CapacityMethods& m : kMethods) {
    if (m.criterion == criterion) return m;
  }
  return kMethods.front();  // unreachable for a layer the reader accepted
}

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

// Weak rock is computed by its own method once it is available; until then a
// weak-rock depth carries nothing and the run-time file says so.
UnitSide WeakRockSide(const DepthSite&) {
  UnitSide side;
  side.contributes = false;
  side.notes = SiteNote::MethodNotAvailable;
  return side;
}

PointBase WeakRockBase(const DepthSite&) { return {}; }

}  // namespace orvex::engine
