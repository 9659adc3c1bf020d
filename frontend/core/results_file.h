// Reads the capacity results file (".ox8s") that the engine writes beside the
// report: units, per case the shaft, the result at the length where the case
// ends, the foot-by-foot rows of the capacity table and the load-settlement
// curves, the most efficient shaft, and the design charts. The format is described with the engine's writer
// (engine/results_file.h); values are in the run's unit system, named in
// TResults.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::frontend {

// A results file that cannot be read: the message names the file, the line
// and the item, and what was expected.
class EResultsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TResultRow {
  double depth = 0;  // shaft length
  int layer = 0;     // 1-based, the layer of the last foot of side resistance
  int criterion = 0;
  double unitSide = 0, qs = 0, unitBase = 0, qb = 0, qu = 0, qbd = 0, qdn = 0;
  double designSide = 0, designBase = 0, designTotal = 0, quPerVolume = 0;
};

// One point of a load-settlement curve: the top load and the top movement.
struct TCurvePoint {
  double load = 0, settlement = 0;
};

struct TResultCurve {
  std::string bound;  // "TREND", "UPPER" or "LOWER"
  std::vector<TCurvePoint> points;
};

struct TChartCell {
  std::optional<double> load;  // empty: no shaft of that length
  bool extrapolated = false;   // beyond the computed curve
};

struct TChartRow {
  double length = 0;
  std::vector<TChartCell> cells;  // one per diameter
};

// The top loads at which shafts of every diameter and length settle by one
// defined settlement.
struct TDesignChart {
  double settlement = 0;
  std::vector<double> diameters;
  std::vector<TChartRow> rows;
};

// A layer of another criterion than the tip's that the base resistance of
// the case's length averages below the tip, and its share of that resistance.
struct TBaseZoneReach {
  int tipCriterion = 0;
  int layer = 0;  // 1-based
  int criterion = 0;
  double sharePercent = 0;
};

struct TResultCase {
  int number = 0, lengthVariation = 0, diameterVariation = 0;
  double stemDiameter = 0, baseDiameter = 0;
  bool ended = false;  // false: the design load was not reached in this case
  double length = 0, qs = 0, qb = 0, qu = 0, designSide = 0, designBase = 0, designTotal = 0;
  std::vector<TBaseZoneReach> baseZone;
  std::vector<TResultRow> rows;
  std::vector<TResultCurve> curves;  // trend, then the bounds; empty when none were computed
};

struct TBestShaft {
  double stemDiameter = 0, baseDiameter = 0, length = 0, volume = 0, qu = 0, quPerVolume = 0;
};

struct TResults {
  std::string units;  // "EN" or "SI"
  std::string lengthUnit, loadUnit, unitResistanceUnit, volumeUnit;
  std::string movementUnit;  // of curves and settlements: "IN" or "M"
  int method = 2;  // 1 design load given, 2 shaft length given
  bool uplift = false;
  bool lrfd = false;
  std::vector<TResultCase> cases;
  std::optional<TBestShaft> best;
  std::vector<TDesignChart> charts;  // one per defined settlement; empty without design charts
};

// The results file of a data file or a report: the same name with ".ox8s".
std::filesystem::path ResultsFileOf(const std::filesystem::path& dataFile);

// How much of the file a reader takes. A summary has every record of the
// whole except the capacity rows other than the one where each case ends and
// the design charts: a large job's rows and charts are most of its file, and
// a summary of it is read in a small part of the time. Its records are still
// checked through the END line, so that a file cut short is refused.
enum class TResultsExtent { kWhole, kSummary };

// Throws EResultsError when the file is missing, cut short or malformed.
TResults ReadResultsFile(const std::filesystem::path& file, TResultsExtent extent = TResultsExtent::kWhole);
TResults ParseResults(std::string_view text, const std::string& fileName,
                      TResultsExtent extent = TResultsExtent::kWhole);

}  // namespace orvex::frontend
