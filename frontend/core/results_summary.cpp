#include "results_summary.h"

#include "results_figures.h"
#include "working_load.h"

namespace orvex::frontend {

std::string UnitName(const std::string& unit) {
  if (unit == "FT") return "ft";
  if (unit == "M") return "m";
  if (unit == "TONS") return "tons";
  if (unit == "KN") return "kN";
  if (unit == "IN") return "in";
  return unit;
}

namespace {

const TResultRow* RowAt(const TResultCase& c, double length) {
  for (const TResultRow& row : c.rows)
    if (row.depth == length) return &row;
  return nullptr;
}

std::vector<std::string> Headings(const TResults& r) {
  const std::string length = " (" + UnitName(r.lengthUnit) + ")";
  const std::string load = " (" + UnitName(r.loadUnit) + ")";
  const std::string movement = " (" + UnitName(r.movementUnit) + ")";
  return {"Case",
          "Stem diameter" + length,
          "Base diameter" + length,
          std::string(r.method == 1 ? "Length found" : "Length") + length,
          "QS" + load,
          (r.uplift ? "WT" : "QB") + load,
          "QU" + load,
          (r.lrfd ? "LRFD QU" : "QDN") + load,
          "Working load" + load,
          "Settlement, trend" + movement,
          "Settlement, upper bound" + movement,
          "Settlement, lower bound" + movement};
}

}  // namespace

TResultsSummary SummarizeResults(const TResults& r, std::optional<double> designLoad) {
  TResultsSummary summary;
  summary.headings = Headings(r);
  for (const TResultCase& c : r.cases) {
    std::vector<TSummaryCell> row = {{std::to_string(c.number)},
                                     {DiameterText(c.stemDiameter)},
                                     {DiameterText(c.baseDiameter)}};
    if (c.ended) {
      // The report prints LRFD QU with two decimals, QDN with those of the other loads.
      const TResultRow* atLength = RowAt(c, c.length);
      const double capacity = !r.lrfd && atLength ? atLength->qdn : c.designTotal;
      row.push_back({LengthText(c.length), TFigureGraph::kDesignTotal});
      row.push_back({LoadText(r, c.qs), TFigureGraph::kSkin});
      row.push_back({LoadText(r, c.qb), TFigureGraph::kTip});
      row.push_back({LoadText(r, c.qu), TFigureGraph::kTotal});
      row.push_back({FixedText(capacity, r.lrfd ? 2 : LoadDecimals(r)), TFigureGraph::kDesignTotal});
    } else {
      row.push_back({r.method == 1 ? "design load not reached" : "no row at the proposed length"});
      for (int i = 0; i < 4; ++i) row.push_back({"-"});
    }
    const TWorkingLoad w = WorkingLoadOf(r, c, designLoad);
    if (w.load) {
      row.push_back({LoadText(r, *w.load) + " (" + WorkingLoadSourceName(w.source) + ")", TFigureGraph::kTrend});
      const std::string loadUnit = UnitName(r.loadUnit);
      row.push_back({SettlementText(r, w.trend, "", loadUnit), TFigureGraph::kTrend});
      row.push_back({SettlementText(r, w.upper, "", loadUnit), TFigureGraph::kUpper});
      row.push_back({SettlementText(r, w.lower, "", loadUnit), TFigureGraph::kLower});
    } else {
      for (int i = 0; i < 4; ++i) row.push_back({"-"});
    }
    summary.rows.push_back(std::move(row));
  }
  return summary;
}

std::string SummaryAsText(const TResultsSummary& summary) {
  std::string text;
  const auto line = [&text](const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
    text += '\n';
  };
  line(summary.headings);
  for (const std::vector<TSummaryCell>& row : summary.rows) {
    std::vector<std::string> cells;
    for (const TSummaryCell& cell : row) cells.push_back(cell.text);
    line(cells);
  }
  return text;
}

}  // namespace orvex::frontend
