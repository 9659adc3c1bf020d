// The load-settlement relation of a shaft whose tip lies in rock or an
// intermediate geomaterial, chosen by the criterion of the tip layer and fed
// from the capacity analysis of one stem diameter:
//   5 decomposed rock   DecomposedRockLoadSettlement, one curve
//   6 weak rock         WeakRockLoadSettlement, one curve
//   4, 7 strong rock    StrongRockLoadSettlement, two runs
// It returns the curves, the report lines of the "LOAD SETTLEMENT
// RELATIONSHIP" block(s) and the lines for the run-time message file; the
// caller writes them and hands the curves to the plot data writer.
//
// Inputs: the profile with its bottoms rounded (ft; rock parameters as read),
// the capacity rows of the diameter (ft, tons), the stem diameter and the
// analysed length (ft). The side resistance used is that of the analysed
// length (its row), so side resistance below the tip never counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "capacity/case_totals.h"
#include "settlement/load_settlement.h"
#include "base/problem.h"
#include "rock/rock_settlement.h"
#include "rock/weak_rock.h"

namespace orvex::engine {

// Whether the tip criterion has a closed-form rock relation (4, 5, 6, 7).
bool HasRockRelation(Criterion tipCriterion);

struct RockTipInput {
  const Problem& problem;                  // options, units, shaft modulus as read
  const std::vector<Layer>& layers;        // rounded profile
  const std::vector<CapacityRow>& rows;    // every length of the diameter, in depth order
  float stem = 0.0f;                       // ft
  float length = 0.0f;                     // analysed length, ft (a row's length)
  // The case's weak-rock state (mean Ei, side above the weak rock); without
  // one both are worked out from the profile and the rows as the sweep had them.
  const WeakRockCaseState* weakRock = nullptr;
};

struct RockTipSettlement {
  Criterion criterion = Criterion::DecomposedRock;
  std::vector<RockCurve> curves;            // tons, ft: one, or two for strong rock
  std::vector<std::string> report;          // the block(s) for the report
  std::vector<std::string> runtimeMessages; // guards that took effect
};

// Nothing when no row has the analysed length or its tip is not in rock.
std::optional<RockTipSettlement> RockTipLoadSettlement(const RockTipInput& in);

// A curve as the plot data writer takes load-settlement points: top load in
// lb, top movement in inches; the tip columns stay 0.
std::vector<LoadSettlementPoint> AsLoadSettlementPoints(const RockCurve& curve);

// The load-settlement curves of the plot data's case block, which holds one
// curve or three (trend, upper, lower): decomposed and weak rock give their
// one curve; the strong-rock socket gives three, its side-and-base run as the
// trend and the upper bound and its base-only run as the lower bound, so both
// runs reach the graphs.
std::vector<std::vector<LoadSettlementPoint>> PlotCurves(const RockTipSettlement& settlement);

}  // namespace orvex::engine
