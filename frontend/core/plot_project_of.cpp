#include "plot_project_of.h"

#include "design_marks.h"
#include "main_tables.h"

namespace orvex::frontend {

TPlotProject PlotProjectOf(const TProgramData& project) {
  TPlotProject p;
  p.fUnits = project.fUnits;
  p.Yesnewversion = project.Yesnewversion;
  p.ID2 = project.ID2;
  p.UseElevation = project.UseElevation;
  p.ValElevation = project.ValElevation;
  p.NLRFD = project.NLRFD;
  p.KCYCL = project.KCYCL;
  p.FST = project.FST;
  p.FSB = project.FSB;
  p.IChart = project.IChart;
  p.NPOINTPD = project.NPOINTPD;
  p.IPENT = project.IPENT;
  p.PrintTZCurves = project.PrintTZCurves;
  p.DSTART = project.DSTART;
  p.DIAMINCR = project.DIAMINCR;
  p.METHOD = project.METHOD;
  p.LPD = project.LPD;
  const TGridTable& layers = project.Tables().D;
  for (int row = 0; row < layers.RowCount(); ++row)
    p.Layers.push_back({layers.GetIntValue(kSoilType, row), layers.GetFloatValue(kBottomDepth, row)});
  return p;
}

}  // namespace orvex::frontend

namespace orvex::frontend {

bool ReadPlotData(const std::filesystem::path& PlotFile, bool ReportErrors, TProgramData& project,
                  TMainGraphs& graphs, const TInformUser& inform) {
  TPlotProject settings = PlotProjectOf(project);
  const bool read = ReadPlotData(PlotFile, ReportErrors, settings, graphs, inform);
  project.ID2 = settings.ID2;
  SetDesignMarksFromFiles(PlotFile, settings, graphs);
  return read;
}

}  // namespace orvex::frontend
