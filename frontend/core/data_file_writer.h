// The data file (.ox8d) as the front end writes it: CR LF line ends, values
// separated by one blank, reals in the general format with at most 8
// significant digits, integers in plain decimal.
//
//   1  Title (line breaks inside it become blanks)
//   2  fUnits, trailing blank
//   3  METHOD KCYCL RCYCL PINC IMOD NLRFD IPENT IChart UseElevation ValElevation PrintTZCurves
//   4  DSTART DIALIM RATIO BELANGL TOPLENG BS EPILE
//   5  layer count, WTD, LPD (METHOD 1) or PD, FST, FSB
//   6  PDMIN PDINCR                        when IPENT > 0
//   7  PDMIN PDINCR DIAMINCR NPOINTPD      when IChart > 0
//   8  the NPOINTPD settlements, each followed by a blank, when IChart > 0
//   9  per layer: code and bottom depth (trailing blank), the two parameter
//      lines (trailing blank, layer_layouts.h), and for sand the procedure
//      code M (trailing blank) and its top and bottom values (each followed
//      by a blank), for clay and shale alpha top and bottom (no trailing blank)
//   10 the t-z depth count and one depth per line, when PrintTZCurves = 1
//
// Before writing, the project is normalised and keeps the normalised values:
// METHOD follows PD (2 when PD > 0, else 1); METHOD 1 clears PD and IPENT
// (multiple lengths need a given length) but keeps IChart (the engine makes
// design charts for a given design load too), METHOD 2 clears LPD; after
// record 3, IPENT = 1 sets DIALIM to DSTART and Yesnewversion becomes 1; a
// layer of type 4 to 7 clears ID2. A top parameter line whose QS, QB, RS or
// RB differed from its bottom line's when read keeps its own value
// (top_line_values.h).
#pragma once

#include <string>

#include "file_replace.h"
#include "program_data.h"

namespace orvex::frontend {

// Normalises `project` and returns the whole data file text.
std::string FormatDataFile(TProgramData& project);

}  // namespace orvex::frontend
