// Decomposed rock (criterion 5) and weak rock (criterion 6) as the capacity
// sweep calls them: the geomaterial methods of decomposed_rock.h and
// weak_rock.h fed from the depth site, their basis turned into fs (tsf) with
// the uplift modification, and their messages passed on.
#pragma once

#include "capacity/base_resistance.h"
#include "capacity/side_resistance.h"

namespace orvex::engine {

UnitSide DecomposedRockSide(const DepthSite& site);
PointBase DecomposedRockBase(const DepthSite& site);
UnitSide WeakRockSide(const DepthSite& site);
PointBase WeakRockBase(const DepthSite& site);

}  // namespace orvex::engine
