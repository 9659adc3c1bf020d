#include "run/capacity_cases.h"

#include <algorithm>

#include "base/fixed_format.h"
#include "base/in_order_parallel.h"
#include "capacity/criteria.h"
#include "output/case_report.h"
#include "run/run_control.h"
#include "base/soil_profile.h"

namespace orvex::engine {
namespace {

void Write(TextFile& file, const ReportLines& lines) {
  for (const std::string& line : lines) file.Line(line);
}

void WriteBoth(RunContext& ctx, const ReportLines& lines) {
  for (const std::string& line : lines) ctx.ReportAndRuntime(line);
}

// The rock methods' messages of the case pass through "ROCKMSG.DAT" into the
// report, as 80-character lines. The file is rewritten only when its text
// changes, and the report takes the text this run wrote whole rather than
// reading it back: a run of many cases without rock would otherwise make a
// round trip through the file system per case for the same empty message.
void CopyRockMessages(RunContext& ctx, const std::vector<std::string>& lines) {
  std::string text = "\n";
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  if (ctx.rockMessages != text) {
    ctx.rockMessages.reset();
    TextFile rock;
    // Never copy a file this run could not write: it is another run's.
    if (!rock.Open(kRockMessageFile)) return;
    rock.Lines(text);
    if (!rock.Close()) {
      // Cut short: the report takes what the file holds, as the run fails anyway.
      AppendAs80(kRockMessageFile, ctx.report);
      return;
    }
    ctx.rockMessages = std::move(text);
  }
  AppendTextAs80(*ctx.rockMessages, ctx.report);
}

// The row of this case with the largest QU per volume, up to where it ends.
const CapacityRow* MostEfficientRow(const AnalysedCase& c) {
  const std::vector<CapacityRow>& rows = c.result.rows;
  const size_t end = c.finalRow >= 0 ? static_cast<size_t>(c.finalRow) + 1 : rows.size();
  const CapacityRow* best = nullptr;
  for (size_t i = 0; i < end && i < rows.size(); ++i) {
    if (best == nullptr || rows[i].quPerVolume > best->quPerVolume) best = &rows[i];
  }
  return best;
}

// The base of the reported length rests, through the averaging zone below
// its tip, on a layer it does not reach: named in the run-time file.
std::vector<std::string> BaseZoneLines(const Problem& p, const CaseResult& r, const CapacityRow& row,
                                       const std::vector<BaseZoneReach>& reaches) {
  std::vector<std::string> lines;
  const Criterion tip = r.layers[static_cast<size_t>(std::max(row.tipLayer, 0))].criterion;
  for (const BaseZoneReach& reach : reaches) {
    lines.push_back("                             **** WARNING ****");
    lines.push_back("     THE BASE RESISTANCE OF THE SHAFT OF LENGTH" +
                    fmt::F(ShownLength(p, static_cast<float>(row.length)), 8, 2) + (p.isSI() ? " M" : " FT") +
                    " (TIP IN " + CriterionOf(tip).reportWord + ")");
    lines.push_back("     AVERAGES THE GROUND TWO BASE DIAMETERS BELOW THE TIP: LAYER" + fmt::I(reach.layer + 1, 3) + " (" +
                    CriterionOf(static_cast<Criterion>(reach.criterion)).reportWord + ") GIVES" +
                    fmt::F(100.0 * reach.share, 6, 1) + " % OF IT.");
    lines.push_back("     THE SHAFT DOES NOT REACH THAT LAYER; CHECK THE LENGTH AGAINST THE GROUND AT ITS TIP.");
  }
  return lines;
}

}  // namespace

void ConsiderForBest(std::optional<BestShaft>& best, const AnalysedCase& c) {
  const CapacityRow* row = MostEfficientRow(c);
  if (row == nullptr || (best && !(row->quPerVolume > best->quPerVolume))) return;
  best = BestShaft{c.result.shaft.stem, c.result.shaft.base, static_cast<float>(row->length),
                   row->volume,        row->qu,            row->quPerVolume};
}

int DiameterCount(const Problem& p) {
  const float range = p.maxDiameter - p.minDiameter;
  if (range <= 0.0f) return 1;
  // The small allowance keeps a range that is a whole number of steps in
  // decimal input (0.15 m steps converted to feet) from losing its last step.
  const int count = static_cast<int>(range / DiameterStep(p) + 1.0e-4f) + 1;
  return std::clamp(count, 1, kMaxDiameters);
}

float DiameterStep(const Problem& p) {
  return p.designCharts > 0 && p.diameterIncrement > 0.0f ? p.diameterIncrement : 0.5f;
}

int LengthCount(const Problem& p) {
  if (p.method != 2 || p.multipleLengths <= 0 || p.lengthIncrement <= 0.0f) return 1;
  const int count = static_cast<int>((p.proposedDepth() - p.minLength) / p.lengthIncrement + 1.0e-4f) + 1;
  return std::clamp(count, 1, kMaxLengths);
}

AnalysedCase AnalyseCase(const Problem& p, const std::vector<LayerEstimates>& estimates, float stem) {
  AnalysedCase c;
  c.result = AnalyseCapacity(p, estimates, stem);
  c.finalRow = FinalRow(p, c.result.rows);
  const CaseResult& r = c.result;
  // A pulled shaft has no base resistance.
  if (c.finalRow >= 0 && !p.isUplift()) c.baseZone = BaseZoneReaches(r, r.rows[static_cast<size_t>(c.finalRow)]);
  return c;
}

void ReportCase(RunContext& ctx, const Problem& p, const AnalysedCase& c) {
  const CaseResult& r = c.result;
  WriteBoth(ctx, CaseBanner(c.number, c.lengthVariation, c.diameterVariation));
  ctx.runtime.Line();
  Write(ctx.report, CaseShaftBlock(p, r.shaft));
  Write(ctx.runtime, CaseShaftRuntimeLines(p, r.shaft));
  if (p.method == 2) ctx.ReportAndRuntime(ShaftLengthLine(p));

  Write(ctx.runtime, RuntimeNotes(r));
  if (!c.baseZone.empty()) Write(ctx.runtime, BaseZoneLines(p, r, r.rows[static_cast<size_t>(c.finalRow)], c.baseZone));
  if (r.rows.empty()) Write(ctx.runtime, ShortProfileMessage());
  if (p.method == 2 && !r.rows.empty() && static_cast<float>(r.rows.back().length) < p.proposedDepth() - 0.5f) {
    // The table ends above the proposed length: say so rather than let its
    // last row pass for the proposed shaft.
    for (const std::string& line : ProfileShortOfTipNote()) {
      WriteErrorLine(line);
      ctx.runtime.Line(line);
    }
  }
  Write(ctx.report, ReportNotes(r));
  Write(ctx.report, ResultsLegend(p));
  Write(ctx.report, TableHeading(p));
  for (size_t i : PrintedRows(r.rows, p.outputIncrement, c.finalRow)) ctx.report.Line(TableRow(p, r.rows[i]));
  CopyRockMessages(ctx, r.rockMessages);
}

std::vector<float> MultipleLengths(const Problem& p) {
  if (p.method != 2 || p.multipleLengths <= 0) return {};
  std::vector<float> lengths;
  const int count = LengthCount(p);
  for (int i = 0; i < count; ++i) {
    // A minimum raised above the proposed length (by the six-diameter rule)
    // leaves the proposed length alone: no case is longer than the shaft asked for.
    lengths.push_back(std::min(p.minLength + static_cast<float>(i) * p.lengthIncrement, p.proposedDepth()));
  }
  return lengths;
}

CapacityRun RunCapacityCases(RunContext& ctx, const std::vector<LayerEstimates>& estimates) {
  const Problem& p = ctx.problem;
  // The cases: every stem diameter, or the minimum one at every length, each
  // the shaft of that length as if it had been the proposed one.
  struct CaseJob {
    Problem problem;
    float stem = 0.0f;
    int lengthVariation = 1;
    int diameterVariation = 1;
  };
  std::vector<CaseJob> jobs;
  const std::vector<float> lengths = MultipleLengths(p);
  if (lengths.empty()) {
    const int diameters = DiameterCount(p);
    for (int i = 1; i <= diameters; ++i) {
      jobs.push_back({p, p.minDiameter + static_cast<float>(i - 1) * DiameterStep(p), 1, i});
    }
  } else {
    for (size_t i = 0; i < lengths.size(); ++i) {
      jobs.push_back({p, p.minDiameter, static_cast<int>(i) + 1, 1});
      jobs.back().problem.loadOrLength = lengths[i];
    }
  }
  // The cases are independent analyses, shared out among the cores; they are
  // reported in order, as one thread would.
  std::vector<InOrderOutcome<AnalysedCase>> analysed = RunInOrderParallel<AnalysedCase>(
      jobs.size(), [&](size_t i) { return AnalyseCase(jobs[i].problem, estimates, jobs[i].stem); }, jobs.size() > 1);
  CapacityRun run;
  for (size_t i = 0; i < jobs.size(); ++i) {
    AnalysedCase& c = Joined(analysed[i]);
    c.number = static_cast<int>(i) + 1;
    c.lengthVariation = jobs[i].lengthVariation;
    c.diameterVariation = jobs[i].diameterVariation;
    ReportCase(ctx, jobs[i].problem, c);
    if (c.finalRow >= 0) {
      run.tipLayer = c.result.rows[static_cast<size_t>(c.finalRow)].tipLayer;
      if (p.method == 1) run.designLoadReached = true;
    }
    ConsiderForBest(run.best, c);
    run.cases.push_back(std::move(c));
  }

  if (run.best) Write(ctx.report, MostEfficientShaft(p, *run.best));
  if (p.method == 1 && !run.designLoadReached) {
    // The console message goes to standard error: the host's standard output
    // may carry machine-readable results.
    for (const std::string& line : NeedAnotherLayer()) {
      WriteErrorLine(line);
      ctx.ReportAndRuntime(line);
    }
    ctx.status = status::kNeedAnotherLayer;
  }
  return run;
}

}  // namespace orvex::engine
