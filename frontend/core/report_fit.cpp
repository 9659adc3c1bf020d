#include "report_fit.h"

#include <algorithm>
#include <cmath>

#include "load_fit.h"
#include "number_text.h"

namespace orvex {

namespace {

constexpr double kFeetPerMetre = 3.280839895;
constexpr double kCubicYardsPerCubicMetre = 1.307950619;
constexpr double kDegreesPerRadian = 57.29577951;

}  // namespace

namespace report_fit {

double Widest(int width, int decimals) {
  const int digits = width - (decimals > 0 ? decimals + 1 : 0);
  return std::pow(10.0, digits) - 0.5 * std::pow(10.0, -decimals);
}

TBell BellOf(double stem, double ratio, double angle) {
  TBell bell{stem, 0, 0};
  if (!(ratio > 1 && angle > 0 && angle < 90)) return bell;
  bell.base = stem * ratio;
  const double toe = stem <= 3.52 ? 0.25 : 0.5;
  const double cone = (bell.base - stem) / (2 * std::tan(angle / kDegreesPerRadian));
  bell.height = cone + toe;
  const double frustum = M_PI * cone / 12 * (stem * stem + stem * bell.base + bell.base * bell.base);
  bell.volume = (frustum + 0.7854 * bell.base * bell.base * toe) / 27;
  return bell;
}

std::string Shown(double value) { return frontend::FormatGeneral(value, 6); }

std::string ShownWidest(int width, int decimals) {
  return frontend::FormatGeneral(Widest(width, decimals) - 0.5 * std::pow(10.0, -decimals), 8);
}

}  // namespace report_fit

std::vector<TFitProblem> ReportFitProblems(const TFitInputs& in) {
  using namespace report_fit;
  const bool si = in.units == TUnitSystem::SI;
  const double toFeet = si ? kFeetPerMetre : 1;
  const char* length = si ? " m" : " ft";
  const char* volume = si ? " cu. m" : " cu. yd";
  const double shownVolumePer = si ? 1 / kCubicYardsPerCubicMetre : 1;
  std::vector<TFitProblem> problems;

  // Every case prints its bell in the shaft block, in 9 places with 3 decimals.
  const std::vector<double> stems = CaseStems(in);
  const double widestStem = *std::max_element(stems.begin(), stems.end());
  const TBell widestBell = BellOf(widestStem, in.ratio, in.bellAngle);
  if (widestBell.height / toFeet > Widest(9, 3) || widestBell.volume * shownVolumePer > Widest(9, 3)) {
    problems.push_back({4, "a bell angle BELANGL of " + Shown(in.bellAngle) + " degrees with RATIO " + Shown(in.ratio) +
                               " makes a bell " + Shown(widestBell.height / toFeet) + length + " high of " +
                               Shown(widestBell.volume * shownVolumePer) + volume +
                               ", more than the report can print: give a steeper bell (a larger angle, item 4) or a "
                               "smaller RATIO (item 3)"});
  }

  // The most efficient shaft is one of the cases, all at least as wide as the
  // narrowest; its row is no shorter than that case's first.
  const double stem = in.minStem * toFeet;
  const std::optional<double> firstRow = FirstRowLength(in, stem);
  if (!firstRow) return problems;
  const TBell bell = BellOf(stem, in.ratio, in.bellAngle);
  // Its base diameter in 5 places.
  const double widestBase = si ? Widest(5, 1) : Widest(5, 2);
  if (bell.base / toFeet > widestBase) {
    problems.push_back({3, "the base diameter RATIO x minimum stem diameter DSTART = " + Shown(bell.base / toFeet) +
                               length + " of the narrowest shaft is wider than the report can print for the most "
                               "efficient shaft (at most " + (si ? ShownWidest(5, 1) : ShownWidest(5, 2)) + length +
                               "): lower RATIO (item 3) or the stem diameter (item 1)"});
  }
  // Its volume of concrete in 7 places with 2 decimals.
  const double concrete = ((*firstRow - bell.height) * 0.7854 * stem * stem / 27 + bell.volume) * shownVolumePer;
  if (concrete > Widest(7, 2)) {
    problems.push_back({1, "the shortest shaft the capacity table gives, of minimum stem diameter DSTART " +
                               Shown(stem / toFeet) + length + " and " + frontend::FormatGeneral(*firstRow / toFeet, 4) +
                               length + " long, already holds " + Shown(concrete) + volume +
                               " of concrete, more than the report can print for the most efficient shaft (at most " +
                               ShownWidest(7, 2) + volume + "): give a narrower shaft (item 1) or a smaller bell "
                               "(items 3 and 4)"});
  }
  return problems;
}

}  // namespace orvex
