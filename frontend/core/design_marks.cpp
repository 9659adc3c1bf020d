#include "design_marks.h"

#include "results_figures.h"
#include "results_summary.h"
#include "working_load.h"

namespace orvex::frontend {

namespace {

using TKind = TDesignMark::TKind;

void Add(TGraphPlot& graph, const TDesignMark& mark) { graph.fDesignMarks.push_back(mark); }

// The settlement marks of one curve: the point at the working load, or a
// note that the curve stops below it.
void AddSettlement(TGraphPlot& graph, const TResults& r, const TSettlementAtLoad& at, double load,
                   const char* bound, int curve) {
  const std::string name = std::string("Settlement, ") + bound + " ";
  if (at.reading == TSettlementReading::kRead) {
    Add(graph, {TKind::kPointFromAxis, load, at.settlement,
                name + MovementText(r, at.settlement) + ' ' + UnitName(r.movementUnit), curve});
  } else if (at.reading == TSettlementReading::kBeyondCurve) {
    Add(graph, {TKind::kLegendOnly, 0, 0,
                name + "not reached: the curve ends at " + LoadText(r, at.curveMaxLoad) + ' ' + UnitName(r.loadUnit),
                curve});
  }
}

}  // namespace

void SetDesignMarks(TMainGraphs& graphs, const TPlotProject& project, const TResults* results) {
  for (TGraphPlot* graph : graphs.All()) graph->fDesignMarks.clear();
  if (results == nullptr || results->cases.empty()) return;
  const TResults& r = *results;
  const TResultCase& first = r.cases.front();
  const bool oneCase = r.cases.size() == 1;
  const std::string loadUnit = UnitName(r.loadUnit);

  // Capacity against depth: the length of the shaft, and the design load it carries.
  if (first.ended) {
    const long double y = project.UseElevation == 1 ? project.ValElevation - first.length : first.length;
    const TDesignMark length{TKind::kHorizontal, 0, y,
                             std::string(r.method == 1 ? "Length found " : "Length ") + LengthText(first.length) +
                                 ' ' + UnitName(r.lengthUnit)};
    for (TGraphPlot* graph : {&graphs.pltCombine, &graphs.pltCombineD}) Add(*graph, length);
    if (oneCase)
      for (TGraphPlot* graph : {&graphs.pltSkin, &graphs.pltTip, &graphs.pltTotal, &graphs.FSpltSkin,
                                &graphs.FSpltTip, &graphs.FSpltTotal})
        Add(*graph, length);
  }
  if (r.method == 1 && project.LPD > 0) {
    const TDesignMark design{TKind::kVertical, project.LPD, 0,
                             "Design load " + LoadText(r, static_cast<double>(project.LPD)) + ' ' + loadUnit};
    // The design load is one for every case; the length the factored total reaches it at is the one found.
    graphs.FSpltTotal.fDesignMarks.insert(graphs.FSpltTotal.fDesignMarks.begin(), design);
    graphs.pltCombineD.fDesignMarks.insert(graphs.pltCombineD.fDesignMarks.begin(), design);
  }

  // Load against settlement: the working load and what each curve settles under it.
  const std::optional<double> designLoad =
      project.METHOD == 1 ? std::optional<double>(static_cast<double>(project.LPD)) : std::nullopt;
  const TWorkingLoad w = WorkingLoadOf(r, first, designLoad);
  if (!w.load) return;
  const TDesignMark working{TKind::kVertical, *w.load, 0,
                            "Working load " + LoadText(r, *w.load) + ' ' + loadUnit + " (" +
                                WorkingLoadSourceName(w.source) + ")"};
  Add(graphs.pltCombinedSettle, working);
  AddSettlement(graphs.pltCombinedSettle, r, w.trend, *w.load, "trend", 0);
  AddSettlement(graphs.pltCombinedSettle, r, w.upper, *w.load, "upper bound", 1);
  AddSettlement(graphs.pltCombinedSettle, r, w.lower, *w.load, "lower bound", 2);
  if (!oneCase) return;
  Add(graphs.pltAxial, working);
  AddSettlement(graphs.pltAxial, r, w.trend, *w.load, "trend", 0);
  Add(graphs.pltUpper, working);
  AddSettlement(graphs.pltUpper, r, w.upper, *w.load, "upper bound", 0);
  Add(graphs.pltLower, working);
  AddSettlement(graphs.pltLower, r, w.lower, *w.load, "lower bound", 0);
}

void SetDesignMarksFromFiles(const std::filesystem::path& plotFile, const TPlotProject& project,
                             TMainGraphs& graphs) {
  std::optional<TResults> results;
  try {
    const std::filesystem::path file = ResultsFileOf(plotFile);
    if (std::filesystem::exists(file)) results = ReadResultsFile(file, TResultsExtent::kSummary);
  } catch (const EResultsError&) {
    results.reset();  // the graphs stay without marks
  } catch (const std::filesystem::filesystem_error&) {
    results.reset();
  }
  SetDesignMarksOf(graphs, project, results);
}

void SetDesignMarksOf(TMainGraphs& graphs, const TPlotProject& project, const std::optional<TResults>& results) {
  const bool ofThisProject = results && results->units == (project.fUnits == 2 ? "SI" : "EN");
  SetDesignMarks(graphs, project, ofThisProject ? &*results : nullptr);
}

}  // namespace orvex::frontend
