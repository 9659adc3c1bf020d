// The blocks of the plot data file and of the scratch files appended to it.
// The front end reads the file word by word, so only the order and the count
// of the words matter; each function returns the lines of one block, its
// numbers already in the run's units (ft, tons and inches, or m and kN).
//
//   case block     "nCases P S", two fixed points, P-2 points of seven values
//                  (five and two to a line), 15 load-settlement rows of four
//                  values, and 15 more per bound when S > 2
//   design charts  "T NL ND" (settlements, diameters, lengths), then per
//                  settlement: the settlement, per
//                  diameter: the diameter, per length: length and load
//                  (English: inches and pounds; SI: metres and kN)
//   .ox8t          additional t-z curves (when asked for), then the t-z
//                  curves of the analysed shaft: a count, then per curve a
//                  header and ten (t, z) pairs
//   TZDIAM.DAT     the count of q-w curves
//   .ox8q          per q-w curve a header and ten (q, w) pairs
// The appended files are copied as 80-character records, so no line here is
// longer than 80 characters.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "capacity/case_totals.h"
#include "output/curve_units.h"
#include "settlement/design_charts.h"
#include "settlement/load_settlement.h"
#include "settlement/load_transfer_curves.h"

namespace orvex::engine {

// One computed depth of a case's capacity curves, in ft and tons: ultimate
// side, base (the shaft weight in uplift) and total, then the side, base and
// total design values.
struct CapacityPoint {
  float depth = 0.0f;
  float side = 0.0f;
  float base = 0.0f;
  float total = 0.0f;
  float sideDesign = 0.0f;
  float baseDesign = 0.0f;
  float totalDesign = 0.0f;
};

// The design values are the factored resistances in LRFD design, else the
// allowable loads: side / FSs, the rest of QDN (base / FSb, or the shaft
// weight in uplift, which takes no factor) and QDN.
CapacityPoint CapacityPointOf(const CapacityRow& row, bool lrfd, float sideSafetyFactor);

struct PlotCase {
  std::vector<CapacityPoint> points;  // the computed depths
  // Trend, then upper and lower bound, 15 points each (lb, in); fewer when
  // the tip criterion's relation gives fewer.
  std::vector<std::vector<LoadSettlementPoint>> curves;
};

std::vector<std::string> PlotCaseLines(const PlotCase& plotCase, int caseCount, const CurveUnits& units);
std::vector<std::string> DesignChartPlotLines(const DesignCharts& charts, const CurveUnits& units);
// The same lines written straight to the file, one line's text reused for
// the next: the charts of a large job are tens of thousands of lines.
void WriteDesignChartPlotLines(TextFile& file, const DesignCharts& charts, const CurveUnits& units);

// Blocks of the plot scratch file: the additional t-z curves and the t-z
// curves of the analysed shaft (depths in ft or m, t in psi or kN/m², z in
// inches or m).
std::vector<std::string> AdditionalTzPlotLines(const std::vector<SideCurve>& curves, const CurveUnits& units);
std::vector<std::string> TzPlotLines(const std::vector<SideCurve>& curves, const CurveUnits& units);

// The content of TZDIAM.DAT, and one curve of the second plot scratch file
// (q in tons or kN, w in inches or m).
std::vector<std::string> QwCountLines(int count);
std::vector<std::string> QwPlotLines(int number, float diameterFt, const BaseCurve& base, const CurveUnits& units);

}  // namespace orvex::engine
