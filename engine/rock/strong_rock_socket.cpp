#include "rock/strong_rock_socket.h"

#include <algorithm>
#include <cmath>

#include "rock/rock_inputs.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

constexpr float kPiFourDigits = 3.1416f;
constexpr float kNu = kRockMassPoisson;

bool IsStrongRock(Criterion c) {
  return c == Criterion::StrongRockSideOrBase || c == Criterion::StrongRockSideAndBase;
}

float ShearModulus(float youngModulus) { return youngModulus / (2.0f * (1.0f + kNu)); }

float RockMassModulusAt(const Layer& layer, float depth, UnitSystem units) {
  const float intact = rock::ModulusToPsf(Interpolate(layer.intactModulus, layer, depth), units);
  return intact * RockMassModulusRatio(Interpolate(layer.rqd, layer, depth));
}

// The curve of one run: elastic to the first yield, then the other part alone
// to the second.
RockCurve RunCurve(const StrongRockSettlementInput& in, bool withSide) {
  RockCurve curve;
  const StrongRockSocket& s = in.socket;
  const float sideCapacity = withSide ? 2000.0f * in.socketSide : 0.0f;  // lb
  const float baseCapacity = 2000.0f * in.baseCapacity;                  // lb
  const bool side = sideCapacity > 0.0f && s.length > 0.0f && s.sideModulus > 0.0f;
  const bool base = baseCapacity > 0.0f && s.baseModulus > 0.0f;
  if (!(in.shaftModulus > 0.0f) || !(s.diameter > 0.0f) || (!side && !base)) {
    curve.messages = {"*********************WARNING**********************",
                      "STRONG ROCK SOCKET: NO POSITIVE SHAFT MODULUS, DIAMETER, OR CAPACITY WITH A",
                      "POSITIVE ROCK MODULUS; THE LOAD SETTLEMENT CURVE IS ZERO."};
    return curve;
  }
  const float stemArea = 0.7854f * in.stemDiameter * in.stemDiameter;
  const float above = std::max(in.tipDepth - s.length, 0.0f);
  const float aboveFlexibility = stemArea > 0.0f ? above / (in.shaftModulus * stemArea) : 0.0f;  // ft/lb

  const ElasticSocket elastic = ElasticSocketResponse(s, in.shaftModulus, side, base);
  float yield = 0.0f;
  float further = 0.0f;                // load taken after the first yield, lb
  float furtherFlexibility = 0.0f;     // ft/lb
  if (side && base) {
    const float sideYield = sideCapacity / (1.0f - elastic.baseShare);
    const float baseYield = elastic.baseShare > 0.0f ? baseCapacity / elastic.baseShare : sideYield * 2.0f;
    if (sideYield <= baseYield) {
      yield = sideYield;
      further = baseCapacity - elastic.baseShare * yield;
      const float socketArea = 0.7854f * s.diameter * s.diameter;
      const float punch = 4.0f * 0.5f * s.diameter * ShearModulus(s.baseModulus) / (1.0f - kNu);
      furtherFlexibility = 1.0f / punch + s.length / (in.shaftModulus * socketArea);
    } else {
      yield = baseYield;
      further = sideCapacity - (1.0f - elastic.baseShare) * yield;
      furtherFlexibility = 1.0f / ElasticSocketResponse(s, in.shaftModulus, true, false).headStiffness;
    }
  } else {
    yield = side ? sideCapacity : baseCapacity;
  }
  const float yieldSettlement = yield * (1.0f / elastic.headStiffness + aboveFlexibility);
  const float ultimateSettlement = yieldSettlement + further * (furtherFlexibility + aboveFlexibility);
  FillElastoPlasticCurve(curve, yield / 2000.0f, yieldSettlement, (yield + further) / 2000.0f, ultimateSettlement);
  return curve;
}

}  // namespace

float RockMassModulusRatio(float rqd) { return std::clamp(0.0231f * rqd - 1.32f, 0.15f, 1.0f); }

StrongRockSocket StrongRockSocketInProfile(const std::vector<Layer>& layers, float tipDepth, UnitSystem units,
                                           float stemDiameter) {
  StrongRockSocket socket;
  if (layers.empty()) return socket;
  // The tip belongs to the first layer whose bottom lies below it, as for the
  // capacity rows: a tip on the top of the rock stands on the rock.
  size_t tip = 0;
  while (tip + 1 < layers.size() && !(layers[tip].bottom > tipDepth)) ++tip;
  if (!IsStrongRock(layers[tip].criterion)) return socket;
  size_t first = tip;
  while (first > 0 && IsStrongRock(layers[first - 1].criterion)) --first;

  socket.top = layers[first].top;
  socket.length = tipDepth - socket.top;
  const Layer& tipLayer = layers[tip];
  socket.diameter = rock::SocketDiameterOr(
      rock::LengthToFeet(Interpolate(tipLayer.socketDiameter, tipLayer, tipDepth), units), stemDiameter);
  float weighted = 0.0f;
  for (size_t i = first; i <= tip; ++i) {
    const float from = layers[i].top;
    const float to = std::min(layers[i].bottom, tipDepth);
    weighted += (to - from) * RockMassModulusAt(layers[i], 0.5f * (from + to), units);
  }
  socket.sideModulus = socket.length > 0.0f ? weighted / socket.length : 0.0f;
  socket.baseModulus = RockMassModulusAt(tipLayer, tipDepth, units);
  return socket;
}

ElasticSocket ElasticSocketResponse(const StrongRockSocket& socket, float shaftModulus, bool withSide,
                                    bool withBase) {
  ElasticSocket out;
  const float r = 0.5f * socket.diameter;
  const float length = socket.length;
  const float axial = shaftModulus * kPiFourDigits * r * r;  // EA, lb
  const float punch = withBase ? 4.0f * r * ShearModulus(socket.baseModulus) / (1.0f - kNu) : 0.0f;  // lb/ft
  if (!withSide || !(length > 0.0f)) {
    // A column on the punch.
    out.headStiffness = punch > 0.0f ? 1.0f / (1.0f / punch + length / axial) : 0.0f;
    out.baseShare = 1.0f;
    return out;
  }
  const float sideShear = ShearModulus(socket.sideModulus);
  const float xi = withBase ? sideShear / ShearModulus(socket.baseModulus) : 1.0f;
  // A socket shorter than about its radius leaves no room for the spread of
  // shear; ζ is kept at 1 or more, which lowers the side stiffness.
  const float spread = (0.25f + xi * (2.5f * (1.0f - kNu) - 0.25f)) * length / r;
  out.zeta = std::log(std::max(spread, 2.7182818f));
  const float lambda = shaftModulus / sideShear;
  out.muL = std::sqrt(2.0f / (out.zeta * lambda)) * length / r;
  const float mu = out.muL / length;
  const float beta = punch / (axial * mu);
  const float t = std::tanh(out.muL);
  out.headStiffness = axial * mu * (t + beta) / (1.0f + beta * t);
  out.baseShare = beta / (std::sinh(out.muL) + beta * std::cosh(out.muL));
  if (!std::isfinite(out.baseShare)) out.baseShare = 0.0f;  // a socket so long that nothing reaches the base
  return out;
}

StrongRockSettlement StrongRockLoadSettlement(const StrongRockSettlementInput& in) {
  StrongRockSettlement out;
  out.runs[0] = RunCurve(in, true);
  out.runs[1] = RunCurve(in, false);
  return out;
}

std::vector<std::string> StrongRockMethodCaption() {
  return {"     ELASTIC ROCK SOCKET WITH SIDE SLIP AND BASE YIELD",
          "     (RANDOLPH AND WROTH 1978; CARTER AND KULHAWY 1988)"};
}

std::string StrongRockRunCaption(int run) {
  return run == 1 ? "     RUN 1: SIDE AND BASE RESISTANCE OF THE SOCKET" : "     RUN 2: BASE RESISTANCE ONLY";
}

}  // namespace orvex::engine
