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
    // --help and --version end well; a wrong command line is exit code 2,
    // apart from the 1 of a file that could not be analysed.
    return app.exit(e) == 0 ? 0 : 2;
  }
  return orvex::cli::ExitCode();
}
