// Weak rock (criterion 6, cohesive intermediate geomaterial): the rock-socket
// laws at one depth of the capacity sweep — unit side resistance, point base
// resistance — and the three socket checks, after O'Neill, Townsend, Hassan,
// Buller and Chan (1996, FHWA-RD-95-172) and O'Neill and Reese (1999,
// FHWA-IF-99-025). With λ = Ls/ds and c = log10(Ec/Em):
//   σn = 150·zc·Mn, zc = min(zr − (zr − zs)/2, 40 ft)   fluid-concrete pressure, psf
//   fa = 0.5·qu (rough, k = 1, 3) or α·qu·tan φrc/tan 30° (smooth, k = 2, 4),
//        times the joint factor φj                      basic side resistance, psf
//   Em = mean Ei · Em/Ei(RQD)                           rock-mass modulus
//   Γ  = 1.14·√λ − 0.44 − 0.05·(√λ − 1)·c
//   K  = 0.37·√λ + 0.13 − 0.15·(√λ − 1)·c
//   Ω  = Em·Γ·w / (Ls·π·fa·K)                           w: movement, 0.05·ds for capacity
//   f  = fa·Ω, or fa·[n + (Ω − n)(1 − n)/(1 − 2n + Ω)] when Ω > n (softening past n)
//   Eb = 2·Em·0.64159197·λ·[200(λ + 1)(√λ − Γ)/(π·304.8·Ls·K)]^0.67/(λ + 1)
//   qb = min(2.5·qu, 20.88·(304.8·w)^0.67·Eb) psf, Qp = 0.7854·ds²·qb/2000 tons
// The charts (Mn, α, n, Em/Ei, φj) are in weak_rock_charts.h.
//
// Socket length: Ls is the length of socket from its top zs (the top of the
// first layer, from the surface, of criterion 6 or 7) down to the depth being
// evaluated, d − zs, and at least 1 ft. Each depth of the sweep is a
// candidate tip, so the socket that the laws describe ends there — and so the
// base modulus term Eb is worked out afresh at every depth, for that socket,
// rather than kept from the first weak-rock depth of the run.
//
// Inputs in internal units (WeakRockParametersAt converts a layer as read):
// depths and diameters ft, qu and moduli psf (Ei as read is lb/in² or kN/m²,
// the shaft modulus likewise), slump in, angles degrees, RQD per cent.
// Validity: qu, Ei and ds positive; 2 < L/D ≤ 20, 10 ≤ Ec/Em ≤ 500 and
// 1.64 ft ≤ ds (the checks warn outside these). Where a law leaves its range
// (qu or Em not positive, K ≤ 0, a negative base bracket) the part concerned
// is 0 and `messages` says why, for the run-time message file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/problem.h"

namespace orvex::engine {

struct WeakRockParameters {
  float rockStrength = 0.0f;    // qu, psf
  int interfaceCondition = 1;   // k: 1 rough closed, 2 smooth closed, 3 rough open, 4 smooth open joints
  float slump = 0.0f;           // in
  float interfaceAngle = 0.0f;  // φrc, degrees
  float socketDiameter = 0.0f;  // ds, ft
  float intactModulus = 0.0f;   // Ei, psf
  float rqd = 0.0f;             // per cent
};

// The layer's parameters at `depth` (ft), converted from the units as read;
// a socket diameter not given falls back to the minimum stem diameter.
WeakRockParameters WeakRockParametersAt(const Layer& layer, float depth, UnitSystem units, float minStemDiameter);

// zs: the top of the first layer of criterion 6 or 7, or the bottom of the
// profile when there is none (ft).
float WeakRockSocketTop(const std::vector<Layer>& layers);
// Ls = max(d − zs, 1 ft).
float WeakRockSocketLength(float depth, float socketTop);

struct WeakRockInput {
  WeakRockParameters rock;
  float depth = 0.0f;           // d, ft
  float socketTop = 0.0f;       // zs, ft
  float referenceDepth = 0.0f;  // zr, ft (rock::ReferenceDepth)
  float shaftModulus = 0.0f;    // Ec, psf
  float meanIntactModulus = 0.0f;  // mean Ei of the weak-rock depths met, psf
  float movement = -1.0f;       // w, ft; negative: 0.05·ds, the movement of the capacity
};

struct WeakRockLaws {
  float socketLength = 0.0f;        // Ls, ft
  float slenderness = 0.0f;         // λ = Ls/ds
  float concreteDepth = 0.0f;       // zc, ft
  float normalStressFactor = 0.0f;  // Mn
  float normalStress = 0.0f;        // σn, psf
  float alpha = 0.0f;
  float massModulusRatio = 0.0f;    // Em/Ei
  float jointFactor = 0.0f;         // φj
  float basicSide = 0.0f;           // fa (with φj), psf
  float massModulus = 0.0f;         // Em, psf
  float ratioN = 0.0f;              // n
  float modulusRatio = 0.0f;        // Ec/Em
  float gamma = 0.0f;               // Γ
  float k = 0.0f;                   // K
  float omega = 0.0f;               // Ω at the movement, before softening
  float unitSide = 0.0f;            // f, psf
  float baseModulus = 0.0f;         // Eb, psf
  float unitBase = 0.0f;            // qb, psf
  float pointBase = 0.0f;           // Qp, tons
  float sideBasis = 0.0f;           // B for the side summation: f (k = 1, 3) or fa (k = 2, 4), psf
  std::vector<std::string> messages;  // laws out of range, for the run-time message file
};

// The laws at one depth, without any running state.
WeakRockLaws EvaluateWeakRock(const WeakRockInput& in);

enum class SocketCheck { Slenderness = 0, ModulusRatio = 1, Diameter = 2 };

struct SocketWarning {
  SocketCheck check;
  bool firstInCase = false;  // also goes to "ROCKMSG.DAT"
  std::vector<std::string> lines;
};

// The checks that hold for this socket, with their warning texts.
std::vector<SocketWarning> SocketChecks(const WeakRockInput& in, const WeakRockLaws& laws);

// What the capacity sweep of one case carries from one weak-rock depth to the
// next; the caller keeps one per case and calls Reset() once the case's
// load-settlement relation has been computed.
struct WeakRockCaseState {
  int depthCount = 0;
  float intactModulusSum = 0.0f;  // psf
  bool sideRemembered = false;
  float firstUnitSide = 0.0f;     // f at the first weak-rock depth, psf
  float sideAbove = 0.0f;         // QS above the first weak-rock depth, tons
  std::array<bool, 3> warned{};   // per SocketCheck: already in "ROCKMSG.DAT"

  float MeanIntactModulus() const;
  void Reset() { *this = WeakRockCaseState{}; }
};

struct WeakRockDepthResult {
  WeakRockLaws laws;
  std::vector<SocketWarning> warnings;  // every one to the run-time file; firstInCase ones to ROCKMSG.DAT
};

// One depth of the sweep: adds Ei to the running mean, evaluates the laws with
// it, remembers the first unit side resistance and the side resistance above
// the first weak-rock depth (`sideSoFar`, tons, QS before this depth), and
// marks the warnings met for the first time in the case.
WeakRockDepthResult WeakRockAtDepth(WeakRockInput in, float sideSoFar, WeakRockCaseState& state);

}  // namespace orvex::engine
