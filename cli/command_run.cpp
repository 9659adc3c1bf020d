#include "commands.h"

namespace orvex::cli {

// Placeholder until this verb is built.
void AddRunCommand(CLI::App& app) { app.add_subcommand("run", "(not built yet)"); }

}  // namespace orvex::cli
