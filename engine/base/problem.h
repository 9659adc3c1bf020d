// The engine's problem state: everything read from the data file, in the
// engine's internal English units (ft, lb/ft², lb/ft³, tons) except the rock
// and geomaterial parameters, which the criteria that use them convert
// themselves (they test `units`). Single precision throughout, as the
// computations are specified.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace orvex::engine {

enum class UnitSystem { English = 1, SI = 2 };

// Soil criterion codes shared by the data file, the engine and the front end.
enum class Criterion : int {
  Sand = 1,
  Clay = 2,
  ClayShale = 3,
  StrongRockSideOrBase = 4,
  DecomposedRock = 5,
  WeakRock = 6,
  StrongRockSideAndBase = 7,
  GravellySand = 8,
  Gravel = 9,
};

// A layer parameter given at the top and at the bottom of the layer.
struct TopBottom {
  float top = 0.0f;
  float bottom = 0.0f;
};

// Side-resistance procedure of a sand layer.
enum class SandProcedure : int { Ko = 1, Beta = 2, KulhawyChen = 3 };

// One soil or rock layer. Only the members that the layer's criterion reads
// from its parameter lines are filled; the others stay 0.
struct Layer {
  Criterion criterion = Criterion::Sand;
  float top = 0.0f;     // depth of the layer top (the bottom of the layer above)
  float bottom = 0.0f;  // depth of the layer bottom

  // Soils (criteria 1, 2, 3, 5, 8, 9).
  TopBottom unitWeight;        // total unit weight
  TopBottom frictionAngle;     // degrees (sand)
  TopBottom interfaceAngle;    // degrees (sand; weak rock interface friction angle)
  TopBottom blowCount;         // SPT N
  TopBottom cohesion;          // undrained shear strength (clay, clay shale)
  TopBottom nc;                // bearing capacity coefficient Nc, 0 = estimated
  TopBottom sideCoefficient;   // sand: Ko, beta or m; clay: alpha; 8/9: beta; 0 = estimated
  SandProcedure sandProcedure = SandProcedure::Ko;
  // Set on reading when the side coefficient is below 1e-5 at both top and
  // bottom: the engine estimates it and the report marks it with "(*)".
  bool sideCoefficientEstimated = false;

  // Rock and geomaterials (criteria 4, 5, 6, 7); not converted on reading.
  TopBottom rockStrength;      // uniaxial compressive strength of rock
  TopBottom concreteStrength;  // uniaxial compressive strength of concrete (4, 7)
  TopBottom spacing;           // spacing of discontinuities (4, 7)
  TopBottom thickness;         // thickness of discontinuities (4, 7)
  TopBottom socketDiameter;    // (4, 5, 6, 7)
  TopBottom intactModulus;     // elastic modulus of intact rock / rock core (4, 6, 7)
  TopBottom rqd;               // per cent (4, 6, 7)
  TopBottom interfaceCondition;  // weak rock, 1 to 4
  TopBottom slump;             // concrete slump (6)
  TopBottom poisson;           // Poisson's ratio (5)
  TopBottom youngModulus;      // Young's modulus, 0 = not given (5)

  // Per-layer limits (1e10 = no limit) and LRFD resistance factors.
  TopBottom sideLimit;
  TopBottom baseLimit;
  float sideFactor = 0.0f;  // RS, value of the second parameter line
  float baseFactor = 0.0f;  // RB, value of the second parameter line
};

inline constexpr int kMaxLayers = 29;        // 30 layer boundaries
inline constexpr int kMaxSettlements = 10;   // design-chart settlement values
inline constexpr int kMaxTzDepths = 100;     // additional t-z curve depths
inline constexpr float kNoLimit = 1.0e10f;

struct Problem {
  std::string title;  // 72 characters, blank padded
  UnitSystem units = UnitSystem::English;

  // Record 3.
  int method = 2;         // METHOD: 1 design load given, 2 shaft length given
  int loading = 1;        // KCYCL: 1 compression, 2 uplift
  float upliftFactor = 0.7f;  // RCYCL
  float outputIncrement = 1.0f;  // PINC, ft
  int imod = 0;           // IMOD: 1 sand base resistance grows to 10 diameters
  int lrfd = 2;           // NLRFD: 1 LRFD, otherwise factors of safety
  int multipleLengths = 0;  // IPENT
  int designCharts = 0;     // IChart
  int useElevation = 0;
  float elevation = 0.0f;
  int printTzCurves = 0;  // PrintTZCurves

  // Record 4 (lengths in ft, modulus as read: lb/in² or kN/m²).
  float minDiameter = 0.0f;   // DSTART
  float maxDiameter = 0.0f;   // DIALIM
  float bellRatio = 0.0f;     // RATIO, 0 = straight shaft
  float bellAngle = 0.0f;     // BELANGL, degrees from the vertical
  float topExclusion = 0.0f;  // TOPLENG
  float bottomExclusion = 0.0f;  // BS
  float shaftModulus = 0.0f;  // EPILE

  // Record 5.
  int layerCount = 0;
  float waterTable = 0.0f;
  float loadOrLength = 0.0f;  // design load (tons, mode 1) or proposed length (ft, mode 2)
  float sideSafetyFactor = 0.0f;  // FST
  float baseSafetyFactor = 0.0f;  // FSB

  // Records 6 and 7 (record 7's values win when both are present).
  float minLength = 0.0f;        // PDMIN
  float lengthIncrement = 0.0f;  // PDINCR
  float diameterIncrement = 0.0f;  // DIAMINCR
  std::vector<float> settlements;  // PDSETT, inches as read (English) or metres (SI)

  std::vector<Layer> layers;
  std::vector<float> tzDepths;  // additional t-z curve depths, ft

  bool isSI() const { return units == UnitSystem::SI; }
  bool isUplift() const { return loading == 2; }
  bool isLrfd() const { return lrfd == 1; }
  // The proposed depth: the record-5 value in mode 2.
  float proposedDepth() const { return loadOrLength; }
};

}  // namespace orvex::engine
