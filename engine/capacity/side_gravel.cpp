/*
 * Computes beta-method unit side resistance for gravelly sand and gravel, estimating β from depth
 * when the layer's coefficient is estimated.
 */
#include "capacity/side_gravel.h"

#include <algorithm>
#include <cmath>

namespace orvex::engine {

float EstimatedGravellySandBeta(float depth) {
  return std::clamp(2.0f - 0.15f * std::pow(0.3048f * depth, 0.75f), 0.25f, 1.8f);
}

// 0.025908 per ft is 0.085 per metre times 0.3048, so z stays in feet: z = 32.8 ft gives
// 3.4·e^(−0.85) ≈ 1.45.
float EstimatedGravelBeta(float depth) { return std::clamp(3.4f * std::exp(-0.025908f * depth), 0.25f, 3.0f); }

UnitSide GravelSide(const DepthSite& site) {
  const bool gravel = site.CurrentLayer().criterion == Criterion::Gravel;
  UnitSide side;
  float beta = site.values.sideCoefficient;
  if (site.sideEstimated) beta = gravel ? EstimatedGravelBeta(site.depth) : EstimatedGravellySandBeta(site.depth);
  if (beta <= 0.0f) {
    side.contributes = false;
    return side;
  }
  side.fs = beta * MidStepStress(site);
  if (!gravel) side.fs = std::min(side.fs, 2.1f);
  return side;
}

}  // namespace orvex::engine
