/*
 * Finds the working load of a result case and reads the settlement at that load from the case's
 * trend, upper and lower curves, and gets a project's design load from loaded data or from a data
 * file. WorkingLoadOf chooses the load, CurveOf finds each bound's curve by its name, and
 * SettlementAtLoad interpolates along that curve.
 */
#include "working_load.h"

#include <algorithm>

#include "main_tables.h"
#include "program_data.h"

namespace orvex::frontend {

const char* WorkingLoadSourceName(TWorkingLoadSource source) {
  switch (source) {
    case TWorkingLoadSource::kDesignLoad: return "design load";
    case TWorkingLoadSource::kAllowableLoad: return "allowable load";
    case TWorkingLoadSource::kFactoredResistance: return "factored resistance";
  }
  return "";
}

const TResultCurve* CurveOf(const TResultCase& c, const std::string& bound) {
  for (const TResultCurve& curve : c.curves)
    if (curve.bound == bound) return &curve;
  return nullptr;
}

// A null or empty curve keeps the default kNoCurve. Otherwise the first point at or above `load`
// is interpolated from the point before it, starting from (0, 0): points (100, 2) and (200, 6) at
// load 150 give share 0.5 and settlement 4. The loop still runs to the last point so that
// curveMaxLoad covers the whole curve.
TSettlementAtLoad SettlementAtLoad(const TResultCurve* curve, double load) {
  TSettlementAtLoad at;
  if (curve == nullptr || curve->points.empty()) return at;
  at.reading = TSettlementReading::kBeyondCurve;
  TCurvePoint previous{0, 0};
  for (const TCurvePoint& point : curve->points) {
    at.curveMaxLoad = std::max(at.curveMaxLoad, point.load);
    if (at.reading == TSettlementReading::kBeyondCurve && point.load >= load) {
      const double span = point.load - previous.load;
      // Two points at the same load give span 0, and then the later point's settlement is taken.
      const double share = span > 0 ? (load - previous.load) / span : 1.0;
      at.settlement = previous.settlement + std::clamp(share, 0.0, 1.0) * (point.settlement - previous.settlement);
      at.reading = TSettlementReading::kRead;
    }
    previous = point;
  }
  return at;
}

// Mode 1 with a given design load uses it. Otherwise a case that ended uses its designTotal, whose
// name follows results.lrfd. A case with neither gets no load and no curve readings.
TWorkingLoad WorkingLoadOf(const TResults& results, const TResultCase& c, std::optional<double> designLoad) {
  TWorkingLoad w;
  if (results.method == 1 && designLoad) {
    w.load = *designLoad;
    w.source = TWorkingLoadSource::kDesignLoad;
  } else if (c.ended) {
    w.load = c.designTotal;
    w.source = results.lrfd ? TWorkingLoadSource::kFactoredResistance : TWorkingLoadSource::kAllowableLoad;
  }
  // The negated test also drops NaN as well as zero and negative loads.
  if (w.load && !(*w.load > 0)) w.load.reset();
  if (!w.load) return w;
  w.trend = SettlementAtLoad(CurveOf(c, "TREND"), *w.load);
  w.upper = SettlementAtLoad(CurveOf(c, "UPPER"), *w.load);
  w.lower = SettlementAtLoad(CurveOf(c, "LOWER"), *w.load);
  return w;
}

}  // namespace orvex::frontend

namespace orvex::frontend {

std::optional<double> DesignLoadOf(const TProgramData& project) {
  if (project.METHOD != 1) return std::nullopt;
  return static_cast<double>(project.LPD);
}

// The tables are only needed for the read. Any read error or missing project gives an empty
// result.
std::optional<double> DesignLoadOfDataFile(const std::filesystem::path& dataFile) {
  TMainTables tables;
  const TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, dataFile, TProgramData::kCurrentFormat);
  if (read.error || !read.project) return std::nullopt;
  return DesignLoadOf(*read.project);
}

}  // namespace orvex::frontend
