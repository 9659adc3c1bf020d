// orvex run FILE...: runs every data file through the same pipeline as the
// window's Run command and says how each run ended.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "data_file_check.h"
#include "engine_status.h"
#include "json_text.h"
#include "results_file.h"
#include "run_guards.h"
#include "run_pipeline.h"
#include "working_load.h"
#include "working_load_summary.h"

namespace orvex::cli {

namespace {

using frontend::EResultsError;
using frontend::ReadResultsFile;
using frontend::ResultsFileOf;
using frontend::TChartCell;
using frontend::TChartRow;
using frontend::TCurvePoint;
using frontend::TDesignChart;
using frontend::TResultCase;
using frontend::TResultCurve;
using frontend::TResultRow;
using frontend::TResults;

// The capacity results of a run, read from the file the engine writes beside
// the report; empty with `error` set when there is none to read.
struct TCaseResults {
  std::optional<TResults> results;
  std::string error;
  std::optional<double> designLoad;  // of a project that searched the length for it
};

// The text prints a summary of the results; the JSON carries them whole.
TCaseResults ReadCaseResults(const TRunResult& result, frontend::TResultsExtent extent) {
  TCaseResults read;
  // A run that failed on one of its files may have written part of them.
  if (result.status == 11) {
    read.error = "none: the run could not write its files";
    return read;
  }
  const std::filesystem::path file = ResultsFileOf(result.files.report);
  if (!std::filesystem::exists(file)) {
    read.error = "no capacity results were written (" + file.string() + ")";
    return read;
  }
  try {
    // The summary was read with the run's warnings.
    const bool readWithRun = extent == frontend::TResultsExtent::kSummary && result.summary != nullptr;
    read.results = readWithRun ? *result.summary : ReadResultsFile(file, extent);
    read.designLoad = frontend::DesignLoadOfDataFile(result.files.data);
  } catch (const EResultsError& e) {
    read.error = e.what();
  }
  return read;
}

struct TFileRun {
  std::string file;
  std::optional<TRunResult> result;  // empty when the run never reached the engine
  std::string error;                 // why it did not
  std::vector<TDataFileProblem> problems;  // the data file's errors and warnings
  // Read while the run held its folder: a later run of the same file may
  // replace what this one wrote as soon as the lock is released.
  TCaseResults caseResults;
  std::vector<std::string> engineErrors;
};

// A run counts as completed only with status 0 and its own report: the
// pipeline removes an earlier run's report first.
bool Completed(const TFileRun& run) { return run.result && run.result->status == 0 && run.result->report; }

TFileRun RunOne(const std::string& file, frontend::TResultsExtent extent) {
  TFileRun run{file, std::nullopt, {}, {}, {}, {}};
  TRunHooks hooks;
  hooks.waitingForFolder = [&file](const std::string& message) { std::cerr << file << ": " << message << '\n'; };
  hooks.whileLocked = [&run, extent](const TRunResult& result) {
    run.caseResults = ReadCaseResults(result, extent);
    run.engineErrors = EngineErrorLines(result);
  };
  try {
    run.result = RunDataFile(file, ExecutableDirectory(), hooks);
    run.problems = run.result->warnings;
  } catch (const EInvalidDataFile& e) {
    run.error = e.what();
    run.problems = e.Problems();
  } catch (const ERunError& e) {
    run.error = e.what();
    if (!e.Detail().empty()) run.error += " (" + e.Detail() + ")";
  } catch (const std::exception& e) {
    run.error = e.what();
  }
  return run;
}

std::string Number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

const TResultRow* RowAt(const TResultCase& c, double length) {
  for (const TResultRow& row : c.rows) {
    if (row.depth == length) return &row;
  }
  return nullptr;
}

std::string RightAligned(const std::string& text, size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The trend load-settlement curve of a run's only case, as a small table.
void PrintTrendCurve(std::ostream& out, const TResults& r, const TResultCase& c) {
  if (c.curves.empty() || c.curves.front().points.empty()) return;
  const int movementDecimals = r.movementUnit == "M" ? 6 : 4;
  out << "  load-settlement curve (trend):\n";
  out << "    " << RightAligned("top load, " + r.loadUnit, 16) << RightAligned("settlement, " + r.movementUnit, 18)
      << '\n';
  for (const TCurvePoint& point : c.curves.front().points) {
    out << "    " << RightAligned(Number(point.load, 1), 16)
        << RightAligned(Number(point.settlement, movementDecimals), 18) << '\n';
  }
}

// Per case the shaft, the length (found for the design load in mode 1), QS,
// QB or WT, QU and the design values there; then the most efficient shaft.
void PrintCaseSummary(std::ostream& out, const TCaseResults& read) {
  if (!read.results) {
    out << "  capacity:          " << read.error << '\n';
    return;
  }
  const TResults& r = *read.results;
  const std::string& length = r.lengthUnit;
  const std::string& load = r.loadUnit;
  for (const TResultCase& c : r.cases) {
    out << "  case " << c.number << ": diameter " << Number(c.stemDiameter, 2) << ' ' << length;
    if (c.baseDiameter != c.stemDiameter) out << ", base " << Number(c.baseDiameter, 2) << ' ' << length;
    if (!c.ended) {
      out << (r.method == 1 ? ", design load not reached\n" : ", no row at the proposed length\n");
      PrintWorkingLoad(out, r, c, read.designLoad);
      continue;
    }
    out << (r.method == 1 ? ", length found " : ", length ") << Number(c.length, 1) << ' ' << length << '\n';
    out << "    QS " << Number(c.qs, 1) << (r.uplift ? ", WT " : ", QB ") << Number(c.qb, 1) << ", QU "
        << Number(c.qu, 1) << ' ' << load << '\n';
    if (r.lrfd) {
      out << "    LRFD QS " << Number(c.designSide, 1) << ", LRFD QB " << Number(c.designBase, 1) << ", LRFD QU "
          << Number(c.designTotal, 1) << ' ' << load << '\n';
    } else if (const TResultRow* row = RowAt(c, c.length)) {
      out << "    QBD " << Number(row->qbd, 1) << ", QDN " << Number(row->qdn, 1) << ' ' << load << '\n';
    }
    PrintWorkingLoad(out, r, c, read.designLoad);
  }
  if (r.cases.size() == 1) PrintTrendCurve(out, r, r.cases.front());
  if (r.best) {
    out << "  most efficient shaft: diameter " << Number(r.best->stemDiameter, 2) << ' ' << length << ", base "
        << Number(r.best->baseDiameter, 2) << ' ' << length << ", length " << Number(r.best->length, 1) << ' '
        << length << ", volume " << Number(r.best->volume, 2) << ' ' << r.volumeUnit << ", QU "
        << Number(r.best->qu, 1) << ' ' << load << '\n';
  }
}

void PrintText(const TFileRun& run) {
  for (const TDataFileProblem& problem : run.problems) std::cerr << FormatProblem(run.file, problem) << '\n';
  if (!run.result) {
    std::cerr << run.file << ": " << run.error << '\n';
    return;
  }
  const TRunResult& result = *run.result;
  if (result.status == 0 && !result.report) {
    std::cout << run.file << ": failed: the engine returned status 0 but wrote no report\n";
    return;
  }
  std::cout << run.file << ": " << EngineStatusText(result.status) << " (status " << result.status << ")\n";
  for (const std::string& line : run.engineErrors) std::cout << "  engine: " << line << '\n';
  std::cout << "  report:            " << (result.report ? result.report->string() : "(none written)") << '\n';
  std::cout << "  run-time messages: " << (result.runtime ? result.runtime->string() : "(none written)") << '\n';
  PrintCaseSummary(std::cout, run.caseResults);
}

nlohmann::ordered_json PathOrNull(const std::optional<std::filesystem::path>& path) {
  return path ? nlohmann::ordered_json(path->string()) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json RowJson(const TResultRow& row) {
  return {{"depth", row.depth},
          {"layer", row.layer},
          {"criterion", row.criterion},
          {"unit_side", row.unitSide},
          {"qs", row.qs},
          {"unit_base", row.unitBase},
          {"qb", row.qb},
          {"qu", row.qu},
          {"qbd", row.qbd},
          {"qdn", row.qdn},
          {"design_side", row.designSide},
          {"design_base", row.designBase},
          {"design_total", row.designTotal},
          {"qu_per_volume", row.quPerVolume}};
}

nlohmann::ordered_json LoadSettlementJson(const TResultCase& c);

nlohmann::ordered_json CaseJson(const TResultCase& c) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const TResultRow& row : c.rows) rows.push_back(RowJson(row));
  const auto orNull = [&](double value) { return c.ended ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr); };
  return {{"case", c.number},
          {"length_variation", c.lengthVariation},
          {"diameter_variation", c.diameterVariation},
          {"diameter", c.stemDiameter},
          {"base_diameter", c.baseDiameter},
          {"length", orNull(c.length)},
          {"qs", orNull(c.qs)},
          {"qb", orNull(c.qb)},
          {"qu", orNull(c.qu)},
          {"design", {{"side", orNull(c.designSide)}, {"base", orNull(c.designBase)}, {"total", orNull(c.designTotal)}}},
          {"rows", rows},
          {"load_settlement", LoadSettlementJson(c)}};
}

// Trend, upper and lower bound: a list of points each, or null when that
// curve was not computed.
nlohmann::ordered_json LoadSettlementJson(const TResultCase& c) {
  nlohmann::ordered_json curves = {{"trend", nullptr}, {"upper_bound", nullptr}, {"lower_bound", nullptr}};
  for (const TResultCurve& curve : c.curves) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const TCurvePoint& point : curve.points) points.push_back({{"load", point.load}, {"settlement", point.settlement}});
    const char* key = curve.bound == "TREND" ? "trend" : curve.bound == "UPPER" ? "upper_bound" : "lower_bound";
    curves[key] = points;
  }
  return curves;
}

nlohmann::ordered_json DesignChartsJson(const TResults& r) {
  nlohmann::ordered_json charts = nlohmann::ordered_json::array();
  for (const TDesignChart& chart : r.charts) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const TChartRow& row : chart.rows) {
      nlohmann::ordered_json loads = nlohmann::ordered_json::array();
      nlohmann::ordered_json extrapolated = nlohmann::ordered_json::array();
      for (const TChartCell& cell : row.cells) {
        loads.push_back(cell.load ? nlohmann::ordered_json(*cell.load) : nlohmann::ordered_json(nullptr));
        extrapolated.push_back(cell.extrapolated);
      }
      rows.push_back({{"length", row.length}, {"loads", loads}, {"extrapolated", extrapolated}});
    }
    charts.push_back({{"settlement", chart.settlement}, {"diameters", chart.diameters}, {"rows", rows}});
  }
  return charts;
}

// The capacity results of the file: the same keys whether or not there are
// any, so that scripts can rely on the shape.
void AddCapacityJson(nlohmann::ordered_json& entry, const TCaseResults& read) {
  entry["results_error"] = read.results ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(read.error);
  if (!read.results) {
    entry["units"] = nullptr;
    entry["analysis"] = nullptr;
    entry["cases"] = nlohmann::ordered_json::array();
    entry["most_efficient_shaft"] = nullptr;
    entry["design_charts"] = nlohmann::ordered_json::array();
    return;
  }
  const TResults& r = *read.results;
  entry["units"] = {{"system", r.units},
                    {"length", r.lengthUnit},
                    {"load", r.loadUnit},
                    {"unit_resistance", r.unitResistanceUnit},
                    {"volume", r.volumeUnit},
                    {"movement", r.movementUnit}};
  entry["analysis"] = {{"mode", r.method},
                       {"loading", r.uplift ? "uplift" : "compression"},
                       {"design", r.lrfd ? "lrfd" : "allowable"}};
  nlohmann::ordered_json cases = nlohmann::ordered_json::array();
  for (const TResultCase& c : r.cases) {
    cases.push_back(CaseJson(c));
    AddWorkingLoadJson(cases.back(), r, c, read.designLoad);
  }
  entry["cases"] = cases;
  if (r.best) {
    entry["most_efficient_shaft"] = {{"diameter", r.best->stemDiameter}, {"base_diameter", r.best->baseDiameter},
                                     {"length", r.best->length},         {"volume", r.best->volume},
                                     {"qu", r.best->qu},                 {"qu_per_volume", r.best->quPerVolume}};
  } else {
    entry["most_efficient_shaft"] = nullptr;
  }
  entry["design_charts"] = DesignChartsJson(r);
}

nlohmann::ordered_json ProblemsJson(const std::vector<TDataFileProblem>& problems) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TDataFileProblem& p : problems) {
    list.push_back({{"line", p.line}, {"item", p.item}, {"message", p.message}});
  }
  return list;
}

nlohmann::ordered_json ToJson(const TFileRun& run) {
  nlohmann::ordered_json entry = {{"file", run.file}};
  entry["errors"] = ProblemsJson(OnlyErrors(run.problems));
  entry["warnings"] = ProblemsJson(OnlyWarnings(run.problems));
  if (!run.result) {
    entry["status"] = nullptr;
    entry["status_text"] = run.error;
    entry["engine_errors"] = nlohmann::ordered_json::array();
    entry["report"] = nullptr;
    entry["plot"] = nullptr;
    AddCapacityJson(entry, TCaseResults{std::nullopt, "the run did not reach the engine", std::nullopt});
    return entry;
  }
  entry["status"] = run.result->status;
  entry["status_text"] = run.result->status == 0 && !run.result->report
                             ? "failed: the engine returned status 0 but wrote no report"
                             : EngineStatusText(run.result->status);
  entry["engine_errors"] = run.engineErrors;
  entry["report"] = PathOrNull(run.result->report);
  entry["plot"] = PathOrNull(run.result->plot);
  AddCapacityJson(entry, run.caseResults);
  return entry;
}

}  // namespace

void AddRunCommand(CLI::App& app) {
  struct Options {
    std::vector<std::string> files;
    bool json = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* run = app.add_subcommand("run", "Run the analysis of each data file (.ox8d)");
  run->add_option("FILE", options->files, "Data files to run, one after the other")->required();
  run->add_flag("--json", options->json, "Print the outcome of every run as a JSON array");
  run->callback([options] {
    bool allCompleted = true;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    {
      // Standard output carries nothing but the JSON array.
      std::optional<TConsoleToStderr> engineNotesAside;
      if (options->json) engineNotesAside.emplace();
      for (const std::string& file : options->files) {
        const TFileRun outcome =
            RunOne(file, options->json ? frontend::TResultsExtent::kWhole : frontend::TResultsExtent::kSummary);
        allCompleted = allCompleted && Completed(outcome);
        if (options->json) {
          array.push_back(ToJson(outcome));
        } else {
          PrintText(outcome);
        }
      }
    }
    if (options->json) std::cout << JsonText(array) << '\n';
    ExitCode() = allCompleted ? 0 : 1;
  });
}

}  // namespace orvex::cli
