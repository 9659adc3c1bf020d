// Inputs shared by the rock and intermediate-geomaterial methods (decomposed
// rock, weak rock, strong-rock sockets): the atmospheric pressure of their
// published correlations, the reference depth, and the conversion of the rock
// parameters, which the reader keeps in the data file's units, to the
// engine's internal units.
//
// Units as read (English / SI) and as returned:
//   rock strength          lb/ft²  / kN/m²  -> lb/ft² (psf), SI × 20.885
//   moduli (Ei, E, Ec)     lb/in²  / kN/m²  -> lb/ft² (psf), × 144 / × 20.885
//   socket diameter        ft      / m      -> ft, SI × 3.2808
//   concrete slump         in      / m      -> in, SI × 1000/25.4
// Angles (degrees), RQD (per cent), blow counts and the interface condition
// index are unit-free and pass unchanged.
#pragma once

#include "base/problem.h"

namespace orvex::engine::rock {

// Atmospheric pressure of the rock and geomaterial correlations, psf.
inline constexpr float kAtmosphericPressure = 2115.7f;
// Below this a socket diameter counts as not given (ft).
inline constexpr float kNoSocketDiameter = 0.001f;

float StrengthToPsf(float asRead, UnitSystem units);
float ModulusToPsf(float asRead, UnitSystem units);
float LengthToFeet(float asRead, UnitSystem units);
float SlumpToInches(float asRead, UnitSystem units);

// The socket diameter to use: the given one, or the minimum stem diameter
// when none was given (both ft).
float SocketDiameterOr(float socketDiameter, float minStemDiameter);

// Reference depth zr (ft) of the rock correlations. With a design load given
// (analysis mode 1) the final length is unknown while the profile is swept, so
// the middle of the current layer, shifted by the upper exclusion zone, stands
// for it; with a proposed length (mode 2) it is that length.
float ReferenceDepth(int analysisMode, const Layer& layer, float topExclusion, float proposedLength);

}  // namespace orvex::engine::rock
