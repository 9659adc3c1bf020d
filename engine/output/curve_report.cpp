/*
 * Builds the text lines of the load-transfer and load-settlement output blocks, converting each
 * value from computation units through a CurveUnits before formatting it. Most functions assemble
 * and return a vector of whole lines, using small shared helpers for section titles and appended
 * blocks. The t-z table comes from one template that hands each line to a sink. TzCurveTableLines
 * collects those lines into a vector, while WriteTzData streams them, together with the run's
 * segment listing, into a text buffer that is flushed to the listing file in blocks. No state is
 * kept between calls, and the caller decides the order of blocks in each file.
 */
#include "output/curve_report.h"

#include <algorithm>

#include "base/fixed_format.h"

namespace orvex::engine {
namespace {

std::string Indented(const std::string& text) { return fmt::X(5) + text; }

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Any bound other than Upper or Lower gets the trend title.
const char* BoundTitle(CurveBound bound) {
  switch (bound) {
    case CurveBound::Upper: return "RESULT FROM UPPER-BOUND LINE";
    case CurveBound::Lower: return "RESULT FROM LOWER-BOUND LINE";
    default: return "RESULT FROM TREND (AVERAGED) LINE";
  }
}

std::string DataHeading(const char* text) { return fmt::X(8) + text; }

}  // namespace

std::vector<std::string> TitleLines(const std::string& title) {
  // The dashes use the same prefix as Indented, so they sit under the title, one per character:
  // "ADDITIONAL TZ CURVES" gets 20.
  return {Indented(title), fmt::X(5) + fmt::Repeat('-', static_cast<int>(title.size()))};
}

std::string LengthLine(const char* label, float lengthFt, const CurveUnits& units) {
  // The unit word here is "M" or "FT.", not LengthWord, which carries its own leading space and
  // writes "FT".
  return fmt::X(6) + label + fmt::F(units.Length(lengthFt), 9, 3) + fmt::X(2) + (units.si ? "M" : "FT.");
}

std::vector<std::string> AdditionalTzHeadingLines() {
  // Three empty lines separate the section from whatever the report printed before it.
  std::vector<std::string> lines{"", "", ""};
  Append(lines, TitleLines("ADDITIONAL TZ CURVES"));
  Append(lines, {"", "", "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.", "", ""});
  return lines;
}

std::vector<std::string> CurveSetLines(CurveBound bound, float diameterFt, float lengthFt, const CurveUnits& units) {
  // LengthWord starts with a space, so the unit is not glued to the number.
  return {"", Indented(BoundTitle(bound)), "",
          "     SHAFT DIAMETER           =" + fmt::F(units.Length(diameterFt), 10, 4) + units.LengthWord(),
          "     SHAFT LENGTH             =" + fmt::F(units.Length(lengthFt), 10, 4) + units.LengthWord(), ""};
}

namespace {

// The t-z curve table a line at a time, to `line` (a string_view each).
template <class LineSink>
void EachTzCurveTableLine(const std::vector<SideCurve>& curves, const CurveUnits& units, LineSink&& line) {
  line("      T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  // The depth heading is "M" or "FT", while the load and movement headings come from the unit
  // words.
  line(fmt::X(11) + "NO." + fmt::X(6) + "POINTS" + fmt::A(units.si ? "M" : "FT", 15) +
       fmt::A(units.UnitLoadWord(), 16) + fmt::A(units.MovementWord(), 16));
  for (size_t i = 0; i < curves.size(); ++i) {
    // The depth is held in inches and divided by 12 to get the feet that Length expects: 120 gives
    // 10 ft, or 10 / kFeetPerMetre in SI. The point count printed is the constant kCurvePoints,
    // not points.size().
    line(fmt::X(8) + fmt::I(static_cast<long long>(i + 1), 5) + fmt::I(kCurvePoints, 11) +
         fmt::E(units.Length(curves[i].depth / 12.0f), 16, 4));
    // Ten lines a curve and five curves a layer: each is put together in place.
    for (const CurvePoint& p : curves[i].points) {
      constexpr int kIndent = 40;
      // The array holds exactly the indent and the two field widths (73 characters), with no
      // terminator, since the view carries its own length.
      char text[kIndent + 17 + 16];
      std::fill_n(text, kIndent, ' ');
      char* end = fmt::WriteE(text + kIndent, units.UnitLoad(p.resistance), 17, 4);
      end = fmt::WriteE(end, units.Movement(p.movement), 16, 4);
      // The view points into this stack array and lives only for this call, so every sink must
      // copy or append the text before it returns.
      line(std::string_view(text, static_cast<size_t>(end - text)));
    }
  }
}

}  // namespace

std::vector<std::string> TzCurveTableLines(const std::vector<SideCurve>& curves, const CurveUnits& units) {
  std::vector<std::string> lines;
  // Each view is copied into an owned string, because it points into a buffer that is reused for
  // the next point.
  EachTzCurveTableLine(curves, units, [&lines](std::string_view text) { lines.emplace_back(text); });
  return lines;
}

std::vector<std::string> CurveReportOpeningLines(const std::string& title) {
  return {fmt::X(5) + title, "", "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS."};
}

std::vector<std::string> TzCurveDataHeadingLines() {
  // Thirteen dashes match the thirteen characters of "TZ CURVE DATA".
  return {"", DataHeading("TZ CURVE DATA"), fmt::X(8) + fmt::Repeat('-', 13)};
}

std::vector<std::string> QwCurveDataHeadingLines() {
  return {DataHeading("QW CURVE DATA"), fmt::X(8) + fmt::Repeat('-', 13)};
}

std::vector<std::string> QwCurveTableLines(const BaseCurve& base, const CurveUnits& units) {
  std::vector<std::string> lines{DataHeading("TIP   LOAD        TIP MOVEMENT"),
                                 fmt::A(units.LoadWord(), 18) + fmt::A(units.MovementWord(), 19)};
  for (const CurvePoint& p : base.points) {
    // Base resistance is held in pounds and goes through LoadFromPounds (tons or kN), unlike side
    // resistance, which is a unit load.
    lines.push_back(fmt::E(units.LoadFromPounds(p.resistance), 18, 4) + fmt::E(units.Movement(p.movement), 19, 4));
  }
  return lines;
}

std::vector<std::string> LoadSettlementHeadingLines() {
  std::vector<std::string> lines{"", "", ""};
  Append(lines, TitleLines("AXIAL LOAD VS SETTLEMENT CURVES"));
  return lines;
}

std::vector<std::string> LoadSettlementTableLines(CurveBound bound, float diameterFt, float lengthFt,
                                                  const std::vector<LoadSettlementPoint>& points, const CurveUnits& units) {
  // The table opens with the curve-set lines, so each table names its bound and its shaft.
  std::vector<std::string> lines = CurveSetLines(bound, diameterFt, lengthFt, units);
  // The unit headings are fixed strings per unit system rather than the unit words used elsewhere.
  if (units.si) {
    lines.push_back(fmt::X(22) + "TOP  LOAD     TOP MOVEMENT        ");
    lines.push_back(fmt::X(22) + "   kN              M             ");
  } else {
    lines.push_back(fmt::X(22) + "TOP  LOAD     TOP MOVEMENT     ");
    lines.push_back(fmt::X(22) + "   TONS             IN.       ");
  }
  for (const auto& p : points) {
    // Top load is held in pounds and top movement in inches; both are converted for the run's
    // units.
    lines.push_back(fmt::X(13) + fmt::E(units.LoadFromPounds(p.topLoad), 17, 4) + fmt::E(units.Movement(p.topMovement), 17, 4));
  }
  return lines;
}

std::vector<std::string> DefinedSettlementLines(const std::vector<SettlementLoad>& loads, const CurveUnits& units) {
  std::vector<std::string> lines{""};
  Append(lines, TitleLines("RESULT FOR DEFINED SETTLEMENTS"));
  Append(lines, {"", fmt::X(20) + "SETTLEMENT" + fmt::X(8) + "TOP  LOAD",
                 fmt::A(units.MovementWord(), 30) + fmt::A(units.LoadWord(), 17)});
  // The footnote is added once, after the rows, and only if at least one row was starred; empty
  // loads give just the title and headings.
  bool anyExtrapolated = false;
  for (const auto& load : loads) {
    std::string row = fmt::X(13) + fmt::E(units.Movement(load.settlement), 17, 4) +
                      fmt::E(units.LoadFromPounds(load.topLoad), 17, 4);
    if (load.extrapolated) {
      row += " *";
      anyExtrapolated = true;
    }
    lines.push_back(row);
  }
  if (anyExtrapolated) {
    lines.push_back("");
    lines.push_back("     * THE SETTLEMENT LIES BEYOND THE COMPUTED LOAD-SETTLEMENT CURVE;");
    lines.push_back("       THE LOAD IS EXTRAPOLATED FROM THE LAST TWO POINTS OF THE CURVE.");
  }
  return lines;
}

std::vector<std::string> UnconvergedLines(const std::vector<UnconvergedSegment>& segments) {
  // Returns nothing when every segment converged, so the caller can append the result
  // unconditionally.
  if (segments.empty()) return {};
  std::vector<std::string> lines{
      "*********************WARNING**********************",
      "THE MOVEMENT OF A SHAFT SEGMENT DID NOT CONVERGE WITHIN" + fmt::I(kMaxSegmentIterations, 4) + " ITERATIONS;",
      "ITS LAST ESTIMATE WAS USED:"};
  // A shaft that oscillates everywhere would otherwise bury the other messages.
  constexpr size_t kListed = 20;
  for (size_t i = 0; i < segments.size() && i < kListed; ++i) {
    const auto& s = segments[i];
    // Movements and depths are printed in inches without any unit conversion.
    lines.push_back("  TIP MOVEMENT =" + fmt::E(s.tipMovement, 10, 3) + " IN.  SEGMENT" + fmt::I(s.segment, 5) +
                    " AT DEPTH =" + fmt::E(s.midDepth, 10, 3) + " IN.  LAST CHANGE =" + fmt::E(s.lastChange, 10, 3) +
                    " IN.");
  }
  if (segments.size() > kListed) {
    lines.push_back("  AND" + fmt::I(static_cast<long long>(segments.size() - kListed), 8) + " MORE SEGMENTS.");
  }
  return lines;
}

std::vector<std::string> TzDataOpeningLines() {
  return {"NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY."};
}

void WriteTzData(TextFile& listing, CurveBound bound, float diameterFt, float lengthFt,
                 const std::vector<SideCurve>& side, const LoadSettlementRun& run) {
  // A default CurveUnits is English, so the listing stays in computation units whatever the run's
  // units are.
  const CurveUnits english;
  // The listing goes to the file a block of whole lines at a time, through
  // one buffer: it is some hundreds of kilobytes a run. A small block keeps
  // the buffer's pages few, each of which costs the run a fault.
  constexpr size_t kBlock = 8 * 1024;
  std::string text;
  // Text grows past kBlock by at most one line before it is flushed, so twice the block leaves
  // room for appends without reallocating while lines stay short.
  text.reserve(2 * kBlock);
  const auto flushWhenFull = [&text, &listing] {
    // The check runs only after a whole line is appended, so every block handed to Lines ends on a
    // line boundary.
    if (text.size() < kBlock) return;
    listing.Lines(text);
    text.clear();
  };
  // This has the string_view sink signature that EachTzCurveTableLine expects, so the t-z table
  // goes into the same buffer.
  const auto line = [&text, &flushWhenFull](std::string_view content) {
    text += content;
    text += '\n';
    flushWhenFull();
  };
  for (const std::string& l : CurveSetLines(bound, diameterFt, lengthFt, english)) line(l);
  EachTzCurveTableLine(side, english, line);
  for (const auto& point : run.points) {
    line("");
    line("ASSUMED TIP MOVEMENT        TIP   LOAD");
    // The two values are appended directly with no newline; the following line("") call ends this
    // row with its '\n' and runs the flush check.
    fmt::AppendE(text, point.tipMovement, 20, 4);
    fmt::AppendE(text, point.tipLoad, 19, 4);
    line("");
    line("    (IN.)                   (LBS)");
    line("");
    line("   DEPTH   LOAD     LOAD      TOTAL      AVG     COMP       TOTAL     AVG");
    line("         TRANSFER   INCR      LOAD       LOAD    OF INCR    MVMNT     MVMNT");
    line("   (IN.)   (PSI)    (LBS)     (LBS)      (LBS)   (IN.)      (IN.)     (IN.)");
    for (const auto& s : point.segments) {
      // There are eight fields, each a space plus a 9-wide field, making 80 characters, plus the
      // newline.
      constexpr size_t kRowWidth = 8 * 10 + 1;
      char row[kRowWidth];
      char* at = row;
      for (float v : {s.midDepth, s.unitTransfer, s.transfer, s.topLoad, s.midLoad, s.shortening, s.topMovement,
                      s.midMovement}) {
        *at++ = ' ';
        at = fmt::WriteE(at, v, 9, 2);
      }
      *at++ = '\n';
      text.append(row, static_cast<size_t>(at - row));
      // This row bypasses line(), so the flush check is repeated here to keep the buffer near
      // kBlock.
      flushWhenFull();
    }
  }
  // Writes whatever remains after the last full block.
  listing.Lines(text);
}

std::vector<std::string> ChartDataLines(float diameterFt, float lengthFt, const std::vector<SettlementLoad>& loads,
                                        const CurveUnits& units) {
  // English lengths go out in inches (ft × 12) and loads in pounds; SI lengths go out in metres
  // and loads in kN.
  const auto length = [&units](float ft) { return units.si ? units.Length(ft) : ft * 12.0f; };
  const auto load = [&units](float lb) { return units.si ? units.LoadFromPounds(lb) : lb; };
  std::vector<std::string> lines{fmt::FreeReal(length(diameterFt)) + fmt::FreeReal(length(lengthFt)) +
                                 fmt::FreeInt(static_cast<long long>(loads.size()))};
  for (const auto& l : loads) {
    // Each row repeats the shaft length, then the top load, then the settlement in inches or
    // metres.
    lines.push_back(fmt::X(3) + fmt::E(length(lengthFt), 10, 3) + fmt::X(3) + fmt::E(load(l.topLoad), 10, 3) +
                    fmt::X(3) + fmt::E(units.Movement(l.settlement), 10, 3));
  }
  return lines;
}

std::vector<std::string> MultipleLengthLines(float maxLengthFt, float minLengthFt, float incrementFt,
                                             const CurveUnits& units) {
  std::vector<std::string> lines{"", ""};
  Append(lines, TitleLines("VARY SHAFT LENGTH FOR INITIAL DIAMETER"));
  // These labels match those of the design-chart parameters, so the "=" signs line up in both
  // sections.
  Append(lines, {LengthLine("MAXIMUM SHAFT LENGTH      =", maxLengthFt, units),
                 LengthLine("MINIMUM SHAFT LENGTH      =", minLengthFt, units),
                 LengthLine("SHAFT LENGTH INCREMENT    =", incrementFt, units), "", ""});
  return lines;
}

}  // namespace orvex::engine
