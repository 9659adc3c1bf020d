// Design charts: for every defined settlement, the top load at which a shaft
// of each stem diameter and each length settles by that much. Each shaft is
// analysed with the trend curves; its load comes from the second pass of the
// load-settlement analysis, or, for a tip in rock or geomaterial, from the
// closed-form relation of the tip criterion when one is supplied.
//
// Units: diameters and lengths in ft, settlements in inches, loads in tons.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "settlement/load_settlement.h"
#include "base/problem.h"
#include "settlement/settlement_case.h"

namespace orvex::engine {

inline constexpr int kMaxChartDiameters = 20;
inline constexpr int kMaxChartLengths = 100;

struct DesignChartGrid {
  std::vector<float> diameters;    // ft
  std::vector<float> lengths;      // ft
  std::vector<float> settlements;  // in
};

// Diameters from the minimum in steps of the diameter increment up to the
// maximum (at most 20), lengths from the minimum length in steps of the
// length increment up to `longestFt` (at most 100), and the settlement list
// in inches (SI values are metres).
DesignChartGrid MakeDesignChartGrid(const Problem& problem, float longestFt);
// The defined settlements in inches.
std::vector<float> SettlementsInInches(const Problem& problem);

// Where the charts get each shaft from. `capacity` analyses one stem diameter
// (ft) over all lengths; `closedForm`, when set, gives the 15-point curve
// (lb, in) of a shaft whose tip lies in rock or geomaterial.
struct ChartCaseSource {
  std::function<DiameterCapacity(float stemFt)> capacity;
  std::function<std::vector<LoadSettlementPoint>(const DiameterCapacity&, const SettlementCase&)> closedForm;
};

struct DesignChartCell {
  float load = 0.0f;          // tons
  bool computed = false;      // false: no row at this length, or no relation for its tip
  bool extrapolated = false;  // the settlement lies beyond the computed curve
};

struct DesignCharts {
  DesignChartGrid grid;
  std::vector<DesignChartCell> cells;  // settlement-major, then diameter, then length
  std::vector<UnconvergedSegment> unconverged;
  CurveFailure failure;  // a refused curve ends the charts

  const DesignChartCell& At(size_t settlement, size_t diameter, size_t length) const {
    return cells[(settlement * grid.diameters.size() + diameter) * grid.lengths.size() + length];
  }
  DesignChartCell& At(size_t settlement, size_t diameter, size_t length) {
    return cells[(settlement * grid.diameters.size() + diameter) * grid.lengths.size() + length];
  }
};

DesignCharts ComputeDesignCharts(const DesignChartGrid& grid, const ChartCaseSource& source,
                                 const SettlementShaft& shaft);

// The load (lb) at a top settlement (in) on a computed curve, the origin
// before its first point and its last chord beyond its last.
SettlementLoad LoadOnCurve(const std::vector<LoadSettlementPoint>& curve, float settlement);

}  // namespace orvex::engine
