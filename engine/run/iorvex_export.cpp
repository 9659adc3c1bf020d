// The engine's one entry point. Everything the engine needs arrives in files
// (names.dat and the files it names); only the status crosses the call.
#include <cstdint>

#include "run/run_control.h"

extern "C" __attribute__((visibility("default"))) int32_t IORVEX(int32_t code) {
  return orvex::engine::RunEngine(code);
}
