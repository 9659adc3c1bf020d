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
//   BASE-ZONE <tip criterion> <layer> <criterion> <share %>   (none or more)
//   ROW <depth> <layer> <criterion> <fs> <qs> <qb unit> <qb> <qu> <qbd> <qdn>
//       <design side> <design base> <design total> <qu per volume>
//   CURVE <TREND|UPPER|LOWER> <point count>
//   POINT <top load> <top movement>
//   END-CASE
//   BEST <stem> <base> <length> <volume> <qu> <qu per volume>
//   CHART <settlement> <diameter count> <length count>
//   CHART-DIAMETERS <diameter>...
//   CHART-ROW <length> then per diameter: <top load | -> <C | E | ->
//   END
//
// RESULT holds the row where the case ends (the design load is reached, or
// the proposed depth) or "-" and zeros when it ends nowhere. The design values
// are the allowable loads QS/FSs, QB/FSb and their sum in allowable-load
// design, the factored resistances LRFD QS, LRFD QB, LRFD QU in LRFD. In
// uplift qb is the weight of the shaft. Every ROW is one whole foot of shaft
// length. Values are in the run's unit system (UNIT-NAMES); layers count from
// 1. A BASE-ZONE record names a layer of another criterion than the tip's
// that the base resistance of RESULT averages below the tip, and the share of
// that base resistance its depths give. BEST is absent when no case produced a row. A file missing its END line
// was cut short.
//
// When the load-settlement analysis succeeds the file also holds its
// results (a run that stops before or during it writes the capacity results
// alone): per case the load-settlement curves of the plot data
// (trend, upper and lower bound; one curve for a weak or decomposed rock tip;
// none when the case has no shaft to analyse), each CURVE followed by its
// POINT records; and, with design charts, per defined settlement a CHART
// record, the diameters, and one CHART-ROW per length with the top load of
// each diameter that settles by that much, flagged C (computed), E
// (extrapolated beyond the computed curve) or "- -" (no shaft of that
// length). Movements and settlements are in inches (EN) or metres (SI).
#pragma once

#include <string>

#include "run/capacity_cases.h"
#include "run/driver_curves.h"

namespace orvex::engine {

// The results file of a report: the report's name with the extension ".ox8s".
std::string ResultsFileName(const std::string& reportName);

// Writes the results through a temporary file and renames it into place, so
// that a reader never sees half a file; `curves`, when given, adds the
// load-settlement curves and the design charts. Returns false when it cannot
// be written.
bool WriteResultsFile(const std::string& path, const Problem& problem, const CapacityRun& run,
                      const CurveResults* curves = nullptr);

}  // namespace orvex::engine
