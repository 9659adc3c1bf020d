// Numbers typed with a unit: "900 mm", "3 ft", "27800 MPa", "1.5*0.8 m".
// The unit at the end of an entry is looked up in one table of the units
// an engineer types for lengths, forces, stresses and moduli, and unit
// weights; the value is converted to the field's own unit, which its unit
// tokens ("L2", "F/L2^2", …) name in the project's unit system. A unit of
// another kind than the field's is refused, naming both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry_errors.h"

namespace orvex::frontend {

// A unit the field cannot take: its message names the unit and the field's kind.
class EUnitError : public EAssignError {
 public:
  using EAssignError::EAssignError;
};

enum class TQuantity { kNone, kLength, kForce, kStress, kUnitWeight };

// "a length", "a force", "a stress or modulus", "a unit weight".
const char* QuantityName(TQuantity quantity);

struct TTypedUnit {
  const char* symbol;    // as typed: "mm", "kN/m^2"
  TQuantity quantity;
  long double size;      // in kN and m: metres, kilonewtons, kPa, kN/m^3
};

// The table, longest symbols first where one ends another.
const std::vector<TTypedUnit>& TypedUnits();

// What a field's unit tokens measure, and the size of its unit in kN and m
// in `system` (1 English, 2 SI; 3 counts as SI). kNone for fields without
// a dimension a unit can be typed for (angles, counts, masses).
TQuantity QuantityOf(std::string_view unitsString);
long double FieldUnitSize(std::string_view unitsString, int system);

// Evaluates an entry, with or without a unit at its end, in the field's
// unit. Raises EUnitError ("Entry could not be evaluated:" and why) for a
// unit of another kind or a unit in a field that takes none.
long double EvaluateWithUnit(const std::string& text, std::string_view unitsString, int system);

}  // namespace orvex::frontend
