#include "driver.h"

namespace orvex::engine {

// Placeholder until the input reader and the capacity analysis arrive.
void RunDriver(RunContext&) {}

}  // namespace orvex::engine
