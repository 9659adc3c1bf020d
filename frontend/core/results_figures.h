// The figures of a run as the report prints them, for the runner's summary
// and the window's results panel: loads with the report's decimals (one in
// tons, two in kN), lengths with one, diameters with two, and settlements at
// the working load in inches or metres.
#pragma once

#include <string>

#include "results_file.h"
#include "working_load.h"

namespace orvex::frontend {

// `value` in fixed notation with `decimals` decimals ("." whatever the locale).
std::string FixedText(double value, int decimals);

int LoadDecimals(const TResults& results);
int MovementDecimals(const TResults& results);

std::string LoadText(const TResults& results, double load);
std::string LengthText(double length);
std::string DiameterText(double diameter);
std::string MovementText(const TResults& results, double movement);

// The settlement read from one curve, or why there is none:
// "0.2104", "not reached: the curve ends at 140.0", "not computed".
// `movementUnit` and `loadUnit` follow the numbers when not empty.
std::string SettlementText(const TResults& results, const TSettlementAtLoad& at, const std::string& movementUnit,
                           const std::string& loadUnit);

}  // namespace orvex::frontend
