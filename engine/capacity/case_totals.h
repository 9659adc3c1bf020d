// From the foot-by-foot results of one shaft diameter to the rows of the
// capacity table: the base resistance of each shaft length, averaged over two
// base diameters below its tip, and the totals and design values.
//
//   QB  = Σ w(x)·Qp / Σ w(x) over the nz feet below the tip, x = k/nz,
//         w = 1.2·x for x ≤ 0.5, 0.4·(2 − x) above (stem below 1 ft: the point
//         value one foot below the tip); strong rock inside the zone of a tip in
//         soil counts as the soil above it.
//   Compression: QU = QS + QB, QBD = QS + QB/FSb, QDN = QS/FSs + QB/FSb.
//   Uplift: the shaft weight WT (150 lb/ft³ concrete, buoyant below the water
//   table) stands in for QB with FSb = 1.
//   LRFD: QU = φs·QS (summed per layer) + φb·QB (φb of the layer at the tip).
// Units: lengths ft, loads tons, volumes cu.yd.
#pragma once

#include <vector>

#include "base/problem.h"

namespace orvex::engine {

// Point base values by whole-foot depth (index = depth in ft), with the
// whole feet of two base diameters for a base resting there (two socket
// diameters in strong rock).
struct PointBaseTable {
  std::vector<float> qp;         // tons
  std::vector<bool> strongRock;  // criteria 4 and 7
  std::vector<int> zoneFeet;     // nz

  void Store(int depth, float value, bool rock, int averagingFeet = 0);
  float At(int depth) const;
  bool RockAt(int depth) const;
  // nz for a tip just above `depth`; `fallback` where nothing was stored.
  int ZoneAt(int depth, int fallback) const;
};

// The averaging weight w(x) at x = k/nz.
float BaseZoneWeight(float x);

// Base resistance of a shaft whose tip is at depth `tip` (ft).
float AveragedBase(const PointBaseTable& table, int tip, int averagingFeet, float stem);

struct CapacityRow {
  int length = 0;           // ft, the depth of the tip
  int layer = 0;            // index of the layer of the last foot of side resistance
  int tipLayer = 0;         // index of the layer holding the tip (the first whose bottom lies below it)
  float volume = 0.0f;      // cu.yd
  float unitSide = 0.0f;    // tsf, the last foot of side resistance
  float unitBase = 0.0f;    // tsf, QB over the base area (0 in uplift)
  float qs = 0.0f;          // tons
  float qb = 0.0f;          // tons; the shaft weight WT in uplift
  float qu = 0.0f;
  float qbd = 0.0f;         // allowable with FSb on base only
  float qdn = 0.0f;         // allowable with FSs and FSb
  float lrfdQs = 0.0f;
  float lrfdQb = 0.0f;
  float lrfdQu = 0.0f;
  float quPerVolume = 0.0f; // tons/cu.yd
};

struct RowInputs {
  float stem = 0.0f;            // ft
  float bellHeight = 0.0f;      // ft
  float underreamVolume = 0.0f; // cu.yd
  float waterTable = 0.0f;      // ft
  bool uplift = false;
  float sideSafetyFactor = 1.0f;
  float baseSafetyFactor = 1.0f;
};

float ConcreteVolume(int length, const RowInputs& in);
// Weight of the shaft less its buoyancy below the water table, tons.
float ShaftWeight(int length, float volume, const RowInputs& in);

// Fills volume, base (or weight) and the totals of a row whose length, qs,
// lrfdQs and base (QB before the base factor) are given; `baseFactor` is φb.
void CompleteRow(CapacityRow& row, float qb, float baseFactor, const RowInputs& in);

// The design value that mode 1 compares with the design load: the factored
// total in LRFD design, the allowable load with both factors of safety else.
float DesignValue(const CapacityRow& row, bool lrfd);

}  // namespace orvex::engine
