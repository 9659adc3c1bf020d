/*
 * Computes unit side resistance of strong rock sockets from the weaker of rock and concrete, over
 * the socket's perimeter.
 */
#include "capacity/side_rock.h"

#include <algorithm>
#include <cmath>

namespace orvex::engine {
namespace {

constexpr float kWeakRockStrength = 40320.0f;  // psf, 280 psi

}  // namespace

UnitSide StrongRockSide(const DepthSite& site) {
  const DepthValues& v = site.values;
  UnitSide side;
  side.socketDiameter = v.socketDiameter;
  const float q = std::min(v.rockStrength, v.concreteStrength);
  float k = 0.15f;
  float strength = q;
  if (q > kWeakRockStrength) {
    k = 2.5f;
    // Converts to psi for the root and back to psf: q = 144000 psf gives 144·31.62 ≈ 4554 psf, so
    // fs ≈ 5.69 tsf.
    strength = 144.0f * std::sqrt(q / 144.0f);
  }
  if (!site.problem.isUplift() && site.CurrentLayer().criterion == Criterion::StrongRockSideOrBase &&
      q > kRockSideOnlyStrength) {
    strength = 0.0f;
  }
  side.fs = k * UpliftBasis(strength, site.problem) / 2000.0f;
  return side;
}

}  // namespace orvex::engine
