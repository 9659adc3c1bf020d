/*
 * Builds the text lines of the capacity report and of the run-time message file for each case: the
 * banner, the shaft data, the legend, the table heading and rows, the notes and input warnings,
 * and the most efficient shaft. Values arrive in internal English units (ft, tons, cu.yd), and the
 * Shown converters turn them into SI only when the problem is SI. Headings are laid out at fixed
 * columns with Place, while rows are chained fixed-width fields from fmt. Run-time notes and
 * method messages are split into messages and collapsed so each distinct message is written once
 * with its count, and PrintedRows chooses which computed rows reach the table.
 */
#include "output/case_report.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/fixed_format.h"

namespace orvex::engine {
namespace {

// Five-space left margin for headings and messages. Dashes underlines a heading with as many
// dashes as it has characters: "PREDICTED RESULTS" has 17 and "DRILLED SHAFT INFORMATION" has 25.
const std::string kIndent = fmt::X(5);
std::string Dashes(int count) { return kIndent + fmt::Repeat('-', count); }

// Writes `text` into `line` from column `column`, widening it as needed.
void Place(std::string& line, size_t column, const std::string& text) {
  // Pads with spaces so a label can start beyond the current end; replace then overwrites whatever
  // earlier text already sat in those columns.
  if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
  line.replace(column, text.size(), text);
}

void Append(ReportLines& to, const ReportLines& more) { to.insert(to.end(), more.begin(), more.end()); }

// SI values are found by dividing internal values by these factors. kTonsPerCuYdPerKnPerCuM equals
// kTonsPerKilonewton / kCubicYardsPerCubicMetre (0.1124 / 1.3078 ≈ 0.085946).
constexpr float kFeetPerMetre = 3.2808f;
constexpr float kTonsPerKilonewton = 0.1124f;
constexpr float kCubicYardsPerCubicMetre = 1.3078f;
constexpr float kTonsPerCuYdPerKnPerCuM = 0.08594586f;
constexpr float kPsfPerKilopascal = 20.885f;
constexpr float kSquareInchesPerSquareMetre = 1550.0031f;

// Layer indices are zero-based but shown one-based in three columns, so index 0 prints as "LAYER
// NO  1".
std::string LayerName(int index) { return "LAYER NO" + fmt::I(index + 1, 3); }

// The methods' run-time lines as messages: each message opens with a
// heading line of stars or "WARNING MESSAGE".
bool OpensMessage(const std::string& line) { return line.starts_with("*****") || line == "WARNING MESSAGE"; }
// A new message opens at each heading line; any lines that come before the first heading still
// form a message of their own, because an empty list always starts one.
std::vector<ReportLines> SplitIntoMessages(const ReportLines& lines) {
  std::vector<ReportLines> messages;
  for (const std::string& line : lines) {
    if (messages.empty() || OpensMessage(line)) messages.emplace_back();
    messages.back().push_back(line);
  }
  return messages;
}

// Each distinct message once, where it first came, with the number of times
// it came when more than once: a message given at every foot of a deep
// profile would otherwise fill the run-time file with copies.
ReportLines OncePerMessage(const std::vector<ReportLines>& messages) {
  // Keyed on the whole list of lines, so two messages count as the same only when every line
  // matches in order.
  std::map<ReportLines, int> times;
  for (const ReportLines& message : messages) ++times[message];
  ReportLines lines;
  for (const ReportLines& message : messages) {
    const auto found = times.find(message);
    // The entry is erased after the first write, so later copies of the message are not found and
    // are skipped, keeping the first place and the total count.
    if (found == times.end()) continue;  // written at its first place
    Append(lines, message);
    if (found->second > 1) {
      lines.push_back(kIndent + "(THE MESSAGE ABOVE WAS GIVEN" + fmt::I(found->second, 6) + " TIMES IN THIS CASE)");
    }
    times.erase(found);
  }
  return lines;
}

}  // namespace

// For example, in SI 10 ft is shown as 10 / 3.2808 ≈ 3.048 m; English values pass through
// unchanged.
float ShownLength(const Problem& p, float feet) { return p.isSI() ? feet / kFeetPerMetre : feet; }
float ShownLoad(const Problem& p, float tons) { return p.isSI() ? tons / kTonsPerKilonewton : tons; }
float ShownVolume(const Problem& p, float cubicYards) {
  return p.isSI() ? cubicYards / kCubicYardsPerCubicMetre : cubicYards;
}
float ShownLoadPerVolume(const Problem& p, float ratio) { return p.isSI() ? ratio / kTonsPerCuYdPerKnPerCuM : ratio; }
// Tons per square foot become lb/ft² by ×2000, then kPa by ÷20.885, so 1 tsf is shown as about
// 95.76 kPa.
float ShownUnitResistance(const Problem& p, float tsf) { return p.isSI() ? tsf * 2000.0f / kPsfPerKilopascal : tsf; }

// Three blank lines separate the banner from the previous case; the numbers are right-aligned in
// five columns.
ReportLines CaseBanner(int caseNumber, int lengthVariation, int diameterVariation) {
  return {"",
          "",
          "",
          kIndent + "- CASE ANALYZED      : " + fmt::I(caseNumber, 5),
          "       VARIATION LENGTH   : " + fmt::I(lengthVariation, 5),
          "       VARIATION DIAMETER : " + fmt::I(diameterVariation, 5)};
}

namespace {

// The value takes nine columns with three decimals after a six-space margin, followed by the unit
// of the system.
std::string LengthLine(const Problem& p, const char* label, float feet) {
  return fmt::X(6) + label + fmt::F(ShownLength(p, feet), 9, 3) + fmt::X(2) + (p.isSI() ? "M" : "FT.");
}

}  // namespace

// The same two lines serve both the run-time file and the report block, so the stem and base
// diameters read identically in both.
ReportLines CaseShaftRuntimeLines(const Problem& p, const ShaftGeometry& shaft) {
  return {LengthLine(p, "DIAMETER OF STEM          =", shaft.stem),
          LengthLine(p, "DIAMETER OF BASE          =", shaft.base)};
}

ReportLines CaseShaftBlock(const Problem& p, const ShaftGeometry& shaft) {
  // One per cent of the stem area in square inches (D in ft): 0.01·144·πD²/4.
  const float steelSquareInches = 0.36f * 3.1416f * shaft.stem * shaft.stem;
  // For SI the square inches are divided by 1550.0031 to give square metres.
  const float steel = p.isSI() ? steelSquareInches / kSquareInchesPerSquareMetre : steelSquareInches;
  ReportLines lines{"", "", "", kIndent + "DRILLED SHAFT INFORMATION", "", Dashes(25), ""};
  Append(lines, CaseShaftRuntimeLines(p, shaft));
  lines.push_back(LengthLine(p, "END OF STEM TO BASE       =", shaft.bellHeight));
  // The bell angle is printed as given; only lengths, volumes and the steel area are converted.
  lines.push_back(fmt::X(6) + "ANGLE OF BELL             =" + fmt::F(p.bellAngle, 9, 3) + fmt::X(2) + "DEG.");
  lines.push_back(LengthLine(p, "IGNORED TOP PORTION       =", p.topExclusion));
  lines.push_back(LengthLine(p, "IGNORED BOTTOM PORTION    =", p.bottomExclusion));
  lines.push_back(fmt::X(6) + "AREA OF ONE PERCENT STEEL =" + fmt::F(steel, 9, 3) + fmt::X(2) +
                  (p.isSI() ? "SQ. M" : "SQ.IN."));
  // The modulus is printed without conversion, and only its unit label follows the unit system.
  lines.push_back(fmt::X(6) + "ELASTIC MODULUS, Ec       =" + fmt::E(p.shaftModulus, 10, 3) + fmt::X(1) +
                  (p.isSI() ? "KN/SQ M" : "LB/SQ IN"));
  lines.push_back(fmt::X(6) + "VOLUME OF UNDERREAM       =" + fmt::F(ShownVolume(p, shaft.underreamVolume), 9, 3) +
                  fmt::X(2) + (p.isSI() ? "CU. M" : "CU.YDS."));
  return lines;
}

std::string ShaftLengthLine(const Problem& p) {
  return fmt::X(6) + "SHAFT LENGTH              =" + fmt::F(ShownLength(p, p.proposedDepth()), 9, 3) + fmt::X(2) +
         (p.isSI() ? "M" : "FT.");
}

ReportLines ResultsLegend(const Problem& p) {
  // LRFD runs replace the QBD and QDN definitions with the three LRFD columns and open with one
  // blank line fewer.
  if (p.isLrfd()) {
    return {"",
            "",
            kIndent + "PREDICTED RESULTS",
            Dashes(17),
            "",
            "     QS      = ULTIMATE SIDE RESISTANCE;",
            "     QB      = ULTIMATE BASE RESISTANCE;",
            "     WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);",
            "     QU      = TOTAL ULTIMATE RESISTANCE;",
            "     LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR",
            "               TO THE ULTIMATE SIDE RESISTANCE;",
            "     LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR",
            "               TO THE ULTIMATE BASE RESISTANCE",
            "     LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR."};
  }
  return {"",
          "",
          "",
          kIndent + "PREDICTED RESULTS",
          Dashes(17),
          "",
          "     QS     = ULTIMATE SIDE RESISTANCE;",
          "     QB     = ULTIMATE BASE RESISTANCE;",
          "     WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);",
          "     QU     = TOTAL ULTIMATE RESISTANCE;",
          "     QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY",
          "              APPLIED TO THE ULTIMATE BASE RESISTANCE;",
          "     QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY",
          "              APPLIED TO THE ULTIMATE SIDE RESISTANCE AND",
          "              THE ULTIMATE BASE RESISTANCE."};
}

ReportLines TableHeading(const Problem& p) {
  // Every variant keeps the column starts of the English compression heading.
  std::string names;
  // For uplift the fourth column is headed WT instead of QB; the rest of the heading is the same
  // for compression and uplift.
  Place(names, 5, "LENGTH");
  Place(names, 13, "VOLUME");
  Place(names, 24, "QS");
  Place(names, 32, p.isUplift() ? "WT" : "QB");
  Place(names, 40, "QU");
  if (p.isLrfd()) {
    Place(names, 49, "LRFD QS  LRFD QB   LRFD QU");
  } else {
    Place(names, 49, "QBD");
    Place(names, 58, "QDN");
    Place(names, 67, "QU/VOLUME");
  }
  const std::string load = p.isSI() ? "( KN )" : "(TONS)";
  std::string units;
  Place(units, 6, p.isSI() ? "( M ) " : "(FT)");
  Place(units, 13, p.isSI() ? "(CU.M ) " : "(CU.YDS)");
  // The load unit goes over the five load columns starting at 22 to 57. LRFD adds a sixth at 67;
  // otherwise the ratio unit starts at 65.
  for (size_t column : {22u, 31u, 39u, 48u, 57u}) Place(units, column, load);
  if (p.isLrfd()) {
    Place(units, 67, load);
  } else {
    Place(units, 65, p.isSI() ? "( KN /CU.M) " : "(TONS/CU.YDS)");
  }
  return {"", names, units};
}

std::string TableRow(const Problem& p, const CapacityRow& row) {
  // Loads and volume use two decimals in SI and one in English, while the last column is written
  // with two decimals in both.
  const int decimals = p.isSI() ? 2 : 1;
  auto load = [&](float tons) { return fmt::F(ShownLoad(p, tons), 9, decimals); };
  std::string line = fmt::X(1) + fmt::F(ShownLength(p, static_cast<float>(row.length)), 8, 1) + fmt::X(1) +
                     fmt::F(ShownVolume(p, row.volume), 8, decimals) + load(row.qs) + load(row.qb) + load(row.qu);
  if (p.isLrfd()) {
    line += load(row.lrfdQs) + load(row.lrfdQb) + fmt::X(1) + fmt::F(ShownLoad(p, row.lrfdQu), 9, 2);
  } else {
    line += load(row.qbd) + load(row.qdn) + fmt::X(1) + fmt::F(ShownLoadPerVolume(p, row.quPerVolume), 9, 2);
  }
  return line;
}

// Walks the rows in order and prints a row once its length reaches the next output mark, then
// moves the mark past that length in whole increments.
std::vector<size_t> PrintedRows(const std::vector<CapacityRow>& rows, float outputIncrement, int finalRow) {
  std::vector<size_t> printed;
  if (rows.empty()) return printed;
  // A negative finalRow means the case ran to the last computed row.
  const size_t last = finalRow >= 0 ? static_cast<size_t>(finalRow) : rows.size() - 1;
  // An increment of zero or less falls back to one length unit per printed row.
  const float step = outputIncrement > 0.0f ? outputIncrement : 1.0f;
  float next = static_cast<float>(rows.front().length);
  for (size_t i = 0; i <= last && i < rows.size(); ++i) {
    const float length = static_cast<float>(rows[i].length);
    // The 1e-3 tolerance absorbs float error in the marks. Example: lengths 10 to 20 by 1,
    // increment 5, last row 17: 10 prints and the mark moves to 15, rows 11 to 14 are skipped, 15
    // prints and the mark moves to 20, and 17 prints because it is the last row.
    if (length >= next - 1.0e-3f || i == last) {
      printed.push_back(i);
      while (next <= length + 1.0e-3f) next += step;
    }
  }
  return printed;
}

ReportLines ReportNotes(const CaseResult& result) {
  ReportLines lines;
  // The soft-rock explanation is added at most once per case even when several layers raise it,
  // while each clay blow-count note adds its own warning.
  bool rockBlock = false;
  for (const CaseNote& n : result.notes) {
    if (n.note == SiteNote::ClayStrengthFromBlowCount) {
      Append(lines, {"*********************WARNING**********************",
                     "THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE",
                     "FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR",
                     "THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR",
                     "STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN."});
    } else if (n.note == SiteNote::RockCarriesSideOnly && !rockBlock) {
      rockBlock = true;
      Append(lines, {"ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)",
                     "------------------------------------------------------------",
                     "IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS",
                     "CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS",
                     "GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY", "IN END BEARING."});
    }
  }
  return lines;
}

// Gathers the notes first, then the methods' messages, then the safety-factor note; note kinds not
// handled here fall to default and add nothing. OncePerMessage then collapses repeats.
ReportLines RuntimeNotes(const CaseResult& result) {
  std::vector<ReportLines> messages;
  for (const CaseNote& n : result.notes) {
    switch (n.note) {
      case SiteNote::LowUnitWeight:
        messages.push_back({"*********************ERROR**********************",
                            "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM",
                            "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL",
                            "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER"});
        break;
      case SiteNote::SandWithoutBlowCountOrAngle:
        messages.push_back({"*********************ERROR**********************",
                            "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS",
                            "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS"});
        break;
      case SiteNote::MethodNotAvailable:
        messages.push_back({kIndent + LayerName(n.layer) + ": THIS CRITERION IS NOT ANALYSED; THE LAYER CARRIES NOTHING"});
        break;
      case SiteNote::RockWithoutSpacing:
        messages.push_back({kIndent + LayerName(n.layer) +
                            ": NO SPACING OF DISCONTINUITIES GIVEN; THE ROCK CARRIES NO BASE RESISTANCE"});
        break;
      default:
        break;
    }
  }
  // The methods' lines are cut at their heading lines so each message can be counted as a unit.
  for (ReportLines& message : SplitIntoMessages(result.methodMessages)) messages.push_back(std::move(message));
  if (result.safetyFactorsReplaced) {
    messages.push_back({kIndent + "A FACTOR OF SAFETY OF 0 OR LESS WAS GIVEN; 1.0 IS USED IN ITS PLACE"});
  }
  return OncePerMessage(messages);
}

ReportLines ShortProfileMessage() {
  return {"       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR",
          "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER"};
}

// The loop stops at the shorter of the two lists, so a layer without estimates gets no warnings.
ReportLines EstimateWarnings(const std::vector<Layer>& layers, const std::vector<LayerEstimates>& estimates) {
  ReportLines lines;
  for (size_t i = 0; i < layers.size() && i < estimates.size(); ++i) {
    if (estimates[i].strengthTooHighForClay) {
      Append(lines, {"", "       ..........WARNING..........", "       THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH",
                     "       FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE", "       GEOMATERIALS IS RECOMMENDED."});
    }
    const Layer& layer = layers[i];
    // The blow-count checks below apply only to gravelly sand and gravel layers; the clay-strength
    // warning above applies to every layer.
    if (layer.criterion != Criterion::GravellySand && layer.criterion != Criterion::Gravel) continue;
    const float top = layer.blowCount.top;
    const float bottom = layer.blowCount.bottom;
    // Either end above 50 triggers the warning, for example top 60 and bottom 40.
    if (top > 50.0f || bottom > 50.0f) {
      Append(lines, {"", "                            WARNING MESSAGE                ",
                     "             BLOWS PER FOOT IS = " + fmt::F(top, 8, 2) + " AT TOP",
                     "             BLOWS PER FOOT IS = " + fmt::F(bottom, 8, 2) + " AT BOTTOM",
                     "UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50",
                     "LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE."});
    }
    // Either end at or below its threshold (25 at the top, 24 at the bottom) triggers the warning.
    // Both warnings can appear for one layer, for example with top 60 and bottom 20.
    if (top <= 25.0f || bottom <= 24.0f) {
      Append(lines, {"", "*****************WARNING*********************",
                     "             BLOWS PER FOOT IS = " + fmt::F(top, 8, 2) + " AT TOP",
                     "             BLOWS PER FOOT IS = " + fmt::F(bottom, 8, 2) + " AT BOTTOM",
                     "Blow counts should be greater than 25 for this criterion.",
                     "Select other soil criteria and do not use this output data."});
    }
  }
  return lines;
}

// The SI branch converts every value and writes the diameters with one decimal. The English branch
// writes the values directly, with the diameters to two decimals. The length has no decimals in
// either.
ReportLines MostEfficientShaft(const Problem& p, const BestShaft& best) {
  ReportLines lines{"", "", ""};
  if (p.isSI()) {
    lines.push_back(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:");
    const std::string items[] = {
        " DIAMETER OF STEM       = " + fmt::F(ShownLength(p, best.stem), 5, 1) + " M",
        " DIAMETER OF BASE       = " + fmt::F(ShownLength(p, best.base), 5, 1) + " M",
        " ESTIMATED SHAFT LENGTH = " + fmt::F(ShownLength(p, best.length), 5, 0) + " M",
        " VOLUME OF CONCRETE     = " + fmt::F(ShownVolume(p, best.volume), 7, 2) + " CU.M",
        " ULTIMATE LOAD CAPACITY = " + fmt::F(ShownLoad(p, best.qu), 10, 2) + " KN  ",
        " QU/VOLUME OF CONCRETE  = " + fmt::F(ShownLoadPerVolume(p, best.quPerVolume), 7, 2) + " KN /CU.M"};
    // Each item is preceded by a blank line.
    for (const std::string& item : items) Append(lines, {"", item});
    return lines;
  }
  lines.push_back(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:");
  const std::string items[] = {"  DIAMETER OF STEM       =" + fmt::F(best.stem, 5, 2) + " FT.",
                               "  DIAMETER OF BASE       =" + fmt::F(best.base, 5, 2) + " FT.",
                               "  ESTIMATED SHAFT LENGTH =" + fmt::F(best.length, 5, 0) + " FT.",
                               "  VOLUME OF CONCRETE     =" + fmt::F(best.volume, 7, 2) + " CU.YDS.",
                               "  ULTIMATE LOAD CAPACITY =" + fmt::F(best.qu, 10, 2) + " TONS",
                               "  QU/VOLUME OF CONCRETE  =" + fmt::F(best.quPerVolume, 7, 2) + " TONS/CU.YD."};
  for (const std::string& item : items) Append(lines, {"", item});
  return lines;
}

ReportLines ProfileShortOfTipNote() {
  return {" NOTE: Please add at least 2-diameter depth to the ", "       soil profile for program to compute the tip",
          "       resistance at the proposed shaft length."};
}

// One blank line, then the stop banner for a profile that needs another layer.
ReportLines NeedAnotherLayer() { return {"", "   *********** NEED ANOTHER SOIL LAYER ************"}; }

}  // namespace orvex::engine
