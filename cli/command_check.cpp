// orvex check FILE...: lists every problem the engine would meet in a data
// file, with its line and item, without running anything. Errors go to
// standard output and fail the exit code; warnings go to standard error.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "data_file_check.h"
#include "data_file_kind.h"

namespace orvex::cli {

void AddCheckCommand(CLI::App& app) {
  auto files = std::make_shared<std::vector<std::string>>();
  CLI::App* check = app.add_subcommand("check", "List every problem in a data file (.ox8d, or .oxd of 2012 or 6.0) without running it");
  check->add_option("FILE", *files, "Data files to check")->required();
  check->callback([files] {
    bool allSound = true;
    for (const std::string& file : *files) {
      const std::vector<TDataFileProblem> problems = CheckDataFile(file, frontend::ValidationFormatOf(file));
      for (const TDataFileProblem& warning : OnlyWarnings(problems)) std::cerr << FormatProblem(file, warning) << '\n';
      if (!HasErrors(problems)) {
        std::cout << file << (problems.empty() ? ": no problems found\n" : ": no errors found\n");
        continue;
      }
      allSound = false;
      for (const TDataFileProblem& problem : OnlyErrors(problems)) std::cout << FormatProblem(file, problem) << '\n';
    }
    ExitCode() = allSound ? 0 : 1;
  });
}

}  // namespace orvex::cli
