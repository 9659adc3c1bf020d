#include "output/plot_data_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/fixed_format.h"

namespace orvex::engine {
namespace {

constexpr int kPlotRows = 15;  // load-settlement rows per curve

// (nX,E10.3) fields on one line.
std::string ExponentFields(std::initializer_list<float> values) {
  std::string line;
  line.reserve(11 * values.size());
  for (float v : values) {
    line += ' ';
    line += fmt::E(v, 10, 3);
  }
  return line;
}

// 15 rows of top load, top movement, tip load and tip movement; missing
// points are written as zeros so that the count of words never changes.
void AppendCurveRows(std::vector<std::string>& lines, const std::vector<LoadSettlementPoint>* curve,
                     const CurveUnits& units) {
  for (int i = 0; i < kPlotRows; ++i) {
    LoadSettlementPoint p;
    if (curve && static_cast<size_t>(i) < curve->size()) p = (*curve)[static_cast<size_t>(i)];
    lines.push_back(ExponentFields({units.LoadFromPounds(p.topLoad), units.Movement(p.topMovement),
                                    units.LoadFromPounds(p.tipLoad), units.Movement(p.tipMovement)}));
  }
}

std::string PairLine(float first, float second) {
  std::string line = fmt::FreeReal(first);
  line += fmt::FreeReal(second);
  return line;
}

// A value converted to metres carries the noise of the conversion in its last
// digit (1.35 m comes back as 1.3499999); six significant digits are all the
// input ever had.
float SixDigits(float x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(x));
  return std::strtof(text, nullptr);
}

float CurveDepth(const SideCurve& curve, const CurveUnits& units) { return units.Length(curve.depth / 12.0f); }

}  // namespace

CapacityPoint CapacityPointOf(const CapacityRow& row, bool lrfd, float sideSafetyFactor) {
  CapacityPoint p;
  p.depth = static_cast<float>(row.length);
  p.side = row.qs;
  p.base = row.qb;
  p.total = row.qu;
  if (lrfd) {
    p.sideDesign = row.lrfdQs;
    p.baseDesign = row.lrfdQb;
    p.totalDesign = row.lrfdQu;
  } else {
    p.sideDesign = sideSafetyFactor > 0.0f ? row.qs / sideSafetyFactor : row.qs;
    // The base share of QDN: QB/FSb in compression, the whole weight in
    // uplift (which takes no factor of safety), so that side and base add up
    // to the total the report prints.
    p.baseDesign = row.qdn - p.sideDesign;
    p.totalDesign = row.qdn;
  }
  return p;
}

std::vector<std::string> PlotCaseLines(const PlotCase& plotCase, int caseCount, const CurveUnits& units) {
  std::vector<std::string> lines;
  const int curveCount = static_cast<int>(plotCase.curves.size());
  const int pointCount = static_cast<int>(plotCase.points.size()) + 2;
  lines.reserve(3 + 2 * plotCase.points.size() + 3 * kPlotRows);
  lines.push_back(fmt::FreeInt(caseCount) + fmt::FreeInt(pointCount) + fmt::FreeInt(curveCount));
  // The curves start from the ground and from the top of the first computed
  // depth, both with nothing carried.
  lines.push_back("   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
  const float firstDepth = plotCase.points.empty() ? 0.0f : units.Length(plotCase.points.front().depth);
  lines.push_back(fmt::X(1) + fmt::E(firstDepth, 10, 3) + "   0.0   0.0  0.0 0.0  0.0  0.0 ");
  for (const CapacityPoint& p : plotCase.points) {
    lines.push_back(ExponentFields({units.Length(p.depth), units.Load(p.side), units.Load(p.base),
                                    units.Load(p.total), units.Load(p.sideDesign)}));
    lines.push_back(ExponentFields({units.Load(p.baseDesign), units.Load(p.totalDesign)}));
  }
  AppendCurveRows(lines, curveCount > 0 ? &plotCase.curves[0] : nullptr, units);
  if (curveCount > 2) {
    AppendCurveRows(lines, &plotCase.curves[1], units);
    AppendCurveRows(lines, &plotCase.curves[2], units);
  }
  return lines;
}

namespace {

// Hands every line of the design charts block to `line`, in order.
template <class LineSink>
void EachDesignChartPlotLine(const DesignCharts& charts, const CurveUnits& units, LineSink&& line) {
  const DesignChartGrid& grid = charts.grid;
  // English charts go out in inches and pounds, which the front end divides
  // back into feet and tons.
  const auto length = [&units](float ft) { return units.si ? SixDigits(units.Length(ft)) : ft * 12.0f; };
  const auto load = [&units](float tons) { return units.si ? units.Load(tons) : tons * 2000.0f; };
  const auto settlement = [&units](float in) { return units.si ? SixDigits(units.Movement(in)) : in; };
  std::string text = fmt::FreeInt(static_cast<long long>(grid.settlements.size()));
  text += fmt::FreeInt(static_cast<long long>(grid.diameters.size()));
  text += fmt::FreeInt(static_cast<long long>(grid.lengths.size()));
  line(text);
  // Every table repeats the lengths: each is written once and copied after,
  // but for one that is not a number, which counts as a starred field each time.
  std::vector<std::string> lengthTexts(grid.lengths.size());
  for (size_t l = 0; l < grid.lengths.size(); ++l) {
    if (std::isfinite(length(grid.lengths[l]))) lengthTexts[l] = fmt::FreeReal(length(grid.lengths[l]));
  }
  for (size_t s = 0; s < grid.settlements.size(); ++s) {
    line(fmt::FreeReal(settlement(grid.settlements[s])));
    for (size_t d = 0; d < grid.diameters.size(); ++d) {
      line(fmt::FreeReal(length(grid.diameters[d])));
      for (size_t l = 0; l < grid.lengths.size(); ++l) {
        text = lengthTexts[l].empty() ? fmt::FreeReal(length(grid.lengths[l])) : lengthTexts[l];
        text += fmt::FreeReal(load(charts.At(s, d, l).load));
        line(text);
      }
    }
  }
}

}  // namespace

std::vector<std::string> DesignChartPlotLines(const DesignCharts& charts, const CurveUnits& units) {
  std::vector<std::string> lines;
  EachDesignChartPlotLine(charts, units, [&lines](const std::string& text) { lines.push_back(text); });
  return lines;
}

void WriteDesignChartPlotLines(TextFile& file, const DesignCharts& charts, const CurveUnits& units) {
  EachDesignChartPlotLine(charts, units, [&file](const std::string& text) { file.Line(text); });
}

std::vector<std::string> AdditionalTzPlotLines(const std::vector<SideCurve>& curves, const CurveUnits& units) {
  std::vector<std::string> lines{fmt::FreeInt(static_cast<long long>(curves.size()))};
  for (size_t i = 0; i < curves.size(); ++i) {
    lines.push_back(fmt::FreeInt(static_cast<long long>(i + 1)) + fmt::FreeInt(kCurvePoints) +
                    fmt::FreeReal(CurveDepth(curves[i], units)));
    for (const CurvePoint& p : curves[i].points) {
      lines.push_back(PairLine(units.UnitLoad(p.resistance), units.Movement(p.movement)));
    }
  }
  return lines;
}

std::vector<std::string> TzPlotLines(const std::vector<SideCurve>& curves, const CurveUnits& units) {
  std::vector<std::string> lines{fmt::FreeInt(static_cast<long long>(curves.size()))};
  for (size_t i = 0; i < curves.size(); ++i) {
    lines.push_back(fmt::I(static_cast<long long>(i + 1), 5) + fmt::I(kCurvePoints, 5) +
                    fmt::F(CurveDepth(curves[i], units), 10, 2));
    for (const CurvePoint& p : curves[i].points) {
      lines.push_back(PairLine(units.UnitLoad(p.resistance), units.Movement(p.movement)));
    }
  }
  return lines;
}

std::vector<std::string> QwCountLines(int count) { return {fmt::FreeInt(count)}; }

std::vector<std::string> QwPlotLines(int number, float diameterFt, const BaseCurve& base, const CurveUnits& units) {
  std::vector<std::string> lines{fmt::I(number, 5) + fmt::F(units.Length(diameterFt), 10, 2) +
                                 fmt::I(kCurvePoints, 5)};
  for (const CurvePoint& p : base.points) {
    lines.push_back(PairLine(units.LoadFromPounds(p.resistance), units.Movement(p.movement)));
  }
  return lines;
}

}  // namespace orvex::engine
