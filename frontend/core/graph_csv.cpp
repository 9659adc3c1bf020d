#include "graph_csv.h"

#include "file_replace.h"
#include "general_real_text.h"
#include "units.h"

namespace orvex::frontend {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string AxisText(const std::string& caption, const std::string& units, int system) {
  const std::string text = Trimmed(caption);
  return units.empty() ? text : text + " (" + UnitText(units, system) + ")";
}

std::string GraphCsv(const TGraphPlot& graph) {
  const std::string x = AxisText(graph.fXCaption, graph.fXUnits, graph.fUnits);
  const std::string y = AxisText(graph.fYCaption, graph.fYUnits, graph.fUnits);
  std::string csv;
  for (int i = 0; i < graph.GetLineCount(); ++i) {
    const std::string name = Trimmed(graph.GetLines(i).GetLineName());
    csv += (i > 0 ? "," : "") + CsvField(name + ": " + x) + "," + CsvField(name + ": " + y);
  }
  csv += "\r\n";
  for (int j = 0; j < graph.GetCount(); ++j) {
    for (int i = 0; i < graph.GetLineCount(); ++i) {
      const TFloatPoint& p = graph.GetData(i, j);
      csv += (i > 0 ? "," : "") + GeneralRealText(p.x) + "," + GeneralRealText(p.y);
    }
    csv += "\r\n";
  }
  return csv;
}

std::filesystem::path WriteGraphCsv(const TGraphPlot& graph, const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / (graph.Name + ".csv");
  // Whole or not at all: a full disk leaves the old file (or none), never an empty one.
  ReplaceFileContents(file, GraphCsv(graph));
  return file;
}

}  // namespace orvex::frontend
