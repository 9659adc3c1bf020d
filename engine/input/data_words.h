// A reader of the data file's free-format records. Each record starts on a
// new line and takes its values from that line, separated by blanks or tabs;
// words left over at the end of a record are ignored, as in list-directed
// input. Lines end in CR LF or LF; lines holding only blanks between records
// are skipped.
//
// Every word knows its line and its position on the line (both from 1), so
// that a bad value is reported where it stands. Nothing is guessed: a missing
// value or a word that is not the number asked for throws `InputError`.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_context.h"

namespace orvex::engine {

// A data file that the engine cannot read, with the place and the status
// that the run returns.
class InputError : public std::runtime_error {
 public:
  InputError(int32_t status, int line, int item, const std::string& message)
      : std::runtime_error(message), status_(status), line_(line), item_(item) {}
  int32_t status() const { return status_; }
  int line() const { return line_; }
  int item() const { return item_; }

 private:
  int32_t status_;
  int line_;
  int item_;
};

// "Error on Line L Item I of <file>: <message>".
std::string DescribeInputError(const InputError& error, const std::string& fileName);

class DataWords {
 public:
  explicit DataWords(std::string_view text);

  // The next line whole, without its line end (the title record).
  std::string Line(const char* what);

  // The next value starts a new record on the next non-blank line.
  void StartRecord() { recordStart_ = true; }

  double Real(const char* what);
  // A whole number in the 32-bit range; "2.0" reads as 2.
  int32_t Integer(const char* what);
  // Skips one word whatever it holds (the placeholders of the layer lines).
  void Skip(const char* what);
  // Whether the current record's line has a word left.
  bool HasMore();

  // Line and item of the word read last (for errors found after reading).
  int LastLine() const { return lastLine_; }
  int LastItem() const { return lastItem_; }
  const std::string& LastWord() const { return lastWord_; }

 private:
  struct TextLine {
    std::vector<std::string> words;
  };

  const std::string& Next(const std::string& expected, const char* what);
  // Whether no line after the current one holds a word.
  bool RestIsBlank() const;
  [[noreturn]] void Fail(const std::string& expected, const char* what, const std::string& found,
                         int32_t failureStatus = status::kDataFileError) const;

  std::vector<std::string> rawLines_;
  std::vector<TextLine> lines_;
  size_t line_ = 0;     // index of the current line; == lines_.size() when none is current
  size_t word_ = 0;     // next word on the current line
  size_t nextLine_ = 0;  // first line not yet taken by a record
  bool recordStart_ = true;
  int lastLine_ = 0;
  int lastItem_ = 0;
  std::string lastWord_;
};

// What a word says as a real number: a value, a number that single precision
// cannot hold ("nan", "inf", "1e39"), or no number at all.
enum class RealWord { Number, NonFinite, NotANumber };
RealWord ClassifyReal(std::string_view word, double& value);

// Parses a number written in free format ("2", "-1.5", ".5", "2.", "1.5E-6",
// "3D2"). Returns false for anything else, for a value that does not fit a
// single-precision real, and for "inf" and "nan".
bool ParseReal(std::string_view word, double& value);

}  // namespace orvex::engine
