// Unit side resistance of clay (criterion 2) and clay shale (criterion 3) by
// the alpha method: fs = α·su (O'Neill and Reese 1999,
// FHWA-IF-99-025), su the interpolated
// undrained shear strength in psf, fs in tsf.
//   Estimated α (same source), r = su/pa with pa = 2116.8 psf:
//     α = 0.55 for r ≤ 1.5; 0.55 − 0.1·(r − 1.5) for 1.5 < r < 2.5; 0.4 for
//     r ≥ 2.5 (the material is then better designed as an intermediate
//     geomaterial; the report says so).
//   Without su: clay takes 200·N psf (and the report warns against it for a
//   final design), clay shale 2000·N/53 psf.
#pragma once

#include "capacity/side_resistance.h"

namespace orvex::engine {

inline constexpr float kAtmosphere = 2116.8f;  // psf, for the α estimate

// α for a layer end with undrained strength su (psf).
float EstimatedAlpha(float cohesion);
// Whether su is high enough that the clay rules no longer apply.
bool StrengthTooHighForClay(float cohesion);

UnitSide ClaySide(const DepthSite& site);

}  // namespace orvex::engine
