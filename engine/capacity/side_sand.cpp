/*
 * Computes unit side resistance of sand by the procedure the layer selects: Ko (K·σ'v·tanδ), beta
 * (β times the mid-step stress, capped at 2.1 tsf) or Kulhawy–Chen, whose K comes from an OCR
 * estimated from N. A missing friction angle is read off the SPT chart at the site's stress and
 * then serves as both φ and the basis angle. The angle used goes back in the UnitSide for the base
 * method.
 */
#include "capacity/side_sand.h"

#include <algorithm>
#include <cmath>

#include "capacity/friction_chart.h"

namespace orvex::engine {
namespace {

// 0.47 times an atmospheric pressure of 2115.7 psf.
constexpr float kPreconsolidationPerBlow = 994.37897f;
constexpr float kBetaFsLimit = 2.1f;  // tsf
constexpr float kNotGiven = 1.0e-5f;

}  // namespace

float EstimatedSandBeta(float depth, float blowCount) {
  float beta = 1.5f - 0.135f * std::sqrt(depth);
  // Low blow counts scale β down: depth 25 ft and N = 10 give (1.5 − 0.675)·10/15 = 0.55.
  if (blowCount > 0.0f && blowCount < 15.0f) beta *= blowCount / 15.0f;
  return std::clamp(beta, 0.25f, 1.2f);
}

// Takes φ in radians and the coefficient m as the exponent on N: OCR = max(1, 0.47·pa·N^m/σ'v) and
// K = (1 − sinφ)·OCR^sinφ, capped by the passive coefficient.
float KulhawyChenK(float frictionAngle, float blowCount, float exponent, float effectiveStress) {
  // At the surface there is no stress to be overconsolidated against.
  const float ocr = effectiveStress > 0.0f ? std::max(1.0f, kPreconsolidationPerBlow *
                                                               std::pow(blowCount, exponent) / effectiveStress)
                                           : 1.0f;
  const float sinPhi = std::sin(frictionAngle);
  const float atRest = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
  // The passive coefficient bounds the lateral pressure near the surface.
  const float passive = std::pow(std::tan(kPi / 4.0f + frictionAngle / 2.0f), 2.0f);
  return std::min(atRest, passive);
}

UnitSide SandSide(const DepthSite& site) {
  const DepthValues& v = site.values;
  const Layer& layer = site.CurrentLayer();
  UnitSide side;

  float k = v.sideCoefficient;
  if (site.sideEstimated) {
    // Only the beta procedure computes an estimate; an estimated Ko or m is just held to 0.25–1.2.
    if (layer.sandProcedure == SandProcedure::Beta) k = EstimatedSandBeta(site.depth, v.blowCount);
    k = std::clamp(k, 0.25f, 1.2f);
  }

  if (v.blowCount < 0.001f && v.frictionAngle < 0.001f) side.notes = SiteNote::SandWithoutBlowCountOrAngle;

  float basisAngle = v.interfaceAngle;
  side.frictionAngle = v.frictionAngle;
  if (v.frictionAngle <= kNotGiven) {
    side.frictionAngle = FrictionAngleFromChart(v.blowCount, site.stress);
    basisAngle = side.frictionAngle;
  }
  if (k <= 0.0f) {
    side.contributes = false;
    return side;
  }

  const float basis = site.stress * std::tan(basisAngle / kDegreesPerRadian);
  switch (layer.sandProcedure) {
    case SandProcedure::Beta:
      // Uplift enters here through MidStepStress rather than UpliftBasis, so the bell ratio does
      // not raise beta resistance.
      side.fs = std::min(k * MidStepStress(site), kBetaFsLimit);
      break;
    case SandProcedure::KulhawyChen: {
      const float phi = side.frictionAngle / kDegreesPerRadian;
      const float lateral = KulhawyChenK(phi, v.blowCount, k, site.stress);
      side.fs = lateral * UpliftBasis(basis, site.problem) / 2000.0f;
      break;
    }
    case SandProcedure::Ko:
    default:
      side.fs = k * UpliftBasis(basis, site.problem) / 2000.0f;
      break;
  }
  return side;
}

}  // namespace orvex::engine
