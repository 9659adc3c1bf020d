#include "rock/rock_settlement.h"

#include <algorithm>
#include <cmath>

#include "rock/decomposed_rock.h"
#include "rock/rock_inputs.h"

namespace orvex::engine {
namespace {

constexpr float kPiFourDigits = 3.1416f;
// 22·pa: the modulus of decomposed rock per N^0.82, psf.
constexpr float kModulusPerBlow = 46545.4f;
// A homogeneous layer: (1.5 − 0.25)·2.5 + 0.25.
constexpr float kHomogeneousSpread = 3.375f;

void Say(std::vector<std::string>& messages, const std::string& what) {
  messages.push_back("*********************WARNING**********************");
  messages.push_back(what);
}

}  // namespace

void FillElastoPlasticCurve(RockCurve& curve, float yieldLoad, float yieldSettlement, float ultimateLoad,
                            float ultimateSettlement) {
  for (int i = 1; i <= 10; ++i) {
    const float share = static_cast<float>(i) / 10.0f;
    curve.points[static_cast<size_t>(i - 1)] = {share * yieldLoad, share * yieldSettlement};
  }
  const bool plateau = ultimateSettlement == yieldSettlement;
  for (int j = 1; j <= 4; ++j) {
    const float share = static_cast<float>(j) / 4.0f;
    const float settlement = plateau ? yieldSettlement * (1.0f + 0.05f * static_cast<float>(j))
                                     : yieldSettlement + share * (ultimateSettlement - yieldSettlement);
    curve.points[static_cast<size_t>(9 + j)] = {yieldLoad + share * (ultimateLoad - yieldLoad), settlement};
  }
  curve.points[14] = {curve.points[13].load, 1.2f * curve.points[13].settlement};
}

float RockCurveLoadAt(const RockCurve& curve, float settlement) {
  RockCurvePoint below{};
  for (const RockCurvePoint& p : curve.points) {
    if (settlement <= p.settlement) {
      if (p.settlement == below.settlement) return p.load;
      return below.load + (p.load - below.load) * (settlement - below.settlement) / (p.settlement - below.settlement);
    }
    below = p;
  }
  return curve.points.back().load;
}

DecomposedRockSettlement DecomposedRockLoadSettlement(const DecomposedRockSettlementInput& in) {
  DecomposedRockSettlement out;
  DecomposedRockElastic& e = out.elastic;
  std::vector<std::string>& messages = out.curve.messages;
  const float ds = rock::SocketDiameterOr(in.socketDiameter, in.minStemDiameter);

  if (in.modulusBottom > 0.001f) {
    e.modulus = in.modulusBottom;
    e.homogeneity = 0.5f * (in.modulusTop + in.modulusBottom) / in.modulusBottom;
  } else {
    e.modulus = in.blowCount > 0.0f ? kModulusPerBlow * std::pow(in.blowCount, 0.82f) : 0.0f;
    if (in.blowCountBottom > 0.0f) {
      e.homogeneity = in.blowCountTop / in.blowCountBottom;
    } else {
      e.homogeneity = 1.0f;
      Say(messages, "DECOMPOSED ROCK AT THE TIP: NO BLOW COUNT AT THE LAYER BOTTOM; A UNIFORM LAYER IS ASSUMED.");
    }
  }
  if (!(ds > 0.0f) || !(in.shaftModulus > 0.0f) || !(e.modulus > 0.0f)) {
    Say(messages, "DECOMPOSED ROCK AT THE TIP: THE DIAMETER, THE SHAFT MODULUS AND THE ROCK MODULUS (OR N)");
    messages.push_back("MUST BE POSITIVE; NO LOAD SETTLEMENT RELATIONSHIP IS COMPUTED.");
    return out;
  }

  float embedded = in.referenceDepth - in.layerTop;
  if (embedded < 0.0001f) embedded = in.layerBottom;
  e.slenderness = embedded / ds;
  e.stiffness = 2.6f * in.shaftModulus / e.modulus;
  float spread = 2.0f * e.slenderness * ((1.5f * e.homogeneity - 0.25f) * 2.5f + 0.25f);
  if (!(spread > 1.0f)) {
    // Modulus falling so steeply with depth, or so short an embedment, leaves
    // no radius of influence beyond the shaft: take a uniform layer embedded
    // at least one diameter.
    e.homogeneity = 1.0f;
    spread = 2.0f * kHomogeneousSpread * std::max(e.slenderness, 1.0f);
    Say(messages, "DECOMPOSED ROCK AT THE TIP: THE MODULUS PROFILE IS OUTSIDE THE ELASTIC SOLUTION;");
    messages.push_back("A UNIFORM LAYER IS ASSUMED FOR THE LOAD SETTLEMENT RELATIONSHIP.");
  }
  e.zeta = std::log(spread);
  const float eta = e.slenderness;
  const float rho = e.homogeneity;
  e.muL = 2.0f * eta * std::sqrt(2.0f / (e.zeta * e.stiffness));
  const float t = std::tanh(e.muL);
  const float c = std::cosh(e.muL);
  e.headRatio = ((8.0f * eta * t / (4.7124f * e.stiffness * e.muL) + 1.0f) * 5.6f) /
                ((12.5664f * eta * t * rho / e.zeta) / e.muL + 26.666666f);
  e.baseResistance = in.withBase ? DecomposedRockPointBase(in.blowCount, in.stress, ds) : 0.0f;

  const float capacity = 2000.0f * (in.sideResistance + e.baseResistance);  // lb
  const float sideShare = 1.0f - e.headRatio / (2.1f * c);
  float yield = sideShare > 0.0f ? 2000.0f * in.sideResistance / sideShare : capacity;  // lb
  if (!(sideShare > 0.0f)) {
    Say(messages, "DECOMPOSED ROCK AT THE TIP: THE BASE TAKES THE WHOLE ELASTIC LOAD;");
    messages.push_back("THE CURVE IS ELASTIC UP TO THE FULL CAPACITY.");
  }
  yield = std::min(yield, capacity);
  e.yieldLoad = yield / 2000.0f;
  e.yieldSettlement = e.headRatio * yield / (e.modulus * ds);
  const float plasticLoad = capacity - yield;
  const float plasticSettlement = (0.84f * plasticLoad / ds) / (0.4f * e.modulus);
  FillElastoPlasticCurve(out.curve, e.yieldLoad, e.yieldSettlement, capacity / 2000.0f,
                  e.yieldSettlement + plasticSettlement);
  return out;
}

float WeakRockBaseMovement(float socketDiameter, int point) {
  return socketDiameter * 9.0e-5f * std::pow(1.5f, static_cast<float>(point - 1));
}

RockCurve WeakRockLoadSettlement(const WeakRockSettlementInput& in) {
  RockCurve curve;
  WeakRockInput tip = in.tip;
  const float ds = tip.rock.socketDiameter;
  const float shaftModulusPsi = tip.shaftModulus / 144.0f;
  const float sideCapacity = 2000.0f * in.sideResistance;  // lb
  for (int i = 1; i <= kRockCurvePoints; ++i) {
    tip.movement = WeakRockBaseMovement(ds, i);
    const WeakRockLaws laws = EvaluateWeakRock(tip);
    if (i == 1) curve.messages = laws.messages;
    const float side = std::min(sideCapacity, 2000.0f * in.sideAbove + kPiFourDigits * ds * laws.socketLength * laws.unitSide);
    const float base = in.withBase ? 2000.0f * laws.pointBase : 0.0f;
    const float load = (side + base) / 2000.0f;  // tons
    const float above = tip.referenceDepth - laws.socketLength;
    const float shortening =
        shaftModulusPsi > 0.0f ? 24000.0f * above * load / (shaftModulusPsi * 113.097595f * ds * ds) : 0.0f;  // in
    curve.points[static_cast<size_t>(i - 1)] = {load, (12.0f * tip.movement + shortening) / 12.0f};
  }
  return curve;
}

}  // namespace orvex::engine
