#include "rock/rock_settlement_report.h"

#include "base/fixed_format.h"

namespace orvex::engine {
namespace {

constexpr float kKilonewtonsPerTon = 8.896f;
constexpr float kFeetPerMetre = 3.2808f;

}  // namespace

RockCurvePoint InReportUnits(const RockCurvePoint& point, UnitSystem units) {
  if (units == UnitSystem::SI) return {point.load * kKilonewtonsPerTon, point.settlement / kFeetPerMetre};
  return {point.load, point.settlement * 12.0f};
}

std::vector<std::string> LowStrengthRockNote() {
  return {"ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)", fmt::Repeat('-', 60),
          "IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS",
          "CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS",
          "GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY", "IN END BEARING."};
}

std::vector<std::string> LoadSettlementRelationshipBlock(const RockCurve& curve, UnitSystem units,
                                                         std::span<const std::string> captions,
                                                         bool lowStrengthNote) {
  const bool si = units == UnitSystem::SI;
  std::vector<std::string> lines{"", "       LOAD SETTLEMENT RELATIONSHIP      ", ""};
  if (!captions.empty()) {
    lines.insert(lines.end(), captions.begin(), captions.end());
    lines.emplace_back();
  }
  if (lowStrengthNote) {
    for (std::string& line : LowStrengthRockNote()) lines.push_back(std::move(line));
    lines.emplace_back();
  }
  lines.push_back(fmt::X(22) + (si ? "TOP  LOAD     TOP MOVEMENT        " : "TOP  LOAD     TOP MOVEMENT     "));
  lines.push_back(fmt::X(22) + (si ? "   kN              M             " : "   TONS             IN.       "));
  for (const RockCurvePoint& point : curve.points) {
    const RockCurvePoint shown = InReportUnits(point, units);
    lines.push_back(fmt::X(13) + fmt::E(shown.load, 17, 4) + fmt::E(shown.settlement, 17, 4));
  }
  return lines;
}

std::vector<std::string> StrongRockLoadSettlementBlocks(const StrongRockSettlement& settlement, UnitSystem units,
                                                        bool lowStrengthNote) {
  std::vector<std::string> lines;
  for (int run = 1; run <= 2; ++run) {
    std::vector<std::string> captions = StrongRockMethodCaption();
    captions.push_back(StrongRockRunCaption(run));
    for (std::string& line : LoadSettlementRelationshipBlock(settlement.runs[static_cast<size_t>(run - 1)], units,
                                                             captions, lowStrengthNote && run == 1)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace orvex::engine
