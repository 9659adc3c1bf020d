#include "commands.h"

namespace orvex::cli {

// Placeholder until this verb is built.
void AddGraphsCommand(CLI::App& app) { app.add_subcommand("graphs", "(not built yet)"); }

}  // namespace orvex::cli
