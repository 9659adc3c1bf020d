// Results the report cannot print. The report gives every result in a fixed
// column; a value too wide for it comes out as asterisks and the run ends
// with status 13. The shaft's geometry alone decides several of them (the
// height and volume of the bell of every case; the base diameter and the
// volume of concrete of the most efficient shaft, which is at least the
// narrowest case's and its shortest row's), so the validation works them out
// the way the engine does and refuses a shaft whose results could certainly
// not be printed, naming the inputs that make them so. The most efficient
// shaft is printed only when the profile reaches the base's averaging zone
// (two base diameters, or two socket diameters of strong rock under the tip)
// and a foot below a row of some case: without that certainty nothing is
// refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data_file_ranges.h"

namespace orvex {

// One soil layer as the data file gives it (feet or metres, lbs/ft² or kN/m²).
struct TFitLayer {
  int code = 0;
  double top = 0;
  double bottom = 0;
  double baseLimitTop = 0;     // limit of unit base resistance QB on the top line,
  double baseLimitBottom = 0;  // and on the bottom line; negative: imposed
  double baseFactor = 1;       // resistance factor RB (the bottom line's stands)
  int topLine = 0;             // the layer's parameter lines
  int bottomLine = 0;
  int baseLimitItem = 0;       // the item of the QB limit on both lines
  // Strong rock: the socket diameter, top and bottom (0: the base's), which
  // sets the depth of ground averaged under a tip in the layer.
  double socketTop = 0;
  double socketBottom = 0;
  // Clay and clay shale: what their side resistance is made of, top and
  // bottom, as the data file gives them.
  double cohesionTop = 0;
  double cohesionBottom = 0;
  double blowsTop = 0;
  double blowsBottom = 0;
  double alphaTop = 0;         // adhesion factor; 0 at both ends: estimated
  double alphaBottom = 0;
  double sideLimitTop = 0;     // limit of unit side resistance QS; 0: none,
  double sideLimitBottom = 0;  // negative: none either
  double sideFactor = 1;       // resistance factor RS (the bottom line's stands)
  int cohesionItem = 0;        // the item of the cohesion on both lines
};

struct TFitInputs {
  double minStem = 0;          // DSTART, record 4 item 1
  double maxStem = 0;          // DIALIM, record 4 item 2
  double ratio = 0;            // RATIO
  double bellAngle = 0;        // BELANGL
  double topExclusion = 0;     // TOPLENG
  double bottomExclusion = 0;  // BS
  double baseSafetyFactor = 0; // FSB, record 5 item 5
  double sideSafetyFactor = 0; // FST, record 5 item 4
  double waterTable = 0;       // WTD, record 5 item 2
  double upliftFactor = 1;     // RCYCL, record 3 item 3
  std::optional<double> proposedLength;  // PD, record 5 item 3, when the length is given
  int shaftLine = 0;           // the lines of records 4 and 5
  int soilLine = 0;
  bool uplift = false;         // KCYCL 2
  bool lrfd = false;           // NLRFD 1
  bool multipleLengths = false;  // IPENT: one diameter, several lengths
  double diameterStep = 0;     // DIAMINCR when design charts give it, else 0
  std::vector<TFitLayer> layers;
  TUnitSystem units = TUnitSystem::English;
};

struct TFitProblem {
  int item;  // the item of record 4 to change
  std::string message;
};

// One problem per result that does not fit, or none.
std::vector<TFitProblem> ReportFitProblems(const TFitInputs& inputs);

// What the fits of the report's columns share.
namespace report_fit {

// The largest value a fixed column of `width` characters with `decimals`
// decimals shows (a positive value; the sign would need one more place).
double Widest(int width, int decimals);
// That value as a message gives it.
std::string ShownWidest(int width, int decimals);
// A value as a message gives it (6 significant digits).
std::string Shown(double value);

// The engine's bell, in feet and cubic yards; a ratio of 1 or less or an
// angle outside 0 to 90 degrees is a straight shaft (base = stem).
struct TBell {
  double base = 0;
  double height = 0;
  double volume = 0;
};
TBell BellOf(double stemFeet, double ratio, double angle);

}  // namespace report_fit

}  // namespace orvex
