#include "commands.h"

namespace orvex::cli {

// Placeholder until this verb is built.
void AddCheckCommand(CLI::App& app) { app.add_subcommand("check", "(not built yet)"); }

}  // namespace orvex::cli
