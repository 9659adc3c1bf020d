// Load-settlement of a shaft whose tip lies in decomposed rock (criterion 5)
// or weak rock (criterion 6): 15-point curves in closed form, used in place
// of the load-transfer analysis.
//
// Decomposed rock: the elastic solution for a compressible pile in a soil
// whose modulus grows with depth (Randolph and Wroth 1978, as adopted for
// cohesionless intermediate geomaterials by O'Neill, Townsend, Hassan, Buller
// and Chan 1996, FHWA-RD-95-172), with Poisson's ratio 0.3 (G = E/2.6), up to
// the load at which the side resistance is fully mobilised; then a plastic
// branch to the side plus base capacity. Coefficients:
//   EL = 22·pa·N^0.82 psf when no modulus is given (O'Neill et al. 1996)
//   ζ  = ln{2η·[(1.5ρ − 0.25)·2.5 + 0.25]}, μL = 2η·√(2/(ζλ)), λ = 2.6·Ec/EL
//   head ratio R = 5.6·(8ηT/(1.5π·λ·μL) + 1) / (4πηTρ/(ζ·μL) + 26.67), T = tanh μL
//   Py = QS/(1 − R/(2.1·cosh μL)), wy = R·Py/(EL·ds)
//   plastic branch Δw = 0.84·ΔP/ds / (0.4·EL)
// Weak rock: the socket laws of weak_rock.h evaluated at base movements
// w = 9e-5·ds·1.5^(i−1), i = 1 … 15, plus the elastic shortening of the shaft
// above the socket, P·(zr − Ls)/(A·Ec).
//
// Units: inputs in internal units — depths, lengths and diameters ft, moduli
// and stresses psf (Ec converted from lb/in² or kN/m² with rock_inputs.h),
// capacities in tons. Curves come back in tons and ft. Inputs that leave the
// elastic solution undefined are guarded (see each function) and the guard is
// reported in `messages`, for the run-time message file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rock/weak_rock.h"

namespace orvex::engine {

inline constexpr int kRockCurvePoints = 15;

struct RockCurvePoint {
  float load = 0.0f;        // top load, tons
  float settlement = 0.0f;  // top settlement, ft
};

struct RockCurve {
  std::array<RockCurvePoint, kRockCurvePoints> points{};
  std::vector<std::string> messages;  // guards that took effect, for the run-time message file
};

// Fills a curve of an elastic branch and a plastic one: points 1 to 10 evenly
// from the origin to (yieldLoad, yieldSettlement), 11 to 14 evenly on to
// (ultimateLoad, ultimateSettlement), 15 at the load of point 14 and 1.2
// times its settlement. A plastic branch without length (the capacity
// reached at the yield) lies on the plateau instead, points 11 to 14 at 1.05
// to 1.2 times the yield settlement. Loads tons, settlements ft.
void FillElastoPlasticCurve(RockCurve& curve, float yieldLoad, float yieldSettlement, float ultimateLoad,
                            float ultimateSettlement);

// The top load (tons) at a top settlement (ft) on a curve, for the design
// charts of a rock tip: linear between the points that bracket it (the origin
// before the first); beyond the last point the last load, the curves ending
// on their plateau.
float RockCurveLoadAt(const RockCurve& curve, float settlement);

struct DecomposedRockSettlementInput {
  float blowCount = 0.0f;        // N at the tip
  float blowCountTop = 0.0f;     // Nt of the tip layer
  float blowCountBottom = 0.0f;  // Nb of the tip layer
  float socketDiameter = 0.0f;   // ds at the tip, ft; below 0.001 the minimum stem diameter
  float minStemDiameter = 0.0f;  // ft
  float modulusTop = 0.0f;       // Et of the tip layer, psf (0: not given)
  float modulusBottom = 0.0f;    // Eb of the tip layer, psf (0: not given)
  float stress = 0.0f;           // σ at the tip as the capacity uses it (DecomposedRockStress), psf
  float referenceDepth = 0.0f;   // zr, the analysed length, ft
  float layerTop = 0.0f;         // ft
  float layerBottom = 0.0f;      // ft
  float sideResistance = 0.0f;   // QS at the bottom of the tip layer, tons
  float shaftModulus = 0.0f;     // Ec, psf
  bool withBase = true;          // false in uplift: a pulled shaft leaves its base behind
};

// Intermediate values, for tests and for whoever wants to print them.
struct DecomposedRockElastic {
  float modulus = 0.0f;       // EL, psf
  float homogeneity = 0.0f;   // ρ
  float slenderness = 0.0f;   // η = Le/ds
  float stiffness = 0.0f;     // λ
  float zeta = 0.0f;          // ζ
  float muL = 0.0f;           // μL
  float headRatio = 0.0f;     // R
  float yieldLoad = 0.0f;     // Py, tons
  float yieldSettlement = 0.0f;  // wy, ft
  float baseResistance = 0.0f;   // Qb, tons
};

struct DecomposedRockSettlement {
  RockCurve curve;
  DecomposedRockElastic elastic;
};

// Guards: no socket diameter and no stem, no shaft modulus, or no rock
// modulus (N ≤ 0 and none given) give a curve of zeros; a bottom blow count
// of 0 gives ρ = 1; a logarithm argument not above 1 (small ρ) is replaced by
// that of a homogeneous layer embedded at least one diameter, 6.75·max(η, 1);
// an elastic base share of 1 or more puts the whole capacity at the yield.
DecomposedRockSettlement DecomposedRockLoadSettlement(const DecomposedRockSettlementInput& in);

struct WeakRockSettlementInput {
  WeakRockInput tip;            // the socket laws at the tip: depth = zr, mean Ei of the case
  float sideResistance = 0.0f;  // QS of the analysed length, tons
  float sideAbove = 0.0f;       // QS above the first weak-rock depth, tons
  bool withBase = true;         // false in uplift: a pulled shaft leaves its base behind
};

// The base movement of point i (1 … 15), ft.
float WeakRockBaseMovement(float socketDiameter, int point);

RockCurve WeakRockLoadSettlement(const WeakRockSettlementInput& in);

}  // namespace orvex::engine
