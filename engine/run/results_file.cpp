/*
 * Writes a run's results as a keyed text file: one record per line, a key followed by
 * blank-separated words. WriteRecords goes through the cases in order. For each case it writes the
 * shaft, the final result, the base-zone layers and every capacity row, plus its load-settlement
 * curves when curves are given. It then writes the best shaft and the design charts. Writer
 * collects the text and hands it to the TextFile in blocks. WriteResultsFile first writes a
 * ".part" file and only then renames it to the requested path.
 */
#include "run/results_file.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "base/text_file.h"
#include "output/curve_units.h"

namespace orvex::engine {
namespace {

// Chart diameters, lengths and settlements as entered: six significant
// digits drop the noise that converting metres to feet and back leaves.
float AsEntered(float value) {
  char text[32];
  // A length that went from metres to feet and back, say 1.2000001, prints as "1.2" and is read
  // back as the float nearest 1.2.
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
  return std::strtof(text, nullptr);
}

// Appends the records to one text, word by word, without a string for each
// word or record: a large job writes hundreds of thousands of words. Written
// to a file, the text goes out a block of whole records at a time, so that
// the same small buffer serves the whole file.
struct Writer {
  const Problem& p;
  std::string text;
  TextFile* file = nullptr;
  // The flush threshold. The text can pass it by one record before End flushes, which is why
  // WriteResultsFile reserves a block plus 1024.
  static constexpr size_t kBlock = 32 * 1024;

  // A record starts with its key; every further word is appended with its blank.
  void Key(std::string_view key) { text += key; }
  void Word(std::string_view word) {
    text += ' ';
    text += word;
  }
  void Integer(long long value) {
    char buffer[24];
    buffer[0] = ' ';
    // The number goes after the leading blank; 24 bytes hold the blank and the 20 characters of
    // the most negative long long.
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
  }
  // The shortest form that reads back to the same single-precision value.
  void Real(float value) {
    char buffer[40];
    buffer[0] = ' ';
    // to_chars without a format gives the shortest text that reads back to the same float.
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
  }
  void End() {
    text += '\n';
    // Without a file nothing is flushed, and the text keeps growing until the caller takes it.
    if (file != nullptr && text.size() >= kBlock) Flush();
  }
  void Flush() {
    if (file != nullptr) file->Lines(text);
    text.clear();
  }
  void Record(std::string_view line) {
    text += line;
    End();
  }
  void Length(float feet) { Real(ShownLength(p, feet)); }
  void Load(float tons) { Real(ShownLoad(p, tons)); }

  // Allowable loads QS/FSs, QB/FSb and their sum, or the factored resistances.
  void DesignValues(const CapacityRow& row) {
    if (p.isLrfd()) {
      Load(row.lrfdQs);
      Load(row.lrfdQb);
      Load(row.lrfdQu);
      return;
    }
    // QDN = QS/FSs + QB/FSb (FSb = 1 for the weight in uplift).
    const float side = row.qs / SideFactor();
    const float base = row.qdn - side;
    Load(side);
    Load(base);
    Load(row.qdn);
  }
  // A factor of zero or less is treated as 1, so the side load is never divided by zero.
  float SideFactor() const { return p.sideSafetyFactor > 0.0f ? p.sideSafetyFactor : 1.0f; }

  void Curves(const std::vector<std::vector<LoadSettlementPoint>>& curves) {
    static const char* const kBoundNames[] = {"TREND", "UPPER", "LOWER"};
    const CurveUnits units{p.isSI()};
    // Only the first three curves get a record; a rock tip's single curve writes TREND alone.
    for (size_t i = 0; i < curves.size() && i < std::size(kBoundNames); ++i) {
      Key("CURVE");
      Word(kBoundNames[i]);
      Integer(static_cast<long long>(curves[i].size()));
      End();
      for (const LoadSettlementPoint& point : curves[i]) {
        Key("POINT");
        Real(units.LoadFromPounds(point.topLoad));
        Real(units.Movement(point.topMovement));
        End();
      }
    }
  }

  void Charts(const DesignCharts& charts) {
    const CurveUnits units{p.isSI()};
    const DesignChartGrid& g = charts.grid;
    for (size_t s = 0; s < g.settlements.size(); ++s) {
      Key("CHART");
      Real(AsEntered(units.Movement(g.settlements[s])));
      Integer(static_cast<long long>(g.diameters.size()));
      Integer(static_cast<long long>(g.lengths.size()));
      End();
      Key("CHART-DIAMETERS");
      for (float d : g.diameters) Real(AsEntered(ShownLength(p, d)));
      End();
      for (size_t l = 0; l < g.lengths.size(); ++l) {
        Key("CHART-ROW");
        Real(AsEntered(ShownLength(p, g.lengths[l])));
        for (size_t d = 0; d < g.diameters.size(); ++d) {
          const DesignChartCell& cell = charts.At(s, d, l);
          if (!cell.computed) {
            // Two words stand in for an uncomputed cell, so every cell of a row still takes a load
            // and a flag.
            Word("- -");
          } else {
            Load(cell.load);
            Word(cell.extrapolated ? "E" : "C");
          }
        }
        End();
      }
    }
  }
};

void WriteRecords(Writer& w, const CapacityRun& run, const CurveResults* curves) {
  const Problem& p = w.p;
  w.Record("ORVEX-RESULTS 1");
  w.Record(p.isSI() ? "UNITS SI" : "UNITS EN");
  w.Record(p.isSI() ? "UNIT-NAMES M KN KN/SQ.M CU.M" : "UNIT-NAMES FT TONS TSF CU.YDS");
  w.Key("ANALYSIS");
  // Any method other than 1 is written as 2.
  w.Integer(p.method == 1 ? 1 : 2);
  w.Word(p.isUplift() ? "UPLIFT" : "COMPRESSION");
  w.Word(p.isLrfd() ? "LRFD" : "ALLOWABLE");
  w.End();
  for (size_t k = 0; k < run.cases.size(); ++k) {
    const AnalysedCase& c = run.cases[k];
    const CaseResult& r = c.result;
    w.Key("CASE");
    w.Integer(c.number);
    w.Integer(c.lengthVariation);
    w.Integer(c.diameterVariation);
    w.End();
    w.Key("SHAFT");
    w.Length(r.shaft.stem);
    w.Length(r.shaft.base);
    w.End();
    if (c.finalRow >= 0) {
      const CapacityRow& row = r.rows[static_cast<size_t>(c.finalRow)];
      w.Key("RESULT");
      w.Length(static_cast<float>(row.length));
      w.Load(row.qs);
      w.Load(row.qb);
      w.Load(row.qu);
      w.DesignValues(row);
      w.End();
    } else {
      // A case that never reached the design load keeps the RESULT field count: "-" for the length
      // and zeros for the six loads.
      w.Record("RESULT - 0 0 0 0 0 0");
    }
    for (const BaseZoneReach& reach : c.baseZone) {
      // The base-zone list indexes the final row, so it must be empty whenever finalRow is -1.
      const CapacityRow& row = r.rows[static_cast<size_t>(c.finalRow)];
      w.Key("BASE-ZONE");
      w.Integer(static_cast<int>(r.layers[static_cast<size_t>(row.tipLayer)].criterion));
      // Layers are written 1-based, and the share as a percent (0.35 becomes 35).
      w.Integer(reach.layer + 1);
      w.Integer(reach.criterion);
      w.Real(100.0f * reach.share);
      w.End();
    }
    for (const CapacityRow& row : r.rows) {
      const Layer& layer = r.layers[static_cast<size_t>(row.layer)];
      w.Key("ROW");
      w.Length(static_cast<float>(row.length));
      w.Integer(row.layer + 1);
      w.Integer(static_cast<int>(layer.criterion));
      w.Real(ShownUnitResistance(p, row.unitSide));
      w.Load(row.qs);
      w.Real(ShownUnitResistance(p, row.unitBase));
      w.Load(row.qb);
      w.Load(row.qu);
      w.Load(row.qbd);
      w.Load(row.qdn);
      w.DesignValues(row);
      w.Real(ShownLoadPerVolume(p, row.quPerVolume));
      w.End();
    }
    // A capacity-only run passes null and gets no CURVE records; the size check keeps a shorter
    // caseCurves from being read past its end.
    if (curves != nullptr && k < curves->caseCurves.size()) w.Curves(curves->caseCurves[k]);
    w.Record("END-CASE");
  }
  if (run.best) {
    const BestShaft& b = *run.best;
    w.Key("BEST");
    w.Length(b.stem);
    w.Length(b.base);
    w.Length(b.length);
    w.Real(ShownVolume(p, b.volume));
    w.Load(b.qu);
    w.Real(ShownLoadPerVolume(p, b.quPerVolume));
    w.End();
  }
  if (curves != nullptr && curves->charts) w.Charts(*curves->charts);
  w.Record("END");
}

}  // namespace

std::string ResultsFileName(const std::string& reportName) {
  std::filesystem::path path(reportName);
  // For example "job.out" becomes "job.ox8s"; a name without an extension gets ".ox8s" appended.
  path.replace_extension(".ox8s");
  return path.string();
}

bool WriteResultsFile(const std::string& path, const Problem& problem, const CapacityRun& run,
                      const CurveResults* curves) {
  const std::string temporary = path + ".part";
  {
    TextFile out;
    // If the temporary file cannot be opened, nothing is written and the target is left as it was.
    if (!out.Open(temporary)) return false;
    Writer w{problem, {}, &out};
    w.text.reserve(Writer::kBlock + 1024);  // a block and the record that passes it
    WriteRecords(w, run, curves);
    w.Flush();
    // A failed close leaves an incomplete temporary file, which is removed before reporting
    // failure.
    if (!out.Close()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code ec;
  // The error_code overload reports a failed rename instead of throwing. The temporary file is
  // then removed and the failure recorded with its error value.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::remove(temporary.c_str());
    RecordWriteFailure(path, ec.value());
  }
  return !ec;
}

}  // namespace orvex::engine
