/*
 * Evaluates the weak-rock socket laws at one depth and carries per-case state from depth to depth.
 * WeakRockParametersAt converts a layer as read, WeakRockSocketTop and WeakRockSocketLength fix zs
 * and Ls, EvaluateWeakRock reads the charts, validates and derives side, base and point
 * resistance, and SocketChecks builds the warnings. WeakRockAtDepth chains these for the sweep: it
 * updates the running mean Ei in WeakRockCaseState before evaluating, and the first call of a case
 * fixes the remembered side values.
 */
#include "rock/weak_rock.h"

#include <algorithm>
#include <cmath>

#include "base/fixed_format.h"
#include "rock/rock_inputs.h"
#include "base/soil_profile.h"
#include "rock/weak_rock_charts.h"

namespace orvex::engine {
namespace {

namespace chart = weak_rock_chart;

constexpr float kPiFourDigits = 3.1416f;
constexpr float kConcreteUnitWeight = 150.0f;  // lb/ft³, fluid concrete
constexpr float kDeepestConcreteHead = 40.0f;  // ft, where the pressure of fluid concrete stops growing
constexpr float kTan30 = 0.57735187f;
constexpr float kMillimetresPerFoot = 304.8f;
constexpr float kPsfPerKpa = 20.88f;
constexpr float kBaseModulusFactor = 0.64159197f;
constexpr float kPiTimesMmPerFoot = 957.5597f;
constexpr float kMinSocketLength = 1.0f;  // ft

// Interface conditions 1 and 3 are the rough ones; 2, 4 and any other code take the smooth
// branches.
bool IsRough(int k) { return k == 1 || k == 3; }

std::string Dashes() { return fmt::Repeat('-', 60); }

void Refuse(WeakRockLaws& laws, float depth, const char* what) {
  laws.messages.push_back("*********************WARNING**********************");
  laws.messages.push_back("WEAK ROCK AT DEPTH =" + fmt::F(depth, 9, 2) + " FT:");
  laws.messages.push_back(what);
}

}  // namespace

WeakRockParameters WeakRockParametersAt(const Layer& layer, float depth, UnitSystem units, float minStemDiameter) {
  auto at = [&](const TopBottom& value) { return Interpolate(value, layer, depth); };
  WeakRockParameters p;
  p.rockStrength = rock::StrengthToPsf(at(layer.rockStrength), units);
  // The index is a code, not a quantity: the bottom line repeats the top one.
  p.interfaceCondition = static_cast<int>(layer.interfaceCondition.top);
  p.slump = rock::SlumpToInches(at(layer.slump), units);
  p.interfaceAngle = at(layer.interfaceAngle);
  p.socketDiameter = rock::SocketDiameterOr(rock::LengthToFeet(at(layer.socketDiameter), units), minStemDiameter);
  p.intactModulus = rock::ModulusToPsf(at(layer.intactModulus), units);
  p.rqd = at(layer.rqd);
  return p;
}

// The first match in profile order wins; an empty profile gives 0.
float WeakRockSocketTop(const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) {
    if (layer.criterion == Criterion::WeakRock || layer.criterion == Criterion::StrongRockSideAndBase) return layer.top;
  }
  return layers.empty() ? 0.0f : layers.back().bottom;
}

// A depth at or above zs, or less than 1 ft below it, still gets a 1 ft socket, so λ and √λ stay
// positive.
float WeakRockSocketLength(float depth, float socketTop) { return std::max(depth - socketTop, kMinSocketLength); }

WeakRockLaws EvaluateWeakRock(const WeakRockInput& in) {
  WeakRockLaws out;
  const WeakRockParameters& r = in.rock;
  const float ds = r.socketDiameter;
  const float pa = rock::kAtmosphericPressure;
  // A negative movement asks for the capacity movement: with ds = 4 ft, w = 0.2 ft.
  const float movement = in.movement < 0.0f ? 0.05f * ds : in.movement;

  // The chart readings and fa are filled before the checks below, so a refused result still
  // carries them while its resistances stay 0.
  out.socketLength = WeakRockSocketLength(in.depth, in.socketTop);
  out.slenderness = out.socketLength / ds;
  // zc is the midpoint of zs and zr, capped: zs = 10, zr = 30 give 30 − 10 = 20 ft; zs = 60, zr =
  // 100 give 80, cut to 40.
  out.concreteDepth = std::min(in.referenceDepth - 0.5f * (in.referenceDepth - in.socketTop), kDeepestConcreteHead);
  out.normalStressFactor = chart::Read(chart::NormalStressFactor(), out.concreteDepth, r.slump);
  out.normalStress = kConcreteUnitWeight * out.concreteDepth * out.normalStressFactor;
  out.alpha = chart::Read(chart::SideShearFactor(), out.normalStress / pa, r.rockStrength);
  out.massModulusRatio = chart::Read(chart::MassModulusRatio(r.interfaceCondition), 0.0f, r.rqd);
  out.jointFactor = chart::Read(chart::JointFactor(), 0.0f, out.massModulusRatio);
  const float fa = IsRough(r.interfaceCondition)
                       ? 0.5f * r.rockStrength
                       : out.alpha * std::tan(r.interfaceAngle * kPiFourDigits / 180.0f) * r.rockStrength / kTan30;
  out.basicSide = fa * out.jointFactor;
  out.massModulus = in.meanIntactModulus * out.massModulusRatio;

  if (r.interfaceCondition < 1 || r.interfaceCondition > 4) {
    Refuse(out, in.depth, "THE INTERFACE CONDITION MUST BE 1, 2, 3 OR 4; NO RESISTANCE IS COMPUTED.");
    return out;
  }
  if (!(r.rockStrength > 0.0f)) {
    Refuse(out, in.depth, "THE UNIAXIAL COMPRESSIVE STRENGTH MUST BE POSITIVE; NO RESISTANCE IS COMPUTED.");
    return out;
  }
  // Written as !(x > 0) so NaN is refused too; the Em/Ei chart never drops below 0.05, so Em fails
  // only through the mean Ei.
  if (!(out.massModulus > 0.0f) || !(in.shaftModulus > 0.0f) || !(ds > 0.0f)) {
    Refuse(out, in.depth, "THE ROCK AND SHAFT MODULI AND THE DIAMETER MUST BE POSITIVE; NO RESISTANCE IS COMPUTED.");
    return out;
  }

  // Rough sockets take n = σn/qu directly; smooth ones read it with Em/σn as the curve and qu/pa
  // as x.
  out.ratioN = IsRough(r.interfaceCondition)
                   ? out.normalStress / r.rockStrength
                   : chart::Read(chart::RatioN(), out.massModulus / out.normalStress, r.rockStrength / pa);
  out.modulusRatio = in.shaftModulus / out.massModulus;
  const float root = std::sqrt(out.slenderness);
  const float c = std::log10(out.modulusRatio);
  // At λ = 1 the c terms vanish: Γ = 0.70, K = 0.50; at λ = 4 with Ec/Em = 100 (c = 2), Γ = 2.28 −
  // 0.44 − 0.10 = 1.74 and K = 0.74 + 0.13 − 0.30 = 0.57.
  out.gamma = 1.14f * root - 0.44f - 0.05f * (root - 1.0f) * c;
  out.k = 0.37f * root + 0.13f - 0.15f * (root - 1.0f) * c;

  // K and fa both divide in Ω, so either one not positive leaves the unit side at 0.
  if (out.k > 0.0f && out.basicSide > 0.0f) {
    out.omega = out.massModulus * out.gamma / (out.socketLength * kPiFourDigits * out.basicSide * out.k) * movement;
    // n beyond 1 (fluid-concrete pressure above the rock strength) would let f
    // pass fa; the law is meant to approach fa from below.
    const float n = std::min(out.ratioN, 1.0f);
    float mobilised = out.omega;
    // Up to n the resistance is linear in Ω; past it the curve bends toward fa: n = 0.5, Ω = 2
    // give 0.5 + 1.5·0.5/2 = 0.875, so f = 0.875·fa, and a large Ω tends to fa.
    if (n < out.omega) mobilised = n + (out.omega - n) * (1.0f - n) / (1.0f - 2.0f * n + out.omega);
    out.unitSide = mobilised * out.basicSide;
  } else {
    Refuse(out, in.depth, "THE SOCKET LIES OUTSIDE THE RANGE OF THE SIDE LAW; NO SIDE RESISTANCE IS COMPUTED.");
  }

  const float lambda = out.slenderness;
  // With K > 0 the bracket is positive only when √λ exceeds Γ; at λ = 4, Γ = 1.74 it holds with √λ
  // − Γ = 0.26.
  const float bracket =
      200.0f * (lambda + 1.0f) * (root - out.gamma) / (kPiTimesMmPerFoot * out.socketLength * out.k);
  if (out.k > 0.0f && bracket > 0.0f) {
    out.baseModulus =
        2.0f * out.massModulus * kBaseModulusFactor * lambda * std::pow(bracket, 0.67f) / (lambda + 1.0f);
  } else {
    Refuse(out, in.depth, "THE SOCKET LIES OUTSIDE THE RANGE OF THE BASE LAW; NO BASE RESISTANCE IS COMPUTED.");
  }
  // w in ft becomes mm for the power law; a refused base leaves Eb = 0, so qb and Qp come out 0.
  out.unitBase = std::min(2.5f * r.rockStrength,
                          kPsfPerKpa * std::pow(kMillimetresPerFoot * movement, 0.67f) * out.baseModulus);
  out.pointBase = 0.7854f * ds * ds * out.unitBase / 2000.0f;
  out.sideBasis = IsRough(r.interfaceCondition) ? out.unitSide : out.basicSide;
  return out;
}

std::vector<SocketWarning> SocketChecks(const WeakRockInput& in, const WeakRockLaws& laws) {
  std::vector<SocketWarning> warnings;
  // A given shaft length above the weak rock: the sweep still passes the rock
  // below the tip, but this shaft has no socket there to warn about (its
  // L/D would come out negative).
  if (in.referenceDepth <= in.socketTop) return warnings;
  const float ds = in.rock.socketDiameter;
  const float socketRatio = (in.referenceDepth - in.socketTop) / ds;
  // The full socket (to zr) must not be stubby; the socket down to this depth
  // must not be slender.
  if (socketRatio <= 2.0f || laws.slenderness > 20.0f) {
    const float shown = socketRatio <= 2.0f ? socketRatio : laws.slenderness;
    warnings.push_back({SocketCheck::Slenderness, false,
                        {"WARNING MESSAGE", Dashes(), " SOCKET LENGTH/SOCKET DIAMETER = " + fmt::F(shown, 10, 3),
                         " L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0"}});
  }
  // Ec/Em is only worked out once Em is positive, so without it this check is skipped.
  if (laws.massModulus > 0.0f && (laws.modulusRatio < 10.0f || laws.modulusRatio > 500.0f)) {
    warnings.push_back({SocketCheck::ModulusRatio, false,
                        {"WARNING MESSAGE", Dashes(), " Ec/Em = " + fmt::F(laws.modulusRatio, 10, 3),
                         " Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0"}});
  }
  if (ds < 1.64f) {
    warnings.push_back({SocketCheck::Diameter, false,
                        {"WARNING MESSAGE", Dashes(), " Diameter (FT) = " + fmt::F(ds, 10, 3),
                         " SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft",
                         " AND LESS THAN 1.53 m or 5 ft."}});
  }
  return warnings;
}

float WeakRockCaseState::MeanIntactModulus() const {
  return depthCount > 0 ? intactModulusSum / static_cast<float>(depthCount) : 0.0f;
}

// Takes `in` by value to fill in its mean Ei. This depth's Ei joins the mean before the laws run,
// so the first depth uses its own Ei alone; the first call after Reset fixes firstUnitSide and
// sideAbove for the rest of the case.
WeakRockDepthResult WeakRockAtDepth(WeakRockInput in, float sideSoFar, WeakRockCaseState& state) {
  state.depthCount += 1;
  state.intactModulusSum += in.rock.intactModulus;
  in.meanIntactModulus = state.MeanIntactModulus();
  WeakRockDepthResult result;
  result.laws = EvaluateWeakRock(in);
  if (!state.sideRemembered) {
    state.sideRemembered = true;
    state.firstUnitSide = result.laws.unitSide;
    state.sideAbove = sideSoFar;
  }
  result.warnings = SocketChecks(in, result.laws);
  for (SocketWarning& warning : result.warnings) {
    // The enum values 0–2 index the three flags; a check is firstInCase only on its first
    // occurrence after Reset, though every occurrence stays in the result.
    bool& warned = state.warned[static_cast<size_t>(warning.check)];
    warning.firstInCase = !warned;
    warned = true;
  }
  return result;
}

}  // namespace orvex::engine
