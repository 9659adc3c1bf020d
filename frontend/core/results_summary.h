// The answer of a run at a glance: per case the shaft, its length, the
// ultimate resistances, the allowable or factored capacity, the working load
// and its settlement on the trend, upper- and lower-bound curves, as the
// texts of a table with the units in its headings. Every figure has the
// report's decimals, and names the graph it can be read from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "results_file.h"

namespace orvex::frontend {

// The result graph a figure comes from.
enum class TFigureGraph { kNone, kSkin, kTip, kTotal, kDesignTotal, kTrend, kUpper, kLower };

struct TSummaryCell {
  std::string text;
  TFigureGraph graph = TFigureGraph::kNone;
};

struct TResultsSummary {
  std::vector<std::string> headings;           // with their units: "QS (tons)"
  std::vector<std::vector<TSummaryCell>> rows;  // one per case, in the report's order
};

// Unit names as the windows write them: "ft", "m", "tons", "kN", "in".
std::string UnitName(const std::string& resultsUnit);

TResultsSummary SummarizeResults(const TResults& results, std::optional<double> designLoad);

// Headings and rows separated by tabs, one line each, for a calculation sheet.
std::string SummaryAsText(const TResultsSummary& summary);

}  // namespace orvex::frontend
