// One shaft length of one stem diameter, ready for the load-settlement
// analysis: its load-transfer curve inputs and its segment model, cut from
// the capacity of the diameter over all lengths. And one run of one bound:
// curves, first pass and, when settlements are defined, the second pass.
//
// Units: the capacity in ft, tsf and tons as the capacity analysis gives it;
// the shaft model and the curves in inches, pounds and psi.
#pragma once

#include <optional>
#include <vector>

#include "capacity/case_totals.h"
#include "settlement/load_settlement.h"
#include "settlement/load_transfer_curves.h"
#include "base/problem.h"
#include "rock/weak_rock.h"

namespace orvex::engine {

// What the capacity analysis knows of one stem diameter.
struct DiameterCapacity {
  float stem = 0.0f;        // ft
  float base = 0.0f;        // ft; equals the stem on a straight shaft
  float bellHeight = 0.0f;  // ft
  std::vector<Layer> layers;       // the profile with its bottoms rounded
  std::vector<CapacityRow> rows;   // every length, in depth order
  WeakRockCaseState weakRock;      // what the sweep carried through weak rock
};

// The shaft options that do not change from case to case.
struct SettlementShaft {
  float topExclusion = 0.0f;     // ft
  float bottomExclusion = 0.0f;  // ft
  float modulusPsi = 0.0f;
  bool uplift = false;
};
SettlementShaft MakeSettlementShaft(const Problem& problem);

struct SettlementCase {
  CurveInputs curves;
  ShaftModel shaft;
  int tipCriterion = 0;
  float length = 0.0f;  // ft, the length of the row the case ends at
};

// The case of the row nearest to `lengthFt` at or above it (lengths round to
// the whole foot of the depth grid); nothing when no row reaches so deep.
std::optional<SettlementCase> CaseAtLength(const DiameterCapacity& capacity, const SettlementShaft& options,
                                           float lengthFt);

// A tip in sand, clay, clay shale, gravelly sand or gravel: the
// load-transfer analysis applies. Rock and geomaterial tips have their own
// relations.
bool UsesLoadTransfer(int tipCriterion);

struct BoundRun {
  CurveBound bound = CurveBound::Trend;
  LoadTransferCurves curves;
  LoadSettlementRun firstPass;
  SettlementLoads defined;  // at the defined settlements, when any were asked
};

// Curves, the 15 points and the loads at `settlementsIn` (in). A refused
// curve (curves.failure.status != 0) ends the run before any iteration.
BoundRun RunBound(const SettlementCase& c, CurveBound bound, const std::vector<float>& settlementsIn,
                  bool keepSegments);

}  // namespace orvex::engine
