// TWordReader: reads a text file word by word across line ends, the way the
// data file readers and the plot data reader take their numbers.
//
// The whole file is read on creation. Lines end at LF or CR LF (a lone CR
// stays inside its line, as the engine and the validation read it); a
// leading UTF-8 byte-order mark is dropped. Each line keeps its text as read
// and its words: the runs of characters between blanks and tabs once the line
// has been trimmed of blanks and control characters at both ends.
//
// Numbers always use "." as decimal separator, whatever the locale. Failures
// raise EInOutError:
//   - reading past the last word: "This file is either invalid or incomplete."
//   - a word that is not the number asked for: "Error on Line L Item I" and a
//     line break, then "A floating point number was expected but not found."
//     or "An integer was expected but not found." (L and I count from 1; I is
//     the position of the offending word on its line).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "in_out_error.h"

namespace orvex::frontend {

// One line of the file: its text as read and its words.
struct TWordContainer {
  std::string Text;
  std::vector<std::string> Words;
};

// The word as a real ("." separator, optional sign and exponent with E or D),
// or nothing when it is not a number a double can hold. Values too small for
// the type read as 0.
std::optional<long double> ParseReal(std::string_view word);
// The word as a real without fractional part inside the 32-bit signed range
// ("2", "2.0" and "2E0" all give 2), or nothing.
std::optional<int32_t> ParseInteger(std::string_view word);

class TWordReader {
 public:
  // Reads the file; EInOutError when it cannot be opened or read.
  explicit TWordReader(const std::filesystem::path& file);
  // Reads text held in memory; `name` stands for the file in errors.
  static TWordReader FromText(std::string_view text, std::string name = {});

  // The current line's text as read (untrimmed); moves to the start of the next line.
  std::string ReadLine();
  // The next word, moving to the following lines while the current one has none left.
  std::string ReadWord();
  long double ReadFloat();
  int32_t ReadInteger();
  // Joins words with single blanks until a word that is a number is met; that
  // word is left for the next read. Stops quietly at the end of the file.
  std::string ReadWords();

  // Words on the current line; after its last word has been read the current
  // line is still that line.
  int GetCurrentLineWordCount() const;
  // Words on line `index` (0-based); 0 for an index outside the file.
  int GetWordCount(int index) const;
  int GetLineCount() const;
  int NumberLines() const { return GetLineCount(); }
  // True while no word of the current line has been read.
  bool GetAtStartOfLine() const { return word_ == 0; }
  // Words on the current line; then moves to the start of the next line.
  int CountWordsLine();
  // True when the current line is past the last line. (Named Eof because EOF
  // is a macro of the C library.)
  bool Eof() const { return line_ >= lines_.size(); }

  // The current line counted from 1 and the words of it already read, for messages.
  int CurrentLineNumber() const { return static_cast<int>(line_) + 1; }
  int CurrentItem() const { return static_cast<int>(word_); }
  // Words not read yet, to the end of the file.
  std::size_t WordsLeft() const;
  const std::string& FileName() const { return name_; }

 private:
  TWordReader(std::string_view text, std::string name);
  void CountWords();
  [[noreturn]] void FailIncomplete() const;
  [[noreturn]] void FailConversion(const std::string& expected) const;

  std::vector<TWordContainer> lines_;
  std::vector<std::size_t> wordsBefore_;  // words on the lines before each line, and in all
  std::size_t line_ = 0;  // current line, 0-based
  std::size_t word_ = 0;  // words of the current line already read
  std::string name_;
};

}  // namespace orvex::frontend
