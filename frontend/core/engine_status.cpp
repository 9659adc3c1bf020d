#include "engine_status.h"

#include <array>
#include <utility>

namespace orvex {

std::string EngineStatusText(int32_t status) {
  static const std::array<std::pair<int32_t, const char*>, 9> kTexts = {{
      {0, "completed"},
      {2, "a load-transfer curve depth lies beyond the layer strength curve"},
      {4, "the shaft tip lies deeper than the layer strength curve"},
      {7, "the soil profile ends above the depth the analysis needs: NEED ANOTHER SOIL LAYER"},
      {10, "names.dat is missing or short"},
      {11, "a file of the run's file set cannot be opened or was not written whole"},
      {12, "the data file ends early or holds a wrong word"},
      {13, "the data file holds a value the engine cannot compute with, or more layers, settlements or depths than it holds"},
      {14, "an analysis step failed unexpectedly"},
  }};
  for (const auto& [code, text] : kTexts) {
    if (code == status) return text;
  }
  return "unknown status " + std::to_string(status);
}

}  // namespace orvex
