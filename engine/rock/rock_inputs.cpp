#include "rock/rock_inputs.h"

namespace orvex::engine::rock {
namespace {

constexpr float kPsfPerKnPerSquareMetre = 20.885f;
constexpr float kPsfPerPsi = 144.0f;
constexpr float kFeetPerMetre = 3.2808f;
constexpr float kInchesPerMetre = 1000.0f / 25.4f;

bool IsSI(UnitSystem units) { return units == UnitSystem::SI; }

}  // namespace

float StrengthToPsf(float asRead, UnitSystem units) {
  return IsSI(units) ? asRead * kPsfPerKnPerSquareMetre : asRead;
}

float ModulusToPsf(float asRead, UnitSystem units) {
  return asRead * (IsSI(units) ? kPsfPerKnPerSquareMetre : kPsfPerPsi);
}

float LengthToFeet(float asRead, UnitSystem units) { return IsSI(units) ? asRead * kFeetPerMetre : asRead; }

float SlumpToInches(float asRead, UnitSystem units) { return IsSI(units) ? asRead * kInchesPerMetre : asRead; }

float SocketDiameterOr(float socketDiameter, float minStemDiameter) {
  return socketDiameter < kNoSocketDiameter ? minStemDiameter : socketDiameter;
}

float ReferenceDepth(int analysisMode, const Layer& layer, float topExclusion, float proposedLength) {
  if (analysisMode == 1) return 0.5f * (layer.top + layer.bottom) + topExclusion;
  return proposedLength;
}

}  // namespace orvex::engine::rock
