#include "data_file_ranges.h"

#include <cmath>
#include <cstdio>

namespace orvex {

namespace {

// Bounds in English and SI units, chosen wide enough for any real project and
// tight enough that the engine's single-precision sums, its foot-by-foot
// depth grid and its case loops stay finite and short. The engine itself
// refuses a profile deeper than 1000 ft (304.8 m); every depth and length
// keeps to the same figure.
constexpr double kDeepest = 1000, kDeepestSI = 304.8;
// The finest step of lengths, diameters and output depths: 0.1 ft, in metres.
constexpr double kFinestSI = 0.03048;
constexpr const char* kDepthReason = "the engine analyses profiles down to 1000 ft (304.8 m)";
constexpr const char* kLimitReason = "a limit of this magnitude lies beyond any soil or rock (0 = no limit)";

// clang-format off
const std::vector<TValueRange> kRanges = {
    // Codes: the values the engine knows.
    {"unit system", 1, 2, 1, 2, "", "", false, false, "1 English, 2 SI"},
    {"type of loading KCYCL", 1, 2, 1, 2, "", "", false, false, "1 compression, 2 uplift"},
    {"end bearing in sands IMOD", 0, 1, 0, 1, "", "", false, false, "1 linear growth to 10 diameters, 0 full value"},
    {"design method NLRFD", 0, 2, 0, 2, "", "", false, false, "1 LRFD, 2 (or 0 in converted files) factors of safety"},
    {"multiple-length switch IPENT", 0, 1, 0, 1, "", "", false, false, "a switch"},
    {"design-chart switch IChart", 0, 1, 0, 1, "", "", false, false, "a switch"},
    {"UseElevation", 0, 1, 0, 1, "", "", false, false, "a switch"},
    {"t-z curves switch PrintTZCurves", 0, 1, 0, 1, "", "", false, false, "a switch"},
    {"SPT blow count N", 0, 300, 0, 300, "blows", "blows", false, false, "counts stop at refusal well below 300"},
    // Factors and ratios.
    {"uplift reduction factor RCYCL", 0, 1, 0, 1, "", "", false, false, "a reduction, at most the full side resistance"},
    {"factor of safety on side resistance FST", 1, 10, 1, 10, "", "", false, false, "below 1 the allowable load exceeds the ultimate"},
    {"factor of safety on base resistance FSB", 1, 10, 1, 10, "", "", false, false, "below 1 the allowable load exceeds the ultimate"},
    {"resistance factor for side resistance RS", 0, 1, 0, 1, "", "", false, false, "a resistance factor never increases the resistance"},
    {"resistance factor for base resistance RB", 0, 1, 0, 1, "", "", false, false, "a resistance factor never increases the resistance"},
    {"ratio of base to stem diameter RATIO", 1, 10, 1, 10, "", "", false, true, "a bell is wider than the stem and at most 10 times (0 = straight)"},
    {"bearing capacity coefficient Nc", 1, 20, 1, 20, "", "", false, true, "Nc of a deep foundation is about 9 (0 = estimated)"},
    {"adhesion factor alpha at the top", 0, 1, 0, 1, "", "", false, false, "adhesion never exceeds the cohesion (0 = estimated)"},
    {"adhesion factor alpha at the bottom", 0, 1, 0, 1, "", "", false, false, "adhesion never exceeds the cohesion (0 = estimated)"},
    {"procedure parameter at the top", 0, 10, 0, 10, "", "", false, false, "Ko, beta and m of sands lie well below 10"},
    {"procedure parameter at the bottom", 0, 10, 0, 10, "", "", false, false, "Ko, beta and m of sands lie well below 10"},
    {"beta", 0, 3, 0, 3, "", "", false, false, "beta of gravels lies below 3 (0 = estimated)"},
    {"Poisson's ratio", 0, 0.5, 0, 0.5, "", "", false, false, "0.5 is an incompressible material"},
    {"RQD", 0, 100, 0, 100, "%", "%", false, false, "a percentage"},
    // Angles.
    {"bell angle BELANGL", 1, 90, 1, 90, "degrees", "degrees", false, true, "at most 90 degrees to the vertical; below 1 degree the bell would stand taller than any profile (0 = straight)"},
    {"friction angle", 0, 60, 0, 60, "degrees", "degrees", false, false, "no soil has a friction angle above 60 degrees"},
    {"interface friction angle", 0, 60, 0, 60, "degrees", "degrees", false, false, "no soil has a friction angle above 60 degrees (0 = the friction angle)"},
    // Lengths and depths.
    {"output depth increment PINC", 0.1, 100, kFinestSI, 30, "ft", "m", false, false, "the capacity table has one row per increment down to 1000 ft"},
    {"elevation of the shaft top ValElevation", -30000, 30000, -9144, 9144, "ft", "m", false, false, "an elevation on Earth"},
    {"minimum stem diameter DSTART", 0.5, 40, 0.15, 12, "ft", "m", false, false, "drilled shafts are 6 in to 40 ft wide"},
    {"maximum stem diameter DIALIM", 0.5, 40, 0.15, 12, "ft", "m", false, true, "drilled shafts are 6 in to 40 ft wide (0 = the minimum)"},
    {"diameter increment DIAMINCR", 0.1, 40, kFinestSI, 12, "ft", "m", false, true, "a finer step gives no other shaft (0 = the default)"},
    {"socket diameter", 0.5, 40, 0.15, 12, "ft", "m", false, true, "drilled shafts are 6 in to 40 ft wide (0 = the shaft's)"},
    {"upper exclusion zone TOPLENG", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"bottom exclusion zone BS", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"water table depth WTD", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"proposed shaft length PD", 0, kDeepest, 0, kDeepestSI, "ft", "m", true, false, kDepthReason},
    {"minimum shaft length PDMIN", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"length increment PDINCR", 0.1, kDeepest, kFinestSI, kDeepestSI, "ft", "m", false, true, "a finer step only multiplies the cases (0 = the default)"},
    // Not below the layer's top is a problem of its own, checked with the order of the layers.
    {"depth of the layer bottom", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"t-z depth", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"spacing of discontinuities", 0, kDeepest, 0, kDeepestSI, "ft", "m", false, false, kDepthReason},
    {"thickness of discontinuities", 0, 100, 0, 30, "ft", "m", false, false, "an open joint wider than 100 ft is a void, not a joint"},
    {"concrete slump", 0, 12, 0, 0.3, "in", "m", false, false, "concrete slumps at most about 12 in (0.3 m)"},
    // A settlement of 0 gives the load at no movement, 0.
    {"settlement PDSETT", 0, 100, 0, 2.54, "in", "m", false, false, "a settlement beyond 100 in (2.54 m) is a failed shaft"},
    // Loads.
    {"design load LPD", 0, 100000, 0, 889000, "tons", "kN", true, false, "no single shaft carries 100,000 tons (889,000 kN)"},
    // Unit weights.
    // Below 50 lbs/ft³ the engine warns that it expects the total unit weight and goes on.
    {"total unit weight", 0, 200, 0, 31.4, "lbs/ft³", "kN/m³", true, false, "heavier than 200 lbs/ft³ (31.4 kN/m³) is no soil or rock"},
    // Strengths and limits.
    {"cohesion", 0, 500000, 0, 24000, "lbs/ft²", "kN/m²", false, false, "stronger than this is rock; describe it as rock"},
    {"uniaxial compressive strength of rock", 0, 12000000, 0, 575000, "lbs/ft²", "kN/m²", true, false, "no rock is stronger than 575 MPa"},
    {"uniaxial compressive strength of concrete", 0, 3000000, 0, 144000, "lbs/ft²", "kN/m²", true, false, "no shaft concrete is stronger than 144 MPa"},
    // A negative side limit sets no limit; a negative base limit imposes its
    // magnitude as the unit base resistance. Both are warned of.
    {"limit of unit side resistance QS", -20000000, 20000000, -960000, 960000, "lbs/ft²", "kN/m²", false, false, kLimitReason},
    {"limit of unit base resistance QB", -20000000, 20000000, -960000, 960000, "lbs/ft²", "kN/m²", false, false, kLimitReason},
    // Moduli.
    {"modulus of elasticity of the shaft EPILE", 0, 300000000, 0, 300000000, "lbs/in²", "kN/m²", true, false, "the shaft dialog takes at most 300,000,000"},
    {"elastic modulus of intact rock", 0, 20000000, 0, 138000000, "lbs/in²", "kN/m²", false, false, "no rock is stiffer than 138 GPa"},
    {"elastic modulus of rock core", 0, 20000000, 0, 138000000, "lbs/in²", "kN/m²", false, false, "no rock is stiffer than 138 GPa"},
    {"Young's modulus", 0, 20000000, 0, 138000000, "lbs/in²", "kN/m²", false, false, "no geomaterial is stiffer than 138 GPa (0 = not given)"},
};
// clang-format on

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string WithUnit(double value, const char* unit) {
  return *unit == '\0' ? Figure(value) : Figure(value) + " " + unit;
}

}  // namespace

const std::vector<TValueRange>& ValueRanges() { return kRanges; }

const TValueRange* FindValueRange(const std::string& item) {
  for (const TValueRange& range : kRanges) {
    if (item == range.item) return &range;
  }
  return nullptr;
}

std::optional<std::string> RangeViolation(const TValueRange& range, double value, TUnitSystem units) {
  const bool si = units == TUnitSystem::SI;
  const double low = si ? range.lowSI : range.low;
  const double high = si ? range.highSI : range.high;
  const char* unit = si ? range.unitSI : range.unit;
  if (range.zeroAllowed && value == 0) return std::nullopt;
  const bool tooLow = range.lowOpen ? !(value > low) : !(value >= low);
  if (!tooLow && value <= high) return std::nullopt;
  std::string expected = range.lowOpen ? "greater than " + WithUnit(low, unit) + " and at most "
                                       : "from " + WithUnit(low, unit) + " to ";
  expected += WithUnit(high, unit);
  if (range.zeroAllowed) expected += ", or 0";
  return "expected " + expected + " (" + range.reason + ")";
}

std::optional<std::string> UnitMixupWarning(const std::string& item, double value, TUnitSystem units) {
  const bool si = units == TUnitSystem::SI;
  if (item == "total unit weight") {
    if (!si && value < 50) return "a unit weight of " + Figure(value) + " lbs/ft³ looks like kN/m³; this file is English";
    if (si && value > 28) return "a unit weight of " + Figure(value) + " kN/m³ looks like lbs/ft³; this file is SI";
  }
  if (item == "modulus of elasticity of the shaft EPILE") {
    if (!si && value > 10000000) return "a shaft modulus of " + Figure(value) + " lbs/in² looks like kN/m²; this file is English";
    if (si && value < 5000000) return "a shaft modulus of " + Figure(value) + " kN/m² looks like lbs/in²; this file is SI";
  }
  if (item == "depth of the layer bottom" && si && value > 200) {
    return "a layer bottom at " + Figure(value) + " m looks like feet; this file is SI";
  }
  return std::nullopt;
}

std::optional<std::string> SpecialValueWarning(const std::string& item, double value, TUnitSystem units) {
  const char* unit = units == TUnitSystem::SI ? " kN/m²" : " lbs/ft²";
  if (item == "limit of unit base resistance QB" && value < 0) {
    return "a negative limit of unit base resistance imposes a unit base resistance of " + Figure(-value) + unit +
           " wherever the base rests in this layer, whatever the ground gives";
  }
  if (item == "limit of unit side resistance QS" && value < 0) {
    return "a negative limit of unit side resistance sets no limit on the side resistance of this layer";
  }
  return std::nullopt;
}

std::optional<std::string> RockModulusWarning(double strength, double modulus, TUnitSystem units) {
  if (strength <= 0 || modulus <= 0) return std::nullopt;
  // Strength in lbs/ft² and modulus in lbs/in² in English files; both kN/m² in SI.
  const double strengthInModulusUnits = units == TUnitSystem::SI ? strength : strength / 144.0;
  const double ratio = modulus / strengthInModulusUnits;
  // Rocks show modulus ratios of about 50 to 1000; far outside, one of the two
  // was likely entered in other units.
  if (ratio >= 20 && ratio <= 3000) return std::nullopt;
  return "the rock modulus " + Figure(modulus) + " is " + Figure(ratio) +
         " times the rock strength; rocks lie between about 50 and 1000 times (check the units: strength in " +
         (units == TUnitSystem::SI ? "kN/m², modulus in kN/m²)" : "lbs/ft², modulus in lbs/in²)");
}

}  // namespace orvex
