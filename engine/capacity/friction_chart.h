// Friction angle of sand from the SPT blow count and the effective vertical
// stress: three curves of φ against N, for effective stresses of 0, 20 and 40
// psi, blended linearly in stress between them (the chart of the FHWA drilled
// shaft manual for cohesionless soils).
//
// Inputs: N (blows per foot), σ'v in psf (converted to psi inside; the
// caller's value is never changed). Output: φ in degrees, 0 … 45.
// Validity: N > 0. For N ≤ 0 the chart has no bracket and gives 0, so a sand
// without blow count and friction angle carries nothing (the sweep reports it).
#pragma once

namespace orvex::engine {

float FrictionAngleFromChart(float blowCount, float effectiveStressPsf);

}  // namespace orvex::engine
