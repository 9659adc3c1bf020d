#include "run/results_file.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text_file.h"
#include "output/curve_units.h"

namespace orvex::engine {
namespace {

std::string Number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Chart diameters, lengths and settlements as entered: six significant
// digits drop the noise that converting metres to feet and back leaves.
std::string AsEntered(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
  return Number(std::strtof(text, nullptr));
}

struct Writer {
  const Problem& p;
  std::string text;

  void Record(const std::string& line) { text += line + "\n"; }
  std::string Length(float feet) const { return Number(ShownLength(p, feet)); }
  std::string Load(float tons) const { return Number(ShownLoad(p, tons)); }

  // Allowable loads QS/FSs, QB/FSb and their sum, or the factored resistances.
  std::string DesignValues(const CapacityRow& row) const {
    if (p.isLrfd()) return Load(row.lrfdQs) + " " + Load(row.lrfdQb) + " " + Load(row.lrfdQu);
    // QDN = QS/FSs + QB/FSb (FSb = 1 for the weight in uplift).
    const float side = row.qs / SideFactor();
    const float base = row.qdn - side;
    return Load(side) + " " + Load(base) + " " + Load(row.qdn);
  }
  float SideFactor() const { return p.sideSafetyFactor > 0.0f ? p.sideSafetyFactor : 1.0f; }

  void Curves(const std::vector<std::vector<LoadSettlementPoint>>& curves) {
    static const char* const kBoundNames[] = {"TREND", "UPPER", "LOWER"};
    const CurveUnits units{p.isSI()};
    for (size_t i = 0; i < curves.size() && i < std::size(kBoundNames); ++i) {
      Record(std::string("CURVE ") + kBoundNames[i] + " " + std::to_string(curves[i].size()));
      for (const LoadSettlementPoint& point : curves[i]) {
        Record("POINT " + Number(units.LoadFromPounds(point.topLoad)) + " " + Number(units.Movement(point.topMovement)));
      }
    }
  }

  void Charts(const DesignCharts& charts) {
    const CurveUnits units{p.isSI()};
    const DesignChartGrid& g = charts.grid;
    for (size_t s = 0; s < g.settlements.size(); ++s) {
      Record("CHART " + AsEntered(units.Movement(g.settlements[s])) + " " + std::to_string(g.diameters.size()) + " " +
             std::to_string(g.lengths.size()));
      std::string diameters = "CHART-DIAMETERS";
      for (float d : g.diameters) diameters += " " + AsEntered(ShownLength(p, d));
      Record(diameters);
      for (size_t l = 0; l < g.lengths.size(); ++l) {
        std::string row = "CHART-ROW " + AsEntered(ShownLength(p, g.lengths[l]));
        for (size_t d = 0; d < g.diameters.size(); ++d) {
          const DesignChartCell& cell = charts.At(s, d, l);
          if (!cell.computed) {
            row += " - -";
          } else {
            row += " " + Load(cell.load) + (cell.extrapolated ? " E" : " C");
          }
        }
        Record(row);
      }
    }
  }
};

}  // namespace

std::string ResultsFileName(const std::string& reportName) {
  std::filesystem::path path(reportName);
  path.replace_extension(".ox8s");
  return path.string();
}

std::string ResultsText(const Problem& p, const CapacityRun& run, const CurveResults* curves) {
  Writer w{p, {}};
  w.Record("ORVEX-RESULTS 1");
  w.Record(p.isSI() ? "UNITS SI" : "UNITS EN");
  w.Record(p.isSI() ? "UNIT-NAMES M KN KN/SQ.M CU.M" : "UNIT-NAMES FT TONS TSF CU.YDS");
  w.Record("ANALYSIS " + std::to_string(p.method == 1 ? 1 : 2) + (p.isUplift() ? " UPLIFT" : " COMPRESSION") +
           (p.isLrfd() ? " LRFD" : " ALLOWABLE"));
  for (size_t k = 0; k < run.cases.size(); ++k) {
    const AnalysedCase& c = run.cases[k];
    const CaseResult& r = c.result;
    w.Record("CASE " + std::to_string(c.number) + " " + std::to_string(c.lengthVariation) + " " +
             std::to_string(c.diameterVariation));
    w.Record("SHAFT " + w.Length(r.shaft.stem) + " " + w.Length(r.shaft.base));
    if (c.finalRow >= 0) {
      const CapacityRow& row = r.rows[static_cast<size_t>(c.finalRow)];
      w.Record("RESULT " + w.Length(static_cast<float>(row.length)) + " " + w.Load(row.qs) + " " + w.Load(row.qb) +
               " " + w.Load(row.qu) + " " + w.DesignValues(row));
    } else {
      w.Record("RESULT - 0 0 0 0 0 0");
    }
    for (const BaseZoneReach& reach : c.baseZone) {
      const CapacityRow& row = r.rows[static_cast<size_t>(c.finalRow)];
      w.Record("BASE-ZONE " + std::to_string(static_cast<int>(r.layers[static_cast<size_t>(row.tipLayer)].criterion)) +
               " " + std::to_string(reach.layer + 1) + " " + std::to_string(reach.criterion) + " " +
               Number(100.0f * reach.share));
    }
    for (const CapacityRow& row : r.rows) {
      const Layer& layer = r.layers[static_cast<size_t>(row.layer)];
      w.Record("ROW " + w.Length(static_cast<float>(row.length)) + " " + std::to_string(row.layer + 1) + " " +
               std::to_string(static_cast<int>(layer.criterion)) + " " + Number(ShownUnitResistance(p, row.unitSide)) +
               " " + w.Load(row.qs) + " " + Number(ShownUnitResistance(p, row.unitBase)) + " " + w.Load(row.qb) + " " +
               w.Load(row.qu) + " " + w.Load(row.qbd) + " " + w.Load(row.qdn) + " " + w.DesignValues(row) + " " +
               Number(ShownLoadPerVolume(p, row.quPerVolume)));
    }
    if (curves != nullptr && k < curves->caseCurves.size()) w.Curves(curves->caseCurves[k]);
    w.Record("END-CASE");
  }
  if (run.best) {
    const BestShaft& b = *run.best;
    w.Record("BEST " + w.Length(b.stem) + " " + w.Length(b.base) + " " + w.Length(b.length) + " " +
             Number(ShownVolume(p, b.volume)) + " " + w.Load(b.qu) + " " + Number(ShownLoadPerVolume(p, b.quPerVolume)));
  }
  if (curves != nullptr && curves->charts) w.Charts(*curves->charts);
  w.Record("END");
  return w.text;
}

bool WriteResultsFile(const std::string& path, const Problem& problem, const CapacityRun& run,
                      const CurveResults* curves) {
  const std::string temporary = path + ".part";
  {
    TextFile out;
    if (!out.Open(temporary)) return false;
    const std::string text = ResultsText(problem, run, curves);
    // The text ends its last line itself.
    out.Line(std::string_view(text).substr(0, text.empty() ? 0 : text.size() - 1));
    if (!out.Close()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::remove(temporary.c_str());
    RecordWriteFailure(path, ec.value());
  }
  return !ec;
}

}  // namespace orvex::engine
