// Checks a data file the way the engine reads it and collects every problem
// with its line and item, so that a file can be mended in one pass before a
// run. Reading goes on after a bad word; it stops only where the layout of
// what follows is unknown (an unknown criterion, an unreadable count).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvex {

struct TDataFileProblem {
  int line = 0;  // 1-based; 0 when the file itself cannot be read
  int item = 0;  // 1-based word on the line; 0 when the problem is the whole line
  std::string message;

  bool operator==(const TDataFileProblem&) const = default;
};

std::vector<TDataFileProblem> CheckDataText(const std::string& text);
std::vector<TDataFileProblem> CheckDataFile(const std::filesystem::path& file);

// "FILE:LINE: item I: message", without the item part when the problem is
// the whole line and without the line when the file could not be read.
std::string FormatProblem(const std::string& file, const TDataFileProblem& problem);

}  // namespace orvex
