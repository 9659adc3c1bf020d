#include "load_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "number_text.h"
#include "report_fit.h"

namespace orvex {

namespace {

using report_fit::Shown;
using report_fit::ShownWidest;
using report_fit::Widest;

// The engine's conversions, so that the least values are its own.
constexpr double kFeetPerMetre = 3.2808;
constexpr double kPsfPerKilopascal = 20.885;
constexpr double kTonsPerKilonewton = 0.1124;
constexpr double kTonsPerCuYdPerKnPerCuM = 0.08594586;
constexpr double kCircle = 0.7854;  // area = kCircle x diameter²
constexpr int kMostDiameters = 20;
// A layer's ends move by up to half a foot when the engine rounds them to
// whole feet; a little more covers the feet of a profile given in metres.
constexpr double kRounding = 0.51;
// Single precision and the rounding of depths never make up one per cent:
// only a value beyond the column by more than that is certain not to fit.
constexpr double kCertain = 1.01;

enum class TQuantity { Load, Allowable, Factored, PerVolume };

struct TLoadColumn {
  const char* name;   // as the report heads it
  const char* where;  // the part of the report that prints it
  int width;
  int decimalsEnglish;
  int decimalsSI;
  bool asd;   // printed with factors of safety
  bool lrfd;  // printed with resistance factors
  TQuantity quantity;
};

// In the order of the report: the first row of a case's capacity table, then
// the most efficient shaft. QU follows QB in the same width and is no smaller
// (side resistance adds to it); QDN is no larger than QBD.
const TLoadColumn kLoadColumns[] = {
    {"QB", "capacity table", 9, 1, 2, true, true, TQuantity::Load},
    {"QBD", "capacity table", 9, 1, 2, true, false, TQuantity::Allowable},
    {"LRFD QB", "capacity table", 9, 1, 2, false, true, TQuantity::Factored},
    {"LRFD QU", "capacity table", 9, 2, 2, false, true, TQuantity::Factored},
    {"QU/VOLUME", "capacity table", 9, 2, 2, true, false, TQuantity::PerVolume},
    {"QU/VOLUME OF CONCRETE", "most efficient shaft", 7, 2, 2, true, true, TQuantity::PerVolume},
};

// The least a case's first row can give, in feet, tons and cubic yards.
struct TLeastRow {
  double stem = 0;
  double length = 0;
  double qb = 0;          // base resistance
  double volume = 0;      // the most the volume of concrete can be
  double baseFactor = 0;  // the least resistance factor of the tip's layer
  int layer = 0;          // the layer whose imposed resistance bounds qb
  double unit = 0;        // that resistance, tsf
};

struct TImposed {
  double tsf = 0;
  int layer = 0;
};

class TLeastLoads {
 public:
  explicit TLeastLoads(const TFitInputs& in)
      : in_(in), toFeet_(in.units == TUnitSystem::SI ? kFeetPerMetre : 1),
        toPsf_(in.units == TUnitSystem::SI ? kPsfPerKilopascal : 1) {}

  // The stems of the cases the engine certainly analyses, in feet.
  std::vector<double> Stems() const {
    const double first = in_.minStem * toFeet_;
    const double range = (in_.maxStem - in_.minStem) * toFeet_;
    if (in_.multipleLengths || range <= 0) return {first};
    const double step = in_.diameterStep > 0 ? in_.diameterStep * toFeet_ : 0.5;
    const int count = std::clamp(static_cast<int>(range / step - 1e-3) + 1, 1, kMostDiameters);
    std::vector<double> stems;
    for (int i = 0; i < count; ++i) stems.push_back(first + i * step);
    return stems;
  }

  // The lengths the first row of the case of `stem` may have, as the engine
  // rounds them, when the row certainly exists: its tip a foot or more
  // below the top and below the bell, and the profile reaching through its
  // base zone and a foot more (a zone that may lie in strong rock may be
  // wider: then nothing is certain).
  std::vector<long> FirstRowLengths(double stem) const {
    const report_fit::TBell bell = report_fit::BellOf(stem, in_.ratio, in_.bellAngle);
    // The first foot below the top exclusion, moved down by the bottom
    // exclusion and the bell, each as the engine rounds it; nudged both
    // ways, as single precision may round it.
    std::vector<long> lengths;
    for (const double nudge : {-1e-4, 0.0, 1e-4}) {
      const int sweepStart = static_cast<int>(in_.topExclusion * toFeet_ + nudge);
      const double offset = static_cast<double>(std::lround(in_.bottomExclusion * toFeet_ + nudge)) + bell.height;
      const long length = std::lround(sweepStart + 1 + offset + nudge);
      if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) lengths.push_back(length);
    }
    const int zone = Zone(stem);
    const int lastDepth = static_cast<int>(std::floor(in_.layers.back().bottom * toFeet_ + 0.49));
    for (const long length : lengths) {
      if (length < 1 || length + zone + 1 > lastDepth || static_cast<double>(length) <= bell.height) return {};
      for (long depth = length + 1; depth <= length + zone; ++depth) {
        for (const TFitLayer& layer : in_.layers) {
          const auto z = static_cast<double>(depth);
          const bool holds = z > layer.top * toFeet_ - kRounding && z <= layer.bottom * toFeet_ + kRounding;
          if (holds && (layer.code == 4 || layer.code == 7)) return {};
        }
      }
    }
    return lengths;
  }

  // The feet below the tip that the base averages: two base diameters.
  int Zone(double stem) const {
    return std::max(1, static_cast<int>(2 * report_fit::BellOf(stem, in_.ratio, in_.bellAngle).base + 0.01));
  }

  // The first row of the case of `stem`, when its base certainly rests on
  // imposed base resistance: the least over the lengths the engine's
  // rounding may give it.
  std::optional<TLeastRow> FirstRow(double stem) const {
    const report_fit::TBell bell = report_fit::BellOf(stem, in_.ratio, in_.bellAngle);
    const int zone = Zone(stem);
    std::optional<TLeastRow> least;
    for (const long length : FirstRowLengths(stem)) {
      // The base averages the ground from a foot below the tip over its zone,
      // or takes that foot alone: either is no less than the least in the zone.
      std::optional<TImposed> unit;
      for (long depth = length + 1; depth <= length + zone; ++depth) {
        const std::optional<TImposed> here = ImposedAt(static_cast<double>(depth));
        if (!here) return std::nullopt;
        if (!unit || here->tsf < unit->tsf) unit = here;
      }
      TLeastRow row;
      row.stem = stem;
      row.length = static_cast<double>(length);
      row.unit = unit->tsf;
      row.layer = unit->layer;
      row.qb = unit->tsf * kCircle * bell.base * bell.base;
      row.volume = (row.length - bell.height) * kCircle * stem * stem / 27 + bell.volume;
      row.baseFactor = TipFactor(row.length);
      if (!least) {
        least = row;
        continue;
      }
      if (row.qb < least->qb) {
        least->qb = row.qb;
        least->unit = row.unit;
        least->layer = row.layer;
      }
      least->length = std::max(least->length, row.length);
      least->volume = std::max(least->volume, row.volume);
      least->baseFactor = std::min(least->baseFactor, row.baseFactor);
    }
    return least;
  }

  double Value(const TLeastRow& row, TQuantity quantity) const {
    const bool si = in_.units == TUnitSystem::SI;
    const double load = si ? 1 / kTonsPerKilonewton : 1;
    switch (quantity) {
      case TQuantity::Load: return row.qb * load;
      case TQuantity::Allowable: return row.qb / (in_.baseSafetyFactor > 0 ? in_.baseSafetyFactor : 1) * load;
      case TQuantity::Factored: return row.qb * std::max(0.0, row.baseFactor) * load;
      case TQuantity::PerVolume: return row.qb / row.volume / (si ? kTonsPerCuYdPerKnPerCuM : 1);
    }
    return 0;
  }

 private:
  // The least unit base resistance imposed at `depth` (feet), whichever layer
  // the rounding of the profile puts it in; none when any of them leaves it
  // to the ground or is strong rock.
  std::optional<TImposed> ImposedAt(double depth) const {
    std::optional<TImposed> least;
    for (std::size_t i = 0; i < in_.layers.size(); ++i) {
      const TFitLayer& layer = in_.layers[i];
      const double top = layer.top * toFeet_;
      const double bottom = layer.bottom * toFeet_;
      if (!(depth > top - kRounding && depth <= bottom + kRounding)) continue;
      if (layer.code == 4 || layer.code == 7 || bottom - top < 4 * kRounding) return std::nullopt;
      // The limit is interpolated over the layer's rounded ends: its value at
      // the least and the most share of the layer that the depth may have.
      double lowest = 1;
      double highest = 0;
      for (const double t : {top - kRounding, top + kRounding}) {
        for (const double b : {bottom - kRounding, bottom + kRounding}) {
          const double share = std::clamp((depth - t) / (b - t), 0.0, 1.0);
          lowest = std::min(lowest, share);
          highest = std::max(highest, share);
        }
      }
      const auto limit = [&](double share) {
        return layer.baseLimitTop + (layer.baseLimitBottom - layer.baseLimitTop) * share;
      };
      if (!(limit(lowest) < 0 && limit(highest) < 0)) return std::nullopt;
      const double tsf = std::min(-limit(lowest), -limit(highest)) * toPsf_ / 2000;
      if (!least || tsf < least->tsf) least = TImposed{tsf, static_cast<int>(i)};
    }
    return least;
  }

  // The least resistance factor of the layers the tip may rest in.
  double TipFactor(double length) const {
    double factor = 0;
    bool found = false;
    for (const TFitLayer& layer : in_.layers) {
      if (length >= layer.top * toFeet_ - kRounding && length < layer.bottom * toFeet_ + kRounding) {
        factor = found ? std::min(factor, layer.baseFactor) : layer.baseFactor;
        found = true;
      }
    }
    return found ? factor : 0;
  }

  const TFitInputs& in_;
  double toFeet_;
  double toPsf_;
};

std::string Message(const TFitInputs& in, const TLoadColumn& column, const TLeastRow& row, double value) {
  const bool si = in.units == TUnitSystem::SI;
  const double toFeet = si ? kFeetPerMetre : 1;
  const int decimals = si ? column.decimalsSI : column.decimalsEnglish;
  const char* length = si ? " m" : " ft";
  const std::string unit = column.quantity == TQuantity::PerVolume ? (si ? " kN/cu. m" : " tons/cu. yd")
                                                                   : (si ? " kN" : " tons");
  const TFitLayer& layer = in.layers[static_cast<std::size_t>(row.layer)];
  const double imposed = row.unit * 2000 / (si ? kPsfPerKilopascal : 1);
  return std::string(column.name) + " of the " + column.where + " would be at least " + Shown(value) + unit +
         ", more than its column can print (at most " + ShownWidest(column.width, decimals) + unit +
         "): the base of the shortest shaft of stem diameter " + Shown(row.stem / toFeet) + length + " (" +
         frontend::FormatGeneral(row.length / toFeet, 4) + length + " long) rests in layer " + std::to_string(row.layer + 1) +
         ", whose negative limit of unit base resistance QB (" + Shown(layer.baseLimitTop) + " at its top, " +
         Shown(layer.baseLimitBottom) + " at its bottom) imposes at least " + Shown(imposed) +
         (si ? " kN/m²" : " lbs/ft²") + " there; give a limit of smaller magnitude (item " +
         std::to_string(layer.baseLimitItem) + "), or a positive one, which only caps the base resistance the ground gives";
}

}  // namespace

std::vector<double> CaseStems(const TFitInputs& in) { return TLeastLoads(in).Stems(); }

std::optional<double> FirstRowLength(const TFitInputs& in, double stemFeet) {
  if (in.layers.empty()) return std::nullopt;
  const std::vector<long> lengths = TLeastLoads(in).FirstRowLengths(stemFeet);
  if (lengths.empty()) return std::nullopt;
  return static_cast<double>(*std::min_element(lengths.begin(), lengths.end()));
}

std::vector<TLoadFitProblem> LoadFitProblems(const TFitInputs& in) {
  if (in.uplift || in.layers.empty()) return {};  // a pulled shaft has no base resistance
  const TLeastLoads loads(in);
  std::vector<TLeastRow> rows;
  for (const double stem : loads.Stems()) {
    if (const std::optional<TLeastRow> row = loads.FirstRow(stem)) rows.push_back(*row);
  }
  for (const TLoadColumn& column : kLoadColumns) {
    if (!(in.lrfd ? column.lrfd : column.asd)) continue;
    const int decimals = in.units == TUnitSystem::SI ? column.decimalsSI : column.decimalsEnglish;
    for (const TLeastRow& row : rows) {
      const double value = loads.Value(row, column.quantity);
      if (!(value > Widest(column.width, decimals) * kCertain)) continue;
      const TFitLayer& layer = in.layers[static_cast<std::size_t>(row.layer)];
      // The line whose limit imposes the most is the one to change first.
      const bool top = layer.baseLimitTop < 0 && -layer.baseLimitTop >= -layer.baseLimitBottom;
      return {{top ? layer.topLine : layer.bottomLine, layer.baseLimitItem, Message(in, column, row, value)}};
    }
  }
  return {};
}

}  // namespace orvex
