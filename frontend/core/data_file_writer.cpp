#include "data_file_writer.h"

#include <algorithm>

#include "column_types.h"
#include "layer_layouts.h"
#include "number_text.h"
#include "top_line_values.h"

namespace orvex::frontend {

namespace {

const char* const kLineEnd = "\r\n";

// One record: words joined by single blanks.
class Record {
 public:
  Record& Int(int64_t value) { return Word(FormatInteger(value)); }
  Record& Real(long double value) { return Word(FormatReal(value)); }
  Record& Word(const std::string& word) {
    if (!text_.empty()) text_ += ' ';
    text_ += word;
    return *this;
  }
  // The text with or without a blank after the last word.
  std::string Line(bool trailingBlank) const { return text_ + (trailingBlank ? " " : "") + kLineEnd; }

 private:
  std::string text_;
};

// A cell as the data file holds it: integers for integer and choice columns.
std::string CellWord(const TGridTable& table, int column, int row) {
  const TColumn& c = table.GetColumn(column);
  if (c.Class() == ColumnClass::Int || c.Class() == ColumnClass::Enum) return FormatInteger(c.GetIntValue(row));
  return FormatReal(c.GetFloatValue(row));
}

// A line break (LF or CR LF) would end the title's line, and so would a
// carriage return at its end: each becomes a blank. A lone carriage return
// inside the title is kept, as every reader keeps it.
std::string TitleLine(std::string title) {
  for (std::size_t i = 0; i < title.size(); ++i) {
    const bool lineBreak = title[i] == '\r' && (i + 1 == title.size() || title[i + 1] == '\n');
    if (title[i] == '\n' || lineBreak) title[i] = ' ';
  }
  return title + kLineEnd;
}

void NormaliseBeforeWriting(TProgramData& p) {
  p.METHOD = p.PD > 0 ? 2 : 1;
  if (p.METHOD == 1) {
    // Design charts stay: the engine makes them for a given design load too,
    // and a file that asks for them must keep asking when it is saved.
    p.PD = 0;
    p.IPENT = 0;
  } else {
    p.LPD = 0;
  }
}

// QS, QB, RS or RB on parameter line `r` (0 top, 1 bottom) of layer `row`.
long double LineValue(const TProgramData& p, int row, int r, int column) {
  return r == 0 ? TopLineValue(p, row, column) : p.Tables().D.GetFloatValue(column, row);
}

std::string LayerBlock(TProgramData& p, int row) {
  const TGridTable& d = p.Tables().D;
  const int code = d.GetIntValue(kSoilType, row);
  if (code >= 4 && code <= 7) p.ID2 = 0;
  std::string text = Record().Int(code).Real(d.GetFloatValue(kBottomDepth, row)).Line(true);
  const LayerLayout* layout = LayoutOf(code);
  const TGridTable* params = p.Tables().LayerTable(row);
  if (layout == nullptr || params == nullptr) return text;

  for (int r = 0; r < 2; ++r) {
    Record line;
    for (const LayerSlot& slot : layout->line) {
      switch (slot.kind) {
        case LayerSlot::Parameter: line.Word(CellWord(*params, slot.column, r)); break;
        case LayerSlot::Placeholder: line.Word("0.0"); break;
        case LayerSlot::QS: line.Real(LineValue(p, row, r, kMaxSideFriction)); break;
        case LayerSlot::QB: line.Real(LineValue(p, row, r, kMaxEndBearing)); break;
        case LayerSlot::RS: line.Real(LineValue(p, row, r, kSideResistanceFactor)); break;
        case LayerSlot::RB: line.Real(LineValue(p, row, r, kEndResistanceFactor)); break;
      }
    }
    text += line.Line(true);
  }

  if (layout->further == FurtherLines::SandProcedure) {
    // The bottom row's Method selects the procedure; procedure 3 (and any
    // code other than 1 and 2) carries the preconsolidation stress exponent.
    const int method = params->GetIntValue(kSandMethodColumn, 1);
    const int written = method == 1 || method == 2 ? method : 3;
    const int column = written == 1 ? kSandKoColumn : written == 2 ? kSandBetaColumn : kSandExponentColumn;
    text += Record().Int(written).Line(true);
    text += Record().Word(CellWord(*params, column, 0)).Word(CellWord(*params, column, 1)).Line(true);
  } else if (layout->further == FurtherLines::ClayAlpha) {
    text += Record()
                .Word(CellWord(*params, kClayAlphaColumn, 0))
                .Word(CellWord(*params, kClayAlphaColumn, 1))
                .Line(false);
  }
  return text;
}

}  // namespace

std::string FormatDataFile(TProgramData& p) {
  NormaliseBeforeWriting(p);
  std::string text = TitleLine(p.Title);
  text += Record().Int(p.fUnits).Line(true);
  text += Record()
              .Int(p.METHOD)
              .Int(p.KCYCL)
              .Real(p.RCYCL)
              .Real(p.PINC)
              .Int(p.IMOD)
              .Int(p.NLRFD)
              .Int(p.IPENT)
              .Int(p.IChart)
              .Int(p.UseElevation)
              .Real(p.ValElevation)
              .Int(p.PrintTZCurves)
              .Line(false);
  if (p.IPENT == 1) p.DIALIM = p.DSTART;  // one diameter when lengths are varied
  p.Yesnewversion = 1;

  text += Record().Real(p.DSTART).Real(p.DIALIM).Real(p.RATIO).Real(p.BELANGL).Real(p.TOPLENG).Real(p.BS).Real(p.EPILE).Line(false);
  const TGridTable& d = p.Tables().D;
  text += Record()
              .Int(d.RowCount())
              .Real(p.WTD)
              .Real(p.METHOD == 1 ? p.LPD : p.PD)
              .Real(p.FST)
              .Real(p.FSB)
              .Line(false);
  if (p.IPENT > 0) text += Record().Real(p.PDMIN).Real(p.PDINCR).Line(false);
  if (p.IChart > 0) {
    // The count written is the count of values that follow, even for an
    // NPOINTPD outside the list.
    const int used = std::clamp(p.NPOINTPD, 0, static_cast<int>(p.PDSETT.size()));
    text += Record().Real(p.PDMIN).Real(p.PDINCR).Real(p.DIAMINCR).Int(used).Line(false);
    Record settlements;
    for (int i = 0; i < used; ++i) settlements.Real(p.PDSETT[static_cast<std::size_t>(i)]);
    text += settlements.Line(used > 0);
  }
  for (int row = 0; row < d.RowCount(); ++row) text += LayerBlock(p, row);
  if (p.PrintTZCurves == 1) {
    const TGridTable& depths = p.Tables().TblTZDepth;
    text += Record().Int(depths.RowCount()).Line(false);
    for (int row = 0; row < depths.RowCount(); ++row) text += Record().Real(depths.GetFloatValue(0, row)).Line(false);
  }
  return text;
}

void TProgramData::Save() {
  const std::string text = FormatDataFile(*this);
  ReplaceFileContents(FileName, text);
  SetChanged(false);
}

}  // namespace orvex::frontend
