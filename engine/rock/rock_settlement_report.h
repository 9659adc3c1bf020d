// Report and plot-data lines of the load-settlement curves of rock tips
// (decomposed, weak and strong rock). Computation lives in rock_settlement.h
// and strong_rock_socket.h; this file only formats, with fixed_format.h.
//
// Units: the curves arrive in tons and ft; English output is in tons and
// inches (ft × 12), SI output in kN (tons × 8.896) and m (ft / 3.2808).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/problem.h"
#include "rock/rock_settlement.h"
#include "rock/strong_rock_socket.h"

namespace orvex::engine {

// A point in the units the run reports: (tons, in) or (kN, m).
RockCurvePoint InReportUnits(const RockCurvePoint& point, UnitSystem units);

// The explanation printed before the table of a tip in rock weaker than
// 1000 lb/in².
std::vector<std::string> LowStrengthRockNote();

// The "LOAD SETTLEMENT RELATIONSHIP" block: heading, the caption lines (if
// any), the low-strength note (if asked for), the column heading with the
// unit line of the run's system, and 15 rows (13X, 2E17.4).
std::vector<std::string> LoadSettlementRelationshipBlock(const RockCurve& curve, UnitSystem units,
                                                         std::span<const std::string> captions = {},
                                                         bool lowStrengthNote = false);

// Both runs of the strong-rock socket relation, each as a block captioned
// with the method and the run.
std::vector<std::string> StrongRockLoadSettlementBlocks(const StrongRockSettlement& settlement, UnitSystem units,
                                                        bool lowStrengthNote);

}  // namespace orvex::engine
