// orvex run FILE...: runs every data file through the same pipeline as the
// window's Run command and says how each run ended.
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "engine_status.h"
#include "run_pipeline.h"

namespace orvex::cli {

namespace {

struct TFileRun {
  std::string file;
  std::optional<TRunResult> result;  // empty when the run never reached the engine
  std::string error;                 // why it did not
};

TFileRun RunOne(const std::string& file) {
  TFileRun run{file, std::nullopt, {}};
  try {
    run.result = RunDataFile(file);
  } catch (const ERunError& e) {
    run.error = e.what();
    if (!e.Detail().empty()) run.error += " (" + e.Detail() + ")";
  } catch (const std::exception& e) {
    run.error = e.what();
  }
  return run;
}

// The seam for a summary of each analysed case (diameter, length, design
// values), printed below the file's lines once the engine writes them in a
// readable form.
void PrintCaseSummary(std::ostream&, const TRunResult&) {}

void PrintText(const TFileRun& run) {
  if (!run.result) {
    std::cerr << run.file << ": " << run.error << '\n';
    return;
  }
  const TRunResult& result = *run.result;
  std::cout << run.file << ": " << EngineStatusText(result.status) << " (status " << result.status << ")\n";
  std::cout << "  report:            " << (result.report ? result.report->string() : "(none written)") << '\n';
  std::cout << "  run-time messages: " << (result.runtime ? result.runtime->string() : "(none written)") << '\n';
  PrintCaseSummary(std::cout, result);
}

nlohmann::ordered_json PathOrNull(const std::optional<std::filesystem::path>& path) {
  return path ? nlohmann::ordered_json(path->string()) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json ToJson(const TFileRun& run) {
  nlohmann::ordered_json entry = {{"file", run.file}};
  if (!run.result) {
    entry["status"] = nullptr;
    entry["status_text"] = run.error;
    entry["report"] = nullptr;
    entry["plot"] = nullptr;
    return entry;
  }
  entry["status"] = run.result->status;
  entry["status_text"] = EngineStatusText(run.result->status);
  entry["report"] = PathOrNull(run.result->report);
  entry["plot"] = PathOrNull(run.result->plot);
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
    for (const std::string& file : options->files) {
      const TFileRun outcome = RunOne(file);
      allCompleted = allCompleted && outcome.result && outcome.result->status == 0;
      if (options->json) {
        array.push_back(ToJson(outcome));
      } else {
        PrintText(outcome);
      }
    }
    if (options->json) std::cout << array.dump(2) << '\n';
    ExitCode() = allCompleted ? 0 : 1;
  });
}

}  // namespace orvex::cli
