#include "run/driver_curves.h"

#include <algorithm>
#include <iterator>

#include "base/in_order_parallel.h"
#include "output/curve_report.h"
#include "output/design_chart_report.h"
#include "settlement/design_charts.h"
#include "output/plot_data_writer.h"
#include "settlement/rock_tip_settlement.h"
#include "settlement/settlement_case.h"

namespace orvex::engine {
namespace {

void Write(TextFile& file, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) file.Line(line);
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// What goes to the plot scratch files, held back until every analysis has
// succeeded.
struct PlotScratch {
  std::vector<std::string> curves;    // .ox8t
  std::vector<std::string> qwCurves;  // .ox8q
  int qwCount = 0;                    // TZDIAM.DAT
  bool additionalWritten = false;
  bool tzWritten = false;
};

DiameterCapacity CapacityOf(const CaseResult& r) {
  return {r.shaft.stem, r.shaft.base, r.shaft.bellHeight, r.layers, r.rows, r.weakRock};
}

const CapacityRow* FinalRow(const AnalysedCase& c) {
  if (c.finalRow < 0 || static_cast<size_t>(c.finalRow) >= c.result.rows.size()) return nullptr;
  return &c.result.rows[static_cast<size_t>(c.finalRow)];
}

std::optional<SettlementCase> AnalysedShaft(const RunContext& ctx, const AnalysedCase& c) {
  const CapacityRow* row = FinalRow(c);
  if (row == nullptr) return std::nullopt;
  return CaseAtLength(CapacityOf(c.result), MakeSettlementShaft(ctx.problem), static_cast<float>(row->length));
}

void Refuse(RunContext& ctx, const CurveFailure& failure) {
  for (const std::string& line : failure.lines) {
    ctx.report.Line(line);
    if (failure.alsoRuntime) ctx.runtime.Line(line);
  }
  ctx.status = failure.status;
}

std::vector<float> DefinedSettlements(const Problem& p) {
  return p.designCharts > 0 ? SettlementsInInches(p) : std::vector<float>{};
}

// Additional t-z curves at the requested depths: printed for the single
// analysed shaft when its tip lies in soil. When they were asked for, the
// plot scratch file always carries their count, so the front end, which
// reads that count whenever it asked, stays in step.
void AdditionalCurves(RunContext& ctx, const CapacityRun& run, const CurveUnits& units, PlotScratch& scratch) {
  const Problem& p = ctx.problem;
  if (p.printTzCurves != 1) return;
  std::vector<SideCurve> trend;
  const std::optional<SettlementCase> shaft =
      run.cases.size() == 1 ? AnalysedShaft(ctx, run.cases[0]) : std::nullopt;
  if (shaft && UsesLoadTransfer(shaft->tipCriterion)) {
    Write(ctx.report, AdditionalTzHeadingLines());
    std::vector<CurveLayer> profile;
    for (const Layer& layer : run.cases[0].result.layers) {
      profile.push_back({static_cast<int>(layer.criterion), layer.top, layer.bottom});
    }
    for (CurveBound bound : kAllBounds) {
      const std::vector<SideCurve> curves = BuildAdditionalCurves(shaft->curves, profile, p.tzDepths, bound);
      Write(ctx.report, CurveSetLines(bound, shaft->curves.stemDiameter, shaft->length, units));
      Write(ctx.report, TzCurveTableLines(curves, units));
      if (bound == CurveBound::Trend) trend = curves;
    }
  }
  Append(scratch.curves, AdditionalTzPlotLines(trend, units));
  scratch.additionalWritten = true;
}

using BoundOutcomes = std::vector<InOrderOutcome<BoundRun>>;

// The load-settlement runs of every analysed shaft whose tip lies in soil,
// three bounds each, are independent analyses: they are made on the cores
// before anything is written, and written in order as they would have been
// made one after another. first[c] is where case c's runs begin, or -1.
BoundOutcomes AllBoundRuns(const Problem& p, const std::vector<std::optional<SettlementCase>>& shafts, bool single,
                           std::vector<int>& first) {
  struct Job {
    const SettlementCase* shaft;
    CurveBound bound;
  };
  std::vector<Job> jobs;
  first.assign(shafts.size(), -1);
  for (size_t c = 0; c < shafts.size(); ++c) {
    if (!shafts[c] || !UsesLoadTransfer(shafts[c]->tipCriterion)) continue;
    first[c] = static_cast<int>(jobs.size());
    for (CurveBound bound : kAllBounds) jobs.push_back({&*shafts[c], bound});
  }
  const std::vector<float> settlements = DefinedSettlements(p);
  // A few short shafts take less time than starting a thread and its heap.
  constexpr size_t kClimbsWorthSharing = 50000;
  size_t climbs = 0;
  for (const Job& job : jobs) {
    climbs += static_cast<size_t>(std::max(job.shaft->shaft.segments, 1)) * (kTipMovementCount + settlements.size());
  }
  return RunInOrderParallel<BoundRun>(
      jobs.size(),
      [&](size_t j) {
        BoundRun run = RunBound(*jobs[j].shaft, jobs[j].bound, settlements, single);
        // Only a single case's outputs show the side curves: the others let
        // them go at once, so that their room serves the next run.
        if (!single) run.curves.side = {};
        return run;
      },
      climbs >= kClimbsWorthSharing);
}

// The three runs of a shaft whose tip lies in soil, as made by AllBoundRuns.
// With a single case the curve report, its scratch file and the detailed
// listing get the curves.
bool LoadTransferRuns(RunContext& ctx, const SettlementCase& shaft, InOrderOutcome<BoundRun>* runs, bool single,
                      const CurveUnits& units, PlotCase& plotCase, PlotScratch& scratch) {
  const Problem& p = ctx.problem;
  const std::vector<float> settlements = DefinedSettlements(p);
  const float diameter = shaft.curves.stemDiameter;
  TextFile listing;
  if (single) {
    listing.Open(kTzDataFile);
    Write(listing, TzDataOpeningLines());
  }
  for (size_t b = 0; b < std::size(kAllBounds); ++b) {
    const CurveBound bound = kAllBounds[b];
    const BoundRun& run = Joined(runs[b]);
    if (run.curves.failure.status != 0) {
      Refuse(ctx, run.curves.failure);
      return false;
    }
    // The curve's points without the segments of each climb, which only the
    // detailed listing takes.
    std::vector<LoadSettlementPoint> points;
    points.reserve(run.firstPass.points.size());
    for (const LoadSettlementPoint& point : run.firstPass.points) {
      points.push_back({point.topLoad, point.topMovement, point.tipLoad, point.tipMovement, {}});
    }
    Write(ctx.report, LoadSettlementTableLines(bound, diameter, shaft.length, points, units));
    if (!settlements.empty()) {
      Write(ctx.report, DefinedSettlementLines(run.defined.loads, units));
      Write(ctx.chart, ChartDataLines(diameter, shaft.length, run.defined.loads, units));
    }
    Write(ctx.runtime, UnconvergedLines(run.firstPass.unconverged));
    Write(ctx.runtime, UnconvergedLines(run.defined.unconverged));
    if (single) {
      Write(ctx.curve, CurveSetLines(bound, diameter, shaft.length, units));
      Write(ctx.curve, TzCurveTableLines(run.curves.side, units));
      Write(ctx.curveScratch, CurveSetLines(bound, diameter, shaft.length, units));
      Write(ctx.curveScratch, QwCurveTableLines(run.curves.base, units));
      if (bound != CurveBound::Trend) listing.Line(kTzDataSetSeparator);
      WriteTzData(listing, bound, diameter, shaft.length, run.curves.side, run.firstPass);
    }
    if (bound == CurveBound::Trend) {
      if (single) {
        Append(scratch.curves, TzPlotLines(run.curves.side, units));
        scratch.tzWritten = true;
      }
      Append(scratch.qwCurves, QwPlotLines(++scratch.qwCount, diameter, run.curves.base, units));
    }
    plotCase.curves.push_back(std::move(points));
  }
  return true;
}

void RockRelation(RunContext& ctx, const AnalysedCase& c, const SettlementCase& shaft, PlotCase& plotCase) {
  const CaseResult& r = c.result;
  const RockTipInput input{ctx.problem, r.layers, r.rows, r.shaft.stem, shaft.length, &r.weakRock};
  const std::optional<RockTipSettlement> relation = RockTipLoadSettlement(input);
  if (!relation) return;
  Write(ctx.report, relation->report);
  Write(ctx.runtime, relation->runtimeMessages);
  plotCase.curves = PlotCurves(*relation);
}

// The capacity points of a case up to where it ends.
PlotCase CapacityPoints(const Problem& p, const AnalysedCase& c) {
  PlotCase plotCase;
  const std::vector<CapacityRow>& rows = c.result.rows;
  const size_t end = c.finalRow >= 0 ? std::min(rows.size(), static_cast<size_t>(c.finalRow) + 1) : rows.size();
  for (size_t i = 0; i < end; ++i) {
    plotCase.points.push_back(CapacityPointOf(rows[i], p.isLrfd(), p.sideSafetyFactor));
  }
  return plotCase;
}

float LongestLength(const Problem& p, const CapacityRun& run) {
  if (p.method == 2) return p.proposedDepth();
  float longest = p.minLength;
  for (const AnalysedCase& c : run.cases) {
    if (const CapacityRow* row = FinalRow(c)) longest = std::max(longest, static_cast<float>(row->length));
  }
  return longest;
}

using LaterCharts = std::optional<InOrderLater<DesignCharts>>;

// The design charts depend on nothing the cases' curves write: they are
// started on their own thread before those are made and written, and joined
// where they would have been made.
void StartDesignCharts(const Problem& p, const CapacityRun& run, const std::vector<LayerEstimates>& estimates,
                       LaterCharts& later) {
  if (p.designCharts <= 0) return;
  ChartCaseSource source;
  source.capacity = [&p, &estimates](float stem) { return CapacityOf(AnalyseCapacity(p, estimates, stem)); };
  source.closedForm = [&p](const DiameterCapacity& capacity, const SettlementCase& shaft) {
    const RockTipInput input{p, capacity.layers, capacity.rows, capacity.stem, shaft.length, &capacity.weakRock};
    const std::optional<RockTipSettlement> relation = RockTipLoadSettlement(input);
    if (!relation || relation->curves.empty()) return std::vector<LoadSettlementPoint>{};
    return AsLoadSettlementPoints(relation->curves.front());
  };
  later.emplace([grid = MakeDesignChartGrid(p, LongestLength(p, run)), source = std::move(source),
                 shaft = MakeSettlementShaft(p)] { return ComputeDesignCharts(grid, source, shaft); });
}

bool DesignChartsOf(RunContext& ctx, const CapacityRun& run, LaterCharts& later, const CurveUnits& units,
                    CurveResults& results) {
  const Problem& p = ctx.problem;
  const float longest = LongestLength(p, run);
  DesignCharts charts = std::move(later->Join());
  if (charts.failure.status != 0) {
    Refuse(ctx, charts.failure);
    return false;
  }
  ChartReportOptions options;
  options.lrfd = p.isLrfd();
  options.maxLength = longest;
  options.minLength = p.minLength;
  options.lengthIncrement = p.lengthIncrement;
  options.diameterIncrement = p.diameterIncrement;
  options.units = units;
  WriteDesignChartReport(ctx.report, charts, options);
  WriteDesignChartPlotLines(ctx.plot, charts, units);
  Write(ctx.runtime, UnconvergedLines(charts.unconverged));
  charts.unconverged.clear();
  results.charts = std::move(charts);
  return true;
}

// The curve sets follow the plot data only when there is a curve to show or
// the additional curves were asked for; then the t-z count always stands
// before the q-w curves (0 when several shafts or a rock tip give none), as
// the front end reads them in that order.
void WriteScratch(RunContext& ctx, PlotScratch& scratch, TextFile& qwCount) {
  if (!scratch.additionalWritten && !scratch.tzWritten && scratch.qwCount == 0) return;
  if (!scratch.tzWritten) Append(scratch.curves, TzPlotLines({}, CurveUnits{}));
  Write(ctx.plotScratch, scratch.curves);
  Write(ctx.plotScratch2, scratch.qwCurves);
  Write(qwCount, QwCountLines(scratch.qwCount));
}

}  // namespace

CurveResults RunCurvesAndCharts(RunContext& ctx, const CapacityRun& run, const std::vector<LayerEstimates>& estimates) {
  const Problem& p = ctx.problem;
  CurveResults results;
  const CurveUnits units{p.isSI()};
  const bool single = run.cases.size() == 1;
  PlotScratch scratch;
  LaterCharts charts;
  StartDesignCharts(p, run, estimates, charts);
  // Emptied now, so that a count left by an earlier run is never appended.
  TextFile qwCount;
  qwCount.Open(kTzDiamFile);

  Write(ctx.curve, CurveReportOpeningLines(p.title));
  AdditionalCurves(ctx, run, units, scratch);

  Write(ctx.report, LoadSettlementHeadingLines());
  if (single) {
    Write(ctx.curveScratch, QwCurveDataHeadingLines());
    Write(ctx.curve, TzCurveDataHeadingLines());
  }
  std::vector<std::optional<SettlementCase>> shafts;
  for (const AnalysedCase& c : run.cases) shafts.push_back(AnalysedShaft(ctx, c));
  std::vector<int> firstRun;
  BoundOutcomes boundRuns = AllBoundRuns(p, shafts, single, firstRun);

  std::vector<PlotCase> plotCases;
  bool anyBounds = false;
  for (size_t i = 0; i < run.cases.size(); ++i) {
    const AnalysedCase& c = run.cases[i];
    PlotCase plotCase = CapacityPoints(p, c);
    if (const std::optional<SettlementCase>& shaft = shafts[i]) {
      if (firstRun[i] >= 0) {
        InOrderOutcome<BoundRun>* runs = &boundRuns[static_cast<size_t>(firstRun[i])];
        if (!LoadTransferRuns(ctx, *shaft, runs, single, units, plotCase, scratch)) return results;
      } else {
        RockRelation(ctx, c, *shaft, plotCase);
      }
    }
    anyBounds = anyBounds || plotCase.curves.size() > 2;
    results.caseCurves.push_back(plotCase.curves);
    plotCases.push_back(std::move(plotCase));
  }

  // The front end learns from the first case header whether bounds follow,
  // and takes that for every case: every case carries the same count.
  const size_t curveCount = anyBounds ? 3 : 1;
  for (PlotCase& plotCase : plotCases) {
    plotCase.curves.resize(curveCount);
    Write(ctx.plot, PlotCaseLines(plotCase, static_cast<int>(plotCases.size()), units));
  }
  if (charts && !DesignChartsOf(ctx, run, charts, units, results)) return results;
  // The lengths themselves were analysed as the cases of the run.
  if (!MultipleLengths(p).empty()) {
    Write(ctx.report, MultipleLengthLines(p.proposedDepth(), p.minLength, p.lengthIncrement, units));
  }

  WriteScratch(ctx, scratch, qwCount);
  return results;
}

}  // namespace orvex::engine
