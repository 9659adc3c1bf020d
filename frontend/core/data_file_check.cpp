/*
 * Checks the text of a data file by reading it record by record against fixed layouts, and
 * collects errors and warnings with their line, item, item name and soil layer. TDataFileChecker
 * splits the text into numbered lines of words. CheckAll then walks the records in order: title,
 * units, options, shaft and soil, then the optional multiple-length and design-chart records, the
 * layer blocks and the t-z depths. ReadRecord consumes one non-blank line for each record. Values
 * read earlier decide which records follow; when such a value is missing, Stop throws TStopCheck
 * and Run keeps what was found so far. Only a profile read without errors goes on to the base-zone
 * and report-fit checks.
 */
#include "data_file_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "base_zone_warnings.h"
#include "data_file_layout.h"
#include "data_file_ranges.h"
#include "load_fit.h"
#include "report_fit.h"
#include "number_text.h"

namespace orvex {

namespace {

// A line of the text with its 1-based number and its words; blank lines are kept, with no words,
// so that numbers match the file.
struct TTextLine {
  int number;
  std::vector<std::string> words;
};

// Splits the text at newlines, so a final line without a newline still counts. Each line's number
// is its index plus one, which Word relies on.
std::vector<TTextLine> SplitLines(const std::string& text) {
  std::vector<TTextLine> lines;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Stripping the carriage return makes CRLF files read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TTextLine split{number, {}};
    std::size_t pos = 0;
    while (true) {
      // Words are runs of anything but space and tab: "  1  2.5" gives "1" and "2.5", and a line
      // of only blanks gives none.
      const std::size_t start = line.find_first_not_of(" \t", pos);
      if (start == std::string::npos) break;
      const std::size_t end = line.find_first_of(" \t", start);
      split.words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      pos = end;
    }
    lines.push_back(std::move(split));
  }
  return lines;
}

// A number in free format: sign, digits with an optional point, and an
// optional exponent with E or D. No "inf", "nan" or hexadecimal forms.
std::optional<double> ParseNumber(const std::string& word) {
  // A copy, because a D exponent is rewritten in place for from_chars.
  std::string text = word;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // A bare sign or a lone point has no digits and is refused; ".5" and "5." both pass.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && std::string("eEdD").find(text[i]) != std::string::npos) {
    // from_chars knows only e or E, so 1.5D3 is read as 1.5e3.
    text[i] = 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // Any character left after the number, such as "12ft", refuses the whole word.
  if (i != text.size()) return std::nullopt;
  // from_chars does not take a leading plus, so it is skipped; a minus is passed through.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  // A value too large for a double, such as 1e999, fails here, so every number returned is finite.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The length of the UTF-8 sequence at `i`, or 0 when the bytes there are none.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // A lead of C2 to DF starts two bytes, F0 to F4 four, and any other lead from E0 up three;
  // anything below C2 gives 0.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  // A sequence cut short by the end of the word, or with a following byte outside 80 to BF, counts
  // as no text.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A word of the file as a message shows it: control characters, DEL and
// bytes that are no UTF-8 text written as \xHH, so that a binary file's
// bytes never reach the terminal as they are.
std::string ShownWord(const std::string& word) {
  std::string shown;
  for (std::size_t i = 0; i < word.size();) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    // Printable ASCII passes as it is.
    if (c >= 0x20 && c < 0x7F) {
      shown += word[i++];
      continue;
    }
    if (c >= 0x80) {
      // A whole, well-formed UTF-8 sequence is copied unchanged.
      if (const std::size_t length = Utf8Length(word, i)) {
        shown.append(word, i, length);
        i += length;
        continue;
      }
    }
    char escaped[8];
    // A tab becomes \x09 and a lone byte FF becomes \xFF; the buffer holds these four characters
    // and the terminator.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    shown += escaped;
    ++i;
  }
  return shown;
}

// A whole number in int32 range: 3.0 or 3e0 passes, while 3.5 or 1e10 does not.
bool IsWholeInt32(double value) {
  return value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX;
}

const char* KindText(TWordKind kind) {
  switch (kind) {
    case TWordKind::Integer: return "an integer";
    case TWordKind::Real: return "a real number";
    case TWordKind::Placeholder: return "a word";
  }
  return "a value";
}

// What a value rule refuses, or an empty text when the value is usable.
std::string RuleViolation(TValueRule rule, double value) {
  // Each test is on the double, so 1.0 passes AnalysisMode and 1.5 gives "must be 1 or 2".
  switch (rule) {
    case TValueRule::Any: return {};
    case TValueRule::AnalysisMode: return value == 1 || value == 2 ? "" : "must be 1 or 2";
    case TValueRule::Positive: return value > 0 ? "" : "must be greater than 0";
    case TValueRule::InterfaceCondition: return value >= 1 && value <= 4 ? "" : "must be 1 to 4";
    case TValueRule::SandProcedure: return value >= 1 && value <= 3 ? "" : "must be 1, 2 or 3";
  }
  return {};
}

// Stops the check where the layout of the rest of the file is unknown.
struct TStopCheck {};

using TValues = std::vector<std::optional<double>>;

// Holds the split text, a read cursor and the problems found; Run moves the collected problems
// out.
class TDataFileChecker {
 public:
  TDataFileChecker(const std::string& text, TDataFileFormat format)
      : lines_(SplitLines(text)), format_(format) {}

  // A TStopCheck only ends the reading; every problem found before it is kept.
  std::vector<TDataFileProblem> Run() {
    try {
      CheckAll();
    } catch (const TStopCheck&) {
    }
    // In the order of the file, so that warnings stand beside their line's errors.
    std::stable_sort(problems_.begin(), problems_.end(), [](const TDataFileProblem& a, const TDataFileProblem& b) {
      // The sort is stable, so problems at the same place keep their order. Item 0 sorts before a
      // line's items, and EndsEarly's line, one past the last, sorts at the end.
      return a.line != b.line ? a.line < b.line : a.item < b.item;
    });
    return std::move(problems_);
  }

 private:
  void CheckAll() {
    const TDataFileLayout& layout = DataFileLayout();
    // An empty text is reported as ending before the title, and the check stops.
    if (lines_.empty()) EndsEarly("the title");
    // Reading starts at index 1, so the first line is never parsed, even when it is blank.
    next_ = 1;  // the title is the whole first line, whatever it holds

    const TValues units = ReadRecord(layout.units, "the unit system");
    // Only a unit code of exactly 2 selects SI. It is set before the later records are read,
    // because CheckRange judges their values in these units.
    if (units[0] && *units[0] == 2) units_ = TUnitSystem::SI;
    const TLineLayout optionsLayout = OptionsLayout(layout, format_);
    const TValues options = ReadRecord(optionsLayout, "the options record");
    // Every ReadRecord overwrites lastLine_, so each record's line is taken right after reading
    // it.
    const int optionsLine = lastLine_;
    const TValues shaft = ReadRecord(layout.shaft, "the shaft record");
    const int shaftLine = lastLine_;
    const TValues soil = ReadRecord(layout.soil, "the soil record");
    const int soilLine = lastLine_;
    // The soil record's third value is range-checked only here. Its meaning, a load or a length,
    // depends on the analysis mode read earlier.
    CheckLengthOrLoad(options[options_item::kMethod], soil[2], soilLine);

    // The earlier formats carry no multiple lengths, design charts or t-z depths.
    const bool current = format_ == TDataFileFormat::Current;
    // Each switch must be readable or the check stops. Any value above 0 adds the multiple-length
    // or design-chart record, but t-z depths follow only a value of exactly 1.
    const bool multipleLengths = current && Steering(options, options_item::kMultipleLengths, optionsLine) > 0;
    const bool designChart = current && Steering(options, options_item::kDesignChart, optionsLine) > 0;
    const bool tzCurves = current && Steering(options, options_item::kPrintTzCurves, optionsLine) == 1;

    if (multipleLengths) ReadRecord(layout.multipleLengths, "the multiple-length record");
    if (designChart) CheckSettlements(layout);
    const std::optional<double> profileEnd =
        CheckLayers(layout, Count(soil, 0, soilLine, 1, "a profile needs at least one layer"), soilLine);
    if (tzCurves) CheckTzDepths(layout);
    CheckNothingFollows();
    // Only a profile read without error says where the soil ends.
    if (options[options_item::kMethod] == 2.0 && !HasErrors(problems_)) {
      CheckRoomBelowTheBase(shaft, soil[2], profileEnd, soilLine);
      if (soil[2] && shaft[0] && shaft[2]) {
        // Every base-zone warning is placed on item 3 of the soil record, the proposed length.
        for (std::string& warning : ProposedLengthBaseZoneWarnings(*soil[2], *shaft[0], *shaft[2], layers_,
                                                                   units_ == TUnitSystem::SI)) {
          Warning(soilLine, 3, std::move(warning));
        }
      }
    }
    // Results the report could not print, as far as the inputs alone decide them.
    if (!HasErrors(problems_) && profileEnd) {
      TFitInputs fit = FitInputs(options, shaft, soil, multipleLengths, designChart);
      fit.shaftLine = shaftLine;
      fit.soilLine = soilLine;
      // Report-fit problems all go to the shaft line, while load-fit problems name their own line
      // and item.
      for (TFitProblem& problem : ReportFitProblems(fit)) Problem(shaftLine, problem.item, std::move(problem.message));
      for (TLoadFitProblem& problem : LoadFitProblems(fit)) Problem(problem.line, problem.item, std::move(problem.message));
    }
  }

  // Copies record values into TFitInputs by fixed item positions, with 0 for any value that is
  // missing or did not read.
  TFitInputs FitInputs(const TValues& options, const TValues& shaft, const TValues& soil, bool multipleLengths,
                       bool designChart) const {
    // The records of the earlier formats are shorter: a missing item reads as
    // not given.
    const auto at = [](const TValues& values, size_t item) {
      // A 5-item options record of the oldest format makes at(options, 5) empty, so lrfd stays
      // false.
      return item < values.size() ? values[item] : std::nullopt;
    };
    TFitInputs inputs;
    inputs.minStem = at(shaft, 0).value_or(0);
    inputs.maxStem = at(shaft, 1).value_or(0);
    inputs.ratio = at(shaft, 2).value_or(0);
    inputs.bellAngle = at(shaft, 3).value_or(0);
    inputs.topExclusion = at(shaft, 4).value_or(0);
    inputs.bottomExclusion = at(shaft, 5).value_or(0);
    inputs.baseSafetyFactor = at(soil, 4).value_or(0);
    inputs.sideSafetyFactor = at(soil, 3).value_or(0);
    inputs.waterTable = at(soil, 1).value_or(0);
    inputs.upliftFactor = at(options, 2).value_or(0);
    // A proposed length exists only in analysis mode 2; in any other mode the third soil value is
    // a load and is left out.
    if (at(options, options_item::kMethod) == 2.0) inputs.proposedLength = at(soil, 2);
    inputs.uplift = at(options, 1) == 2.0;
    inputs.lrfd = at(options, 5) == 1.0;
    inputs.multipleLengths = multipleLengths;
    // The diameter step counts only when the design-chart record was read.
    inputs.diameterStep = designChart ? diameterStep_ : 0;
    inputs.layers = fitLayers_;
    inputs.units = units_;
    return inputs;
  }

  // Reads the design-chart record and keeps its item 3 as the diameter step. Its item 4 sets how
  // many settlement values the next line holds.
  void CheckSettlements(const TDataFileLayout& layout) {
    const TValues chart = ReadRecord(layout.designChart, "the design-chart record");
    diameterStep_ = chart[2].value_or(0);
    const int count = Count(chart, 3, lastLine_, 1, "at least one settlement value is needed");
    // Too many values is an error, but reading goes on with the full count.
    if (count > kMaxSettlements) {
      Problem(lastLine_, 4, std::to_string(count) + " settlement values; the engine holds at most " +
                                std::to_string(kMaxSettlements));
    }
    // Repeated caps the layout, so a huge count gives one missing-item error instead of a huge
    // vector.
    ReadRecord(Repeated(layout.settlement, count), "the settlement values");
  }

  // The base resistance needs two base diameters of soil below the base (and
  // the capacity table a foot more), so a proposed length closer to the end
  // of the profile is analysed only down to a shorter length.
  void CheckRoomBelowTheBase(const TValues& shaft, const std::optional<double>& length,
                             const std::optional<double>& profileEnd, int line) {
    // The check is skipped when any input is missing or the length is not positive.
    if (!length || !profileEnd || !shaft[0] || !shaft[1] || !shaft[2] || *length <= 0) return;
    // Stems of 3 and 4 ft with a ratio of 2 give a base of 8 ft, so a 50 ft length needs the
    // profile to reach 50 + 16 + 1 = 67 ft. A ratio below 1 counts as 1.
    const double stem = std::max(*shaft[0], *shaft[1]);
    const double base = stem * std::max(1.0, *shaft[2]);
    const bool si = units_ == TUnitSystem::SI;
    const double oneFoot = si ? 0.3048 : 1.0;
    // The 1e-6 slack keeps a profile that ends exactly at the needed depth from warning through
    // rounding.
    if (*length + 2 * base + oneFoot <= *profileEnd + 1e-6) return;
    const char* unit = si ? " m" : " ft";
    Warning(line, 3,
            "the proposed length " + Word(line, 2) + unit + " leaves less than two base diameters (" +
                frontend::FormatGeneral(2 * base, 4) + unit + ") and a foot of soil above the end of the profile at " +
                frontend::FormatGeneral(*profileEnd, 8) + unit +
                ": the capacity is computed only down to a shorter length; add a deeper layer");
  }

  // The bottom of the last layer, when every layer could be read.
  std::optional<double> CheckLayers(const TDataFileLayout& layout, int count, int countLine) {
    // Too many layers is an error, but every block is still read.
    if (count > kMaxLayers) {
      Problem(countLine, 1,
              std::to_string(count) + " soil layers; the engine holds at most " + std::to_string(kMaxLayers));
    }
    // The first top is the ground surface at 0. After a layer whose bottom did not read, top is
    // empty, which skips the next layer's order check.
    std::optional<double> top = 0.0;
    for (int layer = 1; layer <= count; ++layer) {
      // ReadRecord stores this number with each line it reads, so problems name their layer.
      currentLayer_ = layer;
      const std::string block = "the header line of layer " + std::to_string(layer);
      // Marks where this header's problems begin, so the first of them can be extended.
      const std::size_t problemsBefore = problems_.size();
      const TValues header = ReadRecord(layout.layerHeader, block.c_str());
      const int headerLine = lastLine_;
      // A header that does not read as one usually means that the count of
      // layers and the blocks given differ, and every later line is read out of place.
      if (problems_.size() > problemsBefore && (problems_[problemsBefore].message.starts_with("expected") ||
                                                problems_[problemsBefore].message.starts_with("unexpected"))) {
        problems_[problemsBefore].message += "; does the number of layers (line " + std::to_string(countLine) +
                                             " item 1) match the layer blocks of the file?";
      }
      // Without a code, the criterion's lines cannot be laid out.
      if (!header[0]) Stop(headerLine, 1, "the layout of the layer's parameter lines is unknown");
      const double codeValue = *header[0];
      // The engine truncates the code; anything far outside 1 to 9 is simply unknown.
      const int code = std::fabs(codeValue) < 100 ? static_cast<int>(std::trunc(codeValue)) : 0;
      const TCriterionLayout* criterion = CriterionLayout(code);
      if (criterion == nullptr) {
        Problem(headerLine, 1, "unknown soil criterion code " + Word(headerLine, 0) + " (expected 1 to 9)");
        Stop(headerLine, 1, "the layout of the layer's parameter lines is unknown");
      }
      // Tested after the criterion is found, so a fractional but known code is reported and
      // reading goes on.
      if (codeValue != code) {
        Problem(headerLine, 1,
                "soil criterion code " + Word(headerLine, 0) + " is not a whole number; it is read as " +
                    std::to_string(code));
      }
      const std::optional<double> bottom = header[1];
      // A bottom of 10 after a previous bottom of 12 is an error on item 2, quoting the previous
      // header's word.
      if (bottom && top && *bottom <= *top) {
        Problem(headerLine, 2,
                "the layer bottom " + Word(headerLine, 1) + " is not below the top of the layer (" +
                    (layer == 1 ? std::string("the ground surface, 0") : Word(previousHeaderLine_, 1)) + ")");
      }
      top = bottom;
      // Only layers with a readable bottom enter the base-zone list; fitLayers_ takes every layer.
      if (bottom) layers_.push_back({code, *bottom});
      previousHeaderLine_ = headerLine;
      const std::string name = std::string(criterion->name) + " layer " + std::to_string(layer);
      // The fit layer's top is the previous fit layer's bottom, which is 0 when that bottom did
      // not read.
      TFitLayer fit{code, fitLayers_.empty() ? 0.0 : fitLayers_.back().bottom, bottom.value_or(0)};
      // The top and bottom parameter lines share one layout. Each is checked for the rock modulus,
      // and its fit values are kept for its end.
      for (const char* end : {"top", "bottom"}) {
        const TValues parameters =
            ReadRecord(criterion->parameters, ("the " + std::string(end) + " parameter line of the " + name).c_str());
        CheckRockModulus(*criterion, parameters);
        KeepFitValues(criterion->parameters, parameters, std::string(end) == "top", fit);
      }
      // Extra lines pass no end, so their values fill the top slots and record no line number.
      for (const TLineLayout& extra : criterion->extraLines) {
        KeepFitValues(extra, ReadRecord(extra, ("the last lines of the " + name).c_str()), std::nullopt, fit);
      }
      fitLayers_.push_back(fit);
    }
    // Reset so that lines read after the blocks lie outside any layer.
    currentLayer_ = 0;
    return top;
  }

  // The values of a layer's line that decide results the report may not
  // print, with their places: `top` tells a parameter line's end; the last
  // lines (the adhesion factors) name their own.
  void KeepFitValues(const TLineLayout& layout, const TValues& values, std::optional<bool> top, TFitLayer& fit) const {
    // Without an end flag, values go to the top slot.
    const auto end = [&](double& atTop, double& atBottom) -> double& { return top.value_or(true) ? atTop : atBottom; };
    // Values are matched by layout name, so a value is kept only when its item's name equals one
    // of these texts exactly. A value that did not read is kept as 0.
    for (std::size_t i = 0; i < layout.size() && i < values.size(); ++i) {
      const std::string name = layout[i].name;
      const double value = values[i].value_or(0);
      if (name == "limit of unit base resistance QB") {
        end(fit.baseLimitTop, fit.baseLimitBottom) = value;
        // The 1-based item is kept so that fit problems can point at this place.
        fit.baseLimitItem = static_cast<int>(i) + 1;
      } else if (name == "resistance factor for base resistance RB") {
        fit.baseFactor = value;  // the bottom line's stands
      } else if (name == "resistance factor for side resistance RS") {
        fit.sideFactor = value;  // likewise
      } else if (name == "limit of unit side resistance QS") {
        end(fit.sideLimitTop, fit.sideLimitBottom) = value;
      } else if (name == "socket diameter") {
        end(fit.socketTop, fit.socketBottom) = value;
      } else if (name == "cohesion") {
        end(fit.cohesionTop, fit.cohesionBottom) = value;
        fit.cohesionItem = static_cast<int>(i) + 1;
      } else if (name == "SPT blow count N") {
        end(fit.blowsTop, fit.blowsBottom) = value;
      } else if (name == "adhesion factor alpha at the top") {
        fit.alphaTop = value;
      } else if (name == "adhesion factor alpha at the bottom") {
        fit.alphaBottom = value;
      }
    }
    // Records the line of each parameter line; extra lines change neither.
    if (top) (*top ? fit.topLine : fit.bottomLine) = lastLine_;
  }

  // A count of 0 reads no further line. A count larger than the lines left ends in EndsEarly. The
  // limit is reported, but every depth line is still read.
  void CheckTzDepths(const TDataFileLayout& layout) {
    const TValues count = ReadRecord(layout.tzDepthCount, "the number of t-z depths");
    const int depths = Count(count, 0, lastLine_, 0, "the number of t-z depths cannot be negative");
    if (depths > kMaxTzDepths) {
      Problem(lastLine_, 1,
              std::to_string(depths) + " t-z depths; the engine holds at most " + std::to_string(kMaxTzDepths));
    }
    for (int i = 0; i < depths; ++i) {
      // Each depth is a line of its own, laid out as a single item.
      ReadRecord({layout.tzDepth}, ("t-z depth " + std::to_string(i + 1)).c_str());
    }
  }

  // Any non-blank line left means that a count or switch did not match the blocks. It is reported
  // for the whole line, item 0.
  void CheckNothingFollows() {
    const TTextLine* line = NextNonBlank();
    if (line != nullptr) {
      Problem(line->number, 0,
              "unexpected line after the last record; do the counts of layers, settlements and t-z depths match "
              "the file?");
    }
  }

  // A switch of record 3 that decides which records follow.
  double Steering(const TValues& options, int index, int line) {
    // Stop extends an error already on that item, such as an unreadable word, instead of adding a
    // second one.
    if (!options[index]) Stop(line, index + 1, "the records that follow depend on this value");
    return *options[index];
  }

  // A count that decides how many lines or values follow.
  int Count(const TValues& values, int index, int line, int minimum, const char* tooFew) {
    if (!values[index]) Stop(line, index + 1, "the records that follow depend on this value");
    // The cast truncates toward zero.
    const int count = static_cast<int>(*values[index]);
    // A count below the minimum is an error and also stops the check, since the number of lines
    // that follow is then unknown.
    if (count < minimum) {
      Problem(line, index + 1, tooFew);
      Stop(line, index + 1, "the records that follow depend on this value");
    }
    return count;
  }

  // `item` repeated `count` times, but never longer than the next line can
  // hold plus one, so a huge count is reported as a short line, not built.
  TLineLayout Repeated(const TItemLayout& item, int count) {
    const TTextLine* line = PeekNonBlank();
    // A count of 1000000 with a next line of 5 words builds a 6-item layout, so ReadRecord reports
    // the sixth item missing once. At the end of the text the layout has 1 item, and ReadRecord
    // ends early.
    const std::size_t room = line == nullptr ? 1 : line->words.size() + 1;
    return TLineLayout(std::min<std::size_t>(static_cast<std::size_t>(count), room), item);
  }

  // Consumes the next non-blank line and reads one value per layout item. Values that are
  // placeholders or did not read are left empty.
  TValues ReadRecord(const TLineLayout& layout, const char* what) {
    const TTextLine* line = NextNonBlank();
    if (line == nullptr) EndsEarly(what);
    lastLine_ = line->number;
    // Filled before any word is judged, so Placed can name the item and layer of every problem on
    // this line; next_ only moves forward, so each line is placed once.
    TLinePlace& place = places_[line->number];
    place.layer = currentLayer_;
    for (const TItemLayout& item : layout) place.items.emplace_back(item.name);
    TValues values(layout.size());
    bool cut = false;  // a short line is reported once, at its first missing item
    for (std::size_t i = 0; i < layout.size(); ++i) {
      const TItemLayout& item = layout[i];
      const int itemNumber = static_cast<int>(i) + 1;
      if (i < line->words.size()) {
        values[i] = ReadWord(*line, itemNumber, item);
      } else if (item.optional) {
        values[i] = 0.0;
      } else if (!cut) {
        Problem(line->number, itemNumber,
                std::string("expected ") + KindText(item.kind) + " (" + item.name + "), found the end of the line");
        cut = true;
      }
    }
    // Only the first extra word is reported, as item layout size + 1; an empty layout accepts any
    // words.
    if (line->words.size() > layout.size() && !layout.empty()) {
      const int extra = static_cast<int>(layout.size()) + 1;
      Problem(line->number, extra,
              "unexpected word \"" + ShownWord(line->words[layout.size()]) + "\" after the last item (" + layout.back().name +
                  ")");
    }
    return values;
  }

  std::optional<double> ReadWord(const TTextLine& line, int itemNumber, const TItemLayout& item) {
    const std::string& word = line.words[itemNumber - 1];
    // The engine skips a placeholder whatever it holds.
    if (item.kind == TWordKind::Placeholder) return std::nullopt;
    std::optional<double> value = ParseNumber(word);
    // A number that is not whole, or is outside int32, in an Integer place counts as unreadable.
    if (value && item.kind == TWordKind::Integer && !IsWholeInt32(*value)) value.reset();
    if (!value) {
      Problem(line.number, itemNumber,
              std::string("expected ") + KindText(item.kind) + " (" + item.name + "), found \"" + ShownWord(word) + "\"");
      return std::nullopt;
    }
    const std::string violation = RuleViolation(item.rule, *value);
    if (!violation.empty()) {
      // A rule violation is reported, but the value is still returned, so later counts and checks
      // use it.
      Problem(line.number, itemNumber, std::string(item.name) + " " + violation + ", found " + ShownWord(word));
    }
    // Problem keeps only the first error per item, so a rule error hides a range error on the same
    // item.
    CheckRange(item.name, *value, line.number, itemNumber);
    return value;
  }

  void CheckRange(const std::string& name, double value, int line, int item) {
    // Ranges are looked up by item name.
    if (const TValueRange* range = FindValueRange(name)) {
      if (const auto violation = RangeViolation(*range, value, units_)) {
        Problem(line, item, name + " " + Word(line, item - 1) + " is out of range: " + *violation);
        // Record 5's third item is a load or a length: name the one it was read as.
        if (!problems_.empty() && problems_.back().line == line && problems_.back().item == item)
          problems_.back().itemName = name;
        // An out-of-range value gets no unit or special-value warning as well.
        return;
      }
    }
    if (const auto warning = UnitMixupWarning(name, value, units_)) Warning(line, item, *warning);
    if (const auto warning = SpecialValueWarning(name, value, units_)) Warning(line, item, *warning);
  }

  // Record 5's third value is a load or a length, as the analysis mode says.
  void CheckLengthOrLoad(const std::optional<double>& method, const std::optional<double>& value, int line) {
    if (!method || !value) return;
    // Mode 1 means a design load; any other readable mode, a proposed length.
    CheckRange(*method == 1 ? "design load LPD" : "proposed shaft length PD", *value, line, 3);
  }

  void CheckRockModulus(const TCriterionLayout& criterion, const TValues& values) {
    // Only criteria 4, 6 and 7 get this check. It compares items 1 and 7 of the parameter line
    // just read.
    if (criterion.code != 4 && criterion.code != 6 && criterion.code != 7) return;
    constexpr std::size_t kStrength = 0, kModulus = 6;
    if (!values[kStrength] || !values[kModulus]) return;
    if (const auto warning = RockModulusWarning(*values[kStrength], *values[kModulus], units_)) {
      Warning(lastLine_, kModulus + 1, *warning);
    }
  }

  // The criterion's lines in this file's format: the earlier formats may
  // leave out the resistance factors, ignore the fourth word of a sand line
  // and know any sand procedure code (1 Ko, any other beta).
  const TCriterionLayout* CriterionLayout(int code) {
    const TCriterionLayout* current = FindCriterionLayout(code);
    // The current format uses the shared layout as it is. The earlier formats get a copy in
    // earlierCriterion_, which the next call overwrites, so the pointer returned holds only until
    // then.
    if (current == nullptr || format_ == TDataFileFormat::Current) return current;
    earlierCriterion_ = *current;
    TLineLayout& parameters = earlierCriterion_.parameters;
    // The last two parameter items become optional and read as 0 when left out.
    for (std::size_t i = parameters.size() - 2; i < parameters.size(); ++i) parameters[i].optional = true;
    // For code 1, the fourth word is skipped unread, and the first item of the first extra line
    // takes any whole number.
    if (code == 1) {
      parameters[3] = {TWordKind::Placeholder, "ignored word"};
      earlierCriterion_.extraLines[0][0] = {TWordKind::Integer, "side-resistance procedure code M"};
    }
    return &earlierCriterion_;
  }

  static TLineLayout OptionsLayout(const TDataFileLayout& layout, TDataFileFormat format) {
    TLineLayout options = layout.options;
    // The earlier formats have shorter options records, which is why FitInputs reads items through
    // `at`.
    if (format == TDataFileFormat::Format2012) options.resize(6);
    if (format == TDataFileFormat::Format60) {
      options.resize(5);
      options[4].optional = true;
    }
    return options;
  }

  const TTextLine* PeekNonBlank() const {
    // Looks ahead without moving next_.
    for (std::size_t i = next_; i < lines_.size(); ++i) {
      if (!lines_[i].words.empty()) return &lines_[i];
    }
    return nullptr;
  }

  // Blank lines between records carry nothing; word-oriented readers pass them.
  const TTextLine* NextNonBlank() {
    while (next_ < lines_.size() && lines_[next_].words.empty()) ++next_;
    if (next_ >= lines_.size()) return nullptr;
    return &lines_[next_++];
  }

  std::string Word(int lineNumber, std::size_t index) const {
    // Line numbers map to index number - 1; a word past the end of the line gives an empty text.
    const std::vector<std::string>& words = lines_[static_cast<std::size_t>(lineNumber - 1)].words;
    return index < words.size() ? ShownWord(words[index]) : std::string();
  }

  // One error per item: the first says what is wrong with it.
  void Problem(int line, int item, std::string message) {
    // Warnings never block a later error, and whole-line problems, item 0, are never merged.
    const bool itemJudged = item > 0 && std::any_of(problems_.begin(), problems_.end(), [&](const TDataFileProblem& p) {
      return p.line == line && p.item == item && p.severity == TProblemSeverity::Error;
    });
    if (!itemJudged) problems_.push_back(Placed({line, item, std::move(message)}));
  }
  void Warning(int line, int item, std::string message) {
    // Warnings are always added, even when they repeat.
    problems_.push_back(Placed({line, item, std::move(message), TProblemSeverity::Warning}));
  }
  TDataFileProblem Placed(TDataFileProblem problem) const {
    const auto place = places_.find(problem.line);
    // Lines never read, such as the title or EndsEarly's line past the end, keep no item name or
    // layer.
    if (place == places_.end()) return problem;
    problem.layer = place->second.layer;
    const std::size_t index = static_cast<std::size_t>(problem.item - 1);
    // Item 0, or an extra word past the layout, has no item name.
    if (problem.item > 0 && index < place->second.items.size()) problem.itemName = place->second.items[index];
    return problem;
  }

  [[noreturn]] void EndsEarly(const std::string& what) {
    // Placed one line past the last, item 0, so it sorts after every other problem.
    Problem(static_cast<int>(lines_.size()) + 1, 0, "the file ends early: expected " + what);
    throw TStopCheck{};
  }

  // Ends the check; the reason joins the problem already reported for that item.
  [[noreturn]] void Stop(int line, int item, const std::string& reason) {
    if (!problems_.empty() && problems_.back().line == line && problems_.back().item == item) {
      problems_.back().message += "; " + reason + ", so the check stops here";
    } else {
      Problem(line, item, reason + ", so the check stops here");
    }
    throw TStopCheck{};
  }

  // The items of every line read, and the layer whose block holds it.
  struct TLinePlace {
    std::vector<std::string> items;
    int layer = 0;
  };
  // Keyed by line number; filled by ReadRecord and read by Placed.
  std::map<int, TLinePlace> places_;
  int currentLayer_ = 0;
  std::vector<TTextLine> lines_;
  // Index into lines_ of the next line to read; CheckAll starts it at 1, past the title.
  std::size_t next_ = 0;
  int lastLine_ = 0;
  int previousHeaderLine_ = 0;
  TDataFileFormat format_;
  TUnitSystem units_ = TUnitSystem::English;
  // Holds the adapted layout for the earlier formats; CriterionLayout returns a pointer into it.
  TCriterionLayout earlierCriterion_;
  std::vector<TBaseZoneLayer> layers_;  // code and bottom of every layer read
  std::vector<TFitLayer> fitLayers_;    // every layer read, for the loads it makes
  double diameterStep_ = 0;             // DIAMINCR of the design-chart record
  std::vector<TDataFileProblem> problems_;
};

}  // namespace

std::vector<TDataFileProblem> CheckDataText(const std::string& text, TDataFileFormat format) {
  return TDataFileChecker(text, format).Run();
}

std::vector<TDataFileProblem> CheckDataFile(const std::filesystem::path& file, TDataFileFormat format) {
  // The type and size are judged before any open, so a pipe or device is never opened.
  if (const auto notData = NotADataFile(file)) return {{0, 0, *notData}};
  // Binary mode keeps the bytes as they are, and SplitLines removes the carriage returns.
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{0, 0, "cannot open the file"}};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {{0, 0, "cannot read the file"}};
  return CheckDataText(text.str(), format);
}

std::optional<std::string> NotADataFile(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With an error code, a failed query is reported in the returned type instead of thrown. A type
  // of none falls to the default message.
  const fs::file_status status = fs::status(file, ec);
  // fs::status follows symbolic links, so a link is judged by what it points to.
  switch (status.type()) {
    case fs::file_type::regular: break;
    case fs::file_type::not_found: return "cannot find the data file";
    case fs::file_type::directory: return "is a folder, not a data file";
    case fs::file_type::fifo: return "is a named pipe, not a data file";
    case fs::file_type::socket: return "is a socket, not a data file";
    case fs::file_type::character:
    case fs::file_type::block: return "is a device, not a data file";
    default: return "is not a regular file, so it is no data file";
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return "cannot read the file";
  // A file of 2000000 bytes is refused against the limit of 1048576.
  if (size > kMaxDataFileBytes) {
    return "is " + std::to_string(size) + " bytes long; a data file is at most " + std::to_string(kMaxDataFileBytes) +
           " bytes";
  }
  return std::nullopt;
}

bool HasErrors(const std::vector<TDataFileProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(),
                     [](const TDataFileProblem& p) { return p.severity == TProblemSeverity::Error; });
}

std::vector<TDataFileProblem> OnlyErrors(const std::vector<TDataFileProblem>& problems) {
  std::vector<TDataFileProblem> errors;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(errors),
               [](const TDataFileProblem& p) { return p.severity == TProblemSeverity::Error; });
  return errors;
}

std::vector<TDataFileProblem> OnlyWarnings(const std::vector<TDataFileProblem>& problems) {
  std::vector<TDataFileProblem> warnings;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(warnings),
               [](const TDataFileProblem& p) { return p.severity == TProblemSeverity::Warning; });
  return warnings;
}

std::string FormatProblem(const std::string& file, const TDataFileProblem& problem) {
  std::string text = file + ":";
  if (problem.line > 0) text += std::to_string(problem.line) + ":";
  if (problem.item > 0) text += " item " + std::to_string(problem.item) + ":";
  if (problem.severity == TProblemSeverity::Warning) text += " warning:";
  return text + " " + problem.message;
}

}  // namespace orvex
