/*
 * Describes every soil and rock criterion in one table, with three parts per criterion. The
 * parameter slots define the words of its input line, each with a layer member, word type, unit
 * quantity and bound. The echo rows set the English and SI labels for the report. The side and
 * point base methods are the ones AnalyseCapacity calls through CriterionOf. Criteria sharing a
 * behaviour reuse the same arrays and methods. The lookups search the table by criterion code.
 */
#include "capacity/criteria.h"

#include <array>

#include "capacity/geomaterial_methods.h"
#include "capacity/side_clay.h"
#include "capacity/side_gravel.h"
#include "capacity/side_rock.h"
#include "capacity/side_sand.h"

namespace orvex::engine {
namespace {

using enum SlotKind;
using enum WordType;
using enum Quantity;

// Builds a value slot tied to a TopBottom member, bounded by magnitude unless another bound is
// given.
constexpr ParameterSlot V(TopBottom Layer::*member, WordType type, Quantity quantity, const char* name,
                          SlotBound bound = SlotBound::Magnitude) {
  return {Value, member, type, quantity, name, bound};
}
// Placeholder, resistance-factor and base-factor slots carry no layer member, so whatever reads
// the line must handle them by their kind.
constexpr ParameterSlot kPlaceholder{Placeholder, nullptr, Real, None, "placeholder 0.0"};
constexpr ParameterSlot kSideLimit = V(&Layer::sideLimit, Real, Stress, "limit of unit side resistance QS", SlotBound::Limit);
constexpr ParameterSlot kBaseLimit = V(&Layer::baseLimit, Real, Stress, "limit of unit base resistance QB", SlotBound::Limit);
constexpr ParameterSlot kSideFactor{SideFactor, nullptr, Real, None, "resistance factor for side resistance RS"};
constexpr ParameterSlot kBaseFactor{BaseFactor, nullptr, Real, None, "resistance factor for base resistance RB"};
constexpr ParameterSlot kUnitWeight = V(&Layer::unitWeight, Real, UnitWeight, "total unit weight", SlotBound::UnitWeight);
constexpr ParameterSlot kBlowCount = V(&Layer::blowCount, Integer, None, "SPT blow count N", SlotBound::BlowCount);
constexpr ParameterSlot kSocket = V(&Layer::socketDiameter, Real, None, "socket diameter", SlotBound::Length);
constexpr ParameterSlot kRockStrength =
    V(&Layer::rockStrength, Real, None, "uniaxial compressive strength of rock");
constexpr ParameterSlot kRqd = V(&Layer::rqd, Real, None, "RQD", SlotBound::Percentage);

// Each array lists its slots in input order: 9 for sand and clay, 11 for both rock lines, 9 for
// decomposed rock and 7 for gravel.
constexpr std::array kSandLine{
    kPlaceholder,
    kUnitWeight,
    V(&Layer::frictionAngle, Real, None, "friction angle", SlotBound::Angle),
    V(&Layer::interfaceAngle, Real, None, "interface friction angle", SlotBound::Angle),
    kBlowCount,
    kSideLimit,
    kBaseLimit,
    kSideFactor,
    kBaseFactor,
};

// Nc comes first, and the third word is a placeholder; clay and clay shale share this line.
constexpr std::array kClayLine{
    V(&Layer::nc, Real, None, "bearing capacity coefficient Nc"),
    kUnitWeight,
    kPlaceholder,
    V(&Layer::cohesion, Real, Stress, "undrained shear strength", SlotBound::Strength),
    kBlowCount,
    kSideLimit,
    kBaseLimit,
    kSideFactor,
    kBaseFactor,
};

constexpr std::array kStrongRockLine{
    kRockStrength,
    V(&Layer::concreteStrength, Real, None, "uniaxial compressive strength of concrete"),
    V(&Layer::spacing, Real, None, "spacing of discontinuities", SlotBound::Length),
    V(&Layer::thickness, Real, None, "thickness of discontinuities", SlotBound::Length),
    kSocket,
    kSideLimit,
    V(&Layer::intactModulus, Real, None, "elastic modulus of intact rock"),
    kRqd,
    kBaseLimit,
    kSideFactor,
    kBaseFactor,
};

constexpr std::array kWeakRockLine{
    kRockStrength,
    V(&Layer::interfaceCondition, Integer, None, "interface condition"),
    V(&Layer::slump, Real, None, "concrete slump"),
    V(&Layer::interfaceAngle, Real, None, "interface friction angle", SlotBound::Angle),
    kSocket,
    kSideLimit,
    V(&Layer::intactModulus, Real, None, "elastic modulus of rock core"),
    kRqd,
    kBaseLimit,
    kSideFactor,
    kBaseFactor,
};

constexpr std::array kDecomposedRockLine{
    kUnitWeight,
    kBlowCount,
    V(&Layer::poisson, Real, None, "Poisson's ratio", SlotBound::Poisson),
    V(&Layer::youngModulus, Real, None, "Young's modulus"),
    kSocket,
    kSideLimit,
    kBaseLimit,
    kSideFactor,
    kBaseFactor,
};

// The gravel line gives beta directly as the side coefficient, with no friction angle.
constexpr std::array kGravelLine{
    kUnitWeight, kBlowCount, V(&Layer::sideCoefficient, Real, None, "beta"),
    kSideLimit,  kBaseLimit, kSideFactor,
    kBaseFactor,
};

// Echo rows.
constexpr EchoRow Row(const char* english, const char* si, TopBottom Layer::*member, Quantity quantity,
                      Estimate estimate = Estimate::Never, bool marker = false) {
  return {EchoKind::Value, english, si, member, quantity, estimate, marker};
}
constexpr EchoRow kBlowsRow = Row("BLOWS PER FOOT FROM STANDARD PENETRATION TEST",
                                  "BLOWS PER FOOT FROM STANDARD PENETRATION TEST", &Layer::blowCount, None);
constexpr EchoRow kUnitWeightRow =
    Row("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M", &Layer::unitWeight, UnitWeight);
constexpr EchoRow kLoadTransferRow = Row("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT",
                                         "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M", &Layer::sideLimit, Stress);
// The depth row has no layer member and is printed by its kind.
constexpr EchoRow kDepthRow{EchoKind::Depth, "DEPTH, FT", "DEPTH, M", nullptr, Length, Estimate::Never, false};
constexpr EchoRow kSocketRow =
    Row("DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET, M", &Layer::socketDiameter, None);
constexpr EchoRow kRockStrengthRow = Row("UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT",
                                         "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M", &Layer::rockStrength, None);
constexpr EchoRow kIntactModulusRow = Row("ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.",
                                          "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M.", &Layer::intactModulus, None);
constexpr EchoRow kRqdRow =
    Row("ROCK QUALITY DESIGNATION (RQD) %", "ROCK QUALITY DESIGNATION (RQD) %", &Layer::rqd, None);
constexpr EchoRow kBetaHeading{EchoKind::Heading,       "SIDE FRICTION PROCEDURE, BETA METHOD",
                               "SIDE FRICTION PROCEDURE, BETA METHOD", nullptr, None, Estimate::Never, false};
constexpr EchoRow kBetaRow = Row("SKIN FRICTION COEFFICIENT- BETA", "SKIN FRICTION COEFFICIENT- BETA",
                                 &Layer::sideCoefficient, None, Estimate::SideCoefficient, true);

constexpr std::array kSandEcho{
    Row("INTERNAL FRICTION ANGLE, DEG.", "INTERNAL FRICTION ANGLE, DEG.", &Layer::frictionAngle, None,
        Estimate::FrictionAngle, true),
    kBlowsRow,
    kUnitWeightRow,
    kLoadTransferRow,
    kDepthRow,
    EchoRow{EchoKind::SandProcedure, "", "", &Layer::sideCoefficient, None, Estimate::SideCoefficient, true},
};

constexpr std::array kClayEcho{
    Row("UNDRAINED SHEAR STRENGTH, LB/SQ FT", "UNDRAINED SHEAR STRENGTH, KN/SQ M", &Layer::cohesion, Stress),
    kBlowsRow,
    kUnitWeightRow,
    kLoadTransferRow,
    kDepthRow,
    Row("STRENGTH REDUCTION FACTOR-ALPHA", "STRENGTH REDUCTION FACTOR-ALPHA", &Layer::sideCoefficient, None,
        Estimate::SideCoefficient, true),
    Row("END BEARING COEFFICIENT-Nc", "END BEARING COEFFICIENT-Nc", &Layer::nc, None, Estimate::Nc, true),
};

constexpr std::array kStrongRockEcho{
    kSocketRow,
    Row("SPACING OF DISCONTINUITIES,FT", "SPACING OF DISCONTINUITIES,M", &Layer::spacing, None),
    Row("THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT", "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M",
        &Layer::thickness, None),
    kRockStrengthRow,
    Row("UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT", "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M",
        &Layer::concreteStrength, None),
    kIntactModulusRow,
    kRqdRow,
    kDepthRow,
};

constexpr std::array kWeakRockEcho{
    kSocketRow,
    Row("SLUMP OF CONCRETE, IN", "SLUMP OF CONCRETE, M", &Layer::slump, None),
    Row("ANGLE OF INTERFACE FRICTION, DEG.", "ANGLE OF INTERFACE FRICTION, DEG.", &Layer::interfaceAngle, None),
    kRockStrengthRow,
    kIntactModulusRow,
    kRqdRow,
    kDepthRow,
};

constexpr std::array kDecomposedRockEcho{
    Row("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", "ELASTIC MODULUS OF GRAVEL, KN/SQ M", &Layer::youngModulus, None),
    Row("POISSION RATIO OF GRAVEL", "POISSION RATIO OF GRAVEL", &Layer::poisson, None),
    kBlowsRow,
    kUnitWeightRow,
    kLoadTransferRow,
    kDepthRow,
};

constexpr std::array kGravelEcho{kBetaHeading, kBetaRow, kBlowsRow, kUnitWeightRow, kLoadTransferRow, kDepthRow};

// Clay and clay shale share line, echo and methods. So do the two strong-rock criteria, which
// differ only in code. Gravelly sand and gravel take their point base from SandBase.
const std::array<CriterionInfo, 9> kCriteria{{
    {Criterion::Sand, "SAND", false, kSandLine, TrailingLines::SandProcedure, kSandEcho, SandSide, SandBase, true},
    {Criterion::Clay, "CLAY", false, kClayLine, TrailingLines::Alpha, kClayEcho, ClaySide, ClayBase, true},
    {Criterion::ClayShale, "CLAY SHALE", false, kClayLine, TrailingLines::Alpha, kClayEcho, ClaySide, ClayBase,
     true},
    {Criterion::StrongRockSideOrBase, "STRONG ROCK", true, kStrongRockLine, TrailingLines::None, kStrongRockEcho,
     StrongRockSide, StrongRockBase, false},
    {Criterion::DecomposedRock, "DECOMPOSED ROCK", true, kDecomposedRockLine, TrailingLines::None,
     kDecomposedRockEcho, DecomposedRockSide, DecomposedRockBase, true},
    {Criterion::WeakRock, "WEAK ROCK", true, kWeakRockLine, TrailingLines::None, kWeakRockEcho, WeakRockSide,
     WeakRockBase, false},
    {Criterion::StrongRockSideAndBase, "STRONG ROCK", true, kStrongRockLine, TrailingLines::None, kStrongRockEcho,
     StrongRockSide, StrongRockBase, false},
    {Criterion::GravellySand, "GRAVELLEY SAND", true, kGravelLine, TrailingLines::None, kGravelEcho, GravelSide,
     SandBase, false},
    {Criterion::Gravel, "GRAVEL", true, kGravelLine, TrailingLines::None, kGravelEcho, GravelSide, SandBase, false},
}};

// Below this a coefficient counts as not given (the engine estimates it).
constexpr float kNotGiven = 1.0e-5f;

}  // namespace

// The factor that turns an SI value into the internal English unit: metres to feet, kN/m³ to pcf,
// kN/m² to psf. Unitless quantities get 1.
float SiToInternal(Quantity quantity) {
  switch (quantity) {
    case Quantity::Length:
      return kFeetPerMetre;
    case Quantity::UnitWeight:
      return kPcfPerKnPerCubicMetre;
    case Quantity::Stress:
      return kPsfPerKnPerSquareMetre;
    case Quantity::None:
      break;
  }
  return 1.0f;
}

std::span<const CriterionInfo> Criteria() { return kCriteria; }

// A linear search over the nine entries. It returns nullptr for a code in no entry, which lets
// callers validate input codes.
const CriterionInfo* FindCriterion(int code) {
  for (const CriterionInfo& info : kCriteria) {
    if (static_cast<int>(info.criterion) == code) return &info;
  }
  return nullptr;
}

// Expects a criterion present in the table, since the pointer is dereferenced without a check.
const CriterionInfo& CriterionOf(Criterion criterion) { return *FindCriterion(static_cast<int>(criterion)); }

// The side coefficient relies on the flag that EstimateMissingCoefficients sets on the layer. The
// other two cases are recomputed from the stored values at the requested end.
bool IsEstimated(const Layer& layer, Estimate what, LayerEnd end) {
  switch (what) {
    case Estimate::FrictionAngle:
      // The friction angle comes from the chart wherever it is not given.
      return (end == LayerEnd::Top ? layer.frictionAngle.top : layer.frictionAngle.bottom) <= kNotGiven;
    case Estimate::SideCoefficient:
      return layer.sideCoefficientEstimated;
    case Estimate::Nc:
      // A given Nc is used only when both ends give it.
      return !(layer.nc.top > kNotGiven && layer.nc.bottom > kNotGiven);
    case Estimate::Never:
      break;
  }
  return false;
}

}  // namespace orvex::engine
