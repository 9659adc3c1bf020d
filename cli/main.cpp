#include <iostream>

#include "commands.h"

namespace orvex::cli {

int& ExitCode() {
  static int code = 0;
  return code;
}

}  // namespace orvex::cli

int main(int argc, char** argv) {
  CLI::App app{"orvex: axial capacity and load-settlement of a drilled shaft, without the window"};
  app.set_version_flag("--version", std::string("orvex ") + ORVEX_VERSION_TEXT);
  app.require_subcommand(1);
  orvex::cli::AddRunCommand(app);
  orvex::cli::AddCheckCommand(app);
  orvex::cli::AddConvertCommand(app);
  orvex::cli::AddGraphsCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return orvex::cli::ExitCode();
}
