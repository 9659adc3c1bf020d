// Load-settlement of a shaft whose tip lies in strong rock (criteria 4 and
// 7): an elastic rock socket with side slip and base yield.
//
// Method: the socket is an elastic compressible pile in an elastic rock mass,
// the closed-form solution of Randolph and Wroth (1978, "Analysis of
// deformation of vertically loaded piles", J. Geotech. Eng. Div. ASCE 104(12))
// as applied to rock sockets by Carter and Kulhawy (1988, "Analysis and design
// of drilled shaft foundations socketed into rock", EPRI EL-5918; Kulhawy and
// Carter 1992, "Socketed foundations in rock masses", Engineering in Rock
// Masses, ch. 25). With r = ds/2, L = Ls, G = Em/(2(1 + ν)), ξ = Gside/Gbase,
// λ = Ec/Gside:
//   ζ  = ln{[0.25 + ξ·(2.5·(1 − ν) − 0.25)]·L/r}       radius of influence
//   μL = √(2/(ζλ))·L/r
//   Pt/(wt·r·Gside) = [4/((1 − ν)ξ) + (2π/ζ)(tanh μL/μL)(L/r)]
//                   / [1 + (1/(πλ))(4/((1 − ν)ξ))(tanh μL/μL)(L/r)]
//   Pb/Pt = [4/((1 − ν)ξ)]/cosh μL / [4/((1 − ν)ξ) + (2π/ζ)(tanh μL/μL)(L/r)]
// The response is elastic until the first of side or base reaches its
// capacity (full slip of the side, as the simplified approach of Kulhawy and
// Carter 1992 assumes, or yield of the base); the other then takes the further
// load alone — after side slip the increment passes down the socket to the
// base (Pb = 4·r·Gbase·wb/(1 − ν), the rigid punch), after base yield the
// socket acts as a floating pile — until it too reaches its capacity.
// Rock-mass modulus: Em = Ei·(0.0231·RQD − 1.32), at least 0.15·Ei (Gardner
// 1987, as given by O'Neill and Reese 1999, FHWA-IF-99-025, and the AASHTO LRFD
// specifications), thickness-weighted over the socket for the side and taken
// at the tip for the base. Poisson's ratio of the rock mass ν = 0.25.
// The shaft above the socket shortens elastically under the top load; the
// side resistance of the ground above the socket is left out, as the socket is
// far stiffer than the overburden.
//
// Two runs: 1, socket side and base together; 2, base only — for a socket
// whose side resistance cannot be relied upon (for example a smeared socket
// wall, or criterion-4 rock whose load is carried in end bearing).
//
// Units: lengths ft, moduli psf (the layer's Ei as read is lb/in² or kN/m²,
// converted by StrongRockSocketInProfile), capacities tons; the curves come
// back in tons and ft.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/problem.h"
#include "rock/rock_settlement.h"

namespace orvex::engine {

inline constexpr float kRockMassPoisson = 0.25f;

// Em/Ei from RQD (per cent), Gardner (1987).
float RockMassModulusRatio(float rqd);

struct StrongRockSocket {
  float top = 0.0f;           // ft
  float length = 0.0f;        // Ls, ft
  float diameter = 0.0f;      // ds, ft
  float sideModulus = 0.0f;   // Em along the socket, psf
  float baseModulus = 0.0f;   // Em at the tip, psf
};

// The socket of a tip at `tipDepth`: the unbroken run of strong-rock layers
// (criteria 4 and 7) that ends in the layer holding the tip, the first whose
// bottom lies below it (a tip on the top of the rock has a socket of no
// length and bears on the rock). Its diameter is the tip layer's socket
// diameter, or `stemDiameter` when none is given. A tip outside strong rock
// gives a socket of no length and no moduli.
StrongRockSocket StrongRockSocketInProfile(const std::vector<Layer>& layers, float tipDepth, UnitSystem units,
                                           float stemDiameter);

struct ElasticSocket {
  float headStiffness = 0.0f;  // Pt/wt of the socket, lb/ft
  float baseShare = 0.0f;      // Pb/Pt
  float zeta = 0.0f;
  float muL = 0.0f;
};

// The elastic response of a socket; without side (`withSide` false, or no
// length) it is a column on the rigid punch, without base a floating pile.
ElasticSocket ElasticSocketResponse(const StrongRockSocket& socket, float shaftModulus, bool withSide,
                                    bool withBase);

struct StrongRockSettlementInput {
  StrongRockSocket socket;
  float stemDiameter = 0.0f;   // ft, for the shortening of the shaft above the socket
  float tipDepth = 0.0f;       // the analysed length, ft
  float shaftModulus = 0.0f;   // Ec, psf
  float socketSide = 0.0f;     // side resistance of the socket, QS(tip) − QS(socket top), tons
  float baseCapacity = 0.0f;   // QB of the analysed length, tons
};

struct StrongRockSettlement {
  std::array<RockCurve, 2> runs;  // 0: side and base, 1: base only
};

StrongRockSettlement StrongRockLoadSettlement(const StrongRockSettlementInput& in);

// Report captions of the method and of each run.
std::vector<std::string> StrongRockMethodCaption();
std::string StrongRockRunCaption(int run);  // run 1 or 2

}  // namespace orvex::engine
