#include "report_fit.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace orvex {

namespace {

constexpr double kFeetPerMetre = 3.280839895;
constexpr double kCubicYardsPerCubicMetre = 1.307950619;
constexpr double kDegreesPerRadian = 57.29577951;

// The largest value a fixed column of `width` characters with `decimals`
// decimals shows (a positive value; the sign would need one more place).
double Widest(int width, int decimals) {
  const int digits = width - (decimals > 0 ? decimals + 1 : 0);
  return std::pow(10.0, digits) - 0.5 * std::pow(10.0, -decimals);
}

// The engine's bell, in feet and cubic yards.
struct TBell {
  double base = 0;
  double height = 0;
  double volume = 0;
};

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

// The largest value the column prints, as the message gives it.
std::string ShownWidest(int width, int decimals) {
  return frontend::FormatGeneral(Widest(width, decimals) - 0.5 * std::pow(10.0, -decimals), 8);
}

}  // namespace

std::vector<TFitProblem> ReportFitProblems(const TShaftInputs& in) {
  const bool si = in.units == TUnitSystem::SI;
  const double toFeet = si ? kFeetPerMetre : 1;
  const bool maxIsWider = in.maxStem > in.minStem;
  const double stem = std::max(in.minStem, in.maxStem) * toFeet;
  const int stemItem = maxIsWider ? 2 : 1;
  const std::string stemName = maxIsWider ? "maximum stem diameter DIALIM" : "minimum stem diameter DSTART";
  const TBell bell = BellOf(stem, in.ratio, in.bellAngle);
  const char* length = si ? " m" : " ft";
  const char* volume = si ? " cu. m" : " cu. yd";
  const double shownVolumePer = si ? 1 / kCubicYardsPerCubicMetre : 1;
  std::vector<TFitProblem> problems;

  // The most efficient shaft gives its base diameter in 5 places.
  const double widestBase = si ? Widest(5, 1) : Widest(5, 2);
  if (bell.base / toFeet > widestBase) {
    problems.push_back({3, "the base diameter RATIO x " + stemName + " = " + Shown(bell.base / toFeet) + length +
                               " is wider than the report can print (at most " + (si ? ShownWidest(5, 1) : ShownWidest(5, 2)) + length +
                               "): lower RATIO (item 3) or the stem diameter (item " + std::to_string(stemItem) + ")"});
  }
  // The shaft block gives the bell's height and volume in 9 places with 3 decimals.
  if (bell.height / toFeet > Widest(9, 3) || bell.volume * shownVolumePer > Widest(9, 3)) {
    problems.push_back({4, "a bell angle BELANGL of " + Shown(in.bellAngle) + " degrees with RATIO " + Shown(in.ratio) +
                               " makes a bell " + Shown(bell.height / toFeet) + length + " high of " +
                               Shown(bell.volume * shownVolumePer) + volume +
                               ", more than the report can print: give a steeper bell (a larger angle, item 4) or a "
                               "smaller RATIO (item 3)"});
  }
  // The most efficient shaft gives the volume of concrete in 7 places with 2
  // decimals; the rows reach the end of the profile, where the volume is largest.
  const double deepest = in.deepest * toFeet;
  const double concrete =
      (std::max(0.0, deepest - bell.height) * 0.7854 * stem * stem / 27 + bell.volume) * shownVolumePer;
  if (concrete > Widest(7, 2)) {
    problems.push_back({stemItem, "a shaft of " + stemName + " " + Shown(stem / toFeet) + length + " down to the end of the profile at " +
                                      Shown(in.deepest) + length + " holds " + Shown(concrete) + volume +
                                      " of concrete, more than the report can print (at most " + ShownWidest(7, 2) +
                                      volume + "): give a narrower shaft (item " + std::to_string(stemItem) +
                                      ") or end the profile higher"});
  }
  return problems;
}

}  // namespace orvex
