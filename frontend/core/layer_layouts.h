// How each soil type's parameter table maps onto its two parameter lines in
// the data file (one line from the top row, one from the bottom row), and
// which further lines follow. Shared by the data file writer and readers.
//
//   code             parameter line (p = column of the layer's parameter table)
//   1 sand           "0.0" p0 p1 p6 p2 QS QB RS RB   then the procedure lines
//   2 clay, 3 shale  p4 p0 "0.0" p1 p2 QS QB RS RB   then alpha: p3 top, p3 bottom
//   4, 7 strong rock p0 p1 p2 p3 p4 QS p5 p6 QB RS RB
//   5 decomposed     p0 p1 p2 p3 p4 QS QB RS RB
//   6 weak rock      p0 p1 p2 p3 p4 QS p5 p6 QB RS RB
//   8, 9 gravel      p0 p1 p2 QS QB RS RB
// QS, QB, RS and RB are the layer's values in the soil layer table D; RS and
// RB are always the last two words and may be missing on a line read.
#pragma once

#include <vector>

namespace orvex::frontend {

struct LayerSlot {
  enum Kind { Parameter, Placeholder, QS, QB, RS, RB };
  Kind kind;
  int column = -1;  // parameter-table column for Parameter
};

enum class FurtherLines { None, SandProcedure, ClayAlpha };

struct LayerLayout {
  std::vector<LayerSlot> line;  // full length, RS and RB last
  FurtherLines further;
};

// The layout of soil type `code`, or nullptr for a code without parameter lines.
const LayerLayout* LayoutOf(int code);

// Sand procedure: Method column and the column each code selects.
constexpr int kSandMethodColumn = 5;
constexpr int kSandKoColumn = 3;
constexpr int kSandBetaColumn = 4;
constexpr int kSandInterfaceAngleColumn = 6;
constexpr int kSandExponentColumn = 7;  // preconsolidation stress exponent m, procedure 3
// Clay and shale: alpha.
constexpr int kClayAlphaColumn = 3;

}  // namespace orvex::frontend
