#include "plot_data_reader.h"

#include <array>
#include <vector>

#include "general_real_text.h"

namespace orvex::frontend {

namespace {

constexpr int kSettlementRows = 15;  // load-settlement rows per line and bound
constexpr int kCurvePoints = 10;     // points of every t-z and Q-w curve
constexpr int kMaxCharts = 10;
const std::string kIncomplete = "This file is either invalid or incomplete.";

bool IsSI(int units) { return units == 2; }
const char* LengthUnit(int units) { return IsSI(units) ? " m" : " ft"; }

// A count read from the file must be zero or more and fit in what is left of
// the file; a corrupted count would otherwise make the graphs reserve memory
// for points that are not there.
int32_t ReadCount(TWordReader& reader, long double wordsEach) {
  const int32_t count = reader.ReadInteger();
  const int line = reader.CurrentLineNumber();
  const int item = reader.CurrentItem();
  const std::string where = "Error on Line " + std::to_string(line) + " Item " + std::to_string(item) + "\n";
  if (count < 0)
    throw EInOutError(where + "A count of zero or more was expected but not found.", line, item, reader.FileName());
  if (static_cast<long double>(count) * wordsEach > static_cast<long double>(reader.WordsLeft()))
    throw EInOutError(where + "The count " + std::to_string(count) +
                          " is more than the rest of the file holds.\n" + kIncomplete,
                      line, item, reader.FileName());
  return count;
}

struct LayerStyle {
  int code;
  const char* name;
  int pattern;
};

constexpr LayerStyle kLayerStyles[] = {
    {1, " SAND ", 7},      {2, " CLAY ", 1}, {3, " SHALE ", 8}, {4, " ROCK ", 9},     {5, " WEAK ROCK ", 10},
    {6, " GW ", 12},       {7, " ROCK ", 9}, {8, " GW ", 11},   {9, " GRAVEL ", 12},
};

class PlotDataReading {
 public:
  PlotDataReading(TWordReader& reader, TPlotProject& project, TMainGraphs& graphs)
      : r_(reader), p_(project), g_(graphs) {}

  void Run();

 private:
  long double Vertical(long double depth) const {
    return p_.UseElevation == 1 ? p_.ValElevation - depth : depth;
  }
  std::array<TGraphPlot*, 6> CapacityGraphs() {
    return {&g_.pltSkin, &g_.pltTip, &g_.pltTotal, &g_.FSpltSkin, &g_.FSpltTip, &g_.FSpltTotal};
  }
  std::array<TGraphPlot*, 9> CaseGraphs() {
    return {&g_.pltSkin,   &g_.pltTip,   &g_.pltTotal, &g_.FSpltSkin, &g_.FSpltTip,
            &g_.FSpltTotal, &g_.pltAxial, &g_.pltUpper, &g_.pltLower};
  }

  void PrepareCaptions();
  std::array<long double, 6> ReadCapacities();
  void GrowCapacityGraphs(int lines, int points);
  void ReadCapacityLine(int k, int points);
  void ReadSettlementLine(TGraphPlot& graph, int k);
  void ClearSettlementLine(TGraphPlot& graph, int k);
  void ReadDesignCharts();
  void NameCaseLines(const std::vector<long double>& tipDepths);
  void CopyFirstLines(TGraphPlot& combined, std::array<TGraphPlot*, 3> sources);
  void ReadCurveSet(TGraphPlot& graph, const char* prefix, int nameWord);

  TWordReader& r_;
  TPlotProject& p_;
  TMainGraphs& g_;
};

void PlotDataReading::PrepareCaptions() {
  const bool elevations = p_.UseElevation == 1;
  for (TGraphPlot* graph : g_.DepthGraphs()) {
    graph->fYCaption = elevations ? "Elevation" : "Depth";
    graph->Yreversed = elevations;
  }
  // Factors of safety unless resistance factors were asked for: the 6.0
  // layout (design method 0) carries allowable loads too.
  const bool lrfd = p_.NLRFD == 1;
  g_.FSpltSkin.fXCaption = lrfd ? "LRFD Side Resistance " : "Side Resistance/F.S. ";
  g_.FSpltTip.fXCaption = lrfd ? "LRFD Tip Resistance " : "Tip Resistance/F.S. ";
  g_.FSpltTotal.fXCaption = lrfd ? "LRFD Total Resistance " : "Total Resistance/F.S. ";
  g_.pltCombineD.fXCaption = lrfd ? "LRFD Resistance " : "Resistance/F.S. ";
  const bool uplift = p_.KCYCL > 1;
  if (uplift) g_.FSpltTip.fXCaption = "Self-Weight";

  const char* const combined[] = {"  Skin Friction", uplift ? "  Self-Weight" : "  Tip Resistance",
                                  "  Total Capacity"};
  const char* const settlement[] = {"  Trend (Averaged)", "  Upper Bound", "  Lower Bound"};
  for (int i = 0; i < 3; ++i) {
    g_.pltCombine.GetLines(i).fValueS = combined[i];
    g_.pltCombineD.GetLines(i).fValueS = combined[i];
    g_.pltCombinedSettle.GetLines(i).fValueS = settlement[i];
  }
}

// Ultimate side, tip and total, then the factored three.
std::array<long double, 6> PlotDataReading::ReadCapacities() {
  const bool uplift = p_.KCYCL > 1;
  std::array<long double, 6> v{};
  if (p_.Yesnewversion != 0) {
    for (long double& value : v) value = r_.ReadFloat();
    if (uplift) v[4] = v[1];  // the self-weight is not factored
    return v;
  }
  // The 6.0 layout has the ultimate values only; the allowable ones follow
  // from the factors of safety.
  v[0] = r_.ReadFloat();
  v[1] = r_.ReadFloat();
  v[3] = v[0] / p_.FST;
  v[4] = uplift ? v[1] : v[1] / p_.FSB;
  v[2] = r_.ReadFloat();
  v[5] = v[3] + v[4];
  r_.ReadFloat();
  return v;
}

// A case with more points than the first: the earlier lines repeat their last point.
void PlotDataReading::GrowCapacityGraphs(int lines, int points) {
  for (TGraphPlot* graph : CapacityGraphs()) {
    const int old = graph->GetCount();
    graph->SetCount(points);
    for (int k = 0; k < lines; ++k)
      for (int j = old; j < points; ++j)
        graph->GetData(k, j) = j > 0 ? graph->GetData(k, j - 1) : TFloatPoint{0, Vertical(0)};
  }
}

void PlotDataReading::ReadCapacityLine(int k, int points) {
  if (points > g_.pltSkin.GetCount()) GrowCapacityGraphs(k, points);
  const auto graphs = CapacityGraphs();
  const int count = g_.pltSkin.GetCount();
  for (int j = 0; j < count; ++j) {
    if (j < points) {
      const long double y = Vertical(r_.ReadFloat());
      const std::array<long double, 6> v = ReadCapacities();
      for (std::size_t i = 0; i < graphs.size(); ++i) graphs[i]->GetData(k, j) = {v[i], y};
    } else {
      for (TGraphPlot* graph : graphs)
        graph->GetData(k, j) = j > 0 ? graph->GetData(k, j - 1) : TFloatPoint{0, Vertical(0)};
    }
  }
  // Keep a visible tip value at the shaft tip.
  if (count > 0 && g_.pltTip.GetData(k, count - 1).x < 0.0001L) g_.pltTip.GetData(k, count - 1).x = 0.00001L;
}

// Point 0 is the origin; then load (x) and settlement (y) of 15 rows whose
// two further values are not used.
void PlotDataReading::ReadSettlementLine(TGraphPlot& graph, int k) {
  graph.GetData(k, 0) = {0, 0};
  for (int j = 1; j <= kSettlementRows; ++j) {
    const long double load = r_.ReadFloat();
    const long double settlement = r_.ReadFloat();
    r_.ReadFloat();
    r_.ReadFloat();
    graph.GetData(k, j) = {load, settlement};
  }
}

// Without bounds in the file, no curve of an earlier reading may pass for one.
void PlotDataReading::ClearSettlementLine(TGraphPlot& graph, int k) {
  for (TFloatPoint& point : graph.GetLines(k).fData) point = {0, 0};
}

void PlotDataReading::ReadDesignCharts() {
  const int32_t charts = r_.ReadInteger();
  if (charts < 0 || charts > kMaxCharts) {
    throw EInOutError("Error on Line " + std::to_string(r_.CurrentLineNumber()) + " Item " +
                          std::to_string(r_.CurrentItem()) +
                          "\nA number of design charts from 0 to 10 was expected but not found.",
                      r_.CurrentLineNumber(), r_.CurrentItem(), r_.FileName());
  }
  const int32_t diameters = ReadCount(r_, 1);
  const int32_t lengths = ReadCount(r_, 0);
  // Each chart: its settlement, and per diameter the diameter and the pairs.
  const long double wordsPerChart = 1 + static_cast<long double>(diameters) * (1 + 2.0L * lengths);
  if (static_cast<long double>(charts) * wordsPerChart > static_cast<long double>(r_.WordsLeft())) {
    throw EInOutError("Error on Line " + std::to_string(r_.CurrentLineNumber()) + " Item " +
                          std::to_string(r_.CurrentItem()) +
                          "\nThe design charts are larger than the rest of the file.\n" + kIncomplete,
                      r_.CurrentLineNumber(), r_.CurrentItem(), r_.FileName());
  }
  for (int n = 0; n < kMaxCharts; ++n)
    ReadPltChart(g_.PltChart[static_cast<std::size_t>(n)], charts, r_, n, diameters, lengths, p_.fUnits);
}

void PlotDataReading::NameCaseLines(const std::vector<long double>& tipDepths) {
  const char* unit = LengthUnit(p_.fUnits);
  long double step = IsSI(p_.fUnits) ? 0.152L : 0.5L;
  if (p_.IChart > 0) {
    // The engine takes 0.5 ft or 0.15 m for a diameter increment of 0.
    step = p_.DIAMINCR > 0 ? p_.DIAMINCR : (IsSI(p_.fUnits) ? 0.15L : 0.5L);
  }
  for (TGraphPlot* graph : CaseGraphs()) {
    for (int k = 0; k < graph->GetLineCount(); ++k) {
      // Multiple lengths are named by the length of the shaft, its tip depth.
      graph->GetLines(k).fValueS =
          p_.IPENT != 0 ? "L =" + GeneralRealText(tipDepths[static_cast<std::size_t>(k)]) + unit
                        : "Dia=" + GeneralRealText(p_.DSTART + k * step) + unit;
    }
  }
}

void PlotDataReading::CopyFirstLines(TGraphPlot& combined, std::array<TGraphPlot*, 3> sources) {
  combined.SetCount(sources[0]->GetCount());
  for (int i = 0; i < 3; ++i) {
    TLine& line = combined.GetLines(i);
    line.fData = sources[static_cast<std::size_t>(i)]->GetLineCount() > 0
                     ? sources[static_cast<std::size_t>(i)]->GetLines(0).fData
                     : std::vector<TFloatPoint>(line.fData.size());
  }
}

// A count, then per curve a header of three numbers (the one at `nameWord`
// names the curve, the others are skipped) and 10 pairs: y first, then x.
void PlotDataReading::ReadCurveSet(TGraphPlot& graph, const char* prefix, int nameWord) {
  const int32_t curves = ReadCount(r_, 3 + 2 * kCurvePoints);
  graph.SetLineCount(curves);
  graph.SetCount(kCurvePoints);
  for (int k = 0; k < curves; ++k) {
    long double nameValue = 0;
    for (int w = 0; w < 3; ++w) {
      if (w == nameWord)
        nameValue = r_.ReadFloat();
      else
        r_.ReadInteger();
    }
    graph.GetLines(k).fValueS = prefix + GeneralRealText(nameValue) + LengthUnit(p_.fUnits);
    for (int j = 0; j < kCurvePoints; ++j) {
      const long double y = r_.ReadFloat();
      const long double x = r_.ReadFloat();
      graph.GetData(k, j) = {x, y};
    }
  }
}

void PlotDataReading::Run() {
  // A case needs at least its 15 load-settlement rows of four values.
  const int32_t lines = ReadCount(r_, 4 * kSettlementRows);
  for (TGraphPlot* graph : CaseGraphs()) graph->SetLineCount(lines);
  for (TGraphPlot* graph : {&g_.pltCombine, &g_.pltCombineD, &g_.pltCombinedSettle}) graph->SetLineCount(3);
  PrepareCaptions();

  const int32_t points = ReadCount(r_, 7);
  for (TGraphPlot* graph : CapacityGraphs()) graph->SetCount(points);
  g_.pltCombine.SetCount(points);
  g_.pltCombineD.SetCount(points);
  for (TGraphPlot* graph : {&g_.pltAxial, &g_.pltUpper, &g_.pltLower, &g_.pltCombinedSettle})
    graph->SetCount(kSettlementRows + 1);

  p_.ID2 = r_.ReadInteger();
  for (TGraphPlot* graph : CaseGraphs()) graph->SetUnits(p_.fUnits);

  std::vector<long double> tipDepths(static_cast<std::size_t>(lines), 0);
  int32_t casePoints = points;
  for (int k = 0; k < lines; ++k) {
    ReadCapacityLine(k, casePoints);
    if (casePoints > 0) {
      const long double y = g_.pltSkin.GetData(k, casePoints - 1).y;
      tipDepths[static_cast<std::size_t>(k)] = p_.UseElevation == 1 ? p_.ValElevation - y : y;
    }
    ReadSettlementLine(g_.pltAxial, k);
    if (p_.ID2 > 2) {
      ReadSettlementLine(g_.pltUpper, k);
      ReadSettlementLine(g_.pltLower, k);
    } else {
      ClearSettlementLine(g_.pltUpper, k);
      ClearSettlementLine(g_.pltLower, k);
    }
    if (k + 1 < lines) {
      r_.ReadInteger();  // number of cases, known from the first header
      casePoints = ReadCount(r_, 7);
      r_.ReadInteger();  // load-settlement curves, known from the first header
    }
  }

  if (p_.IChart == 1) ReadDesignCharts();
  NameCaseLines(tipDepths);
  CopyFirstLines(g_.pltCombine, {&g_.pltSkin, &g_.pltTip, &g_.pltTotal});
  CopyFirstLines(g_.pltCombineD, {&g_.FSpltSkin, &g_.FSpltTip, &g_.FSpltTotal});
  CopyFirstLines(g_.pltCombinedSettle, {&g_.pltAxial, &g_.pltUpper, &g_.pltLower});
  for (TGraphPlot* graph : g_.DepthGraphs()) AddLayersGraphPlot(*graph, p_);

  // The load-transfer curves follow on the next text line, when the engine
  // produced any; blank lines at the end are no section.
  if (!r_.Eof()) r_.ReadLine();
  if (r_.WordsLeft() > 0) {
    if (p_.PrintTZCurves == 1) ReadCurveSet(g_.pltTzAdd, "H=", 2);
    ReadCurveSet(g_.pltTz, "H=", 2);
    ReadCurveSet(g_.pltQw, "Dia=", 1);
    g_.showtzcurves = true;
  }
  for (TGraphPlot* graph : g_.All()) graph->SetUnits(p_.fUnits);
}

std::string Details(const std::filesystem::path& file, const EInOutError& error) {
  const std::string message = error.what();
  const std::string name = file.string();
  return message.find(name) != std::string::npos ? message : name + ":\n" + message;
}

}  // namespace

void ReadPltChart(TGraphPlot& chart, int ntop, TWordReader& reader, int n, int ntry, int ndata,
                  int units) {
  if (n >= ntop) return;
  const bool english = !IsSI(units);
  chart.SetLineCount(ntry);
  chart.SetCount(ndata);
  const long double settlement = reader.ReadFloat();
  chart.fCaption = "Design Chart (" + GeneralRealText(settlement) + (english ? "-in" : "-m") + " movement)";
  chart.UserCaption = chart.fCaption;
  for (int k = 0; k < ntry; ++k) {
    const long double diameter = reader.ReadFloat();
    // English charts come in inches and pounds: shown in feet and tons.
    chart.GetLines(k).fValueS =
        english ? "Dia=" + GeneralRealText(diameter / 12) + " ft" : "Dia=" + GeneralRealText(diameter) + " m";
    for (int j = 0; j < ndata; ++j) {
      const long double length = reader.ReadFloat();
      const long double load = reader.ReadFloat();
      chart.GetData(k, j) = english ? TFloatPoint{load / 2000, length / 12} : TFloatPoint{load, length};
    }
  }
}

void AddLayersGraphPlot(TGraphPlot& graph, const TPlotProject& project) {
  if (graph.GetLineCount() < 1 || graph.GetCount() < 1) return;
  const bool elevations = project.UseElevation == 1;
  graph.SetLayerLineCount(static_cast<int>(project.Layers.size()));
  graph.SetLayerCount(1);
  for (std::size_t i = 0; i < project.Layers.size(); ++i) {
    const TPlotLayer& layer = project.Layers[i];
    TLine& line = graph.GetLayerLines(static_cast<int>(i));
    line.fValueS = "LAYER " + std::to_string(i + 1);
    int pattern = 0;
    for (const LayerStyle& style : kLayerStyles) {
      if (style.code == layer.SoilType) {
        line.fValueS = style.name;
        pattern = style.pattern;
      }
    }
    line.Point(0) = {static_cast<long double>(pattern),
                     elevations ? project.ValElevation - layer.Bottom : layer.Bottom};
  }
  graph.LayersTop = elevations ? project.ValElevation : 0;
}

namespace {

// A file too large to be any run's plot data is not read into memory.
void RefuseOversized(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size <= kMaxPlotDataBytes) return;  // the reader itself reports what cannot be read
  throw EInOutError("The plot data file " + file.string() + " is " + std::to_string(size) +
                        " bytes long; a plot data file is at most " + std::to_string(kMaxPlotDataBytes) + " bytes.",
                    0, 0, file.string());
}

}  // namespace

TPlotDataTaken TakePlotData(const std::filesystem::path& PlotFile) {
  TPlotDataTaken taken{PlotFile, std::nullopt, std::nullopt};
  try {
    RefuseOversized(PlotFile);
    taken.words.emplace(PlotFile);
  } catch (const EInOutError& error) {
    taken.failure = error;
  }
  return taken;
}

bool ReadPlotData(const std::filesystem::path& PlotFile, bool ReportErrors, TPlotProject& project,
                  TMainGraphs& graphs, const TInformUser& inform) {
  return ReadPlotData(TakePlotData(PlotFile), ReportErrors, project, graphs, inform);
}

bool ReadPlotData(TPlotDataTaken taken, bool ReportErrors, TPlotProject& project, TMainGraphs& graphs,
                  const TInformUser& inform) {
  // The t-z flag belongs to this reading: an earlier file's curves are not this one's.
  graphs.showtzcurves = false;
  try {
    if (taken.failure) throw *taken.failure;
    PlotDataReading(*taken.words, project, graphs).Run();
    graphs.ShowOutput = true;
    graphs.LastReadError.clear();
    return true;
  } catch (const EInOutError& error) {
    graphs.ShowOutput = false;
    graphs.LastReadError = Details(taken.file, error);
    if (ReportErrors && inform) inform(std::string(kPlotReadFailed) + "\n\n" + graphs.LastReadError);
    return false;
  }
}

}  // namespace orvex::frontend
