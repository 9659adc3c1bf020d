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
  p.upliftFactor = ToFloat(words.Real("uplift reduction factor RCYCL"));
  p.outputIncrement = ToFloat(words.Real("output increment PINC"));
  p.imod = words.Integer("end bearing in sands IMOD");
  p.lrfd = words.Integer("design method NLRFD");
  p.multipleLengths = words.Integer("multiple-length switch IPENT");
  p.designCharts = words.Integer("design-chart switch IChart");
  p.useElevation = words.Integer("UseElevation");
  p.elevation = ToFloat(words.Real("ValElevation"));
  // Files saved before the t-z curve switch existed end the record here.
  p.printTzCurves = words.HasMore() ? words.Integer("additional t-z curves switch PrintTZCurves") : 0;
}

void ReadShaft(DataWords& words, Problem& p) {
  words.StartRecord();
  p.minDiameter = ToFloat(words.Real("minimum stem diameter DSTART"));
  p.maxDiameter = ToFloat(words.Real("maximum stem diameter DIALIM"));
  p.bellRatio = ToFloat(words.Real("ratio of base to stem diameter RATIO"));
  p.bellAngle = ToFloat(words.Real("angle of bell BELANGL"));
  p.topExclusion = ToFloat(words.Real("upper exclusion zone TOPLENG"));
  p.bottomExclusion = ToFloat(words.Real("bottom exclusion zone BS"));
  p.shaftModulus = ToFloat(words.Real("modulus of elasticity of the shaft EPILE"));
}

void ReadSoil(DataWords& words, Problem& p) {
  words.StartRecord();
  p.layerCount = ReadCount(words, "the number of soil layers", 1, kMaxLayers);
  p.waterTable = ToFloat(words.Real("water table depth"));
  p.loadOrLength = ToFloat(words.Real(p.method == 1 ? "design load" : "proposed shaft length"));
  p.sideSafetyFactor = ToFloat(words.Real("factor of safety on side resistance"));
  p.baseSafetyFactor = ToFloat(words.Real("factor of safety on base resistance"));
}

// The shortest shaft worth analysing: six diameters below both exclusion zones.
float ShortestLength(const Problem& p) { return 6.0f * p.minDiameter + p.topExclusion + p.bottomExclusion; }

void ReadMultipleLengths(DataWords& words, Problem& p) {
  words.StartRecord();
  p.minLength = ToFloat(words.Real("minimum shaft length PDMIN"));
  p.lengthIncrement = ToFloat(words.Real("shaft length increment PDINCR"));
  if (p.minLength == 0.0f) p.minLength = 0.7f * p.loadOrLength;
  if (p.lengthIncrement == 0.0f) p.lengthIncrement = p.isSI() ? 1.0f : 3.0f;
  if (p.minLength < ShortestLength(p)) p.minLength = ShortestLength(p);
}

void ReadDesignCharts(DataWords& words, Problem& p) {
  words.StartRecord();
  p.minLength = ToFloat(words.Real("minimum shaft length PDMIN"));
  p.lengthIncrement = ToFloat(words.Real("shaft length increment PDINCR"));
  p.diameterIncrement = ToFloat(words.Real("diameter increment DIAMINCR"));
  const int32_t count = ReadCount(words, "the number of settlement values", 1, kMaxSettlements);
  words.StartRecord();
  p.settlements.clear();
  for (int32_t i = 0; i < count; ++i) p.settlements.push_back(ToFloat(words.Real("settlement value PDSETT")));
  if (p.minLength == 0.0f) p.minLength = 0.3f * p.loadOrLength;
  if (p.lengthIncrement == 0.0f) p.lengthIncrement = p.isSI() ? 1.0f : 3.0f;
  if (p.diameterIncrement == 0.0f) p.diameterIncrement = p.isSI() ? 0.15f : 0.5f;
  if (p.minLength < ShortestLength(p)) p.minLength = ShortestLength(p);
}

void ReadParameterLine(DataWords& words, const CriterionInfo& info, LayerEnd end, Layer& layer) {
  words.StartRecord();
  for (const ParameterSlot& slot : info.parameterLine) {
    if (slot.kind == SlotKind::Placeholder) {
      words.Skip(slot.name);
      continue;
    }
    const float value =
        ToFloat(slot.type == WordType::Integer ? words.Integer(slot.name) : words.Real(slot.name));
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
  value.top = ToFloat(words.Real(what));
  value.bottom = ToFloat(words.Real(what));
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

Layer ReadLayer(DataWords& words, float top) {
  words.StartRecord();
  const double code = words.Real("soil criterion code");
  const CriterionInfo* info = std::fabs(code) < 100.0 ? FindCriterion(static_cast<int>(code)) : nullptr;
  if (info == nullptr) BadCode(words, "a code from 1 to 9", "soil criterion code");

  Layer layer;
  layer.criterion = info->criterion;
  layer.top = top;
  layer.bottom = ToFloat(words.Real("depth of the layer bottom"));
  ReadParameterLine(words, *info, LayerEnd::Top, layer);
  ReadParameterLine(words, *info, LayerEnd::Bottom, layer);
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
    p.tzDepths.push_back(ToFloat(words.Real("t-z curve depth")));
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
    p.layers.push_back(ReadLayer(words, top));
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
