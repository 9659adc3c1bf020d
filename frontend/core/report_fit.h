// Results the report cannot print. The report gives every result in a fixed
// column; a value too wide for it comes out as asterisks and the run ends
// with status 13. The shaft's geometry alone decides several of them (the
// base diameter, the height and volume of the bell, the volume of concrete
// down to the end of the profile), so the validation works them out the way
// the engine does and refuses a shaft whose results could not be printed,
// naming the inputs that make them so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data_file_ranges.h"

namespace orvex {

// The inputs, as the data file gives them (feet or metres).
struct TShaftInputs {
  double minStem = 0;     // DSTART, record 4 item 1
  double maxStem = 0;     // DIALIM, record 4 item 2 (0 = the minimum)
  double ratio = 0;       // RATIO, record 4 item 3
  double bellAngle = 0;   // BELANGL, record 4 item 4
  double deepest = 0;     // the end of the profile, which the capacity table reaches
  TUnitSystem units = TUnitSystem::English;
};

struct TFitProblem {
  int item;  // the item of record 4 to change
  std::string message;
};

// One problem per result that does not fit, or none.
std::vector<TFitProblem> ReportFitProblems(const TShaftInputs& shaft);

}  // namespace orvex
