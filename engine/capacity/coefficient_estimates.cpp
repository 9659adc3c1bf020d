/*
 * Fills in layer side coefficients and Nc that were not given, before any sweep uses them. The
 * layers are edited in place. The returned flags, plus the layer's sideCoefficientEstimated, let
 * the report mark the estimated values.
 */
#include "capacity/coefficient_estimates.h"

#include "capacity/base_resistance.h"
#include "capacity/side_clay.h"
#include "capacity/side_gravel.h"
#include "capacity/side_sand.h"

namespace orvex::engine {
namespace {

// Must stay equal to the threshold in criteria.cpp, whose IsEstimated applies the same tests.
constexpr float kNotGiven = 1.0e-5f;

// Only when both ends are missing is the side coefficient re-estimated, and then both ends are
// replaced.
bool Missing(const TopBottom& value) { return value.top < kNotGiven && value.bottom < kNotGiven; }
// A given Nc is used only when both ends give it.
bool NcMissing(const TopBottom& value) { return !(value.top > kNotGiven && value.bottom > kNotGiven); }

bool IsClayFamily(Criterion c) { return c == Criterion::Clay || c == Criterion::ClayShale; }

// The side coefficient of one layer end at depth z.
float EstimatedSide(const Layer& layer, float depth, float blowCount, float cohesion) {
  switch (layer.criterion) {
    case Criterion::Clay:
    case Criterion::ClayShale:
      return EstimatedAlpha(cohesion);
    case Criterion::Sand:
      // A sand layer not using the beta procedure gets 0.25.
      return layer.sandProcedure == SandProcedure::Beta ? EstimatedSandBeta(depth, blowCount) : 0.25f;
    case Criterion::GravellySand:
      return EstimatedGravellySandBeta(depth);
    case Criterion::Gravel:
      return EstimatedGravelBeta(depth);
    default:
      return 0.25f;  // rock: the lower bound of the coefficient
  }
}

}  // namespace

std::vector<LayerEstimates> EstimateMissingCoefficients(std::vector<Layer>& layers, float minDiameter) {
  std::vector<LayerEstimates> estimates(layers.size());
  for (size_t i = 0; i < layers.size(); ++i) {
    Layer& layer = layers[i];
    LayerEstimates& e = estimates[i];
    if (Missing(layer.sideCoefficient)) {
      e.side = true;
      layer.sideCoefficientEstimated = true;
      layer.sideCoefficient.top = EstimatedSide(layer, layer.top, layer.blowCount.top, layer.cohesion.top);
      layer.sideCoefficient.bottom =
          EstimatedSide(layer, layer.bottom, layer.blowCount.bottom, layer.cohesion.bottom);
      // The clay warning is checked only when alpha was estimated, at either end.
      e.strengthTooHighForClay = IsClayFamily(layer.criterion) && (StrengthTooHighForClay(layer.cohesion.top) ||
                                                                   StrengthTooHighForClay(layer.cohesion.bottom));
    }
    // If either end lacks Nc, both ends are replaced by the depth-based estimate.
    if (IsClayFamily(layer.criterion) && NcMissing(layer.nc)) {
      e.nc = true;
      layer.nc.top = EstimatedNc(layer.criterion, layer.top, minDiameter);
      layer.nc.bottom = EstimatedNc(layer.criterion, layer.bottom, minDiameter);
    }
  }
  return estimates;
}

}  // namespace orvex::engine
