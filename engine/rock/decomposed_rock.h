// Decomposed rock and gravel (criterion 5): unit side resistance and point
// base resistance of a shaft at one depth of the capacity sweep, from the SPT
// blow count, after the method for cohesionless intermediate geomaterials of
// O'Neill, Townsend, Hassan, Buller and Chan (1996, FHWA-RD-95-172) as given in
// O'Neill and Reese (1999, FHWA-IF-99-025), with pa = 2115.7 psf:
//   φ' = arctan[(N / (12.2 + 20.3·σ/pa))^0.34]      friction angle (Kulhawy and Mayne 1990, as cited there)
//   R  = 0.2·pa·N / σ                               preconsolidation stress over σ, as cited there
//   B  = (1 − sin φ')·R^(sin φ')·tan(0.75·φ')·σ     unit side resistance, psf
//        (Ko of Mayne and Kulhawy 1982, interface friction 0.75·φ')
//   Qp = 0.7854·ds²·2.1459·σ·R^0.8 / 2000           point base, tons; 2.1459·0.2^0.8 =
//        0.59, the qmax = 0.59·(N·pa/σ)^0.8·σ of the same manual
//
// Inputs, all in internal units (convert with rock_inputs.h): depth, reference
// depth and diameters in ft; stresses in psf; the blow count N as given.
// Validity: N > 0 and a positive stress. A stress of 0 or less (a surface
// layer of no weight, a depth below the profile) would make R infinite: the
// depth then carries no resistance and the result says why in `messages`,
// which the caller writes to the run-time message file. A negative blow count
// is refused the same way.
#pragma once

#include <string>
#include <vector>

#include "base/problem.h"

namespace orvex::engine {

// Total-minus-water stress at the middle of layer `layerIndex` (psf): the
// weight of the layers above and of the upper half of this one, less the
// water pressure at the middle when the water table lies at or above it.
// Unit weights in lb/ft³, depths in ft.
float MidLayerStress(const std::vector<Layer>& layers, size_t layerIndex, float waterTable);

struct DecomposedRockInput {
  float depth = 0.0f;            // d, ft
  float blowCount = 0.0f;        // N at d
  float socketDiameter = 0.0f;   // ds at d, ft; below 0.001 the minimum stem diameter is used
  float minStemDiameter = 0.0f;  // ft
  float effectiveStress = 0.0f;  // σ'v(d), psf
  float midLayerStress = 0.0f;   // MidLayerStress of the layer, psf
  float referenceDepth = 0.0f;   // zr, ft (rock::ReferenceDepth)
  int layerNumber = 0;           // 1-based, for the message
  UnitSystem units = UnitSystem::English;  // of the message's depth
};

struct DecomposedRockResult {
  float socketDiameter = 0.0f;  // the diameter used, ft
  float stress = 0.0f;          // σ used, psf
  float frictionAngle = 0.0f;   // φ', degrees
  float overconsolidation = 0.0f;  // R
  float sideBasis = 0.0f;       // unit side resistance B, psf (fs = B/2000)
  float pointBase = 0.0f;       // Qp, tons
  std::vector<std::string> messages;  // for the run-time message file
};

// The stress that the method uses at `depth`: near the top of the shaft
// (d < zr + 2·ds) the effective stress at the depth itself, deeper the stress
// at the middle of the layer, so the resistance stops growing there.
float DecomposedRockStress(const DecomposedRockInput& in, float socketDiameter);

DecomposedRockResult DecomposedRockAt(const DecomposedRockInput& in);

// Point base resistance Qp (tons) of a socket of diameter ds (ft) under the
// stress σ (psf) with blow count N; 0 when σ or N is not positive.
float DecomposedRockPointBase(float blowCount, float stress, float socketDiameter);

}  // namespace orvex::engine
