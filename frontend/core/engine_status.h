// The engine's status in words, for the runner and the window.
#pragma once

#include <cstdint>
#include <string>

namespace orvex {

// What status `status` returned by the engine means, e.g. "completed".
std::string EngineStatusText(int32_t status);

}  // namespace orvex
