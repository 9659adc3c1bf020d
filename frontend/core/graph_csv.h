// A graph as comma-separated values, for any spreadsheet or plotting tool:
// two columns per curve (its x and its y, headed by the curve's name and the
// axis caption with its units), one row per point. Numbers carry up to 15
// significant digits with "." as separator; fields holding a comma, a quote
// or a line break are quoted; lines end with CR LF.
#pragma once

#include <filesystem>
#include <string>

#include "graph_model.h"

namespace orvex::frontend {

// An axis caption with its units in the graph's unit system: "Depth (ft)".
std::string AxisText(const std::string& caption, const std::string& units, int system);

std::string GraphCsv(const TGraphPlot& graph);

// Writes GraphCsv to dir/<graph name>.csv and returns the path; raises
// std::runtime_error (EFileWriteError) naming the file when it cannot be
// written completely; the file is then as it was (or absent), never empty.
std::filesystem::path WriteGraphCsv(const TGraphPlot& graph, const std::filesystem::path& dir);

}  // namespace orvex::frontend
