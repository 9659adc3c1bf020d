/*
 * Interpolates each of a layer's parameters at one depth and brings them into internal units, so
 * the capacity methods read one DepthValues instead of a layer's top and bottom.
 */
#include "capacity/depth_site.h"

#include "rock/rock_inputs.h"
#include "base/soil_profile.h"

namespace orvex::engine {

DepthValues ValuesAt(const Layer& layer, float depth, UnitSystem units) {
  auto at = [&](const TopBottom& value) { return Interpolate(value, layer, depth); };
  DepthValues v;
  v.unitWeight = at(layer.unitWeight);
  v.frictionAngle = at(layer.frictionAngle);
  v.interfaceAngle = at(layer.interfaceAngle);
  // A sand with no interface angle at this depth uses its friction angle as δ.
  if (layer.criterion == Criterion::Sand && v.interfaceAngle == 0.0f) v.interfaceAngle = v.frictionAngle;
  v.blowCount = at(layer.blowCount);
  v.cohesion = at(layer.cohesion);
  v.nc = at(layer.nc);
  v.sideCoefficient = at(layer.sideCoefficient);
  // Limits are held in psf, and dividing by 2000 lb per ton gives the tsf that fs is compared
  // against.
  v.sideLimit = at(layer.sideLimit) / 2000.0f;
  v.baseLimit = at(layer.baseLimit) / 2000.0f;
  v.rockStrength = rock::StrengthToPsf(at(layer.rockStrength), units);
  v.concreteStrength = rock::StrengthToPsf(at(layer.concreteStrength), units);
  v.spacing = rock::LengthToFeet(at(layer.spacing), units);
  v.thickness = rock::LengthToFeet(at(layer.thickness), units);
  v.socketDiameter = rock::LengthToFeet(at(layer.socketDiameter), units);
  return v;
}

}  // namespace orvex::engine
