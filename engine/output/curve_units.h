// Conversion of the load-settlement results from the units they are computed
// in (inches, pounds, lb/in², and ft and tons from the capacity analysis) to
// the units of the run's output: unchanged in English runs (loads in tons),
// metres, kN and kN/m² in SI runs.
#pragma once

#include "capacity/criteria.h"

namespace orvex::engine {

struct CurveUnits {
  bool si = false;

  float Length(float ft) const { return si ? ft / kFeetPerMetre : ft; }
  float Movement(float in) const { return si ? in / (12.0f * kFeetPerMetre) : in; }
  float Load(float tons) const { return si ? tons / kTonsPerKilonewton : tons; }
  float LoadFromPounds(float lb) const { return Load(lb / 2000.0f); }
  float UnitLoad(float psi) const { return si ? psi * 6.894f : psi; }

  const char* LengthWord() const { return si ? " M" : " FT"; }
  const char* MovementWord() const { return si ? "M" : "IN."; }
  const char* LoadWord() const { return si ? "KN" : "TONS"; }
  const char* UnitLoadWord() const { return si ? "KN/SQ M" : "PSI"; }
};

}  // namespace orvex::engine
