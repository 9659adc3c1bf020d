/*
 * Computes the end-bearing resistance of a shaft at one depth, in tons: unit resistances in tsf
 * times a base area in ft². The shaft geometry, with an optional bell, feeds the sand, clay and
 * strong-rock base functions, which fill a PointBase from a DepthSite. LimitBase then caps that
 * result with the layer limit and zeroes it for uplift.
 */
#include "capacity/base_resistance.h"

#include <algorithm>
#include <cmath>

#include "capacity/side_rock.h"

namespace orvex::engine {
namespace {

constexpr float kNotGiven = 1.0e-5f;
constexpr float kSandBaseLimit = 30.0f;  // tsf
constexpr float kClayBaseLimit = 40.0f;  // tsf

// 0.7854 is π/4 to four places.
float CircleArea(float diameter) { return 0.7854f * diameter * diameter; }

}  // namespace

ShaftGeometry MakeShaftGeometry(float stem, float bellRatio, float bellAngleDegrees) {
  ShaftGeometry g;
  g.stem = stem;
  g.base = stem;
  if (bellRatio > 1.0f && bellAngleDegrees > 0.0f && bellAngleDegrees < 90.0f) {
    g.base = stem * bellRatio;
    // Example: stem 3 ft, ratio 2, angle 30° give a base of 6 ft, a cone of 3 / (2·0.577) = 2.60
    // ft, a toe of 0.25 ft and a bell height of 2.85 ft.
    const float toe = stem <= 3.52f ? 0.25f : 0.5f;
    const float cone = (g.base - stem) / (2.0f * std::tan(bellAngleDegrees / kDegreesPerRadian));
    g.bellHeight = cone + toe;
    // A cone frustum from the stem to the base, on a cylinder of the toe height.
    const float frustum = kPi * cone / 12.0f * (stem * stem + stem * g.base + g.base * g.base);
    // Dividing by 27 turns ft³ into cubic yards.
    g.underreamVolume = (frustum + CircleArea(g.base) * toe) / 27.0f;
  }
  g.baseArea = CircleArea(g.base);
  g.averagingFeet = static_cast<int>(2.0f * g.base);
  return g;
}

float EstimatedNc(Criterion criterion, float depth, float minDiameter) {
  // Example: depth 10 ft and diameter 4 ft give 6·1.5 = 9, which clay shale then caps at 7.
  // Without a diameter, 9 is used and is still capped.
  const float nc = minDiameter > 0.0f ? 6.0f * (1.0f + 0.2f * depth / minDiameter) : 9.0f;
  return std::min(nc, criterion == Criterion::ClayShale ? 7.0f : 9.0f);
}

float SandUnitBase(float n, float phi) {
  // A blow count, when given, wins over the friction angle: N = 40 gives 24 tsf.
  if (n != 0.0f) return std::min(0.6f * n, kSandBaseLimit);
  if (phi <= 30.0f) return 1.0e-5f;
  if (phi <= 36.0f) return 2.667f * (phi - 30.0f);
  if (phi <= 41.0f) return 16.0f + 2.8f * (phi - 36.0f);
  return kSandBaseLimit;
}

PointBase SandBase(const DepthSite& site) {
  const float db = site.shaft.base;
  PointBase base;
  base.area = site.shaft.baseArea;
  base.qp = SandUnitBase(site.values.blowCount, site.frictionAngle) * base.area;
  if (site.problem.imod == 1) {
    // 4.17 ft is 50 in. A larger base is scaled by 50 over its diameter in inches, which is 0.833
    // for a 5 ft base.
    if (db > 4.17f) base.qp *= 50.0f / (12.0f * db);
    if (site.depth < 10.0f * db) base.qp *= site.depth / (10.0f * db);
  }
  return base;
}

PointBase ClayBase(const DepthSite& site) {
  const Layer& layer = site.CurrentLayer();
  const DepthValues& v = site.values;
  const float db = site.shaft.base;
  const bool strengthGiven = layer.cohesion.top > kNotGiven || layer.cohesion.bottom > kNotGiven;
  // Gives su in tsf: the cohesion in psf over 2000, or N/10 when no cohesion is given at either
  // end of the layer.
  const float su = strengthGiven ? v.cohesion / 2000.0f : v.blowCount / 10.0f;
  float reduction = 1.0f;
  if (db > 6.25f) {
    const float a = std::min(0.0071f + 0.0021f * site.depth / db, 0.015f);
    const float b = std::clamp(0.45f * std::sqrt(2.0f * su), 0.5f, 1.5f);
    // Example: an 8 ft base at 40 ft with su 1 tsf gives a = 0.0176, capped to 0.015, and b =
    // 0.636, so the reduction is 2.5 / (1.44 + 1.59) ≈ 0.825.
    reduction = std::min(1.0f, 2.5f / (12.0f * db * a + 2.5f * b));
  }
  PointBase base;
  base.area = site.shaft.baseArea;
  float unit = v.nc * su;
  // Only criterion Clay is capped; clay shale keeps nc·su.
  if (layer.criterion == Criterion::Clay) unit = std::min(unit, kClayBaseLimit);
  base.qp = reduction * unit * base.area;
  return base;
}

PointBase StrongRockBase(const DepthSite& site) {
  const DepthValues& v = site.values;
  PointBase base;
  base.strongRock = true;
  // Without a socket diameter the base of the shaft bears on the rock.
  const float ds = v.socketDiameter >= 0.001f ? v.socketDiameter : site.shaft.base;
  base.socketDiameter = ds;
  base.area = CircleArea(ds);
  if (site.CurrentLayer().criterion == Criterion::StrongRockSideOrBase && v.rockStrength <= kRockSideOnlyStrength) {
    base.notes = SiteNote::RockCarriesSideOnly;
    return base;
  }
  if (ds <= 0.0f) return base;  // no socket and no shaft: nothing bears
  if (v.spacing <= 0.0f) {
    // The spacing factor needs a spacing; without one the rock is not credited.
    base.notes = SiteNote::RockWithoutSpacing;
    return base;
  }
  const float spacingFactor = (3.0f + v.spacing / ds) / (10.0f * std::sqrt(1.0f + 300.0f * v.thickness / v.spacing));
  base.qp = v.rockStrength / 2000.0f * 3.0f * spacingFactor * base.area;
  return base;
}

void LimitBase(const DepthSite& site, PointBase& base) {
  const float limit = site.values.baseLimit;
  // A limit below zero forces qp to its magnitude times the area, whatever qp was. A positive
  // limit only caps qp, so 1e10 leaves it alone.
  if (limit < -1.0e-6f || limit * base.area < base.qp) base.qp = std::fabs(limit) * base.area;
  if (site.problem.isUplift()) base.qp = 0.0f;
}

}  // namespace orvex::engine
