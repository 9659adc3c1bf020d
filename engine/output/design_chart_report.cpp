/*
 * Builds the design-chart section of the report from a DesignCharts grid. It writes the LRFD
 * parameters and settlement list when asked for, then the section title, then one table per
 * settlement. Each table splits the diameters into blocks of kChartColumnsPerBlock columns, and
 * each block lists every length with the top load for each diameter. A single template produces
 * the section in parts, the opening first and then each settlement's table. DesignChartReportLines
 * gathers the parts into one vector, while WriteDesignChartReport writes each part as it is made,
 * so only one table's lines are held at a time.
 */
#include "output/design_chart_report.h"

#include <algorithm>

#include "output/curve_report.h"
#include "base/fixed_format.h"

namespace orvex::engine {
namespace {

// A shaft that could not be analysed at a length shows this instead of a load.
const char* const kNoLoad = "       --";

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Settlements are numbered from 1 and converted with Movement; the lengths and increments are in
// feet until LengthLine converts them.
void ChartParameterLines(std::vector<std::string>& lines, const DesignChartGrid& grid, const ChartReportOptions& o) {
  const CurveUnits& u = o.units;
  Append(lines, {"", ""});
  Append(lines, TitleLines("COMPUTATION OF LRFD CHARTS"));
  Append(lines, {LengthLine("MAXIMUM SHAFT LENGTH      =", o.maxLength, u),
                 LengthLine("MINIMUM SHAFT LENGTH      =", o.minLength, u),
                 LengthLine("SHAFT LENGTH INCREMENT    =", o.lengthIncrement, u),
                 LengthLine("DIAMETER INCREMENT        =", o.diameterIncrement, u), "", ""});
  lines.push_back(fmt::X(6) + (u.si ? "   POINT    SETTLEMENT VALUES, M" : "   POINT    SETTLEMENT VALUES, IN"));
  for (size_t i = 0; i < grid.settlements.size(); ++i) {
    lines.push_back(fmt::X(7) + fmt::I(static_cast<long long>(i + 1), 5) + fmt::X(5) +
                    fmt::F(u.Movement(grid.settlements[i]), 9, 4));
  }
}

// s must index grid.settlements; the cell is read through charts.At(s, d, l).
void SettlementTable(std::vector<std::string>& lines, const DesignCharts& charts, size_t s, const CurveUnits& u) {
  const DesignChartGrid& grid = charts.grid;
  Append(lines, {"", ""});
  lines.push_back("     - SETTLEMENT, " + fmt::F(u.Movement(grid.settlements[s]), 9, 4) + (u.si ? " M" : " IN"));
  int extrapolated = 0;
  bool missing = false;
  // Diameters are taken in blocks: 16 diameters give the blocks [0,7), [7,14) and [14,16), and the
  // last block has two columns.
  for (size_t first = 0; first < grid.diameters.size(); first += kChartColumnsPerBlock) {
    const size_t last = std::min(first + kChartColumnsPerBlock, grid.diameters.size());
    lines.push_back("");
    lines.push_back(u.si ? "   LENGTH          DIAMETER, M" : "   LENGTH          DIAMETER, FT");
    std::string diameters = u.si ? "     (M) " : "    (FT) ";
    for (size_t d = first; d < last; ++d) diameters += fmt::F(u.Length(grid.diameters[d]), 9, 2);
    lines.push_back(diameters);
    lines.push_back(fmt::X(3) + fmt::X(6) + fmt::X(10) + (u.si ? "TOP LOAD, KN" : "TOP LOAD, TONS"));
    for (size_t l = 0; l < grid.lengths.size(); ++l) {
      std::string row;
      // Every field is 9 characters wide, including kNoLoad, so the row needs 9 per column plus 9
      // for the length.
      row.reserve(9 * (1 + last - first));
      row += fmt::F(u.Length(grid.lengths[l]), 9, 2);
      for (size_t d = first; d < last; ++d) {
        const DesignChartCell& cell = charts.At(s, d, l);
        if (cell.computed) {
          row += fmt::F(u.Load(cell.load), 9, 2);
        } else {
          row += kNoLoad;
        }
        // Counts run over every block of this table, so each note appears once, after the last
        // block, and only when needed.
        extrapolated += cell.extrapolated ? 1 : 0;
        missing = missing || !cell.computed;
      }
      lines.push_back(row);
    }
  }
  if (extrapolated > 0) {
    lines.push_back("");
    lines.push_back("     NOTE:" + fmt::I(extrapolated, 4) + " LOAD(S) OF THIS TABLE LIE BEYOND THE COMPUTED");
    lines.push_back("           LOAD-SETTLEMENT CURVE AND ARE EXTRAPOLATED FROM ITS LAST TWO POINTS.");
  }
  if (missing) {
    lines.push_back("");
    lines.push_back("     NOTE: -- MARKS A SHAFT THAT COULD NOT BE ANALYSED (NO CAPACITY AT THAT");
    lines.push_back("           LENGTH, OR NO LOAD-SETTLEMENT RELATION FOR THE MATERIAL AT ITS TIP).");
  }
}

}  // namespace

namespace {

// Hands the charts' lines to `part` in pieces: the opening, then each
// settlement's table.
template <class PartSink>
void EachDesignChartReportPart(const DesignCharts& charts, const ChartReportOptions& options, PartSink&& part) {
  std::vector<std::string> lines;
  if (options.lrfd) ChartParameterLines(lines, charts.grid, options);
  Append(lines, {"", "", ""});
  Append(lines, TitleLines("DESIGN CHART CURVES"));
  part(lines);
  // A heading, and per block of diameters its heading and one line a length;
  // the notes besides.
  const DesignChartGrid& grid = charts.grid;
  // This is ceiling division: 8 diameters give 2 blocks. It is used only to size the reserve
  // below.
  const size_t blocks = (grid.diameters.size() + kChartColumnsPerBlock - 1) / kChartColumnsPerBlock;
  for (size_t s = 0; s < grid.settlements.size(); ++s) {
    lines.clear();
    // Reserves 16 lines for the settlement heading and notes, plus per block 4 heading lines and
    // one line per length.
    lines.reserve(16 + blocks * (4 + grid.lengths.size()));
    SettlementTable(lines, charts, s, options.units);
    // The vector is cleared for the next settlement right after this call, so the sink must use or
    // copy the lines before it returns.
    part(lines);
  }
}

}  // namespace

std::vector<std::string> DesignChartReportLines(const DesignCharts& charts, const ChartReportOptions& options) {
  std::vector<std::string> all;
  EachDesignChartReportPart(charts, options, [&all](const std::vector<std::string>& lines) { Append(all, lines); });
  return all;
}

void WriteDesignChartReport(TextFile& report, const DesignCharts& charts, const ChartReportOptions& options) {
  EachDesignChartReportPart(charts, options, [&report](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) report.Line(line);
  });
}

}  // namespace orvex::engine
