// Unit side resistance of sand (criterion 1), by the layer's procedure:
//   Ko     fs = K·σ'v·tan δ                      (K = Ko as given)
//   beta   fs = min(β·σ'v,mid, 2.1 tsf), β estimated as 1.5 − 0.135·√z, times
//          N/15 for N < 15, 0.25 ≤ β ≤ 1.2 (O'Neill and Reese 1999, FHWA-IF-99-025)
//   Kulhawy and Chen (2007): OCR = max(1, 0.47·pa·N^m / σ'v),
//          K = min((1 − sin φ)·OCR^sin φ, Kp), Kp = tan²(45° + φ/2),
//          fs = K·σ'v·tan δ
// with σ'v in psf (the friction-angle chart leaves it so), fs in tsf, z and d
// in ft. A sand without friction angle takes φ from the blow-count chart
// (friction_chart.h). Validity: φ up to 45°, N ≥ 0.
#pragma once

#include "capacity/side_resistance.h"

namespace orvex::engine {

// The β estimated for a layer end at depth z (ft) with blow count N.
float EstimatedSandBeta(float depth, float blowCount);

// Kulhawy and Chen lateral earth pressure coefficient; φ in radians, σ'v in psf.
float KulhawyChenK(float frictionAngle, float blowCount, float exponent, float effectiveStress);

UnitSide SandSide(const DepthSite& site);

}  // namespace orvex::engine
