// The state of one engine run: the run-control values, the open file set,
// the problem read from the data file and the status. A fresh context is made
// at every IORVEX call, so nothing survives from one run to the next and the
// library serves several runs without being reloaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/problem.h"
#include "base/text_file.h"

namespace orvex::engine {

// Status values returned by IORVEX.
namespace status {
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kBadArgument = 1;        // IORVEX called with a code other than 4
inline constexpr int32_t kSideCurveBeyondStrength = 2;
inline constexpr int32_t kTipBeyondStrength = 4;
inline constexpr int32_t kNeedAnotherLayer = 7;
// Bad input, which the analysis itself never reports with the values above.
inline constexpr int32_t kRunControlError = 10;   // names.dat missing, short or unreadable
inline constexpr int32_t kFileOpenError = 11;     // a file of the set cannot be opened
inline constexpr int32_t kDataFileError = 12;     // the data file ends early or holds a wrong word
inline constexpr int32_t kLimitExceeded = 13;     // a value out of range, or more layers, settlements or depths than storage holds
inline constexpr int32_t kInternalError = 14;     // an analysis step failed unexpectedly
}  // namespace status

// Fixed names of the side files in the data file's directory (the current
// directory during a run).
inline constexpr const char* kChartFile = "CHART.DAT";
inline constexpr const char* kTzDiamFile = "TZDIAM.DAT";
inline constexpr const char* kTzDataFile = "TZDATA.DAT";
inline constexpr const char* kRockMessageFile = "ROCKMSG.DAT";

struct RunNames {
  std::string version;  // exactly 12 characters
  std::string data, report, plot, runtime, curve, curveScratch, plotScratch, plotScratch2;
};

struct RunContext {
  RunNames names;
  TextFile report;        // .ox8o
  TextFile plot;          // .ox8p
  TextFile runtime;       // .ox8r, run-time messages
  TextFile curve;         // .ox8z, curve report
  TextFile curveScratch;  // .ox8w
  TextFile plotScratch;   // .ox8t
  TextFile plotScratch2;  // .ox8q
  TextFile chart;         // CHART.DAT
  std::string dataText;  // the whole data file, read once at the start
  // The text this run last wrote whole to ROCKMSG.DAT, when it did.
  std::optional<std::string> rockMessages;
  Problem problem;
  int32_t status = status::kOk;

  // The (R) blocks of the report go to the report and the run-time file.
  void ReportAndRuntime(std::string_view line) {
    report.Line(line);
    runtime.Line(line);
  }
};

}  // namespace orvex::engine
