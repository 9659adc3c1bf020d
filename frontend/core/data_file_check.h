// Checks a data file the way the engine reads it and collects every problem
// with its line and item, so that a file can be mended in one pass before a
// run: every word readable as what its place needs, every number finite and
// within its physical range (data_file_ranges.h), codes within their domain,
// layer bottoms going down, nothing after the last record. Reading goes on
// after a bad word; it stops only where the layout of what follows is
// unknown (an unknown criterion, an unreadable count). Values that read fine
// but look like a unit mix-up are warnings, which never stop a run.
//
// This is the one validation of a data file: `orvex check`, `orvex run`,
// `orvex convert` and the window's Run all use it, and a file with an error
// is never analysed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

enum class TProblemSeverity { Error, Warning };

struct TDataFileProblem {
  int line = 0;  // 1-based; 0 when the file itself cannot be read
  int item = 0;  // 1-based word on the line; 0 when the problem is the whole line
  std::string message;
  TProblemSeverity severity = TProblemSeverity::Error;
  // Where the value lies, for telling the user where to mend it: the name of
  // the item (data_file_layout.h; empty for a whole line) and the soil layer
  // whose block holds the line (1-based; 0 outside the layer blocks).
  std::string itemName{};
  int layer = 0;

  // The same problem: the place fields follow from line and item.
  bool operator==(const TDataFileProblem& other) const {
    return line == other.line && item == other.item && message == other.message && severity == other.severity;
  }
};

// The data file formats: the current one and the two earlier ones, which
// are only read (and converted).
enum class TDataFileFormat { Current, Format2012, Format60 };

std::vector<TDataFileProblem> CheckDataText(const std::string& text,
                                            TDataFileFormat format = TDataFileFormat::Current);
// Also refuses what is no data file at all: a folder, a device, a named pipe
// (never opened, so nothing blocks), a file too large to be one.
std::vector<TDataFileProblem> CheckDataFile(const std::filesystem::path& file,
                                            TDataFileFormat format = TDataFileFormat::Current);

// Why `file` is no data file to open (missing, a folder, a device, a named
// pipe, too large), or nothing for a regular file of a data file's size.
std::optional<std::string> NotADataFile(const std::filesystem::path& file);
// Far more than any project needs (29 layers of a few lines each); a larger
// file is refused before it is read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 1 << 20;

bool HasErrors(const std::vector<TDataFileProblem>& problems);
std::vector<TDataFileProblem> OnlyErrors(const std::vector<TDataFileProblem>& problems);
std::vector<TDataFileProblem> OnlyWarnings(const std::vector<TDataFileProblem>& problems);

// "FILE:LINE: item I: message", without the item part when the problem is
// the whole line and without the line when the file could not be read;
// warnings read "FILE:LINE: item I: warning: message".
std::string FormatProblem(const std::string& file, const TDataFileProblem& problem);

}  // namespace orvex
