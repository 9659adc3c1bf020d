// Where the base resistance of a shaft comes from. The base resistance
// averages the point values over two base diameters below the tip, so a base
// in sand a foot above weak rock may take most of its resistance from the
// rock, which the shaft never reaches. This names each layer of another
// criterion than the tip's that the averaging zone reaches with a nonzero
// weight, and the share of the base resistance its depths contribute.
//
// Inputs: the case's capacity result (its point base values by depth, the
// layer of every depth) and one of its rows. Shares are fractions (0 to 1) of
// the averaged base resistance, or of the averaging weight when that
// resistance is 0.
#pragma once

#include <vector>

#include "capacity/capacity_analysis.h"

namespace orvex::engine {

struct BaseZoneReach {
  int layer = 0;  // index into the case's layers
  int criterion = 0;
  float share = 0.0f;
};

std::vector<BaseZoneReach> BaseZoneReaches(const CaseResult& result, const CapacityRow& row);

}  // namespace orvex::engine
