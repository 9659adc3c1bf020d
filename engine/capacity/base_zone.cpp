/*
 * Lists which layers of another criterion than the tip's feed a row's averaged base resistance,
 * and what share of it each one supplies. It walks the same depths and weights as AveragedBase
 * (case_totals.cpp), using the point base table and depth list that AnalyseCapacity leaves in the
 * CaseResult. Per-layer sums are then divided by the zone total. The depth list must be sorted by
 * depth for the binary search to find a depth's layer.
 */
#include "capacity/base_zone.h"

#include <algorithm>

namespace orvex::engine {

std::vector<BaseZoneReach> BaseZoneReaches(const CaseResult& result, const CapacityRow& row) {
  std::vector<BaseZoneReach> reaches;
  if (result.layers.empty() || result.depths.empty()) return reaches;
  const PointBaseTable& table = result.bases;
  const int tip = row.length;
  // The zone length stored for a base resting one foot below the tip, the same lookup
  // AnalyseCapacity uses when it builds the row.
  const int nz = table.ZoneAt(tip + 1, result.shaft.averagingFeet);
  // Mirrors the early return of AveragedBase: a stem under 1 ft or a zone under 2 ft takes only
  // the point one foot below the tip, with weight 1.
  const bool single = result.shaft.stem < 1.0f || nz < 2;
  const int points = single ? 1 : nz;
  // Clamps a negative or out-of-range tip layer into the layer list.
  const size_t tipLayer = std::min(static_cast<size_t>(std::max(row.tipLayer, 0)), result.layers.size() - 1);
  const Criterion tipCriterion = result.layers[tipLayer].criterion;

  // The layer of each swept depth.
  const auto layerAt = [&](int depth) {
    const auto it = std::lower_bound(result.depths.begin(), result.depths.end(), depth,
                                     [](const DepthResult& d, int value) { return d.depth < value; });
    return it != result.depths.end() && it->depth == depth ? it->layer : -1;
  };

  // The weights and values as AveragedBase takes them: strong rock below a
  // tip in soil counts as the soil above it, so it contributes nothing of its own.
  const bool tipInSoil = !table.RockAt(tip + 1);
  std::vector<float> byLayer(result.layers.size(), 0.0f), weightByLayer(result.layers.size(), 0.0f);
  float total = 0.0f, totalWeight = 0.0f;
  for (int k = 0; k < points; ++k) {
    const int depth = tip + 1 + k;
    // Example with nz = 4: x = 0, 0.25, 0.5, 0.75 gives weights 0, 0.3, 0.6, 0.5, so the first
    // depth never counts toward a layer.
    const float w = single ? 1.0f : BaseZoneWeight(static_cast<float>(k) / static_cast<float>(nz));
    const float value = table.At(depth);
    total += w * value;
    totalWeight += w;
    const int layer = layerAt(depth);
    if (layer < 0 || w <= 0.0f || (tipInSoil && table.RockAt(depth))) continue;
    byLayer[static_cast<size_t>(layer)] += w * value;
    weightByLayer[static_cast<size_t>(layer)] += w;
  }
  for (size_t i = 0; i < result.layers.size(); ++i) {
    if (weightByLayer[i] <= 0.0f || result.layers[i].criterion == tipCriterion) continue;
    // With no base resistance the share falls back to weight. Example: a layer holding the last
    // two depths of the zone above gets (0.6 + 0.5) / 1.4 ≈ 0.79.
    const float share = total > 0.0f ? byLayer[i] / total : weightByLayer[i] / totalWeight;
    reaches.push_back({static_cast<int>(i), static_cast<int>(result.layers[i].criterion), share});
  }
  return reaches;
}

}  // namespace orvex::engine
