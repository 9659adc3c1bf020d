// The nine soil and rock criteria in one table: the code that opens a layer
// record, the word under which the report prints the layer, the layout of the
// layer's two parameter lines (top of the layer, then bottom), the lines that
// follow them, and the rows of the layer's input echo.
//
// Every part of the engine that treats layers by criterion iterates this
// table; add a column to `CriterionInfo` rather than a switch elsewhere.
#pragma once

#include <span>

#include "capacity/base_resistance.h"
#include "base/problem.h"
#include "capacity/side_resistance.h"

namespace orvex::engine {

// How SI input of a value is converted to the engine's internal English units
// on reading (and back when the report prints it). Rock and geomaterial
// parameters are kept as read: the criteria that use them test the unit
// system themselves.
enum class Quantity {
  None,        // dimensionless, degrees, counts, or rock parameters kept as read
  Length,      // m -> ft
  UnitWeight,  // kN/m³ -> lb/ft³
  Stress,      // kN/m² -> lb/ft² (cohesion, limits of unit resistance)
};

// Factors from SI to the internal English units.
inline constexpr float kFeetPerMetre = 3.2808f;
inline constexpr float kTonsPerKilonewton = 0.1124f;
inline constexpr float kPcfPerKnPerCubicMetre = 6.3659f;
inline constexpr float kPsfPerKnPerSquareMetre = 20.885f;

// Factor that turns a value of `quantity` from SI into internal units (1 for
// quantities kept as read).
float SiToInternal(Quantity quantity);

enum class WordType { Real, Integer };

// What stands at one position of a parameter line.
enum class SlotKind {
  Value,        // a parameter with a top and a bottom value: `member`
  Placeholder,  // the word "0.0" that the front end writes and readers skip
  SideFactor,   // RS, per layer; the second line's value is kept
  BaseFactor,   // RB, per layer; the second line's value is kept
};

// How far a parameter may reach before the engine refuses it.
enum class SlotBound {
  Magnitude,  // any value whose products with another still fit a float
  Length,     // a length: from 0 to the deepest profile the engine sweeps
  Angle,      // degrees up to 90 either way (the tangent of a steeper angle turns;
              // an angle of 0 or below is not given)
  Percentage, // from 0 to 100 (RQD)
  Poisson,    // from 0 to 0.5: above it the material would gain volume under load
  UnitWeight, // from 0 to well above any rock
  BlowCount,  // from 0 to well beyond refusal
  Strength,   // a soil's shear strength, from 0 to well above any soil
  Limit,      // a limit of unit resistance, from 0 (no limit) to well above any rock
};

struct ParameterSlot {
  SlotKind kind;
  TopBottom Layer::*member;  // for SlotKind::Value, else nullptr
  WordType type;
  Quantity quantity;
  const char* name;  // what the value is, for error messages
  SlotBound bound = SlotBound::Magnitude;
};

// Lines of a layer block after its two parameter lines.
enum class TrailingLines {
  None,
  SandProcedure,  // the procedure code M alone, then its parameter at top and bottom
  Alpha,          // the adhesion factor alpha at top and bottom
};

// Values that the engine estimates when they are given as 0; the echo marks
// them with "(*)".
enum class Estimate {
  Never,
  FrictionAngle,    // sand friction angle from the blow count and the stress
  SideCoefficient,  // alpha, beta or m given as 0 at top and bottom
  Nc,               // clay bearing capacity coefficient
};

enum class LayerEnd { Top, Bottom };

// Whether the engine estimates `what` at `end` of the layer, so that the echo
// marks the value with "(*)".
bool IsEstimated(const Layer& layer, Estimate what, LayerEnd end);

// One line of a layer's input echo at the top or at the bottom.
enum class EchoKind {
  Heading,        // the label alone
  Value,          // label, "=", the value of `member` in E10.3
  Depth,          // label, "=", the layer's top (or bottom) depth
  SandProcedure,  // the procedure line and its coefficient, by sand procedure
};

struct EchoRow {
  EchoKind kind;
  const char* english;  // label with English units
  const char* si;       // the same label with SI units
  TopBottom Layer::*member;
  Quantity quantity;  // converts the internal value back for an SI report
  Estimate estimate;
  bool marker;  // whether the line carries the 5-character "(*)" field
};

struct CriterionInfo {
  Criterion criterion;
  const char* reportWord;  // heading word of the layer in the report
  bool wideNumber;         // heading "    LAYER NO" I3 instead of "     LAYER NO" I2
  std::span<const ParameterSlot> parameterLine;
  TrailingLines trailing;
  std::span<const EchoRow> echo;
  SideMethod side;         // unit side resistance at a depth of the sweep
  BaseMethod base;         // point base resistance at a depth of the sweep
  bool checksUnitWeight;   // the methods need the total unit weight of the soil
};

// Every criterion, in code order.
std::span<const CriterionInfo> Criteria();

// The table entry of `code`, or nullptr for a code that is not a criterion.
const CriterionInfo* FindCriterion(int code);
const CriterionInfo& CriterionOf(Criterion criterion);

}  // namespace orvex::engine
