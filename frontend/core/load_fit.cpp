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
constexpr double kCubicYardsPerCubicMetre = 1.307950619;
constexpr double kCircle = 0.7854;  // area = kCircle x diameter²
constexpr double kConcretePcf = 150;
constexpr double kWaterPcf = 62.4;
constexpr int kMostDiameters = 20;
// A layer's ends move by up to half a foot when the engine rounds them to
// whole feet; a little more covers the feet of a profile given in metres.
constexpr double kRounding = 0.51;
// Single precision and the rounding of depths never make up one per cent:
// only a value beyond the column by more than that is certain not to fit.
constexpr double kCertain = 1.01;
// Below these the engine takes a value as not given.
constexpr double kNotGiven = 1e-5;
constexpr double kSmallestSideLimit = 5e-8;  // tsf
constexpr double kNoLimit = 1e10;            // psf, a limit of 0
// Under a tip in strong rock the base averages two socket diameters, a
// socket narrower than this none (then two base diameters).
constexpr double kNarrowestSocketZone = 0.5;
// The adhesion factor the engine estimates is never below this.
constexpr double kLeastEstimatedAlpha = 0.25;

bool StrongRock(const TFitLayer& layer) { return layer.code == 4 || layer.code == 7; }
bool ClayFamily(const TFitLayer& layer) { return layer.code == 2 || layer.code == 3; }

// The side resistance of clay, clay shale and strong rock is never negative;
// that of sand and gravel may be where submerged ground weighs less than water,
// and the rocks of their own methods are not modelled here: a side sum over
// them proves nothing.
bool SideNeverNegative(const TFitLayer& layer) { return ClayFamily(layer) || StrongRock(layer); }

// The second load column is the shaft's weight when it is pulled.
enum class TQuantity { Side, Base, Total, BaseAllowable, Allowable, FactoredSide, FactoredBase, FactoredTotal, PerVolume };

struct TLoadColumn {
  const char* name;        // as the report heads it
  const char* upliftName;  // the heading when the shaft is pulled
  const char* where;       // the part of the report that prints it
  int width;
  int decimalsEnglish;
  int decimalsSI;
  bool asd;   // printed with factors of safety
  bool lrfd;  // printed with resistance factors
  TQuantity quantity;
};

// In the order of the report: the capacity table's rows, then the most
// efficient shaft, whose capacity per volume is the largest of every row.
const TLoadColumn kLoadColumns[] = {
    {"QS", "QS", "capacity table", 9, 1, 2, true, true, TQuantity::Side},
    {"QB", "WT", "capacity table", 9, 1, 2, true, true, TQuantity::Base},
    {"QU", "QU", "capacity table", 9, 1, 2, true, true, TQuantity::Total},
    {"QBD", "QBD", "capacity table", 9, 1, 2, true, false, TQuantity::BaseAllowable},
    {"QDN", "QDN", "capacity table", 9, 1, 2, true, false, TQuantity::Allowable},
    {"LRFD QS", "LRFD QS", "capacity table", 9, 1, 2, false, true, TQuantity::FactoredSide},
    {"LRFD QB", "LRFD QB", "capacity table", 9, 1, 2, false, true, TQuantity::FactoredBase},
    {"LRFD QU", "LRFD QU", "capacity table", 9, 2, 2, false, true, TQuantity::FactoredTotal},
    {"QU/VOLUME", "QU/VOLUME", "capacity table", 9, 2, 2, true, false, TQuantity::PerVolume},
    {"QU/VOLUME OF CONCRETE", "QU/VOLUME OF CONCRETE", "most efficient shaft", 7, 2, 2, true, true,
     TQuantity::PerVolume},
};

// Where the engine's rounding may put a row: the first depth of the sweep
// less one, the row's length and the depth down to which it gathers side
// resistance.
struct TRowPlace {
  long sweepStart = 0;
  long length = 0;
  long depth = 0;
};

// The least a row of a case can give, in feet, tons and cubic yards.
struct TLeastRow {
  double stem = 0;
  bool proposed = false;  // the row of the proposed length, else the case's first
  double length = 0;      // the longest the row may be
  double volume = 0;      // the most the volume of concrete can be
  double leastVolume = 0;
  double qb = 0;          // base resistance, or the shaft's weight when pulled
  double baseFactor = 0;  // the least resistance factor of the tip's layer
  int imposedLayer = -1;  // the layer whose imposed resistance bounds qb
  double imposedTsf = 0;  // that resistance
  double qs = 0;          // side resistance
  double factoredQs = 0;
  int sideLayer = -1;     // the layer that gives most of qs
};

struct TImposed {
  double tsf = 0;
  int layer = 0;
};

// The least and the most share of a layer's thickness that a depth may have
// once the engine has rounded the layer's ends.
struct TShares {
  double lowest = 1;
  double highest = 0;
  double Least(double top, double bottom) const {
    return std::min(top + (bottom - top) * lowest, top + (bottom - top) * highest);
  }
  double Most(double top, double bottom) const {
    return std::max(top + (bottom - top) * lowest, top + (bottom - top) * highest);
  }
};

class TLeastLoads {
 public:
  explicit TLeastLoads(const TFitInputs& in)
      : in_(in), si_(in.units == TUnitSystem::SI), toFeet_(si_ ? kFeetPerMetre : 1), toPsf_(si_ ? kPsfPerKilopascal : 1) {}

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

  // The places the first row of the case of `stem` may have, when the row
  // certainly exists: its tip a foot or more below the top and below the
  // bell, and the profile reaching through the ground its base averages and
  // a foot more. None when that is not certain.
  std::vector<TRowPlace> FirstRowPlaces(double stem) const {
    const double bellHeight = report_fit::BellOf(stem, in_.ratio, in_.bellAngle).height;
    std::vector<TRowPlace> places;
    for (const auto& [sweepStart, shift] : Placings(stem)) {
      const long length = sweepStart + 1 + shift;
      if (length < 1 || static_cast<double>(length) <= bellHeight || !RowComputed(stem, length)) return {};
      places.push_back({sweepStart, length, sweepStart + 1});
    }
    return places;
  }

  // The places of the row of the proposed length, when the length is given
  // for the case (not one of several lengths) and every row down to it is
  // certainly computed: that row ends the case's table and is printed.
  std::vector<TRowPlace> ProposedRowPlaces(double stem) const {
    if (!in_.proposedLength || in_.multipleLengths || FirstRowPlaces(stem).empty()) return {};
    std::vector<TRowPlace> places;
    for (const double nudge : {-1e-4, 0.0, 1e-4}) {
      const long proposed = std::lround(*in_.proposedLength * toFeet_ + nudge);
      for (const auto& [sweepStart, shift] : Placings(stem)) {
        const long first = sweepStart + 1 + shift;
        if (proposed < first) return {};
        for (long length = first; length <= proposed; ++length) {
          if (!RowComputed(stem, length)) return {};
        }
        places.push_back({sweepStart, proposed, proposed - shift});
      }
    }
    return places;
  }

  // The least a row can give over the places the rounding may give it.
  TLeastRow LeastRow(double stem, const std::vector<TRowPlace>& places, bool proposed) const {
    const report_fit::TBell bell = report_fit::BellOf(stem, in_.ratio, in_.bellAngle);
    TLeastRow least;
    least.stem = stem;
    least.proposed = proposed;
    least.baseFactor = 1;
    least.leastVolume = -1;
    std::optional<TImposed> imposed;
    bool everyBaseImposed = true;
    std::optional<double> weight;
    std::optional<TLeastRow> side;
    for (const TRowPlace& place : places) {
      const auto length = static_cast<double>(place.length);
      const double volume = (length - bell.height) * kCircle * stem * stem / 27 + bell.volume;
      least.length = std::max(least.length, length);
      least.volume = std::max(least.volume, volume);
      least.leastVolume = least.leastVolume < 0 ? volume : std::min(least.leastVolume, volume);
      least.baseFactor = std::min(least.baseFactor, TipFactor(length));
      const std::optional<TImposed> here = ImposedUnder(stem, place.length);
      if (!here) everyBaseImposed = false;
      if (here && (!imposed || here->tsf < imposed->tsf)) imposed = here;
      // Pulled, the shaft's weight less its buoyancy below the water table.
      const double water = in_.waterTable * toFeet_;
      const double buoyancy = length > water ? (length - water) * kCircle * stem * stem * kWaterPcf / 2000 : 0;
      const double pulled = volume * 27 * kConcretePcf / 2000 - buoyancy;
      weight = weight ? std::min(*weight, pulled) : pulled;
      const TLeastRow gathered = SideDownTo(stem, place);
      if (!side) {
        side = gathered;
        continue;
      }
      if (gathered.qs < side->qs) {
        side->qs = gathered.qs;
        side->sideLayer = gathered.sideLayer;
      }
      side->factoredQs = std::min(side->factoredQs, gathered.factoredQs);
    }
    if (in_.uplift) {
      least.qb = std::max(0.0, weight.value_or(0));
    } else if (imposed && everyBaseImposed) {
      least.qb = imposed->tsf * kCircle * bell.base * bell.base;
      least.imposedLayer = imposed->layer;
      least.imposedTsf = imposed->tsf;
    }
    if (side) {
      least.qs = side->qs;
      least.factoredQs = side->factoredQs;
      least.sideLayer = side->sideLayer;
    }
    return least;
  }

  // What a column prints for a row, as the least side and base parts, in
  // the report's units.
  std::pair<double, double> Parts(const TLeastRow& row, TQuantity quantity) const {
    const double load = si_ ? 1 / kTonsPerKilonewton : 1;
    // A pulled shaft's weight is neither divided nor factored.
    const double baseSafety = in_.uplift || in_.baseSafetyFactor <= 0 ? 1 : in_.baseSafetyFactor;
    const double sideSafety = in_.sideSafetyFactor > 0 ? in_.sideSafetyFactor : 1;
    const double baseFactor = in_.uplift ? 1 : std::max(0.0, row.baseFactor);
    const double qs = row.qs * load;
    const double qb = row.qb * load;
    switch (quantity) {
      case TQuantity::Side: return {qs, 0};
      case TQuantity::Base: return {0, qb};
      case TQuantity::Total: return {qs, qb};
      case TQuantity::BaseAllowable: return {qs, qb / baseSafety};
      case TQuantity::Allowable: return {qs / sideSafety, qb / baseSafety};
      case TQuantity::FactoredSide: return {row.factoredQs * load, 0};
      case TQuantity::FactoredBase: return {0, qb * baseFactor};
      case TQuantity::FactoredTotal: return {row.factoredQs * load, qb * baseFactor};
      case TQuantity::PerVolume: {
        const double perVolume = si_ ? 1 / kTonsPerCuYdPerKnPerCuM : 1;
        return {row.qs / row.volume / perVolume, row.qb / row.volume / perVolume};
      }
    }
    return {0, 0};
  }

 private:
  // The ways the engine may round the top exclusion (the sweep's start) and
  // the feet that the bottom exclusion and the bell add to a row's length;
  // nudged both ways, as single precision may round them.
  std::vector<std::pair<long, long>> Placings(double stem) const {
    const double bellHeight = report_fit::BellOf(stem, in_.ratio, in_.bellAngle).height;
    std::vector<std::pair<long, long>> placings;
    for (const double nudge : {-1e-4, 0.0, 1e-4}) {
      const auto sweepStart = static_cast<long>(in_.topExclusion * toFeet_ + nudge);
      const long shift = std::lround(in_.bottomExclusion * toFeet_ + nudge) + std::lround(bellHeight + nudge);
      if (std::find(placings.begin(), placings.end(), std::pair{sweepStart, shift}) == placings.end()) {
        placings.emplace_back(sweepStart, shift);
      }
    }
    return placings;
  }

  // The engine computes a row of `length` when the ground its base averages
  // and a foot more lie inside the profile.
  bool RowComputed(double stem, long length) const {
    const long lastDepth = static_cast<long>(std::floor(in_.layers.back().bottom * toFeet_ + 0.49));
    return length + 1 + MostZoneUnder(stem, length) <= lastDepth;
  }

  // The feet below the tip that the base averages: two base diameters.
  int Zone(double stem) const {
    return std::max(1, static_cast<int>(2 * report_fit::BellOf(stem, in_.ratio, in_.bellAngle).base + 0.01));
  }

  // The most feet the base of a tip at `length` may average: two socket
  // diameters when the next foot is strong rock, else two base diameters.
  long MostZoneUnder(double stem, long length) const {
    const auto depth = static_cast<double>(length + 1);
    long most = 0;
    bool held = false;
    for (const TFitLayer& layer : in_.layers) {
      const std::optional<TShares> shares = SharesOf(layer, depth);
      if (!shares) continue;
      held = true;
      if (!StrongRock(layer)) {
        most = std::max<long>(most, Zone(stem));
        continue;
      }
      const double narrowest = shares->Least(layer.socketTop, layer.socketBottom) * toFeet_;
      const double widest = shares->Most(layer.socketTop, layer.socketBottom) * toFeet_;
      // No socket, or one too narrow for a foot of zone: the base's.
      if (narrowest < kNarrowestSocketZone + 1e-3) most = std::max<long>(most, Zone(stem));
      most = std::max<long>(most, static_cast<long>(2 * widest + 0.01));
    }
    return held ? most : Zone(stem);
  }

  // The shares of `layer` that `depth` (feet) may have, when the rounding of
  // the profile may put the depth in the layer.
  std::optional<TShares> SharesOf(const TFitLayer& layer, double depth) const {
    const double top = layer.top * toFeet_;
    const double bottom = layer.bottom * toFeet_;
    if (!(depth > top - kRounding && depth <= bottom + kRounding)) return std::nullopt;
    TShares shares;
    for (const double t : {top - kRounding, top + kRounding}) {
      for (const double b : {bottom - kRounding, bottom + kRounding}) {
        const double share = b > t ? std::clamp((depth - t) / (b - t), 0.0, 1.0) : 0.0;
        shares.lowest = std::min(shares.lowest, share);
        shares.highest = std::max(shares.highest, share);
      }
    }
    if (bottom - top < 2 * kRounding) shares = TShares{0, 1};
    return shares;
  }

  // The least base resistance a tip at `length` rests on when every foot of
  // its zone imposes it (a base resting partly on ground whose resistance the
  // ground decides, or on strong rock, is left to the run). The base averages
  // the ground from a foot below the tip over its zone, or takes that foot
  // alone: either is no less than the least in the zone.
  std::optional<TImposed> ImposedUnder(double stem, long length) const {
    std::optional<TImposed> least;
    for (long depth = length + 1; depth <= length + Zone(stem); ++depth) {
      const std::optional<TImposed> here = ImposedAt(static_cast<double>(depth));
      if (!here) return std::nullopt;
      if (!least || here->tsf < least->tsf) least = here;
    }
    return least;
  }

  // The least unit base resistance imposed at `depth` (feet), whichever layer
  // the rounding of the profile puts it in; none when any of them leaves it
  // to the ground or is strong rock.
  std::optional<TImposed> ImposedAt(double depth) const {
    std::optional<TImposed> least;
    for (std::size_t i = 0; i < in_.layers.size(); ++i) {
      const TFitLayer& layer = in_.layers[i];
      const std::optional<TShares> shares = SharesOf(layer, depth);
      if (!shares) continue;
      if (StrongRock(layer) || (layer.bottom - layer.top) * toFeet_ < 4 * kRounding) return std::nullopt;
      // The limit is interpolated over the layer's rounded ends.
      if (!(shares->Most(layer.baseLimitTop, layer.baseLimitBottom) < 0)) return std::nullopt;
      const double tsf = -shares->Most(layer.baseLimitTop, layer.baseLimitBottom) * toPsf_ / 2000;
      if (!least || tsf < least->tsf) least = TImposed{tsf, static_cast<int>(i)};
    }
    return least;
  }

  // The least side resistance gathered from the top of the sweep down to the
  // row's depth, when the ground there never takes any away; the clays give
  // what their strength and adhesion make certain, strong rock is counted as
  // nothing.
  TLeastRow SideDownTo(double stem, const TRowPlace& place) const {
    std::vector<double> byLayer(in_.layers.size(), 0.0);
    TLeastRow gathered;
    const double perimeter = M_PI * stem;
    for (long depth = place.sweepStart + 1; depth <= place.depth; ++depth) {
      std::optional<std::pair<double, double>> least;  // unit side, factored, tsf
      int from = -1;
      for (std::size_t i = 0; i < in_.layers.size(); ++i) {
        const TFitLayer& layer = in_.layers[i];
        const std::optional<TShares> shares = SharesOf(layer, static_cast<double>(depth));
        if (!shares) continue;
        if (!SideNeverNegative(layer)) return {};
        const double unit = ClayUnitSide(layer, *shares);
        const double factored = unit * std::max(0.0, layer.sideFactor);
        if (!least || unit < least->first) from = static_cast<int>(i);
        least = least ? std::pair{std::min(least->first, unit), std::min(least->second, factored)}
                      : std::pair{unit, factored};
      }
      if (!least) return {};
      gathered.qs += least->first * perimeter;
      gathered.factoredQs += least->second * perimeter;
      byLayer[static_cast<std::size_t>(from)] += least->first * perimeter;
    }
    const auto most = std::max_element(byLayer.begin(), byLayer.end());
    if (most != byLayer.end() && *most > 0) gathered.sideLayer = static_cast<int>(most - byLayer.begin());
    return gathered;
  }

  // The least unit side resistance (tsf) of a clay at the shares a depth may
  // have: the adhesion factor times the strength (from the blow count where
  // no cohesion is given), raised for a pulled shaft as the engine does,
  // within the layer's positive limit. Anything else: nothing.
  double ClayUnitSide(const TFitLayer& layer, const TShares& shares) const {
    if (!ClayFamily(layer)) return 0;
    const bool estimated = layer.alphaTop < kNotGiven && layer.alphaBottom < kNotGiven;
    const double alpha = estimated ? kLeastEstimatedAlpha : shares.Least(layer.alphaTop, layer.alphaBottom);
    if (!(alpha > 0)) return 0;
    const double perBlow = layer.code == 2 ? 200.0 : 2000.0 / 53;
    const double fromBlows = perBlow * std::max(0.0, shares.Least(layer.blowsTop, layer.blowsBottom));
    const double cohesion = std::max(0.0, shares.Least(layer.cohesionTop, layer.cohesionBottom)) * toPsf_;
    double strength = 0;
    if (layer.cohesionTop * toPsf_ >= kNotGiven && layer.cohesionBottom * toPsf_ >= kNotGiven) {
      strength = cohesion;
    } else if (layer.cohesionTop <= 0 && layer.cohesionBottom <= 0) {
      strength = fromBlows;
    } else {
      strength = std::min(cohesion, fromBlows);
    }
    double basis = strength;
    if (in_.uplift) basis *= std::max(0.0, in_.upliftFactor) * (in_.ratio > 1 ? in_.ratio : 1);
    double unit = alpha * basis / 2000;
    const auto limit = [&](double value) { return (std::fabs(value) < 1e-10 ? kNoLimit : value * toPsf_) / 2000; };
    const double lowest = shares.Least(limit(layer.sideLimitTop), limit(layer.sideLimitBottom));
    const double highest = shares.Most(limit(layer.sideLimitTop), limit(layer.sideLimitBottom));
    // Where the limit may be positive it caps the resistance: at most its least.
    if (highest > kSmallestSideLimit) unit = std::min(unit, std::max(0.0, lowest));
    return unit;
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
  bool si_;
  double toFeet_;
  double toPsf_;
};

// Why a column's least value does not fit, naming the input to change; the
// larger part of the value decides which.
TLoadFitProblem Problem(const TFitInputs& in, const TLoadColumn& column, const TLeastRow& row, double value,
                        bool sideDecides) {
  const bool si = in.units == TUnitSystem::SI;
  const double toFeet = si ? kFeetPerMetre : 1;
  const int decimals = si ? column.decimalsSI : column.decimalsEnglish;
  const char* length = si ? " m" : " ft";
  const std::string unit = column.quantity == TQuantity::PerVolume ? (si ? " kN/cu. m" : " tons/cu. yd")
                                                                   : (si ? " kN" : " tons");
  const std::string shaft = std::string(row.proposed ? "the shaft of the proposed length" : "the shortest shaft") +
                            " of stem diameter " + Shown(row.stem / toFeet) + length + " (" +
                            frontend::FormatGeneral(row.length / toFeet, 4) + length + " long)";
  const std::string head = std::string(in.uplift ? column.upliftName : column.name) + " of the " + column.where +
                           " would be at least " + Shown(value) + unit + ", more than its column can print (at most " +
                           ShownWidest(column.width, decimals) + unit + "): ";
  const double load = si ? 1 / kTonsPerKilonewton : 1;
  if (sideDecides) {
    const TFitLayer& layer = in.layers[static_cast<std::size_t>(row.sideLayer)];
    const bool top = layer.cohesionTop >= layer.cohesionBottom;
    return {top ? layer.topLine : layer.bottomLine, layer.cohesionItem,
            head + shaft + " gathers at least " + Shown(row.qs * load) + (si ? " kN" : " tons") +
                " of side resistance, most of it in layer " + std::to_string(row.sideLayer + 1) +
                ", whose cohesion (" + Shown(layer.cohesionTop) + " at its top, " + Shown(layer.cohesionBottom) +
                " at its bottom) and adhesion factor give it; check that cohesion and its units (item " +
                std::to_string(layer.cohesionItem) + "), or give a shorter proposed length (line " +
                std::to_string(in.soilLine) + " item 3) or a narrower stem"};
  }
  if (in.uplift) {
    const double shownVolume = row.leastVolume / (si ? kCubicYardsPerCubicMetre : 1);
    return {in.shaftLine, 1,
            head + shaft + ", pulled, weighs at least " + Shown(row.qb * load) + (si ? " kN" : " tons") + ": " +
                Shown(shownVolume) + (si ? " cu. m" : " cu. yd") +
                " of concrete, less its buoyancy below the water table; give a narrower stem (item 1) or a smaller "
                "bell (items 3 and 4)"};
  }
  const TFitLayer& layer = in.layers[static_cast<std::size_t>(row.imposedLayer)];
  const double imposed = row.imposedTsf * 2000 / (si ? kPsfPerKilopascal : 1);
  // The line whose limit imposes the most is the one to change first.
  const bool top = layer.baseLimitTop < 0 && -layer.baseLimitTop >= -layer.baseLimitBottom;
  return {top ? layer.topLine : layer.bottomLine, layer.baseLimitItem,
          head + "the base of " + shaft + " rests in layer " + std::to_string(row.imposedLayer + 1) +
              ", whose negative limit of unit base resistance QB (" + Shown(layer.baseLimitTop) + " at its top, " +
              Shown(layer.baseLimitBottom) + " at its bottom) imposes at least " + Shown(imposed) +
              (si ? " kN/m²" : " lbs/ft²") + " there; give a limit of smaller magnitude (item " +
              std::to_string(layer.baseLimitItem) +
              "), or a positive one, which only caps the base resistance the ground gives"};
}

}  // namespace

std::vector<double> CaseStems(const TFitInputs& in) { return TLeastLoads(in).Stems(); }

std::optional<double> FirstRowLength(const TFitInputs& in, double stemFeet) {
  if (in.layers.empty()) return std::nullopt;
  const std::vector<TRowPlace> places = TLeastLoads(in).FirstRowPlaces(stemFeet);
  if (places.empty()) return std::nullopt;
  return static_cast<double>(
      std::min_element(places.begin(), places.end(), [](const TRowPlace& a, const TRowPlace& b) {
        return a.length < b.length;
      })->length);
}

std::vector<TLoadFitProblem> LoadFitProblems(const TFitInputs& in) {
  if (in.layers.empty()) return {};
  const TLeastLoads loads(in);
  std::vector<TLeastRow> rows;
  for (const double stem : loads.Stems()) {
    const std::vector<TRowPlace> first = loads.FirstRowPlaces(stem);
    if (!first.empty()) rows.push_back(loads.LeastRow(stem, first, false));
    const std::vector<TRowPlace> proposed = loads.ProposedRowPlaces(stem);
    if (!proposed.empty()) rows.push_back(loads.LeastRow(stem, proposed, true));
  }
  for (const TLoadColumn& column : kLoadColumns) {
    if (!(in.lrfd ? column.lrfd : column.asd)) continue;
    const int decimals = in.units == TUnitSystem::SI ? column.decimalsSI : column.decimalsEnglish;
    for (const TLeastRow& row : rows) {
      const auto [side, base] = loads.Parts(row, column.quantity);
      const double value = side + base;
      if (!(value > Widest(column.width, decimals) * kCertain)) continue;
      const bool sideDecides = side > base && row.sideLayer >= 0;
      // A base part with no imposed layer behind it comes from the ground.
      if (!sideDecides && !in.uplift && row.imposedLayer < 0) continue;
      return {Problem(in, column, row, value, sideDecides)};
    }
  }
  return {};
}

}  // namespace orvex
