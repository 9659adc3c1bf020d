#include "results_file.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>

namespace orvex::frontend {
namespace {

// The lines of a text in memory, or of a file read a block at a time into
// one buffer: a large job's file is most of a megabyte, which need never be
// held whole. A line is valid until the next is taken.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : text_(text) {}
  LineSource(std::FILE* file, std::string fileName) : file_(file), fileName_(std::move(fileName)) {}

  bool Next(std::string_view& line) {
    if (file_ != nullptr) return NextOfFile(line);
    if (position_ >= text_.size()) return false;
    size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(position_, end - position_);
    position_ = end + 1;
    return true;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  bool NextOfFile(std::string_view& line) {
    size_t searched = position_;
    for (;;) {
      const size_t end = buffer_.find('\n', searched);
      if (end != std::string::npos) {
        line = std::string_view(buffer_).substr(position_, end - position_);
        position_ = end + 1;
        return true;
      }
      if (atEnd_) {
        if (position_ >= buffer_.size()) return false;
        line = std::string_view(buffer_).substr(position_);
        position_ = buffer_.size();
        return true;
      }
      // Keep the start of the line, and read the next block after it.
      buffer_.erase(0, position_);
      position_ = 0;
      searched = buffer_.size();
      buffer_.resize(searched + kBlock);
      const size_t read = std::fread(buffer_.data() + searched, 1, kBlock, file_);
      buffer_.resize(searched + read);
      if (read < kBlock) {
        if (std::ferror(file_) != 0) throw EResultsError(fileName_ + ": cannot be read");
        atEnd_ = true;
      }
    }
  }

  std::string_view text_;
  size_t position_ = 0;
  std::FILE* file_ = nullptr;
  std::string fileName_;
  std::string buffer_;
  bool atEnd_ = false;
};

// Splits the text into records and each record into its words, as views of
// the text: the results of a large job run to hundreds of thousands of words.
// A record is split only when it is read: the key alone tells a summary
// which records it passes over.
class Parser {
 public:
  Parser(LineSource& lines, std::string fileName) : lines_(lines), file_(std::move(fileName)) {}

  // The next record and its key; false at the end of the text.
  bool Next() {
    if (!lines_.Next(line_)) return false;
    ++lineNumber_;
    split_ = false;
    size_t i = 0;
    key_ = NextWord(i);
    keyEnd_ = i;
    return true;
  }
  std::string_view Key() const { return key_; }
  // The word after the key, without splitting the record.
  std::string_view FirstValue() const {
    size_t i = keyEnd_;
    return NextWord(i);
  }
  void ExpectKey(const char* key) const {
    if (Key() != key) Fail(1, std::string("the record ") + key);
  }
  void Expect(const char* key, size_t count) {
    ExpectKey(key);
    Split();
    if (words_.size() != count + 1) Fail(words_.size() < count + 1 ? words_.size() : count + 2,
                                         std::to_string(count) + " values after " + key);
  }
  // The words below are those of a record that Expect has checked.
  double Real(size_t item) const { return RealOf(words_[item], item); }
  double RealOf(std::string_view word, size_t item) const {
    double value = 0;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size()) Fail(item + 1, "a number");
    return value;
  }
  int Integer(size_t item) const {
    int value = 0;
    const std::string_view word = words_[item];
    const auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size()) Fail(item + 1, "an integer");
    return value;
  }
  std::string_view Word(size_t item) const { return words_[item]; }
  [[noreturn]] void Fail(size_t item, const std::string& expected) const {
    throw EResultsError(file_ + ": line " + std::to_string(lineNumber_) + ", item " + std::to_string(item) +
                        ": expected " + expected);
  }
  [[noreturn]] void CutShort(const std::string& expected) const {
    throw EResultsError(file_ + ": the file ends after line " + std::to_string(lineNumber_) + "; expected " +
                        expected);
  }
  void NextOrCutShort(const std::string& expected) {
    if (!Next()) CutShort(expected);
  }

 private:
  // The white space of the C locale, as the records are written.
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

  // The word of the record at or after `i`, which is left past it; empty at its end.
  std::string_view NextWord(size_t& i) const {
    while (i < line_.size() && IsSpace(line_[i])) ++i;
    const size_t start = i;
    while (i < line_.size() && !IsSpace(line_[i])) ++i;
    return line_.substr(start, i - start);
  }
  void Split() {
    if (split_) return;
    words_.clear();
    for (size_t i = 0; i < line_.size();) {
      const std::string_view word = NextWord(i);
      if (!word.empty()) words_.push_back(word);
    }
    split_ = true;
  }

  LineSource& lines_;
  std::string file_;
  int lineNumber_ = 0;
  std::string_view line_;
  std::string_view key_;
  size_t keyEnd_ = 0;
  bool split_ = false;
  std::vector<std::string_view> words_;
};

// A count word of a record: a whole number from 0 to `most`.
size_t Count(const Parser& p, size_t item, int most) {
  const int count = p.Integer(item);
  if (count < 0 || count > most) p.Fail(item + 1, "a count from 0 to " + std::to_string(most));
  return static_cast<size_t>(count);
}

TResultCurve ReadCurve(Parser& p) {
  p.Expect("CURVE", 2);
  TResultCurve curve;
  curve.bound = std::string(p.Word(1));
  if (curve.bound != "TREND" && curve.bound != "UPPER" && curve.bound != "LOWER") p.Fail(2, "TREND, UPPER or LOWER");
  const size_t points = Count(p, 2, 1000);
  for (size_t i = 0; i < points; ++i) {
    p.NextOrCutShort("the record POINT");
    p.Expect("POINT", 2);
    curve.points.push_back({p.Real(1), p.Real(2)});
  }
  return curve;
}

TDesignChart ReadChart(Parser& p) {
  p.Expect("CHART", 3);
  TDesignChart chart;
  chart.settlement = p.Real(1);
  const size_t diameters = Count(p, 2, 1000);
  const size_t lengths = Count(p, 3, 10000);
  p.NextOrCutShort("the record CHART-DIAMETERS");
  p.Expect("CHART-DIAMETERS", diameters);
  for (size_t d = 0; d < diameters; ++d) chart.diameters.push_back(p.Real(d + 1));
  for (size_t l = 0; l < lengths; ++l) {
    p.NextOrCutShort("the record CHART-ROW");
    p.Expect("CHART-ROW", 1 + 2 * diameters);
    TChartRow row;
    row.length = p.Real(1);
    for (size_t d = 0; d < diameters; ++d) {
      const size_t item = 2 + 2 * d;
      TChartCell cell;
      const std::string_view flag = p.Word(item + 1);
      if (flag == "C" || flag == "E") {
        cell.load = p.Real(item);
        cell.extrapolated = flag == "E";
      } else if (flag != "-" || p.Word(item) != "-") {
        p.Fail(item + 2, "C, E, or - after -");
      }
      row.cells.push_back(cell);
    }
    chart.rows.push_back(std::move(row));
  }
  return chart;
}

// A summary passes over the charts, checking only that every record is there.
void SkipChart(Parser& p) {
  p.Expect("CHART", 3);
  p.Real(1);
  Count(p, 2, 1000);
  const size_t lengths = Count(p, 3, 10000);
  p.NextOrCutShort("the record CHART-DIAMETERS");
  p.ExpectKey("CHART-DIAMETERS");
  for (size_t l = 0; l < lengths; ++l) {
    p.NextOrCutShort("the record CHART-ROW");
    p.ExpectKey("CHART-ROW");
  }
}

void ReadRow(Parser& p, TResultCase& c) {
  p.Expect("ROW", 14);
  TResultRow r;
  r.depth = p.Real(1);
  r.layer = p.Integer(2);
  r.criterion = p.Integer(3);
  double* reals[] = {&r.unitSide, &r.qs,  &r.unitBase,   &r.qb,         &r.qu,          &r.qbd,
                     &r.qdn,      &r.designSide, &r.designBase, &r.designTotal, &r.quPerVolume};
  for (size_t i = 0; i < std::size(reals); ++i) *reals[i] = p.Real(i + 4);
  c.rows.push_back(r);
}

TResultCase ReadCase(Parser& p, TResultsExtent extent) {
  TResultCase c;
  p.Expect("CASE", 3);
  c.number = p.Integer(1);
  c.lengthVariation = p.Integer(2);
  c.diameterVariation = p.Integer(3);
  p.NextOrCutShort("the record SHAFT");
  p.Expect("SHAFT", 2);
  c.stemDiameter = p.Real(1);
  c.baseDiameter = p.Real(2);
  p.NextOrCutShort("the record RESULT");
  p.Expect("RESULT", 7);
  c.ended = p.Word(1) != "-";
  if (c.ended) c.length = p.Real(1);
  c.qs = p.Real(2);
  c.qb = p.Real(3);
  c.qu = p.Real(4);
  c.designSide = p.Real(5);
  c.designBase = p.Real(6);
  c.designTotal = p.Real(7);
  for (;;) {
    p.NextOrCutShort("a ROW, BASE-ZONE, CURVE or END-CASE");
    if (p.Key() == "END-CASE") return c;
    if (p.Key() == "CURVE") {
      c.curves.push_back(ReadCurve(p));
      continue;
    }
    if (p.Key() == "BASE-ZONE") {
      p.Expect("BASE-ZONE", 4);
      c.baseZone.push_back({p.Integer(1), p.Integer(2), p.Integer(3), p.Real(4)});
      continue;
    }
    if (extent == TResultsExtent::kWhole) {
      ReadRow(p, c);
      continue;
    }
    // A summary keeps the first row at the length where the case ends.
    p.ExpectKey("ROW");
    if (c.ended && c.rows.empty() && p.RealOf(p.FirstValue(), 1) == c.length) ReadRow(p, c);
  }
}

}  // namespace

std::filesystem::path ResultsFileOf(const std::filesystem::path& dataFile) {
  std::filesystem::path path = dataFile;
  path.replace_extension(".ox8s");
  return path;
}

namespace {

TResults Parse(LineSource& lines, const std::string& fileName, TResultsExtent extent) {
  Parser p(lines, fileName);
  TResults results;
  p.NextOrCutShort("the line ORVEX-RESULTS 1");
  p.Expect("ORVEX-RESULTS", 1);
  if (p.Integer(1) != 1) p.Fail(2, "format version 1");
  p.NextOrCutShort("the record UNITS");
  p.Expect("UNITS", 1);
  results.units = std::string(p.Word(1));
  if (results.units != "EN" && results.units != "SI") p.Fail(2, "EN or SI");
  p.NextOrCutShort("the record UNIT-NAMES");
  p.Expect("UNIT-NAMES", 4);
  results.lengthUnit = std::string(p.Word(1));
  results.loadUnit = std::string(p.Word(2));
  results.unitResistanceUnit = std::string(p.Word(3));
  results.volumeUnit = std::string(p.Word(4));
  p.NextOrCutShort("the record ANALYSIS");
  p.Expect("ANALYSIS", 3);
  results.method = p.Integer(1);
  results.uplift = p.Word(2) == "UPLIFT";
  results.lrfd = p.Word(3) == "LRFD";
  results.movementUnit = results.units == "SI" ? "M" : "IN";
  for (;;) {
    p.NextOrCutShort("a CASE, BEST, CHART or END record");
    if (p.Key() == "END") return results;
    if (p.Key() == "CHART") {
      if (extent == TResultsExtent::kWhole) {
        results.charts.push_back(ReadChart(p));
      } else {
        SkipChart(p);
      }
      continue;
    }
    if (p.Key() == "BEST") {
      p.Expect("BEST", 6);
      results.best = TBestShaft{p.Real(1), p.Real(2), p.Real(3), p.Real(4), p.Real(5), p.Real(6)};
      continue;
    }
    results.cases.push_back(ReadCase(p, extent));
  }
}

}  // namespace

TResults ParseResults(std::string_view text, const std::string& fileName, TResultsExtent extent) {
  LineSource lines(text);
  return Parse(lines, fileName, extent);
}

TResults ReadResultsFile(const std::filesystem::path& file, TResultsExtent extent) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) throw EResultsError(file.string() + ": cannot be opened");
  LineSource lines(in.get(), file.string());
  return Parse(lines, file.string(), extent);
}

}  // namespace orvex::frontend
