/*
 * Holds the point base table and the arithmetic that turns a swept shaft into one capacity row.
 * AnalyseCapacity calls Store at each depth and later ZoneAt and AveragedBase for each tip length.
 * CompleteRow then fills the row's volume and totals from RowInputs.
 */
#include "capacity/case_totals.h"

#include <algorithm>

namespace orvex::engine {
namespace {

// 150 lb/ft³ × 27 ft³ per cubic yard.
constexpr float kConcretePerCubicYard = 4050.0f;  // lb, 150 lb/ft³
constexpr float kWaterUnitWeightPcf = 62.4f;

}  // namespace

// Rises from 0 to 0.6 at mid-zone, then falls to 0.4 at x = 1.
float BaseZoneWeight(float x) { return x <= 0.5f ? 1.2f * x : 0.4f * (2.0f - x); }

void PointBaseTable::Store(int depth, float value, bool rock, int averagingFeet) {
  // Negative depths are ignored. Growing the table fills skipped depths with 0, no rock and zone
  // 0, so ZoneAt gives the fallback there.
  if (depth < 0) return;
  const size_t i = static_cast<size_t>(depth);
  if (qp.size() <= i) {
    qp.resize(i + 1, 0.0f);
    strongRock.resize(i + 1, false);
    zoneFeet.resize(i + 1, 0);
  }
  qp[i] = value;
  strongRock[i] = rock;
  zoneFeet[i] = averagingFeet;
}

int PointBaseTable::ZoneAt(int depth, int fallback) const {
  const bool stored = depth >= 0 && static_cast<size_t>(depth) < zoneFeet.size() && zoneFeet[static_cast<size_t>(depth)] > 0;
  return stored ? zoneFeet[static_cast<size_t>(depth)] : fallback;
}

float PointBaseTable::At(int depth) const {
  return depth >= 0 && static_cast<size_t>(depth) < qp.size() ? qp[static_cast<size_t>(depth)] : 0.0f;
}

bool PointBaseTable::RockAt(int depth) const {
  return depth >= 0 && static_cast<size_t>(depth) < strongRock.size() && strongRock[static_cast<size_t>(depth)];
}

float AveragedBase(const PointBaseTable& table, int tip, int averagingFeet, float stem) {
  // Both divisions by weights below need at least two terms, since the weight at k = 0 is 0.
  if (stem < 1.0f || averagingFeet < 2) return table.At(tip + 1);
  const bool tipInSoil = !table.RockAt(tip + 1);
  float lastSoil = table.At(tip + 1);
  float weighted = 0.0f;
  float weights = 0.0f;
  for (int k = 0; k < averagingFeet; ++k) {
    const int depth = tip + 1 + k;
    float value = table.At(depth);
    // With the tip in soil, rock depths repeat the last soil value met. With the tip in rock,
    // every value counts as stored.
    if (tipInSoil && table.RockAt(depth)) {
      value = lastSoil;  // rock below a tip in soil does not raise its base
    } else if (!table.RockAt(depth)) {
      lastSoil = value;
    }
    const float w = BaseZoneWeight(static_cast<float>(k) / static_cast<float>(averagingFeet));
    weighted += w * value;
    weights += w;
  }
  return weighted / weights;
}

float ConcreteVolume(int length, const RowInputs& in) {
  // 0.7854 is π/4, and 27 turns ft³ into cu.yd. Example: length 20 ft, no bell, stem 3 ft gives
  // 20·0.7854·9/27 ≈ 5.24 cu.yd, plus any underream volume.
  return (static_cast<float>(length) - in.bellHeight) * 0.7854f * in.stem * in.stem / 27.0f + in.underreamVolume;
}

float ShaftWeight(int length, float volume, const RowInputs& in) {
  const float l = static_cast<float>(length);
  const float buoyancy =
      l <= in.waterTable ? 0.0f : (l - in.waterTable) * 0.7854f * in.stem * in.stem * kWaterUnitWeightPcf / 2000.0f;
  // Example: 5.24 cu.yd × 4050 lb / 2000 ≈ 10.6 tons, less the water displaced below the water
  // table.
  return volume * kConcretePerCubicYard / 2000.0f - buoyancy;
}

void CompleteRow(CapacityRow& row, float qb, float baseFactor, const RowInputs& in) {
  row.volume = ConcreteVolume(row.length, in);
  float sideFs = in.sideSafetyFactor;
  float baseFs = in.baseSafetyFactor;
  if (in.uplift) {
    // In uplift the shaft weight is taken as-is, with neither φb nor FSb applied.
    row.qb = ShaftWeight(row.length, row.volume, in);
    row.lrfdQb = row.qb;
    baseFs = 1.0f;
  } else {
    row.qb = qb;
    row.lrfdQb = qb * baseFactor;
  }
  row.qu = row.qs + row.qb;
  row.qbd = row.qs + row.qb / baseFs;
  row.qdn = row.qs / sideFs + row.qb / baseFs;
  row.lrfdQu = row.lrfdQs + row.lrfdQb;
  // Guards the division for a shaft with no concrete volume.
  row.quPerVolume = row.volume > 0.0f ? row.qu / row.volume : 0.0f;
}

float DesignValue(const CapacityRow& row, bool lrfd) { return lrfd ? row.lrfdQu : row.qdn; }

}  // namespace orvex::engine
