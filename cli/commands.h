// The verbs of the headless runner. Each Add…Command registers its
// subcommand; its callback leaves the process exit code in ExitCode().
#pragma once

#include <CLI/CLI.hpp>

namespace orvex::cli {

int& ExitCode();

void AddRunCommand(CLI::App& app);      // orvex run FILE...
void AddCheckCommand(CLI::App& app);    // orvex check FILE
void AddConvertCommand(CLI::App& app);  // orvex convert IN OUT
void AddGraphsCommand(CLI::App& app);   // orvex graphs FILE.ox8p

}  // namespace orvex::cli
