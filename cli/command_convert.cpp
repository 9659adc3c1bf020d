#include "commands.h"

namespace orvex::cli {

// Placeholder until this verb is built.
void AddConvertCommand(CLI::App& app) { app.add_subcommand("convert", "(not built yet)"); }

}  // namespace orvex::cli
