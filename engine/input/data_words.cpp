#include "input/data_words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/run_context.h"

namespace orvex::engine {
namespace {

constexpr size_t kShownWordLength = 40;

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// A word as the message shows it: quoted, printable, not overly long.
std::string Quoted(const std::string& word) {
  std::string shown;
  for (char c : word.substr(0, kShownWordLength)) {
    shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  }
  if (word.size() > kShownWordLength) shown += "...";
  return "\"" + shown + "\"";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

RealWord ClassifyReal(std::string_view word, double& value) {
  std::string text(word);
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string spelled;
  for (char c : text.substr(i)) spelled += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (spelled == "nan" || spelled == "inf" || spelled == "infinity") return RealWord::NonFinite;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return RealWord::NotANumber;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    text[i] = 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return RealWord::NotANumber;
  }
  if (i != text.size()) return RealWord::NotANumber;

  const char* first = text.data();
  if (*first == '+') ++first;
  double parsed = 0.0;
  const auto result = std::from_chars(first, text.data() + text.size(), parsed);
  // A number beyond single precision has no value the analysis can use.
  if (result.ec == std::errc::result_out_of_range) return RealWord::NonFinite;
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return RealWord::NotANumber;
  if (!std::isfinite(parsed) || std::fabs(parsed) > std::numeric_limits<float>::max()) return RealWord::NonFinite;
  value = parsed;
  return RealWord::Number;
}

bool ParseReal(std::string_view word, double& value) { return ClassifyReal(word, value) == RealWord::Number; }

std::string DescribeInputError(const InputError& error, const std::string& fileName) {
  return "Error on Line " + std::to_string(error.line()) + " Item " + std::to_string(error.item()) + " of " +
         fileName + ": " + error.what();
}

DataWords::DataWords(std::string_view text) {
  // Editors may open a UTF-8 file with a byte-order mark; it belongs to no line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rawLines_.emplace_back(line);
    lines_.push_back({SplitWords(line)});
    start = end + 1;
  }
  line_ = lines_.size();
}

void DataWords::Fail(const std::string& expected, const char* what, const std::string& found, int32_t failureStatus) const {
  const int line = static_cast<int>(line_ < lines_.size() ? line_ : lines_.size()) + 1;
  const int item = line_ < lines_.size() ? static_cast<int>(word_) + 1 : 1;
  throw InputError(failureStatus, line, item,
                   "expected " + expected + " (" + what + "), found " + found);
}

std::string DataWords::Line(const char* what) {
  if (nextLine_ >= rawLines_.size()) {
    line_ = lines_.size();
    Fail("a line", what, "the end of the file");
  }
  line_ = nextLine_++;
  word_ = lines_[line_].words.size();
  recordStart_ = true;
  lastLine_ = static_cast<int>(line_) + 1;
  lastItem_ = 1;
  lastWord_ = rawLines_[line_];
  return rawLines_[line_];
}

const std::string& DataWords::Next(const std::string& expected, const char* what) {
  if (recordStart_) {
    while (nextLine_ < lines_.size() && lines_[nextLine_].words.empty()) ++nextLine_;
    if (nextLine_ >= lines_.size()) {
      line_ = lines_.size();
      Fail(expected, what, "the end of the file");
    }
    line_ = nextLine_++;
    word_ = 0;
    recordStart_ = false;
  }
  if (line_ >= lines_.size()) Fail(expected, what, "the end of the file");
  const std::vector<std::string>& words = lines_[line_].words;
  if (word_ >= words.size()) Fail(expected, what, RestIsBlank() ? "the end of the file" : "the end of the line");
  lastLine_ = static_cast<int>(line_) + 1;
  lastItem_ = static_cast<int>(word_) + 1;
  lastWord_ = words[word_];
  return words[word_++];
}

double DataWords::Real(const char* what) {
  const std::string& word = Next("a real number", what);
  double value = 0.0;
  switch (ClassifyReal(word, value)) {
    case RealWord::Number:
      return value;
    case RealWord::NonFinite:
      --word_;
      Fail("a finite real number", what, Quoted(word), status::kLimitExceeded);
    case RealWord::NotANumber:
      break;
  }
  --word_;
  Fail("a real number", what, Quoted(word));
}

int32_t DataWords::Integer(const char* what) {
  const std::string& word = Next("an integer", what);
  double value = 0.0;
  if (!ParseReal(word, value) || value != std::trunc(value) ||
      value < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      value > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    --word_;
    Fail("an integer", what, Quoted(word));
  }
  return static_cast<int32_t>(value);
}

void DataWords::Skip(const char* what) { Next("a word", what); }

bool DataWords::RestIsBlank() const {
  for (size_t i = nextLine_; i < lines_.size(); ++i) {
    if (!lines_[i].words.empty()) return false;
  }
  return true;
}

bool DataWords::HasMore() {
  if (recordStart_) return false;
  return line_ < lines_.size() && word_ < lines_[line_].words.size();
}

}  // namespace orvex::engine
