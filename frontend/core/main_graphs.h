// The result graphs of the main window, with their design-time captions and
// settings, and the flags that tell which results were read. The plot data
// reader fills them; they are never cleared, only resized and overwritten.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graph_model.h"
#include "plot_project.h"

namespace orvex::frontend {

struct TMainGraphs {
  TMainGraphs();
  TMainGraphs(const TMainGraphs&) = delete;
  TMainGraphs& operator=(const TMainGraphs&) = delete;

  // Capacity against depth, ultimate and with factors of safety or resistance factors.
  TGraphPlot pltSkin, pltTip, pltTotal;
  TGraphPlot FSpltSkin, FSpltTip, FSpltTotal;
  TGraphPlot pltCombine, pltCombineD;
  // Load against settlement.
  TGraphPlot pltAxial, pltUpper, pltLower, pltCombinedSettle;
  // PltChart1 … PltChart10.
  std::array<TGraphPlot, 10> PltChart;
  // Load-transfer curves.
  TGraphPlot pltTz, pltTzAdd, pltQw;

  // The result of the last reading, and whether it read the t-z section.
  bool ShowOutput = false;
  bool showtzcurves = false;
  // What went wrong in the last failed reading (file, line, item, message).
  std::string LastReadError;

  // Every graph, in the order of the graphics menu.
  std::vector<TGraphPlot*> All();
  // The graphs that hold results of the last reading, as the graphics menu
  // offers them: the bounds only when the file carried them (ID2 above 2),
  // design chart i while IChart is 1 and i <= NPOINTPD, the t-z and Q-w
  // curves when their section was read.
  std::vector<TGraphPlot*> ResultGraphs(const TPlotProject& project);
  // The eight graphs drawn against depth.
  std::array<TGraphPlot*, 8> DepthGraphs();
};

}  // namespace orvex::frontend
