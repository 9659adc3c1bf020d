#include "input/input_reader.h"

#include <cmath>
#include <string>

#include "capacity/criteria.h"
#include "base/run_context.h"

namespace orvex::engine {
namespace {

constexpr size_t kTitleWidth = 72;
// Limits whose magnitude is below this mean "no limit".
constexpr float kLimitNotGiven = 1.0e-10f;
// Side coefficients below this are estimated by the engine.
constexpr float kCoefficientNotGiven = 1.0e-5f;

float ToFloat(double value) { return static_cast<float>(value); }

// The deepest profile the engine sweeps, in the file's units; the front end
// holds its input to the same figure. Bounding every length by it keeps the
// depth sweep, the loops over lengths and diameters and every conversion of
// a depth to whole feet finite and small.
constexpr double kDeepestFeet = 1000.0;
constexpr double kDeepestMetres = 304.8;
double Deepest(const Problem& p) { return p.isSI() ? kDeepestMetres : kDeepestFeet; }
// Increments finer than this would make the loops over lengths and
// diameters run without practical end.
double FinestIncrement(const Problem& p) { return Deepest(p) / 10000.0; }
// Magnitude beyond which a soil or rock parameter (a strength, a modulus, a
// limit) can only be a slip: products of two such values still fit a float.
constexpr double kLargestParameter = 1.0e10;
// The largest design load, in tons or kN, that the echo's load column shows.
constexpr double kLargestLoad = 1.0e7;
// Elevations of the ground surface, in the file's units, that a report column can show.
constexpr double kHighestElevation = 100000.0;

std::string Figure(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

[[noreturn]] void OutOfRange(const DataWords& words, const char* what, const std::string& expected) {
  throw InputError(status::kLimitExceeded, words.LastLine(), words.LastItem(),
                   "expected " + std::string(what) + " " + expected + ", found \"" + words.LastWord() + "\"");
}

// Refuses the value just read, with status 13, unless it lies from `low` to
// `high` (above `low` when `lowExcluded`).
void CheckBetween(const DataWords& words, const char* what, double value, double low, double high,
                  bool lowExcluded = false) {
  if ((lowExcluded ? value <= low : value < low) || value > high) {
    OutOfRange(words, what,
               (lowExcluded ? "greater than " + Figure(low) + " and at most " : "from " + Figure(low) + " to ") +
                   Figure(high));
  }
}

// A real number that must lie from `low` to `high` (above `low` when
// `lowExcluded`), refused with status 13 otherwise.
float ReadBetween(DataWords& words, const char* what, double low, double high, bool lowExcluded = false) {
  const double value = words.Real(what);
  CheckBetween(words, what, value, low, high, lowExcluded);
  return ToFloat(value);
}

// A value that is either 0 (not given, or the engine's default) or lies
// from `low` to `high`.
float ReadZeroOrBetween(DataWords& words, const char* what, double low, double high) {
  const double value = words.Real(what);
  if (value != 0.0 && (value < low || value > high)) {
    OutOfRange(words, what, "0 or from " + Figure(low) + " to " + Figure(high));
  }
  return ToFloat(value);
}

// An increment: 0 for the engine's default, or a step the loops can take.
float ReadIncrement(DataWords& words, const char* what, const Problem& p) {
  return ReadZeroOrBetween(words, what, FinestIncrement(p), Deepest(p));
}

// The widest stem: a tenth of the deepest profile keeps the bell, its height
// and its volume within the report's columns.
double WidestStem(const Problem& p) { return Deepest(p) / 10.0; }

// A count read from the file, checked against what the engine can hold
// before anything is stored by it.
int32_t ReadCount(DataWords& words, const char* what, int32_t minimum, int32_t maximum) {
  const int32_t count = words.Integer(what);
  if (count < minimum) {
    throw InputError(status::kDataFileError, words.LastLine(), words.LastItem(),
                     std::string("expected ") + what + " from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + ", found \"" + words.LastWord() + "\"");
  }
  if (count > maximum) {
    throw InputError(status::kLimitExceeded, words.LastLine(), words.LastItem(),
                     std::string(what) + " is " + std::to_string(count) + ", more than the limit of " +
                         std::to_string(maximum));
  }
  return count;
}

// A code read from the file that must be one of a few values.
[[noreturn]] void BadCode(const DataWords& words, const std::string& expected, const char* what) {
  throw InputError(status::kDataFileError, words.LastLine(), words.LastItem(),
                   "expected " + expected + " (" + what + "), found \"" + words.LastWord() + "\"");
}

void ReadOptions(DataWords& words, Problem& p) {
  words.StartRecord();
  p.method = words.Integer("analysis mode METHOD");
  if (p.method != 1 && p.method != 2) BadCode(words, "1 or 2", "analysis mode METHOD");
  p.loading = words.Integer("type of loading KCYCL");
  p.upliftFactor = ReadBetween(words, "uplift reduction factor RCYCL", 0.0, 1.0);
  p.outputIncrement = ReadIncrement(words, "output increment PINC", p);
  p.imod = words.Integer("end bearing in sands IMOD");
  p.lrfd = words.Integer("design method NLRFD");
  p.multipleLengths = words.Integer("multiple-length switch IPENT");
  p.designCharts = words.Integer("design-chart switch IChart");
  p.useElevation = words.Integer("UseElevation");
  p.elevation = ReadBetween(words, "ValElevation", -kHighestElevation, kHighestElevation);
  // Files saved before the t-z curve switch existed end the record here.
  p.printTzCurves = words.HasMore() ? words.Integer("additional t-z curves switch PrintTZCurves") : 0;
}

void ReadShaft(DataWords& words, Problem& p) {
  words.StartRecord();
  const double deepest = Deepest(p);
  p.minDiameter = ReadBetween(words, "minimum stem diameter DSTART", FinestIncrement(p), WidestStem(p));
  p.maxDiameter = ReadBetween(words, "maximum stem diameter DIALIM", 0.0, WidestStem(p));
  p.bellRatio = ReadBetween(words, "ratio of base to stem diameter RATIO", 0.0, 10.0);
  // A bell flatter than a degree would stand taller than any profile.
  p.bellAngle = ReadZeroOrBetween(words, "angle of bell BELANGL", 1.0, 90.0);
  p.topExclusion = ReadBetween(words, "upper exclusion zone TOPLENG", 0.0, deepest);
  p.bottomExclusion = ReadBetween(words, "bottom exclusion zone BS", 0.0, deepest);
  p.shaftModulus = ReadBetween(words, "modulus of elasticity of the shaft EPILE", 0.0, kLargestParameter, true);
}

void ReadSoil(DataWords& words, Problem& p) {
  words.StartRecord();
  p.layerCount = ReadCount(words, "the number of soil layers", 1, kMaxLayers);
  p.waterTable = ReadBetween(words, "water table depth", -Deepest(p), Deepest(p));
  p.loadOrLength = p.method == 1 ? ReadBetween(words, "design load", 0.0, kLargestLoad, true)
                                 : ReadBetween(words, "proposed shaft length", 0.0, Deepest(p), true);
  // The allowable loads divide by these: a factor near 0 would overflow them.
  // 0 means not given (LRFD runs leave them 0; other runs take 1 and say so).
  p.sideSafetyFactor = ReadZeroOrBetween(words, "factor of safety on side resistance", 0.01, 100.0);
  p.baseSafetyFactor = ReadZeroOrBetween(words, "factor of safety on base resistance", 0.01, 100.0);
}

// The shortest shaft worth analysing: six diameters below both exclusion zones.
float ShortestLength(const Problem& p) { return 6.0f * p.minDiameter + p.topExclusion + p.bottomExclusion; }

void ReadMultipleLengths(DataWords& words, Problem& p) {
  words.StartRecord();
  p.minLength = ReadBetween(words, "minimum shaft length PDMIN", 0.0, Deepest(p));
  p.lengthIncrement = ReadIncrement(words, "shaft length increment PDINCR", p);
  if (p.minLength == 0.0f) p.minLength = 0.7f * p.loadOrLength;
  if (p.lengthIncrement == 0.0f) p.lengthIncrement = p.isSI() ? 1.0f : 3.0f;
  if (p.minLength < ShortestLength(p)) p.minLength = ShortestLength(p);
}

void ReadDesignCharts(DataWords& words, Problem& p) {
  words.StartRecord();
  p.minLength = ReadBetween(words, "minimum shaft length PDMIN", 0.0, Deepest(p));
  p.lengthIncrement = ReadIncrement(words, "shaft length increment PDINCR", p);
  p.diameterIncrement = ReadIncrement(words, "diameter increment DIAMINCR", p);
  const int32_t count = ReadCount(words, "the number of settlement values", 1, kMaxSettlements);
  words.StartRecord();
  p.settlements.clear();
  for (int32_t i = 0; i < count; ++i) {
    // A settlement of 0 gives the load at no movement.
    p.settlements.push_back(ReadBetween(words, "settlement value PDSETT", 0.0, Deepest(p)));
  }
  if (p.minLength == 0.0f) p.minLength = 0.3f * p.loadOrLength;
  if (p.lengthIncrement == 0.0f) p.lengthIncrement = p.isSI() ? 1.0f : 3.0f;
  if (p.diameterIncrement == 0.0f) p.diameterIncrement = p.isSI() ? 0.15f : 0.5f;
  if (p.minLength < ShortestLength(p)) p.minLength = ShortestLength(p);
}

// Soil parameters beyond these (in lbs/ft³, blows and lbs/ft²) are slips of
// a digit or of the units: they lie far beyond any soil or rock, and the
// resistances made of them would overflow the report's columns. The front
// end's ranges lie well inside them.
constexpr double kHeaviestUnitWeight = 1000.0;
constexpr double kMostBlows = 1000.0;
constexpr double kStrongestSoil = 1.0e6;
constexpr double kHighestLimit = 2.5e7;

struct Bounds {
  double low, high;
};

// The bounds of a layer parameter in the file's units.
Bounds BoundsOf(const ParameterSlot& slot, const Problem& p) {
  // An SI bound in whole units, for a message that reads well.
  const auto fromInternal = [&](double bound) { return p.isSI() ? std::floor(bound / SiToInternal(slot.quantity)) : bound; };
  switch (slot.bound) {
    case SlotBound::Length: return {0.0, Deepest(p)};
    case SlotBound::Angle: return {-90.0, 90.0};
    case SlotBound::Percentage: return {0.0, 100.0};
    case SlotBound::Poisson: return {0.0, 0.5};
    case SlotBound::UnitWeight: return {0.0, fromInternal(kHeaviestUnitWeight)};
    case SlotBound::BlowCount: return {0.0, kMostBlows};
    case SlotBound::Strength: return {0.0, fromInternal(kStrongestSoil)};
    // A negative base limit imposes its magnitude; a negative side limit sets none.
    case SlotBound::Limit: return {-fromInternal(kHighestLimit), fromInternal(kHighestLimit)};
    case SlotBound::Magnitude: break;
  }
  return {-kLargestParameter, kLargestParameter};
}

float ReadSlotValue(DataWords& words, const ParameterSlot& slot, const Problem& p) {
  const Bounds bounds = BoundsOf(slot, p);
  const double value = slot.type == WordType::Integer ? words.Integer(slot.name) : words.Real(slot.name);
  // A limit within a hair of 0, on either side, is "no limit".
  const bool noLimit = slot.bound == SlotBound::Limit && std::fabs(value) < kLimitNotGiven;
  if (!noLimit) CheckBetween(words, slot.name, value, bounds.low, bounds.high);
  return ToFloat(value);
}

void ReadParameterLine(DataWords& words, const CriterionInfo& info, LayerEnd end, Layer& layer, const Problem& p) {
  words.StartRecord();
  for (const ParameterSlot& slot : info.parameterLine) {
    if (slot.kind == SlotKind::Placeholder) {
      words.Skip(slot.name);
      continue;
    }
    const float value = ReadSlotValue(words, slot, p);
    switch (slot.kind) {
      case SlotKind::Value:
        (end == LayerEnd::Top ? (layer.*slot.member).top : (layer.*slot.member).bottom) = value;
        break;
      case SlotKind::SideFactor:
        layer.sideFactor = value;  // the second line's value stands
        break;
      case SlotKind::BaseFactor:
        layer.baseFactor = value;
        break;
      case SlotKind::Placeholder:
        break;
    }
  }
}

void ReadTopBottom(DataWords& words, TopBottom& value, const char* what) {
  words.StartRecord();
  value.top = ReadBetween(words, what, -kLargestParameter, kLargestParameter);
  value.bottom = ReadBetween(words, what, -kLargestParameter, kLargestParameter);
}

void ReadTrailingLines(DataWords& words, TrailingLines trailing, Layer& layer) {
  switch (trailing) {
    case TrailingLines::SandProcedure: {
      words.StartRecord();
      const int32_t code = words.Integer("side friction procedure code");
      if (code < 1 || code > 3) BadCode(words, "1, 2 or 3", "side friction procedure code");
      layer.sandProcedure = static_cast<SandProcedure>(code);
      ReadTopBottom(words, layer.sideCoefficient, "side friction procedure parameter");
      break;
    }
    case TrailingLines::Alpha:
      ReadTopBottom(words, layer.sideCoefficient, "adhesion factor alpha");
      break;
    case TrailingLines::None:
      break;
  }
}

void ApplyNoLimit(float& limit) {
  if (std::fabs(limit) < kLimitNotGiven) limit = kNoLimit;
}

Layer ReadLayer(DataWords& words, const Problem& p, float top) {
  words.StartRecord();
  const double code = words.Real("soil criterion code");
  const CriterionInfo* info = std::fabs(code) < 100.0 ? FindCriterion(static_cast<int>(code)) : nullptr;
  if (info == nullptr) BadCode(words, "a code from 1 to 9", "soil criterion code");

  Layer layer;
  layer.criterion = info->criterion;
  layer.top = top;
  // Each layer lies below the last; the profile ends within the deepest sweep.
  layer.bottom = ReadBetween(words, "depth of the layer bottom", top, Deepest(p));
  ReadParameterLine(words, *info, LayerEnd::Top, layer, p);
  ReadParameterLine(words, *info, LayerEnd::Bottom, layer, p);
  ReadTrailingLines(words, info->trailing, layer);

  for (TopBottom* limit : {&layer.sideLimit, &layer.baseLimit}) {
    ApplyNoLimit(limit->top);
    ApplyNoLimit(limit->bottom);
  }
  if (layer.criterion == Criterion::Sand && layer.interfaceAngle.top <= 0.0f &&
      layer.interfaceAngle.bottom <= 0.0f) {
    layer.interfaceAngle = layer.frictionAngle;
  }
  layer.sideCoefficientEstimated = layer.sideCoefficient.top < kCoefficientNotGiven &&
                                   layer.sideCoefficient.bottom < kCoefficientNotGiven;
  return layer;
}

void ReadTzDepths(DataWords& words, Problem& p) {
  words.StartRecord();
  const int32_t count = ReadCount(words, "the number of t-z curve depths", 0, kMaxTzDepths);
  for (int32_t i = 0; i < count; ++i) {
    words.StartRecord();
    p.tzDepths.push_back(ReadBetween(words, "t-z curve depth", 0.0, Deepest(p)));
  }
}

void Scale(float& value, float factor) {
  if (value != kNoLimit) value *= factor;
}

void ConvertLayer(Layer& layer, const CriterionInfo& info) {
  layer.top *= kFeetPerMetre;
  layer.bottom *= kFeetPerMetre;
  for (const ParameterSlot& slot : info.parameterLine) {
    if (slot.kind != SlotKind::Value || slot.quantity == Quantity::None) continue;
    TopBottom& value = layer.*slot.member;
    Scale(value.top, SiToInternal(slot.quantity));
    Scale(value.bottom, SiToInternal(slot.quantity));
  }
}

void ConvertToInternalUnits(Problem& p) {
  for (float* length : {&p.outputIncrement, &p.minDiameter, &p.maxDiameter, &p.topExclusion, &p.bottomExclusion,
                        &p.waterTable, &p.minLength, &p.lengthIncrement, &p.diameterIncrement}) {
    *length *= kFeetPerMetre;
  }
  p.loadOrLength *= p.method == 1 ? kTonsPerKilonewton : kFeetPerMetre;
  for (float& depth : p.tzDepths) depth *= kFeetPerMetre;
  for (Layer& layer : p.layers) ConvertLayer(layer, CriterionOf(layer.criterion));
}

}  // namespace

Problem ReadProblem(std::string_view dataText) {
  DataWords words(dataText);
  Problem p;

  p.title = words.Line("title").substr(0, kTitleWidth);
  p.title.resize(kTitleWidth, ' ');
  words.StartRecord();
  p.units = words.Integer("unit system") == 2 ? UnitSystem::SI : UnitSystem::English;
  ReadOptions(words, p);
  ReadShaft(words, p);
  ReadSoil(words, p);
  if (p.multipleLengths > 0) ReadMultipleLengths(words, p);
  if (p.designCharts > 0) ReadDesignCharts(words, p);

  float top = 0.0f;
  for (int32_t i = 0; i < p.layerCount; ++i) {
    p.layers.push_back(ReadLayer(words, p, top));
    top = p.layers.back().bottom;
  }
  if (p.printTzCurves == 1) ReadTzDepths(words, p);

  if (p.bellRatio == 1.0f) p.bellRatio = 0.0f;
  if (p.maxDiameter < p.minDiameter) p.maxDiameter = p.minDiameter;
  if (p.isSI()) ConvertToInternalUnits(p);
  return p;
}

bool ProfileEndsAboveProposedDepth(const Problem& problem) {
  return problem.method == 2 && !problem.layers.empty() && problem.proposedDepth() > problem.layers.back().bottom;
}

}  // namespace orvex::engine
