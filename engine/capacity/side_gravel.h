// Unit side resistance of gravelly sand (criterion 8) and gravel (criterion
// 9) by the beta method, fs = β·σ'v,mid in tsf, with β estimated from the
// depth z (ft) when not given (Rollins, Clayton, Mikesell and Blaise, 2005):
//   gravelly sand  β = 2.0 − 0.15·z_m^0.75,   0.25 ≤ β ≤ 1.8, fs ≤ 2.1 tsf
//   gravel         β = 3.4·e^(−0.085·z_m),     0.25 ≤ β ≤ 3.0, fs not limited
// z_m the depth in metres (0.3048·z).
#pragma once

#include "capacity/side_resistance.h"

namespace orvex::engine {

float EstimatedGravellySandBeta(float depth);
float EstimatedGravelBeta(float depth);

UnitSide GravelSide(const DepthSite& site);

}  // namespace orvex::engine
