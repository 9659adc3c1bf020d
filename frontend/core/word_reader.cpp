#include "word_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

namespace orvex::frontend {

namespace {

const char* const kIncomplete = "This file is either invalid or incomplete.";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks and control characters are trimmed from both ends of a line; blanks
// and tabs separate the words inside it.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitWords(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  std::vector<std::string> words;
  std::size_t i = first;
  while (i < last) {
    while (i < last && IsSeparator(text[i])) ++i;
    const std::size_t start = i;
    while (i < last && !IsSeparator(text[i])) ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<TWordContainer> SplitLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<TWordContainer> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // LF and CR LF end a line; a lone CR is part of it, as the engine and
    // the validation read it.
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({std::string(line), SplitWords(line)});
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<long double> ParseReal(std::string_view word) {
  // Accept exactly [sign] digits [. [digits]] | [sign] . digits, then an
  // optional exponent; from_chars alone would also take "inf" and "nan".
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
  const std::size_t mantissa = i;
  bool integerPartNonZero = false;
  std::size_t digits = 0;
  while (i < word.size() && IsDigit(word[i])) {
    integerPartNonZero |= word[i] != '0';
    ++i, ++digits;
  }
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && IsDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  bool negativeExponent = false;
  bool hasExponent = false;
  // The exponent letter may be D, as in Fortran's double precision.
  const bool fortranExponent = i < word.size() && (word[i] == 'D' || word[i] == 'd');
  if (i < word.size() && (word[i] == 'E' || word[i] == 'e' || fortranExponent)) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negativeExponent = word[i++] == '-';
    const std::size_t exponentStart = i;
    while (i < word.size() && IsDigit(word[i])) ++i;
    if (i == exponentStart) return std::nullopt;
    hasExponent = true;
  }
  if (i != word.size()) return std::nullopt;

  std::string spelled(word.substr(mantissa));
  if (fortranExponent) spelled[spelled.find_first_of("Dd")] = 'e';
  long double value = 0;
  const char* begin = spelled.data();
  const char* end = spelled.data() + spelled.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    // Too small for the type is as good as zero; too large is not a number we can hold.
    const bool underflow = hasExponent ? negativeExponent : !integerPartNonZero;
    if (!underflow) return std::nullopt;
    value = 0;
  } else if (ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  // The same finite-number rule as the validation and the engine: a value
  // that a double cannot hold is no number to compute with.
  if (value > static_cast<long double>(std::numeric_limits<double>::max())) return std::nullopt;
  return negative ? -value : value;
}

std::optional<int32_t> ParseInteger(std::string_view word) {
  // Read in double precision, as the engine and the validation read it: a
  // word they take for a whole number is one here too ("1.0000000000000001").
  const std::optional<long double> read = ParseReal(word);
  if (!read) return std::nullopt;
  const std::optional<long double> value = static_cast<long double>(static_cast<double>(*read));
  if (std::trunc(*value) != *value) return std::nullopt;
  if (*value < static_cast<long double>(std::numeric_limits<int32_t>::min()) ||
      *value > static_cast<long double>(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(*value);
}

TWordReader::TWordReader(std::string_view text, std::string name)
    : lines_(SplitLines(text)), name_(std::move(name)) {
  CountWords();
}

void TWordReader::CountWords() {
  wordsBefore_.assign(1, 0);
  for (const TWordContainer& line : lines_) wordsBefore_.push_back(wordsBefore_.back() + line.Words.size());
}

std::size_t TWordReader::WordsLeft() const {
  if (Eof()) return 0;
  return wordsBefore_.back() - wordsBefore_[line_] - word_;
}

TWordReader::TWordReader(const std::filesystem::path& file) : name_(file.string()) {
  // A named pipe would block the reader and a device might never end.
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(file, ec).type();
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    throw EInOutError("The file " + file.string() + " is not a regular file.", 0, 0, name_);
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw EInOutError("Cannot open the file " + file.string() + ".", 0, 0, name_);
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw EInOutError("Cannot read the file " + file.string() + ".", 0, 0, name_);
  lines_ = SplitLines(content.view());
  CountWords();
}

TWordReader TWordReader::FromText(std::string_view text, std::string name) {
  return TWordReader(text, std::move(name));
}

void TWordReader::FailIncomplete() const {
  throw EInOutError(kIncomplete, static_cast<int>(lines_.size()), 0, name_);
}

void TWordReader::FailConversion(const std::string& expected) const {
  const int line = CurrentLineNumber();
  const int item = static_cast<int>(word_);
  throw EInOutError("Error on Line " + std::to_string(line) + " Item " + std::to_string(item) +
                        "\n" + expected,
                    line, item, name_);
}

std::string TWordReader::ReadLine() {
  if (Eof()) FailIncomplete();
  std::string text = lines_[line_].Text;
  ++line_;
  word_ = 0;
  return text;
}

std::string TWordReader::ReadWord() {
  while (!Eof() && word_ >= lines_[line_].Words.size()) {
    ++line_;
    word_ = 0;
  }
  if (Eof()) FailIncomplete();
  return lines_[line_].Words[word_++];
}

long double TWordReader::ReadFloat() {
  const std::optional<long double> value = ParseReal(ReadWord());
  if (!value) FailConversion("A floating point number was expected but not found.");
  return *value;
}

int32_t TWordReader::ReadInteger() {
  const std::optional<int32_t> value = ParseInteger(ReadWord());
  if (!value) FailConversion("An integer was expected but not found.");
  return *value;
}

std::string TWordReader::ReadWords() {
  std::string joined;
  for (;;) {
    while (!Eof() && word_ >= lines_[line_].Words.size()) {
      ++line_;
      word_ = 0;
    }
    if (Eof()) return joined;
    const std::string& word = lines_[line_].Words[word_];
    if (ParseReal(word)) return joined;
    if (!joined.empty()) joined += ' ';
    joined += word;
    ++word_;
  }
}

int TWordReader::GetCurrentLineWordCount() const {
  return Eof() ? 0 : static_cast<int>(lines_[line_].Words.size());
}

int TWordReader::GetWordCount(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return 0;
  return static_cast<int>(lines_[static_cast<std::size_t>(index)].Words.size());
}

int TWordReader::GetLineCount() const { return static_cast<int>(lines_.size()); }

int TWordReader::CountWordsLine() {
  if (Eof()) return 0;
  const int count = GetCurrentLineWordCount();
  ++line_;
  word_ = 0;
  return count;
}

}  // namespace orvex::frontend
