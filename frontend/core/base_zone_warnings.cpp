#include "base_zone_warnings.h"

#include <cmath>
#include <cstdio>

#include "data_file_layout.h"
#include "number_text.h"

namespace orvex {

namespace {

constexpr double kFeetPerMetre = 3.2808;

std::string CriterionName(int code) {
  const TCriterionLayout* layout = FindCriterionLayout(code);
  return layout != nullptr ? layout->name : "criterion " + std::to_string(code);
}

bool StrongRock(int code) { return code == 4 || code == 7; }

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", share);
  return text;
}

}  // namespace

// The capacity grid works in whole feet: layer bottoms and the tip rounded to
// the nearest foot, the zone the whole feet of two base diameters below the
// tip, weighted 1.2·x up to x = 0.5 and 0.4·(2 − x) beyond (x = k/nz).
std::vector<std::string> ProposedLengthBaseZoneWarnings(double length, double stem, double ratio,
                                                        const std::vector<TBaseZoneLayer>& layers, bool si) {
  std::vector<std::string> warnings;
  const double feet = si ? kFeetPerMetre : 1.0;
  if (layers.empty() || !(length > 0) || !(stem > 0)) return warnings;
  const long tip = std::lround(length * feet);
  const double base = stem * feet * (ratio > 1 ? ratio : 1.0);
  const int nz = static_cast<int>(2.0 * base);
  const bool single = stem * feet < 1.0 || nz < 2;
  const int points = single ? 1 : nz;

  // The layer of the foot that ends at `depth`: the first whose bottom is not above it.
  const auto layerOf = [&](long depth) -> int {
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (std::lround(layers[i].bottom * feet) >= depth) return static_cast<int>(i);
    }
    return -1;
  };
  const int tipLayer = layerOf(tip + 1);
  if (tipLayer < 0) return warnings;  // the profile ends above the zone: the check says so already
  const int tipCode = layers[static_cast<std::size_t>(tipLayer)].code;
  // In strong rock the zone is two socket diameters, which the run reckons.
  if (StrongRock(tipCode)) return warnings;

  std::vector<double> weight(layers.size(), 0.0);
  double total = 0;
  for (int k = 0; k < points; ++k) {
    const double x = static_cast<double>(k) / nz;
    const double w = single ? 1.0 : (x <= 0.5 ? 1.2 * x : 0.4 * (2.0 - x));
    total += w;
    const int layer = layerOf(tip + 1 + k);
    if (layer >= 0) weight[static_cast<std::size_t>(layer)] += w;
  }
  const char* unit = si ? " m" : " ft";
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Strong rock below a tip in soil counts as the soil above it.
    if (weight[i] <= 0 || layers[i].code == tipCode || StrongRock(layers[i].code)) continue;
    warnings.push_back(std::string(kBaseZoneWarningStart) + "the proposed length " +
                       frontend::FormatGeneral(length, 8) + unit + " averages the ground two base diameters (" +
                       frontend::FormatGeneral(points / feet, 4) + unit + ") below its tip in " +
                       CriterionName(tipCode) + ": layer " + std::to_string(i + 1) + " (" +
                       CriterionName(layers[i].code) + ") takes " + Percent(100.0 * weight[i] / total) +
                       " % of the averaging weight, and the run names its share of the base resistance; "
                       "the shaft does not reach that layer (see the user's manual)");
  }
  return warnings;
}

bool IsBaseZoneWarning(const TDataFileProblem& problem) {
  return problem.severity == TProblemSeverity::Warning && problem.message.starts_with(kBaseZoneWarningStart);
}

}  // namespace orvex

namespace orvex::frontend {

std::vector<TDataFileProblem> BaseZoneWarnings(const TResults& results) {
  std::vector<TDataFileProblem> warnings;
  const std::string unit = results.units == "SI" ? " m" : " ft";
  for (const TResultCase& c : results.cases) {
    for (const TBaseZoneReach& reach : c.baseZone) {
      std::string message = std::string(kBaseZoneWarningStart) + "case " + std::to_string(c.number) +
                            " (length " + FormatGeneral(c.length, 5) + unit + ", tip in " +
                            CriterionName(reach.tipCriterion) +
                            ") averages the ground two base diameters below its tip: layer " +
                            std::to_string(reach.layer) + " (" + CriterionName(reach.criterion) +
                            "), which the shaft does not reach, gives " + Percent(reach.sharePercent) +
                            " % of it (see the user's manual)";
      warnings.push_back({0, 0, std::move(message), TProblemSeverity::Warning});
    }
  }
  return warnings;
}

}  // namespace orvex::frontend
