// Point base resistance Qp (tons) of a base resting at the site's depth, and
// the shaft geometry it depends on.
//
//   Sand, gravelly sand, gravel: qb = 0.6·N tsf ≤ 30 tsf (N ≥ 50 gives 30); without
//     N from φ (degrees): 0 for φ ≤ 30, 2.667·(φ − 30) up to 36, 16 + 2.8·(φ − 36)
//     up to 41, 30 above (O'Neill and Reese 1999, FHWA-IF-99-025). With the sand
//     base switch (IMOD = 1): × 50/(12·Db) for Db > 4.17 ft (the large-base
//     reduction, Db in inches), and × d/(10·Db) above ten base diameters.
//   Clay, clay shale: qb = Fr·Nc·su, clay ≤ 40 tsf; Nc = 6·(1 + 0.2·z/D) ≤ 9
//     (clay shale ≤ 7) when not given; su in tsf (N/10 when no strength is given);
//     for Db > 6.25 ft Fr = 2.5/(12·Db·a + 2.5·b) ≤ 1, a = 0.0071 + 0.0021·d/Db
//     ≤ 0.015, b = 0.45·√(su in ksf) within 0.5 … 1.5 (same source).
//   Strong rock: Qp = 3·qu·Ksp·(π/4)·ds², Ksp = (3 + s/ds)/(10·√(1 + 300·δ/s))
//     with s the spacing and δ the aperture of discontinuities (Canadian Foundation
//     Engineering Manual); criterion 4 at or below 1000 psi carries no base.
// Then, for every criterion, the layer's limit of unit base resistance (a
// negative limit imposes its magnitude), and no base resistance in uplift.
// Units: depths and diameters ft, areas ft², stresses tsf unless named psf.
#pragma once

#include "capacity/depth_site.h"
#include "capacity/side_resistance.h"

namespace orvex::engine {

// The stem, the base and the bell of one analysed stem diameter. A ratio of
// 1 or less, or a bell angle outside 0 … 90°, is a straight shaft.
ShaftGeometry MakeShaftGeometry(float stem, float bellRatio, float bellAngleDegrees);

// Nc estimated for a clay or clay-shale layer end at depth z (ft).
float EstimatedNc(Criterion criterion, float depth, float minDiameter);

struct PointBase {
  float qp = 0.0f;         // tons
  float area = 0.0f;       // ft², the area the unit base resistance acts on
  float socketDiameter = 0.0f;  // ft, strong rock: the diameter of that area
  bool strongRock = false; // criteria 4 and 7 (the averaging treats them apart)
  SiteNote notes = SiteNote::None;
};

// A criterion's point base resistance at one depth (before the limit).
using BaseMethod = PointBase (*)(const DepthSite&);

// Unit base resistance of sand from N, or from φ when N is 0 (tsf).
float SandUnitBase(float blowCount, float frictionAngle);

PointBase SandBase(const DepthSite& site);
PointBase ClayBase(const DepthSite& site);
PointBase StrongRockBase(const DepthSite& site);

// The layer's limit of unit base resistance and the uplift rule.
void LimitBase(const DepthSite& site, PointBase& base);

}  // namespace orvex::engine
