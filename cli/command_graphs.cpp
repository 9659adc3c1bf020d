// orvex graphs FILE.ox8p: the result graphs a plot data file yields, read as
// the window reads them (with the settings of the project's data file beside
// it): titles, axes, line names and point counts; with --json their points,
// with --csv DIR one CSV file per graph.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "graph_csv.h"
#include "main_graphs.h"
#include "main_tables.h"
#include "plot_data_reader.h"
#include "plot_project_of.h"
#include "program_data.h"
#include "units.h"

namespace orvex::cli {

namespace {

using frontend::TGraphPlot;
using frontend::TMainGraphs;
using frontend::TPlotProject;

struct GraphsOptions {
  std::string plotFile;
  std::string dataFile;  // default: the plot file with the extension .ox8d
  bool json = false;
  std::string csvDir;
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

// The project whose plot data this is: its settings decide the layout of the
// file (design charts, additional t-z curves, the 6.0 point layout).
bool LoadProject(const std::filesystem::path& dataFile, TPlotProject& project) {
  frontend::TMainTables tables;
  frontend::TProgramData::ReadResult read =
      frontend::TProgramData::CreateFromFile(tables, dataFile, frontend::TProgramData::kCurrentFormat);
  if (read.error) {
    std::cerr << dataFile.string() << ": " << *read.error << '\n';
    return false;
  }
  project = frontend::PlotProjectOf(*read.project);
  return true;
}

int RunGraphs(const GraphsOptions& options) {
  const std::filesystem::path plotFile = options.plotFile;
  const std::filesystem::path dataFile = options.dataFile.empty()
                                             ? std::filesystem::path(plotFile).replace_extension(".ox8d")
                                             : std::filesystem::path(options.dataFile);
  TPlotProject project;
  if (!LoadProject(dataFile, project)) return 1;
  auto graphs = std::make_unique<TMainGraphs>();
  if (!frontend::ReadPlotData(plotFile, false, project, *graphs)) {
    std::cerr << frontend::kPlotReadFailed << '\n' << graphs->LastReadError << '\n';
    return 1;
  }
  const std::vector<TGraphPlot*> results = graphs->ResultGraphs(project);
  if (!options.csvDir.empty()) {
    try {
      std::filesystem::create_directories(options.csvDir);
      for (const TGraphPlot* graph : results)
        std::cout << frontend::WriteGraphCsv(*graph, options.csvDir).string() << '\n';
    } catch (const std::exception& e) {
      std::cerr << e.what() << '\n';
      return 1;
    }
    return 0;
  }
  if (options.json)
    std::cout << ToJson(options.plotFile, results).dump(2) << '\n';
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
  graphs->add_option("--csv", options->csvDir, "Write one CSV file per graph into this directory")
      ->excludes(json);
  graphs->callback([options] { ExitCode() = RunGraphs(*options); });
}

}  // namespace orvex::cli
