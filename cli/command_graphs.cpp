// orvex graphs FILE.ox8p: the result graphs a plot data file yields, read as
// the window reads them (with the settings of the project's data file beside
// it): titles, axes, line names and point counts; with --json their points,
// with --csv DIR one CSV file per graph; with --png DIR one picture per graph
// and with --pdf FILE one page per graph, drawn as the window draws them.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "data_file_kind.h"
#include "graph_csv.h"
#include "json_text.h"
#include "draw/draw_graphs.h"
#include "dynlib.h"
#include "main_graphs.h"
#include "plot_data_reader.h"
#include "project_graph_reader.h"
#include "run_pipeline.h"
#include "units.h"
#include "write_failure.h"

namespace orvex::cli {

namespace {

using frontend::TGraphPlot;

struct GraphsOptions {
  std::string plotFile;
  std::string dataFile;  // default: the plot file with the extension .ox8d
  bool json = false;
  std::string csvDir;
  std::string pngDir;
  std::string pdfFile;
};

std::string Title(const TGraphPlot& graph) {
  const std::string& title = graph.UserCaption.empty() ? graph.fCaption : graph.UserCaption;
  const std::size_t last = title.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : title.substr(0, last + 1);
}

std::string XAxis(const TGraphPlot& g) { return frontend::AxisText(g.fXCaption, g.fXUnits, g.fUnits); }
std::string YAxis(const TGraphPlot& g) { return frontend::AxisText(g.fYCaption, g.fYUnits, g.fUnits); }

void PrintText(const std::string& file, const std::vector<TGraphPlot*>& graphs) {
  std::cout << file << ": " << graphs.size() << (graphs.size() == 1 ? " graph\n" : " graphs\n");
  for (const TGraphPlot* graph : graphs) {
    std::cout << '\n' << graph->Name << ": " << Title(*graph) << '\n';
    std::cout << "  x: " << XAxis(*graph) << '\n';
    std::cout << "  y: " << YAxis(*graph) << '\n';
    for (int i = 0; i < graph->GetLineCount(); ++i) {
      std::cout << "  line " << i + 1 << ": " << graph->GetLines(i).GetLineName() << ", "
                << graph->GetLines(i).GetCount() << " points\n";
    }
  }
}

nlohmann::ordered_json Axis(const std::string& caption, const std::string& units, int system) {
  const std::size_t last = caption.find_last_not_of(' ');
  return {{"caption", last == std::string::npos ? std::string() : caption.substr(0, last + 1)},
          {"units", units.empty() ? std::string() : frontend::UnitText(units, system)}};
}

nlohmann::ordered_json ToJson(const std::string& file, const std::vector<TGraphPlot*>& graphs) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TGraphPlot* graph : graphs) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (int i = 0; i < graph->GetLineCount(); ++i) {
      nlohmann::ordered_json points = nlohmann::ordered_json::array();
      for (const auto& p : graph->GetLines(i).fData)
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
      lines.push_back({{"name", graph->GetLines(i).GetLineName()}, {"points", points}});
    }
    nlohmann::ordered_json entry = {{"name", graph->Name},
                                    {"title", Title(*graph)},
                                    {"x", Axis(graph->fXCaption, graph->fXUnits, graph->fUnits)},
                                    {"y", Axis(graph->fYCaption, graph->fYUnits, graph->fUnits)},
                                    {"lines", lines}};
    if (graph->GetLayerLineCount() > 0) {
      nlohmann::ordered_json layers = nlohmann::ordered_json::array();
      for (int i = 0; i < graph->GetLayerLineCount(); ++i) {
        const auto& layer = graph->GetLayerLines(i);
        layers.push_back({{"name", layer.GetLineName()},
                          {"pattern", static_cast<int>(layer.Point(0).x)},
                          {"bottom", static_cast<double>(layer.Point(0).y)}});
      }
      entry["layers"] = layers;
    }
    list.push_back(entry);
  }
  return {{"file", file}, {"graphs", list}};
}

// Draws every graph into DIR/<graph>.png and FILE.pdf with the drawing
// library beside the runner, loaded only now.
int RenderGraphs(const GraphsOptions& options, const std::filesystem::path& plotFile,
                 const std::filesystem::path& dataFile) {
  const std::filesystem::path library = ExecutableDirectory() / kDrawLibrary;
  try {
    TDynamicLibrary drawing(library.string(), true);
    const auto draw = reinterpret_cast<DrawGraphsFunction>(drawing.FindProcedure(kDrawEntry));
    if (draw == nullptr) throw EInitError(std::string("no entry point ") + kDrawEntry, library.string());
    return draw(plotFile.c_str(), dataFile.c_str(), options.pngDir.c_str(), options.pdfFile.c_str());
  } catch (const EDLLError& e) {
    std::cerr << "orvex graphs: cannot load the drawing library " << library.string() << ": " << e.what() << '\n';
    return 1;
  }
}

// The graphs take the layer column and the diameters of their legends from
// the project's data file: name what is missing or older than the results.
bool DataFileFitsThePlot(const std::filesystem::path& plotFile, const std::filesystem::path& dataFile,
                         bool dataNamed) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(dataFile, ec)) {
    std::cerr << "orvex graphs: " << dataFile.string()
              << " cannot be opened; the graphs take the soil layers and the shaft diameters from the data file of "
                 "the project"
              << (dataNamed ? "" : ": name it with --data") << '\n';
    return false;
  }
  const auto dataTime = std::filesystem::last_write_time(dataFile, ec);
  const auto plotTime = std::filesystem::last_write_time(plotFile, ec);
  if (!ec && dataTime > plotTime) {
    std::cerr << "orvex graphs: warning: " << dataFile.string() << " was changed after the run that wrote "
              << plotFile.string() << "; the graphs take its layers and diameters: run it again\n";
  }
  return true;
}

int RunGraphs(const GraphsOptions& options) {
  const std::filesystem::path plotFile = options.plotFile;
  const std::filesystem::path dataFile = options.dataFile.empty()
                                             ? std::filesystem::path(plotFile).replace_extension(".ox8d")
                                             : std::filesystem::path(options.dataFile);
  if (frontend::ReaderForFile(plotFile)) {  // a name a data file reader takes
    std::cerr << "orvex graphs: " << plotFile.string()
              << " is a data file; give the plot data file (.ox8p) that a run of it wrote\n";
    return 1;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plotFile, ec)) {
    std::cerr << "orvex graphs: " << plotFile.string() << " cannot be opened\n";
    return 1;
  }
  if (!DataFileFitsThePlot(plotFile, dataFile, !options.dataFile.empty())) return 1;
  frontend::TProjectGraphs read = frontend::ReadProjectGraphs(plotFile, dataFile);
  if (!read.error.empty()) {
    std::cerr << "orvex graphs: " << read.error << '\n';
    return 1;
  }
  const std::vector<TGraphPlot*>& results = read.results;
  if (!options.pngDir.empty() || !options.pdfFile.empty()) return RenderGraphs(options, plotFile, dataFile);
  if (!options.csvDir.empty()) {
    try {
      std::filesystem::create_directories(options.csvDir);
      for (const TGraphPlot* graph : results)
        std::cout << frontend::WriteGraphCsv(*graph, options.csvDir).string() << '\n';
    } catch (const std::exception& e) {
      return WriteFailed(e);
    }
    return 0;
  }
  if (options.json)
    std::cout << JsonText(ToJson(options.plotFile, results)) << '\n';
  else
    PrintText(options.plotFile, results);
  return 0;
}

}  // namespace

void AddGraphsCommand(CLI::App& app) {
  auto options = std::make_shared<GraphsOptions>();
  CLI::App* graphs = app.add_subcommand("graphs", "Show the result graphs of a plot data file (.ox8p)");
  graphs->add_option("FILE", options->plotFile, "Plot data file written by a run")->required();
  graphs->add_option("--data", options->dataFile,
                     "Data file of the project (default: FILE with the extension .ox8d)");
  auto* json = graphs->add_flag("--json", options->json, "Print every graph with its points as JSON");
  auto* csv = graphs->add_option("--csv", options->csvDir, "Write one CSV file per graph into this directory")
      ->excludes(json);
  graphs->add_option("--png", options->pngDir, "Draw every graph into this directory as <graph>.png")
      ->excludes(json)
      ->excludes(csv);
  graphs->add_option("--pdf", options->pdfFile, "Draw every graph on its own page of this PDF file")
      ->excludes(json)
      ->excludes(csv);
  graphs->callback([options] { ExitCode() = RunGraphs(*options); });
}

}  // namespace orvex::cli
