// Projects made at random, every value inside the range the validation
// allows, in the layout the engine reads. Seeded, so that a failing project
// is made again from its seed. Built on the validation's own tables of
// layout and ranges, so a new item or range is generated without a change here.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "data_file_layout.h"
#include "data_file_ranges.h"
#include "number_text.h"

namespace orvex::test {

class TProjectGenerator {
 public:
  explicit TProjectGenerator(uint32_t seed) : random_(seed) {}

  std::string Project() {
    const TDataFileLayout& layout = DataFileLayout();
    text_.clear();
    units_ = Chance(0.3) ? TUnitSystem::SI : TUnitSystem::English;
    Line("Generated project " + std::to_string(random_()));
    Line(std::to_string(static_cast<int>(units_)) + " ");

    const int method = Chance(0.5) ? 1 : 2;
    const bool multipleLengths = method == 2 && Chance(0.2);
    const bool designCharts = !multipleLengths && Chance(0.2);
    const bool tzCurves = Chance(0.2);
    std::string options;
    for (const TItemLayout& item : layout.options) {
      const std::string name = item.name;
      if (name == "analysis mode METHOD") Add(options, std::to_string(method));
      else if (name == "multiple-length switch IPENT") Add(options, multipleLengths ? "1" : "0");
      else if (name == "design-chart switch IChart") Add(options, designCharts ? "1" : "0");
      else if (name == "t-z curves switch PrintTZCurves") Add(options, tzCurves ? "1" : "0");
      else if (name == "design method NLRFD") Add(options, Chance(0.5) ? "1" : "2");
      else Add(options, Value(item));
    }
    Line(options);
    Line(Words(layout.shaft));

    const int layers = 1 + static_cast<int>(random_() % 5);
    // The profile: layer bottoms going down, the deepest one within reach.
    const double deepest = Uniform(5, Chance(0.8) ? 150 : 1000) * LengthUnit();
    std::string soil = std::to_string(layers) + " " + Value(layout.soil[1]) + " ";
    soil += method == 1 ? Number(Uniform(1, 3000) * LoadUnit()) : Number(Uniform(0.05, 1.0) * deepest);
    soil += " " + Value(layout.soil[3]) + " " + Value(layout.soil[4]);
    Line(soil);
    if (multipleLengths) Line(Number(Uniform(0.05, 0.5) * deepest) + " " + Value(layout.multipleLengths[1]));
    if (designCharts) {
      const int settlements = 1 + static_cast<int>(random_() % 10);
      Line(Number(Uniform(0.05, 0.5) * deepest) + " " + Value(layout.designChart[1]) + " " +
           Value(layout.designChart[2]) + " " + std::to_string(settlements));
      std::string values;
      for (int i = 0; i < settlements; ++i) values += Value(layout.settlement) + " ";
      Line(values);
    }
    double top = 0;
    for (int layer = 1; layer <= layers; ++layer) {
      const double bottom = layer == layers ? deepest : top + (deepest - top) * Uniform(0.1, 0.7);
      const int code = 1 + static_cast<int>(random_() % 9);
      Line(std::to_string(code) + " " + Number(bottom) + " ");
      const TCriterionLayout& criterion = *FindCriterionLayout(code);
      Line(Words(criterion.parameters) + " ");
      Line(Words(criterion.parameters) + " ");
      for (const TLineLayout& extra : criterion.extraLines) Line(Words(extra) + " ");
      top = bottom;
    }
    if (tzCurves) {
      const int depths = 1 + static_cast<int>(random_() % 5);
      Line(std::to_string(depths));
      for (int i = 0; i < depths; ++i) Line(Number(Uniform(0, 1) * deepest));
    }
    return text_;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  double LengthUnit() const { return units_ == TUnitSystem::SI ? 0.3048 : 1; }
  double LoadUnit() const { return units_ == TUnitSystem::SI ? 8.896443 : 1; }
  static std::string Number(double value) { return frontend::FormatGeneral(value, 6); }
  static void Add(std::string& line, const std::string& word) { line += (line.empty() ? "" : " ") + word; }
  void Line(const std::string& line) { text_ += line + "\r\n"; }

  std::string Words(const TLineLayout& layout) {
    std::string line;
    for (const TItemLayout& item : layout) Add(line, Value(item));
    return line;
  }

  // A value inside the item's range: spread over its decades when the range
  // spans several, sometimes at a bound, sometimes the 0 that means "not given".
  std::string Value(const TItemLayout& item) {
    if (item.kind == TWordKind::Placeholder) return "0.0";
    switch (item.rule) {
      case TValueRule::InterfaceCondition: return std::to_string(1 + random_() % 4);
      case TValueRule::SandProcedure: return std::to_string(1 + random_() % 3);
      default: break;
    }
    const TValueRange* range = FindValueRange(item.name);
    if (range == nullptr) return item.kind == TWordKind::Integer ? "1" : Number(Uniform(0, 1));
    const bool si = units_ == TUnitSystem::SI;
    const double low = si ? range->lowSI : range->low;
    const double high = si ? range->highSI : range->high;
    if (range->zeroAllowed && Chance(0.3)) return "0";
    double value = 0;
    if (Chance(0.1)) {
      value = Chance(0.5) ? low : high;
    } else if (low > 0 && high / low > 100) {
      value = std::exp(Uniform(std::log(low), std::log(high)));
    } else {
      value = Uniform(low, high);
    }
    if (range->lowOpen && value <= low) value = low + (high - low) * 1e-3;
    if (item.kind == TWordKind::Integer) return std::to_string(static_cast<long long>(std::clamp(std::round(value), std::ceil(low), std::floor(high))));
    // Six digits never round a value out of its range.
    return Number(std::clamp(value, low, high));
  }

  std::mt19937 random_;
  TUnitSystem units_ = TUnitSystem::English;
  std::string text_;
};

}  // namespace orvex::test
