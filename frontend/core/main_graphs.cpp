#include "main_graphs.h"

namespace orvex::frontend {

namespace {

struct GraphSettings {
  TGraphPlot TMainGraphs::*graph;
  const char* name;
  const char* caption;
  const char* xCaption;
  const char* xUnits;
  const char* yCaption;
  const char* yUnits;
};

// Captions the reader leaves empty are set from the design method when a file is read.
constexpr GraphSettings kGraphs[] = {
    {&TMainGraphs::pltSkin, "pltSkin", "Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2"},
    {&TMainGraphs::pltTip, "pltTip", "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2"},
    {&TMainGraphs::pltTotal, "pltTotal", "Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2"},
    {&TMainGraphs::FSpltSkin, "FSpltSkin", "ASD/LRFD Skin Friction vs Depth ", "", "F2", "Depth", "L2"},
    {&TMainGraphs::FSpltTip, "FSpltTip", "ASD/LRFD Tip Resistance vs Depth ", "", "F2", "Depth", "L2"},
    {&TMainGraphs::FSpltTotal, "FSpltTotal", "ASD/LRFD Total Capacity vs Depth", "", "F2", "Depth", "L2"},
    {&TMainGraphs::pltCombine, "pltCombine", "Combined Plots vs Depth (ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2"},
    {&TMainGraphs::pltCombineD, "pltCombineD", "Combined Plots vs Depth (ASD/LRFD)", "", "F2", "Depth", "L2"},
    {&TMainGraphs::pltAxial, "pltAxial", "Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L"},
    {&TMainGraphs::pltUpper, "pltUpper", "Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2", "Settlement", "L"},
    {&TMainGraphs::pltLower, "pltLower", "Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2", "Settlement", "L"},
    {&TMainGraphs::pltCombinedSettle, "pltCombinedSettle", "Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L"},
    {&TMainGraphs::pltTz, "pltTz", "t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2"},
    {&TMainGraphs::pltTzAdd, "pltTzAdd", "Additional t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2"},
    {&TMainGraphs::pltQw, "pltQw", "Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2"},
};

void Apply(TGraphPlot& graph, const std::string& name, const std::string& caption,
           const char* xCaption, const char* xUnits, const char* yCaption, const char* yUnits) {
  graph.Name = name;
  graph.fCaption = caption;
  graph.fXCaption = xCaption;
  graph.fXUnits = xUnits;
  graph.fYCaption = yCaption;
  graph.fYUnits = yUnits;
  graph.fCurveName = "Curve #";
  graph.fShowLegend = true;
  graph.fMarkers = 1;
  graph.fSizeFont = 10;
  graph.fLegendFont = 11;
  graph.fWidthLine = 1;
  graph.fUnits = 1;
}

}  // namespace

TMainGraphs::TMainGraphs() {
  for (const GraphSettings& s : kGraphs)
    Apply(this->*s.graph, s.name, s.caption, s.xCaption, s.xUnits, s.yCaption, s.yUnits);
  for (std::size_t n = 0; n < PltChart.size(); ++n) {
    const std::string number = std::to_string(n + 1);
    // The tenth chart's caption has two blanks, as the window always showed it.
    const std::string caption = (n + 1 < 10 ? "Design Chart " : "Design Chart  ") + number;
    Apply(PltChart[n], "PltChart" + number, caption, "Axial Capacity", "F2", "Depth", "L2");
  }
  // Only the load-transfer curves put their horizontal axis at the bottom.
  for (TGraphPlot* graph : {&pltTz, &pltTzAdd, &pltQw}) graph->fXOnTop = false;
}

std::vector<TGraphPlot*> TMainGraphs::All() {
  std::vector<TGraphPlot*> all;
  for (const GraphSettings& s : kGraphs) {
    all.push_back(&(this->*s.graph));
    if (s.graph == &TMainGraphs::pltCombinedSettle)
      for (TGraphPlot& chart : PltChart) all.push_back(&chart);
  }
  return all;
}

std::vector<TGraphPlot*> TMainGraphs::ResultGraphs(const TPlotProject& project) {
  std::vector<TGraphPlot*> offered;
  if (!ShowOutput) return offered;
  for (TGraphPlot* graph : All()) {
    bool shown = graph->HasSomethingToDraw();
    if (graph == &pltUpper || graph == &pltLower || graph == &pltCombinedSettle) shown &= project.ID2 > 2;
    for (int i = 0; i < static_cast<int>(PltChart.size()); ++i)
      if (graph == &PltChart[static_cast<std::size_t>(i)]) shown &= project.IChart == 1 && i < project.NPOINTPD;
    if (graph == &pltTz || graph == &pltQw) shown &= showtzcurves;
    if (graph == &pltTzAdd) shown &= showtzcurves && project.PrintTZCurves == 1;
    if (shown) offered.push_back(graph);
  }
  return offered;
}

std::array<TGraphPlot*, 8> TMainGraphs::DepthGraphs() {
  return {&pltSkin, &pltTip, &pltTotal, &pltCombine, &FSpltSkin, &FSpltTip, &FSpltTotal, &pltCombineD};
}

}  // namespace orvex::frontend
