#include "rock/decomposed_rock.h"

#include <cmath>

#include "base/fixed_format.h"
#include "rock/rock_inputs.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// 0.2·pa: the overconsolidation term in psf per blow.
constexpr float kOcrFactor = 423.13998f;
// 0.7854·2.1459: base area factor times the base resistance coefficient.
constexpr float kBaseFactor = 1.6853898f;

std::vector<std::string> RefusalMessage(const DecomposedRockInput& in, const char* what) {
  const bool si = in.units == UnitSystem::SI;
  const float depth = si ? in.depth / 3.2808f : in.depth;
  return {
      "*********************WARNING**********************",
      "DECOMPOSED ROCK, LAYER NO" + fmt::I(in.layerNumber, 3) + ", DEPTH =" + fmt::F(depth, 9, 2) +
          (si ? " M" : " FT"),
      what,
      "NO SIDE OR BASE RESISTANCE IS COMPUTED AT THIS DEPTH.",
  };
}

}  // namespace

float MidLayerStress(const std::vector<Layer>& layers, size_t layerIndex, float waterTable) {
  float stress = 0.0f;
  for (size_t i = 0; i < layerIndex && i < layers.size(); ++i) {
    const Layer& above = layers[i];
    stress += 0.5f * (above.unitWeight.top + above.unitWeight.bottom) * (above.bottom - above.top);
  }
  const Layer& layer = layers[layerIndex];
  const float thickness = layer.bottom - layer.top;
  stress += 0.25f * (layer.unitWeight.top + layer.unitWeight.bottom) * thickness;
  const float middle = layer.bottom - 0.5f * thickness;
  if (waterTable <= middle) stress -= kWaterUnitWeight * (middle - waterTable);
  return stress;
}

float DecomposedRockStress(const DecomposedRockInput& in, float socketDiameter) {
  return in.depth < in.referenceDepth + 2.0f * socketDiameter ? in.effectiveStress : in.midLayerStress;
}

float DecomposedRockPointBase(float blowCount, float stress, float socketDiameter) {
  if (!(stress > 0.0f) || !(blowCount > 0.0f)) return 0.0f;
  const float r = kOcrFactor * blowCount / stress;
  return kBaseFactor * stress * std::pow(r, 0.8f) * socketDiameter * socketDiameter / 2000.0f;
}

DecomposedRockResult DecomposedRockAt(const DecomposedRockInput& in) {
  DecomposedRockResult out;
  out.socketDiameter = rock::SocketDiameterOr(in.socketDiameter, in.minStemDiameter);
  out.stress = DecomposedRockStress(in, out.socketDiameter);
  if (!(out.stress > 0.0f)) {
    out.messages = RefusalMessage(in, "THE EFFECTIVE STRESS IS ZERO OR NEGATIVE; CHECK THE UNIT WEIGHTS.");
    return out;
  }
  if (in.blowCount < 0.0f) {
    out.messages = RefusalMessage(in, "THE BLOW COUNT IS NEGATIVE; PLEASE INPUT THE N-VALUE.");
    return out;
  }
  const float n = in.blowCount;
  const float sigma = out.stress;
  const float phi = std::atan(std::pow(n / (12.2f + 20.3f * sigma / rock::kAtmosphericPressure), 0.34f));
  out.frictionAngle = phi * kRadiansToDegrees;
  out.overconsolidation = kOcrFactor * n / sigma;
  const float sinPhi = std::sin(phi);
  out.sideBasis = (1.0f - sinPhi) * std::pow(out.overconsolidation, sinPhi) * std::tan(0.75f * phi) * sigma;
  out.pointBase = DecomposedRockPointBase(n, sigma, out.socketDiameter);
  return out;
}

}  // namespace orvex::engine
