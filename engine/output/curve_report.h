// Text blocks of the load-transfer and load-settlement results: the report's
// additional t-z curves, load-settlement tables and loads at defined
// settlements; the curve report (.ox8z) and its scratch file (.ox8w); the
// detailed listing TZDATA.DAT; the design-chart file CHART.DAT; and the
// run-time lines for segments that did not converge. Each function returns
// whole lines; the caller writes them to the file they belong to.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "output/curve_units.h"
#include "settlement/load_settlement.h"
#include "settlement/load_transfer_curves.h"

namespace orvex::engine {

// A report section title: indented, over a line of dashes as long as it.
std::vector<std::string> TitleLines(const std::string& title);
// A report line "      LABEL =" with a length (ft) in F9.3 and its unit.
std::string LengthLine(const char* label, float lengthFt, const CurveUnits& units);

// "ADDITIONAL TZ CURVES" with its note (report).
std::vector<std::string> AdditionalTzHeadingLines();

// The curve-set title and the shaft (report, curve report, curve scratch).
std::vector<std::string> CurveSetLines(CurveBound bound, float diameterFt, float lengthFt, const CurveUnits& units);

// The t-z curves as a table: heading, units, then per curve its number,
// points and depth (ft or m), and its points (t, z).
std::vector<std::string> TzCurveTableLines(const std::vector<SideCurve>& curves, const CurveUnits& units);

// The curve report after its header: title, empty line, note; and the two
// data headings ("TZ CURVE DATA" of the curve report, "QW CURVE DATA" that
// opens the curve scratch file).
std::vector<std::string> CurveReportOpeningLines(const std::string& title);
std::vector<std::string> TzCurveDataHeadingLines();
std::vector<std::string> QwCurveDataHeadingLines();

// The base curve as tip load (tons or kN) against tip movement (curve scratch).
std::vector<std::string> QwCurveTableLines(const BaseCurve& base, const CurveUnits& units);

// "AXIAL LOAD VS SETTLEMENT CURVES" (report), then one table per bound.
std::vector<std::string> LoadSettlementHeadingLines();
// Each table names its curve set and its shaft, as a run may hold several.
std::vector<std::string> LoadSettlementTableLines(CurveBound bound, float diameterFt, float lengthFt,
                                                  const std::vector<LoadSettlementPoint>& points, const CurveUnits& units);

// "RESULT FOR DEFINED SETTLEMENTS" (report); a settlement beyond the computed
// curve is marked and explained.
std::vector<std::string> DefinedSettlementLines(const std::vector<SettlementLoad>& loads, const CurveUnits& units);

// Run-time message block for segments that reached the iteration cap; empty
// when every segment converged.
std::vector<std::string> UnconvergedLines(const std::vector<UnconvergedSegment>& segments);

// TZDATA.DAT: the note that opens it, the line between curve sets, and the
// listing of one run in the computation's units (in, lb, psi).
std::vector<std::string> TzDataOpeningLines();
inline constexpr const char* kTzDataSetSeparator = "1";
void WriteTzData(TextFile& listing, CurveBound bound, float diameterFt, float lengthFt,
                 const std::vector<SideCurve>& side, const LoadSettlementRun& run);

// CHART.DAT: one shaft's loads at the defined settlements, in inches and
// pounds (English) or metres and kN (SI).
std::vector<std::string> ChartDataLines(float diameterFt, float lengthFt, const std::vector<SettlementLoad>& loads,
                                        const CurveUnits& units);

// "VARY SHAFT LENGTH FOR INITIAL DIAMETER" (report), lengths in ft.
std::vector<std::string> MultipleLengthLines(float maxLengthFt, float minLengthFt, float incrementFt,
                                             const CurveUnits& units);

}  // namespace orvex::engine
