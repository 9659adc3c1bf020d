#include "capacity/side_resistance.h"

#include <algorithm>

#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

// Below this a limit counts as "not given" (the reader stores 1e10 for none).
constexpr float kSmallestSideLimit = 5.0e-8f;
// QS is never carried as zero, so ratios against it stay finite.
constexpr float kSmallestQs = 1.0e-10f;

}  // namespace

float UpliftBasis(float basis, const Problem& problem) {
  if (!problem.isUplift()) return basis;
  basis *= problem.upliftFactor;
  if (problem.bellRatio > 1.0f) basis *= problem.bellRatio;
  return basis;
}

float MidStepStress(const DepthSite& site) {
  const float halfFoot = site.depth <= site.problem.waterTable
                             ? site.values.unitWeight / 2.0f
                             : (site.values.unitWeight - kWaterUnitWeight) / 2.0f;
  float mid = (site.stress - halfFoot) / 2000.0f;
  if (site.problem.isUplift()) mid *= site.problem.upliftFactor;
  return mid;
}

float AddSideResistance(const DepthSite& site, const UnitSide& side, SideTotals& totals) {
  if (!side.contributes) return 0.0f;
  float fs = side.fs;
  if (site.values.sideLimit > kSmallestSideLimit) fs = std::min(fs, site.values.sideLimit);
  const float diameter = side.socketDiameter >= 0.001f ? side.socketDiameter : site.shaft.stem;
  const float perimeter = kPi * diameter;
  const Layer& layer = site.CurrentLayer();
  totals.qs += fs * perimeter;
  totals.factoredQs += layer.sideFactor * fs * perimeter;
  totals.qs = std::max(totals.qs, kSmallestQs);
  return fs;
}

}  // namespace orvex::engine
