#include "input/input_echo.h"

#include <filesystem>

#include "base/fixed_format.h"
#include "input/input_reader.h"

namespace orvex::engine {
namespace {

using Lines = std::vector<std::string>;

constexpr int kLabelWidth = 50;
const std::string kIndent = fmt::X(5);
const std::string kValueIndent = fmt::X(7);
const std::string kMarker = "  (*)";
const std::string kNoMarker = fmt::X(5);

void Append(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

std::string Dashes(int count) { return kIndent + fmt::Repeat('-', count); }

// A value of the report in the report's units.
float Shown(const Problem& p, float value, Quantity quantity) {
  if (!p.isSI() || value == kNoLimit) return value;
  return value / SiToInternal(quantity);
}

// 7X, the label in 50 columns, "=", the value in E10.3.
std::string ValueLine(const std::string& label, float value) {
  std::string line = kValueIndent + label;
  line.resize(kValueIndent.size() + kLabelWidth, ' ');
  return line + "=" + fmt::E(value, 10, 3);
}

// A block of one line followed by its dashes and two empty lines.
Lines Underlined(const std::string& text, int dashes) { return {text, Dashes(dashes), "", ""}; }

struct SandProcedureText {
  const char* heading;
  const char* label;
  bool marker;
};

SandProcedureText ProcedureText(SandProcedure procedure) {
  switch (procedure) {
    case SandProcedure::Beta:
      return {"SIDE FRICTION PROCEDURE, BETA METHOD", "SKIN FRICTION COEFFICIENT- BETA", true};
    case SandProcedure::KulhawyChen:
      return {"SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD", "PRECONSOLIDATION STRESS EXPONENT - M", true};
    case SandProcedure::Ko:
      break;
  }
  return {"SIDE FRICTION PROCEDURE: Ko METHOD", "LATERAL EARTH-PRESSURE COEFFICIENT - Ko", false};
}

class SoilEcho {
 public:
  SoilEcho(const Problem& problem, const EstimatedValue& estimated) : p_(problem), estimated_(estimated) {}

  Lines Write() {
    Lines lines{"", "", kIndent + "SOIL INFORMATION", Dashes(15), ""};
    for (size_t i = 0; i < p_.layers.size(); ++i) Append(lines, Layer(i));
    if (anyMarker_) lines.push_back(kIndent + "(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS");
    return lines;
  }

 private:
  Lines Layer(size_t index) {
    const engine::Layer& layer = p_.layers[index];
    const CriterionInfo& info = CriterionOf(layer.criterion);
    const int number = static_cast<int>(index) + 1;
    const std::string heading = info.wideNumber ? fmt::X(4) + "LAYER NO" + fmt::I(number, 3)
                                                : kIndent + "LAYER NO" + fmt::I(number, 2);
    Lines lines{heading + "----" + info.reportWord, "", kValueIndent + "AT THE TOP", ""};
    Append(lines, Values(index, info, LayerEnd::Top));
    Append(lines, {"", kValueIndent + "AT THE BOTTOM", ""});
    Append(lines, Values(index, info, LayerEnd::Bottom));
    lines.push_back("");
    if (p_.isLrfd()) {
      lines.push_back(ValueLine("LRFD RESISTANCE FACTOR (SIDE FRICTION)", layer.sideFactor));
      lines.push_back(ValueLine("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", layer.baseFactor));
      lines.push_back("");
    }
    return lines;
  }

  Lines Values(size_t index, const CriterionInfo& info, LayerEnd end) {
    const engine::Layer& layer = p_.layers[index];
    Lines lines;
    for (const EchoRow& row : info.echo) {
      const char* label = p_.isSI() ? row.si : row.english;
      switch (row.kind) {
        case EchoKind::Heading:
          lines.push_back(kValueIndent + label);
          break;
        case EchoKind::Depth:
          lines.push_back(ValueLine(label, Shown(p_, end == LayerEnd::Top ? layer.top : layer.bottom, row.quantity)));
          break;
        case EchoKind::Value:
          lines.push_back(MarkedValue(index, row, label, row.marker, end));
          break;
        case EchoKind::SandProcedure: {
          const SandProcedureText text = ProcedureText(layer.sandProcedure);
          lines.push_back(kValueIndent + text.heading);
          lines.push_back(MarkedValue(index, row, text.label, text.marker, end));
          break;
        }
      }
    }
    return lines;
  }

  std::string MarkedValue(size_t index, const EchoRow& row, const char* label, bool withMarker, LayerEnd end) {
    const engine::Layer& layer = p_.layers[index];
    const TopBottom& values = layer.*row.member;
    float value = end == LayerEnd::Top ? values.top : values.bottom;
    const bool estimated = IsEstimated(layer, row.estimate, end);
    if (estimated && estimated_) value = estimated_(p_, index, row.estimate, end);
    std::string line = ValueLine(label, Shown(p_, value, row.quantity));
    if (withMarker) {
      line += estimated ? kMarker : kNoMarker;
      anyMarker_ = anyMarker_ || estimated;
    }
    return line;
  }

  const Problem& p_;
  const EstimatedValue& estimated_;
  bool anyMarker_ = false;
};

}  // namespace

Lines EchoHead(const Problem& p) {
  Lines lines{kIndent + p.title, "", ""};
  if (p.method == 1) {
    const float load = p.isSI() ? p.loadOrLength / kTonsPerKilonewton : p.loadOrLength;
    Append(lines, Underlined(kIndent + "TOTAL LOAD =" + fmt::F(load, 10, 1) + (p.isSI() ? " KN" : " TONS"), 12));
  } else {
    Append(lines, Underlined(kIndent + "PROPOSED DEPTH =" +
                                 fmt::F(Shown(p, p.proposedDepth(), Quantity::Length), 10, 1) +
                                 (p.isSI() ? " M" : " FT"),
                             16));
  }
  if (p.isUplift()) {
    Append(lines, Underlined(kIndent + "REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =" + fmt::F(p.upliftFactor, 6, 3),
                             46));
  }
  Append(lines, Underlined(kIndent + "NUMBER OF LAYERS =" + fmt::I(p.layerCount, 5), 18));
  Append(lines, Underlined(kIndent + "WATER TABLE DEPTH =" + fmt::F(Shown(p, p.waterTable, Quantity::Length), 10, 1) +
                               (p.isSI() ? " M" : " FT."),
                           19));
  if (!p.isLrfd()) {
    Append(lines, {"",
                   kIndent + "FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =" +
                       fmt::F(p.sideSafetyFactor, 5, 2),
                   Dashes(55),
                   kIndent + "FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =" + fmt::F(p.baseSafetyFactor, 5, 2),
                   Dashes(54)});
  }
  return lines;
}

Lines EchoSoil(const Problem& problem, const EstimatedValue& estimated) {
  return SoilEcho(problem, estimated).Write();
}

Lines EchoShaft(const Problem& p) {
  const std::string length = p.isSI() ? "  M" : "  FT.";
  auto lengthLine = [&](const char* label, float value) {
    return fmt::X(6) + label + fmt::F(Shown(p, value, Quantity::Length), 9, 3) + length;
  };
  return {"",
          "",
          kIndent + "INPUT DRILLED SHAFT INFORMATION",
          Dashes(30),
          "",
          lengthLine("MINIMUM SHAFT DIAMETER    =", p.minDiameter),
          lengthLine("MAXIMUM SHAFT DIAMETER    =", p.maxDiameter),
          fmt::X(6) + "RATIO BASE/SHAFT DIAMETER =" + fmt::F(p.bellRatio, 9, 3),
          fmt::X(6) + "ANGLE OF BELL             =" + fmt::F(p.bellAngle, 9, 3) + "  DEG.",
          lengthLine("IGNORED TOP PORTION       =", p.topExclusion),
          lengthLine("IGNORED BOTTOM PORTION    =", p.bottomExclusion),
          fmt::X(6) + "ELASTIC MODULUS, Ec       =" + fmt::E(p.shaftModulus, 10, 3) + (p.isSI() ? " KN/SQ M" : " LB/SQ IN"),
          "",
          "",
          "",
          "",
          "",
          kIndent + "COMPUTATION RESULTS",
          Dashes(19)};
}

Lines DeeperProfileWarning() {
  return {kIndent + "*********************WARNING**********************",
          kIndent + "PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
          kIndent + "THAN THE TIP OF DRILLED SHAFTS"};
}

void WriteInputEcho(RunContext& ctx, const EstimatedValue& estimated) {
  const Problem& p = ctx.problem;
  for (const std::string& line : EchoHead(p)) ctx.report.Line(line);
  for (const std::string& line : EchoSoil(p, estimated)) ctx.report.Line(line);
  if (ProfileEndsAboveProposedDepth(p)) {
    for (const std::string& line : DeeperProfileWarning()) ctx.ReportAndRuntime(line);
  }
  for (const std::string& line : EchoShaft(p)) ctx.report.Line(line);
}

void WriteInputError(RunContext& ctx, const InputError& error) {
  const std::string fileName = std::filesystem::path(ctx.names.data).filename().string();
  ctx.ReportAndRuntime(kIndent + "*********************ERROR**********************");
  ctx.ReportAndRuntime(kIndent + DescribeInputError(error, fileName));
}

}  // namespace orvex::engine
