#include "run/starred_fields.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/whole_file.h"

namespace orvex::engine {

namespace {

// A banner of the report: words between runs of asterisks, no number
// ("*****WARNING*****", "*** NEED ANOTHER SOIL LAYER ***").
bool IsBanner(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  const std::size_t last = line.find_last_not_of(" \r");
  return first != std::string::npos && line[first] == '*' && line[last] == '*' &&
         line.find_first_of("0123456789") == std::string::npos;
}

// A field of asterisks inside a line of text: a run of at least five that is
// not the whole line or a banner, or NaN.
std::size_t StarredAt(const std::string& line) {
  if (IsBanner(line) || line.find("ERROR") != std::string::npos) return std::string::npos;
  const std::size_t nan = line.find("NaN");
  if (nan != std::string::npos) return nan;
  const std::size_t stars = line.find("*****");
  if (stars == std::string::npos) return std::string::npos;
  const std::size_t text = line.find_first_not_of("* ");
  return text == std::string::npos ? std::string::npos : stars;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \r") + 1 - first);
}

// The heading that stands over the field starting at `at` (the report's
// fields are at most 9 wide, their headings placed inside them): the first
// heading that starts inside the field, with its second word when it is a
// resistance-factor heading ("LRFD QU"); else the word reaching into it.
std::string HeadingOver(const std::string& heading, std::size_t at) {
  for (std::size_t i = at; i < at + 9 && i < heading.size(); ++i) {
    if (heading[i] == ' ' || (i > 0 && heading[i - 1] != ' ')) continue;
    const std::string_view line(heading);
    const std::string_view word = line.substr(i, line.find(' ', i) - i);
    const std::size_t next = line.find_first_not_of(' ', i + word.size());
    if (word != "LRFD" || next == std::string_view::npos) return std::string(word);
    return std::string(word) + " " + std::string(line.substr(next, line.find(' ', next) - next));
  }
  for (std::size_t i = at; i < at + 9 && i < heading.size(); ++i) {
    if (heading[i] == ' ') continue;
    std::size_t start = i;
    while (start > 0 && heading[start - 1] != ' ') --start;
    return heading.substr(start, heading.find(' ', start) - start);
  }
  return {};
}

// The inputs a result is made of, so that the message says what to change.
std::string InputsOf(const std::string& result) {
  static const struct {
    const char* result;
    const char* inputs;
  } kInputs[] = {
      {"QU/VOLUME", "THE CAPACITY (THE STRENGTHS, QS AND QB LIMITS) AND THE VOLUME OF CONCRETE (THE STEM DIAMETER AND THE LENGTH)"},
      {"VOLUME", "THE STEM DIAMETER, RATIO AND BELANGL (RECORD 4 ITEMS 1 TO 4) AND THE LENGTH"},
      {"BASE", "THE STEM DIAMETER AND RATIO (RECORD 4 ITEMS 1 TO 3)"},
      {"END OF STEM", "RATIO AND BELANGL (RECORD 4 ITEMS 3 AND 4)"},
      {"QS", "THE STEM DIAMETER AND THE LAYERS' SIDE RESISTANCE (THEIR STRENGTHS AND QS LIMITS)"},
      {"QB", "THE BASE DIAMETER AND THE UNIT BASE RESISTANCE (THE STRENGTHS AND QB LIMITS)"},
      {"WT", "THE STEM DIAMETER AND THE LENGTH"},
      {"QU", "THE SIDE AND BASE RESISTANCE (THE STRENGTHS, QS AND QB LIMITS) AND THE DIAMETERS"},
  };
  for (const auto& entry : kInputs) {
    if (result.find(entry.result) != std::string::npos) return "; IT COMES FROM " + std::string(entry.inputs);
  }
  return {};
}

}  // namespace

std::string FirstStarredField(const std::string& reportPath) {
  std::string text;
  if (!ReadWholeFile(reportPath, text)) return {};
  std::vector<std::string> lines;
  for (const std::string_view line : LinesOf(text)) lines.emplace_back(line);
  std::string part;  // the case, or the most efficient shaft, the line belongs to
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (const std::size_t found = line.find("CASE ANALYZED      :"); found != std::string::npos) {
      part = "CASE " + Trimmed(line.substr(found + 20));
    }
    // The most efficient shaft is any case's: it follows the last case, which it need not be.
    if (line.find("THE MOST EFFICIENT SHAFT") != std::string::npos) part = "THE MOST EFFICIENT SHAFT";
    // The design charts follow everything else; a table of theirs per settlement.
    if (line.find("DESIGN CHART CURVES") != std::string::npos) part = "THE DESIGN CHARTS";
    if (const std::size_t found = line.find("- SETTLEMENT,"); found != std::string::npos && part.starts_with("THE DESIGN")) {
      part = "THE DESIGN CHARTS, SETTLEMENT " + Trimmed(line.substr(found + 13));
    }
    const std::size_t at = StarredAt(line);
    if (at == std::string::npos) continue;
    std::string where = "REPORT LINE " + std::to_string(i + 1);
    if (!part.empty()) where += ", " + part;
    // The row's first value, the length or depth, unless it is the starred one.
    std::string row = Trimmed(line.substr(0, at));
    if (row.empty()) row = Trimmed(line);
    row.resize(std::min(row.size(), row.find(' ')));
    if (part.starts_with("THE DESIGN")) return where + ", TOP LOAD IN THE ROW " + row + InputsOf("QU");
    if (const std::size_t equals = line.find('='); equals != std::string::npos && equals < at) {
      const std::string label = Trimmed(line.substr(0, equals));
      return where + ", " + label + InputsOf(label);
    }
    // A table row: the heading above it names the column; the row's first
    // value is its length or depth. A capacity table has a row per foot of
    // the profile under one heading, so the heading is looked for back to
    // the start of the case, not a fixed number of lines.
    for (std::size_t h = i; h-- > 0;) {
      if (lines[h].find("CASE ANALYZED") != std::string::npos) break;
      if (lines[h].find("LENGTH") == std::string::npos) continue;
      const std::string column = HeadingOver(lines[h], at);
      if (!column.empty()) where += ", COLUMN " + column;
      return where + " IN THE ROW " + row + InputsOf(column);
    }
    return where;
  }
  return {};
}

}  // namespace orvex::engine
