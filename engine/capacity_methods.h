// The side and base methods of every criterion, in one table that the
// capacity sweep iterates. Adding a criterion is one row here and one family
// file with its methods.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base_resistance.h"
#include "side_resistance.h"

namespace orvex::engine {

using SideMethod = UnitSide (*)(const DepthSite&);
using BaseMethod = PointBase (*)(const DepthSite&);

struct CapacityMethods {
  Criterion criterion;
  SideMethod side;
  BaseMethod base;
  bool checksUnitWeight;  // the method needs the total unit weight of the soil
};

std::span<const CapacityMethods> AllCapacityMethods();
// The methods of a criterion; every code 1 … 9 has a row.
const CapacityMethods& MethodsOf(Criterion criterion);

// The geomaterial methods, whose own results carry run-time messages.
UnitSide DecomposedRockSide(const DepthSite& site);
PointBase DecomposedRockBase(const DepthSite& site);
UnitSide WeakRockSide(const DepthSite& site);
PointBase WeakRockBase(const DepthSite& site);

}  // namespace orvex::engine
