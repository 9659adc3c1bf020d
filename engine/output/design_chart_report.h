// The design-chart section of the report: in LRFD design the chart
// parameters and the list of settlements, then one table per settlement with
// a row per shaft length and a column per stem diameter (at most seven
// columns to a block) of the top load that produces the settlement.
//
// Every heading names the run's units: settlements in IN, lengths and
// diameters in FT, loads in TONS in English runs; M, M and KN in SI runs.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "output/curve_units.h"
#include "settlement/design_charts.h"

namespace orvex::engine {

inline constexpr int kChartColumnsPerBlock = 7;

struct ChartReportOptions {
  bool lrfd = false;
  float maxLength = 0.0f;          // ft
  float minLength = 0.0f;          // ft
  float lengthIncrement = 0.0f;    // ft
  float diameterIncrement = 0.0f;  // ft
  CurveUnits units;
};

// The report's design charts: the parameters (LRFD), the title, then a table
// per settlement.
std::vector<std::string> DesignChartReportLines(const DesignCharts& charts, const ChartReportOptions& options);
// The same written to the report a table at a time: a design study's charts
// are a thousand lines and more.
void WriteDesignChartReport(TextFile& report, const DesignCharts& charts, const ChartReportOptions& options);

}  // namespace orvex::engine
