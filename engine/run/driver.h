// The analysis driver: reads the data file, echoes the input, analyses every
// case and writes the results. It sets ctx.status on an early stop.
#pragma once

#include "base/run_context.h"

namespace orvex::engine {

void RunDriver(RunContext& ctx);

}  // namespace orvex::engine
