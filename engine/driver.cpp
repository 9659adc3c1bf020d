#include "driver.h"

#include "input_echo.h"
#include "input_reader.h"

namespace orvex::engine {

void RunDriver(RunContext& ctx) {
  try {
    ctx.problem = ReadProblem(ctx.dataText);
  } catch (const InputError& error) {
    // A file that cannot be read ends the run before any analysis; run
    // control still completes and closes every file.
    WriteInputError(ctx, error);
    ctx.status = error.status();
    return;
  }
  WriteInputEcho(ctx);
}

}  // namespace orvex::engine
