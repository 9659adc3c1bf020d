/*
 * Computes alpha-method unit side resistance for clay and clay shale, estimating α from su and
 * using blow-count strengths when su is not given.
 */
#include "capacity/side_clay.h"

#include <algorithm>

namespace orvex::engine {
namespace {

constexpr float kNotGiven = 1.0e-5f;

}  // namespace

float EstimatedAlpha(float cohesion) {
  const float r = cohesion / kAtmosphere;
  if (r <= 1.5f) return 0.55f;
  // E.g. su = 4233.6 psf gives r = 2.0 and α = 0.55 − 0.05 = 0.50.
  if (r < 2.5f) return 0.55f - 0.1f * (r - 1.5f);
  return 0.4f;
}

bool StrengthTooHighForClay(float cohesion) { return cohesion / kAtmosphere >= 2.5f; }

UnitSide ClaySide(const DepthSite& site) {
  const DepthValues& v = site.values;
  UnitSide side;
  float alpha = v.sideCoefficient;
  if (site.sideEstimated) alpha = std::clamp(alpha, 0.25f, 1.2f);

  // A clay has no interface friction: the basis is its strength alone.
  float strength = v.cohesion;
  // Strengths below 1e-5 psf count as not given; the note stays set even if α then stops the layer
  // from contributing.
  if (v.cohesion < kNotGiven) {
    if (site.CurrentLayer().criterion == Criterion::Clay) {
      strength = 200.0f * v.blowCount;
      side.notes = SiteNote::ClayStrengthFromBlowCount;
    } else {
      strength = 2000.0f * v.blowCount / 53.0f;
    }
  }
  if (alpha <= 0.0f) {
    side.contributes = false;
    return side;
  }
  side.fs = alpha * UpliftBasis(strength, site.problem) / 2000.0f;
  return side;
}

}  // namespace orvex::engine
