// The report blocks of the capacity analysis: the case banner, the shaft of
// the case, the legend and table heading, the rows, the notes of the sweep,
// the most efficient shaft and the stop for a profile that is too short.
// Each writer returns the lines; values come in internal units (ft, tons,
// cu.yd) and are converted here for an SI report.
#pragma once

#include <string>
#include <vector>

#include "capacity/capacity_analysis.h"
#include "capacity/coefficient_estimates.h"
#include "base/problem.h"

namespace orvex::engine {

using ReportLines = std::vector<std::string>;

// "- CASE ANALYZED" with the case and its length and diameter variations.
ReportLines CaseBanner(int caseNumber, int lengthVariation, int diameterVariation);
// "DRILLED SHAFT INFORMATION" of the case; its first two value lines also go
// to the run-time message file (CaseShaftRuntimeLines).
ReportLines CaseShaftBlock(const Problem& problem, const ShaftGeometry& shaft);
ReportLines CaseShaftRuntimeLines(const Problem& problem, const ShaftGeometry& shaft);
// "SHAFT LENGTH" of analysis mode 2.
std::string ShaftLengthLine(const Problem& problem);
// "PREDICTED RESULTS", the legend and the two heading lines of the table.
ReportLines ResultsLegend(const Problem& problem);
ReportLines TableHeading(const Problem& problem);
std::string TableRow(const Problem& problem, const CapacityRow& row);

// Indices of the rows to print: one every output increment from the first,
// and always the row where the case ends.
std::vector<size_t> PrintedRows(const std::vector<CapacityRow>& rows, float outputIncrement, int finalRow);

// The notes of the sweep, by where they go.
ReportLines ReportNotes(const CaseResult& result);
ReportLines RuntimeNotes(const CaseResult& result);
ReportLines ShortProfileMessage();

// Warnings about the input that the capacity methods raise once per run.
ReportLines EstimateWarnings(const std::vector<Layer>& layers, const std::vector<LayerEstimates>& estimates);

struct BestShaft {
  float stem = 0.0f;
  float base = 0.0f;
  float length = 0.0f;
  float volume = 0.0f;
  float qu = 0.0f;
  float quPerVolume = 0.0f;
};
ReportLines MostEfficientShaft(const Problem& problem, const BestShaft& best);
ReportLines NeedAnotherLayer();
// The proposed length leaves less than two base diameters of soil below it.
ReportLines ProfileShortOfTipNote();

// SI output of internal values.
float ShownLength(const Problem& problem, float feet);
float ShownLoad(const Problem& problem, float tons);
float ShownVolume(const Problem& problem, float cubicYards);
float ShownLoadPerVolume(const Problem& problem, float tonsPerCubicYard);
float ShownUnitResistance(const Problem& problem, float tsf);  // tsf or kN/m²

}  // namespace orvex::engine
