// Unit side resistance of strong rock sockets (criteria 4 and 7), from the
// smaller q of the compressive strengths of rock and concrete (smooth sockets;
// Horvath and Kenney 1979 above 280 psi, as adopted in FHWA-IF-99-025):
//   q ≤ 280 psi (40320 psf):  fs = 0.15·q
//   q > 280 psi:              fs = 2.5·√q  (q in psi, fs in psi)
// fs in tsf here. Criterion 4 stands for rock that carries either side or base
// resistance: in compression, rock stronger than 1000 psi (144000 psf) carries
// base resistance only, weaker rock side resistance only (base_resistance.h).
// The perimeter is that of the socket (the shaft's when no socket is given).
#pragma once

#include "capacity/side_resistance.h"

namespace orvex::engine {

inline constexpr float kRockSideOnlyStrength = 144000.0f;  // psf, 1000 psi

UnitSide StrongRockSide(const DepthSite& site);

}  // namespace orvex::engine
