// The layout of a data file as the engine reads it: which words stand on
// each record, and for every soil criterion its parameter lines. One table,
// so that the checker (and anyone else who walks a data file) never repeats
// it.
#pragma once

#include <vector>

namespace orvex {

enum class TWordKind {
  Integer,      // a whole number, also written with a zero fraction ("2.0")
  Real,         // a number in free format
  Placeholder,  // the word "0.0" at a fixed place, skipped by readers
};

// Values that read fine as numbers but that the engine cannot work with.
enum class TValueRule {
  Any,
  AnalysisMode,        // METHOD: 1 or 2
  Positive,            // greater than 0
  InterfaceCondition,  // 1 to 4
  SandProcedure,       // 1 to 3
};

struct TItemLayout {
  TWordKind kind;
  const char* name;
  TValueRule rule = TValueRule::Any;
  // A trailing item that older files leave out; it reads as 0 when missing.
  bool optional = false;
};

using TLineLayout = std::vector<TItemLayout>;

struct TCriterionLayout {
  int code;
  const char* name;
  TLineLayout parameters;               // written twice: top, then bottom of the layer
  std::vector<TLineLayout> extraLines;  // after the two parameter lines
};

// Records 2 to 7 and the lines of records 8 to 10 that have a fixed layout.
struct TDataFileLayout {
  TLineLayout units;             // record 2
  TLineLayout options;           // record 3
  TLineLayout shaft;             // record 4
  TLineLayout soil;              // record 5
  TLineLayout multipleLengths;   // record 6
  TLineLayout designChart;       // record 7
  TItemLayout settlement;        // each value of record 8
  TLineLayout layerHeader;       // first line of every layer block
  TLineLayout tzDepthCount;      // record 10, first line
  TItemLayout tzDepth;           // record 10, one line per depth
};

const TDataFileLayout& DataFileLayout();
// The criterion with `code`, or nullptr for an unknown code.
const TCriterionLayout* FindCriterionLayout(int code);

// Positions in record 3 and 5 that steer what follows.
namespace options_item {
inline constexpr int kMethod = 0;
inline constexpr int kMultipleLengths = 6;
inline constexpr int kDesignChart = 7;
inline constexpr int kPrintTzCurves = 10;
}  // namespace options_item

inline constexpr int kMaxLayers = 29;
inline constexpr int kMaxSettlements = 10;
inline constexpr int kMaxTzDepths = 100;

}  // namespace orvex
