// The machine-readable results of the capacity analysis, written beside the
// report with the extension ".ox8s" for programs that script their designs
// (the runner's summary and its JSON). Line-oriented text, one record a line,
// words separated by single blanks, numbers with "." as decimal separator in
// the shortest form that reads back to the same single-precision value:
//
//   ORVEX-RESULTS 1
//   UNITS EN|SI
//   UNIT-NAMES <length> <load> <unit resistance> <volume>   e.g. FT TONS TSF CU.YDS
//   ANALYSIS <mode 1|2> <COMPRESSION|UPLIFT> <ALLOWABLE|LRFD>
//   CASE <number> <length variation> <diameter variation>
//   SHAFT <stem diameter> <base diameter>
//   RESULT <length | -> <qs> <qb> <qu> <design side> <design base> <design total>
//   ROW <depth> <layer> <criterion> <fs> <qs> <qb unit> <qb> <qu> <qbd> <qdn>
//       <design side> <design base> <design total> <qu per volume>
//   END-CASE
//   BEST <stem> <base> <length> <volume> <qu> <qu per volume>
//   END
//
// RESULT holds the row where the case ends (the design load is reached, or
// the proposed depth) or "-" and zeros when it ends nowhere. The design values
// are the allowable loads QS/FSs, QB/FSb and their sum in allowable-load
// design, the factored resistances LRFD QS, LRFD QB, LRFD QU in LRFD. In
// uplift qb is the weight of the shaft. Every ROW is one whole foot of shaft
// length. Values are in the run's unit system (UNIT-NAMES); layers count from
// 1. BEST is absent when no case produced a row. A file missing its END line
// was cut short.
#pragma once

#include <string>

#include "capacity_cases.h"

namespace orvex::engine {

// The results file of a report: the report's name with the extension ".ox8s".
std::string ResultsFileName(const std::string& reportName);

// The whole text of the results file.
std::string ResultsText(const Problem& problem, const CapacityRun& run);

// Writes the text through a temporary file and renames it into place, so that
// a reader never sees half a file. Returns false when it cannot be written.
bool WriteResultsFile(const std::string& path, const Problem& problem, const CapacityRun& run);

}  // namespace orvex::engine
