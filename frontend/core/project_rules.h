// Rules that tie project fields together when the user changes one of them
// in a window: the windows call these instead of deciding themselves.
#pragma once

#include "main_tables.h"
#include "program_data.h"

namespace orvex::frontend {

// NLRFD becomes `nlrfd` (1 LRFD, 2 factors of safety); the soil layer table
// shows its resistance-factor columns and note as the method asks. False when
// the project already used that method (nothing changes then).
bool SetDesignMethod(TProgramData& project, TMainTables& tables, int nlrfd);

// The soil layer table's resistance-factor columns follow the project's method.
void ShowResistanceFactorsOf(const TProgramData& project, TMainTables& tables);

// METHOD becomes `method` (1 design load given, 2 shaft length given). False
// when it was already so.
bool SetComputationMethod(TProgramData& project, int method);

// The Data menu's two ways of varying the shaft. Multiple lengths need a
// given length (the data file drops them with a design load); design charts
// are made for a given length or a design load alike. The two never go
// together, yet each stays available while the project holds it, so that
// what the file keeps can always be seen and turned off.
bool MultipleLengthsOn(const TProgramData& project);  // as the data file keeps them
bool DesignChartsOn(const TProgramData& project);
bool MultipleLengthsAvailable(const TProgramData& project);
bool DesignChartsAvailable(const TProgramData& project);

// Only one of the proposed length PD and the design load LPD is given: a
// positive value of `given` clears the other one.
void KeepOneOfLengthAndLoad(TProgramData& project, long double TProgramData::*given);

}  // namespace orvex::frontend
