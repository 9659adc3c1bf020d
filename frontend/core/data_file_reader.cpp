#include "data_file_reader.h"

#include <algorithm>

#include "column_types.h"
#include "layer_edit.h"
#include "layer_layouts.h"
#include "top_line_values.h"
#include "word_reader.h"

namespace orvex::frontend {

namespace {

class DataFileReader {
 public:
  DataFileReader(TProgramData& project, TWordReader words, DataFileFormat format)
      : p_(project), tables_(project.Tables()), words_(std::move(words)), format_(format) {}

  void ReadAll() {
    p_.Title = words_.ReadLine();
    p_.SetUnits(words_.ReadInteger());
    ReadOptions();
    ReadGeometryAndLoad();
    if (format_ == DataFileFormat::Current) ReadLengthsAndCharts();
    p_.InitPDSET();
    if (format_ == DataFileFormat::Current && p_.IChart > 0) ReadDesignCharts();
    for (int row = 0; row < tables_.D.RowCount(); ++row) ReadLayer(row);
    if (format_ == DataFileFormat::Current && p_.PrintTZCurves == 1) ReadTZDepths();
  }

 private:
  // Record 3.
  void ReadOptions() {
    p_.METHOD = words_.ReadInteger();
    p_.KCYCL = words_.ReadInteger();
    p_.RCYCL = words_.ReadFloat();
    p_.PINC = words_.ReadFloat();
    switch (format_) {
      case DataFileFormat::Current:
        p_.IMOD = words_.ReadInteger();
        p_.NLRFD = words_.ReadInteger();
        p_.IPENT = words_.ReadInteger();
        p_.IChart = words_.ReadInteger();
        p_.UseElevation = words_.ReadInteger();
        p_.ValElevation = words_.ReadFloat();
        if (words_.GetCurrentLineWordCount() == 11) p_.PrintTZCurves = words_.ReadInteger();
        p_.Yesnewversion = 1;
        break;
      case DataFileFormat::Format2012:
        p_.IMOD = words_.ReadInteger();
        p_.NLRFD = words_.ReadInteger();
        p_.Yesnewversion = 1;
        break;
      case DataFileFormat::Format60:
        p_.IMOD = words_.GetCurrentLineWordCount() == 5 ? words_.ReadInteger() : 1;
        p_.Yesnewversion = 0;
        break;
    }
  }

  // Records 4 and 5.
  void ReadGeometryAndLoad() {
    for (long double* field : {&p_.DSTART, &p_.DIALIM, &p_.RATIO, &p_.BELANGL, &p_.TOPLENG, &p_.BS, &p_.EPILE})
      *field = words_.ReadFloat();
    const int layers = ReadLayerCount();
    tables_.D.SetRowCount(layers);
    p_.WTD = words_.ReadFloat();
    if (p_.METHOD == 1) {
      p_.LPD = words_.ReadFloat();
      p_.PD = 0;
    } else {
      p_.PD = words_.ReadFloat();
      p_.LPD = 0;
    }
    p_.FST = words_.ReadFloat();
    p_.FSB = words_.ReadFloat();
  }

  // Record 6.
  void ReadLengthsAndCharts() {
    if (p_.IPENT > 0) {
      p_.PDMIN = words_.ReadFloat();
      p_.PDINCR = words_.ReadFloat();
    }
  }

  // Records 7 and 8.
  void ReadDesignCharts() {
    p_.PDMIN = words_.ReadFloat();
    p_.PDINCR = words_.ReadFloat();
    p_.DIAMINCR = words_.ReadFloat();
    p_.NPOINTPD = words_.ReadInteger();
    if (p_.NPOINTPD > static_cast<int>(p_.PDSETT.size()))
      Refuse("The number of settlements must not exceed 10; the file gives " + std::to_string(p_.NPOINTPD) + ".");
    for (int i = 0; i < p_.NPOINTPD; ++i) p_.PDSETT[static_cast<std::size_t>(i)] = words_.ReadFloat();
  }

  // Record 9, one layer.
  void ReadLayer(int row) {
    TGridTable& d = tables_.D;
    const int code = words_.ReadInteger();
    d.SetIntValue(kSoilType, row, code);  // a new soil type takes a fresh copy of its template
    d.SetFloatValue(kBottomDepth, row, words_.ReadFloat());
    const LayerLayout* layout = LayoutOf(code);
    TGridTable* params = tables_.LayerTable(row);
    if (layout == nullptr || params == nullptr) return;
    params->fID = row + 1;
    params->SetRowCount(params->MinRows());

    ReadParameterLine(*layout, code, *params, row, 0);
    const int limits[] = {kMaxSideFriction, kMaxEndBearing, kSideResistanceFactor, kEndResistanceFactor};
    long double top[4];
    for (int i = 0; i < 4; ++i) top[i] = d.GetFloatValue(limits[i], row);
    ReadParameterLine(*layout, code, *params, row, 1);
    for (int i = 0; i < 4; ++i) KeepTopLineValue(p_, row, limits[i], top[i]);
    if (layout->further == FurtherLines::SandProcedure) {
      int method = words_.ReadInteger();
      // The earlier formats know two procedures: Ko for M = 1 and beta for
      // any other M. Stored as the beta procedure, the values keep their
      // meaning when the project is saved in the current format, where a code
      // other than 1 and 2 carries the preconsolidation stress exponent.
      if (format_ != DataFileFormat::Current && method != 1) method = 2;
      params->SetIntValue(kSandMethodColumn, 0, method);
      params->SetIntValue(kSandMethodColumn, 1, method);
      int column = method == 1 ? kSandKoColumn : kSandBetaColumn;
      if (method != 1 && method != 2) column = kSandExponentColumn;
      ReadCell(*params, column, 0);
      ReadCell(*params, column, 1);
    } else if (layout->further == FurtherLines::ClayAlpha) {
      ReadCell(*params, kClayAlphaColumn, 0);
      ReadCell(*params, kClayAlphaColumn, 1);
    }
  }

  void ReadParameterLine(const LayerLayout& layout, int code, TGridTable& params, int layer, int r) {
    TGridTable& d = tables_.D;
    const std::size_t optional = layout.line.size() - 2;  // RS and RB
    for (std::size_t i = 0; i < optional; ++i) {
      const LayerSlot& slot = layout.line[i];
      switch (slot.kind) {
        case LayerSlot::Parameter:
          if (format_ != DataFileFormat::Current && code == 1 && slot.column == kSandInterfaceAngleColumn)
            words_.ReadWord();  // earlier formats hold another value here, never used
          else
            ReadCell(params, slot.column, r);
          break;
        case LayerSlot::Placeholder: words_.ReadWord(); break;
        case LayerSlot::QS: d.SetFloatValue(kMaxSideFriction, layer, words_.ReadFloat()); break;
        case LayerSlot::QB: d.SetFloatValue(kMaxEndBearing, layer, words_.ReadFloat()); break;
        default: break;
      }
    }
    if (words_.GetCurrentLineWordCount() == static_cast<int>(layout.line.size())) {
      d.SetFloatValue(kSideResistanceFactor, layer, words_.ReadFloat());
      d.SetFloatValue(kEndResistanceFactor, layer, words_.ReadFloat());
    }
  }

  // Record 10.
  void ReadTZDepths() {
    TGridTable& depths = tables_.TblTZDepth;
    depths.SetRowCount(ReadCount(kMaxTZDepthsRead, "t-z depths"));
    for (int row = 0; row < depths.RowCount(); ++row) depths.SetFloatValue(0, row, words_.ReadFloat());
  }

  void ReadCell(TGridTable& table, int column, int row) {
    const ColumnClass cls = table.GetColumn(column).Class();
    if (cls == ColumnClass::Int || cls == ColumnClass::Enum)
      table.SetIntValue(column, row, words_.ReadInteger());
    else
      table.SetFloatValue(column, row, words_.ReadFloat());
  }

  int ReadCount(int maximum, const char* what) {
    const int count = words_.ReadInteger();
    if (count > maximum)
      Refuse("The file gives " + std::to_string(count) + " " + what + "; at most " + std::to_string(maximum) +
             " can be read.");
    return count;
  }

  // A count up to kLayersAlwaysRead is read as far as the file goes (a file
  // cut short keeps the layers before the cut); a larger one must fit in the
  // words left, which bound the layers any file can hold.
  int ReadLayerCount() {
    const int count = words_.ReadInteger();
    const std::size_t room = words_.WordsLeft() / kFewestWordsOfALayer;
    if (count > kLayersAlwaysRead && static_cast<std::size_t>(count) > room)
      Refuse("The file gives " + std::to_string(count) + " soil layers, but the rest of the file has room for at most " +
             std::to_string(room) + "; does the number of layers match the layer blocks?");
    return count;
  }

  [[noreturn]] void Refuse(const std::string& reason) const {
    const int line = words_.CurrentLineNumber();
    throw EInOutError("Error on Line " + std::to_string(line) + "\n" + reason, line, 0, words_.FileName());
  }

  TProgramData& p_;
  TMainTables& tables_;
  TWordReader words_;
  DataFileFormat format_;
};

}  // namespace

namespace {

// Runs `read` on a freshly emptied project and finishes the tables and the
// changed mark whether or not it succeeds.
template <class Read>
void ReadInto(TProgramData& project, const std::string& fileName, Read read) {
  TMainTables& tables = project.Tables();
  project.FileName = fileName;
  project.fUnits = 1;
  project.TopLineValues.clear();
  tables.Empty();
  auto finish = [&] {
    tables.FillMinimumRows();
    tables.ShowResistanceFactors(project.NLRFD == 1);
    project.SetChanged(false);
  };
  try {
    read();
  } catch (const EInOutError&) {
    finish();
    throw;
  }
  finish();
}

}  // namespace

void ReadDataFile(TProgramData& project, const std::filesystem::path& fileName, DataFileFormat format) {
  ReadInto(project, fileName.string(),
           [&] { DataFileReader(project, TWordReader(fileName), format).ReadAll(); });
}

void ReadDataFile(TProgramData& project, TWordReader words, DataFileFormat format) {
  const std::string name = words.FileName();
  ReadInto(project, name, [&] { DataFileReader(project, std::move(words), format).ReadAll(); });
}

void ReadVersion8(TProgramData& project, const std::filesystem::path& fileName) {
  ReadDataFile(project, fileName, DataFileFormat::Current);
}

void ReadPrevVersions(TProgramData& project, const std::filesystem::path& fileName, bool isNewVer) {
  ReadDataFile(project, fileName, isNewVer ? DataFileFormat::Format2012 : DataFileFormat::Format60);
}

TProgramData::ReadResult TProgramData::CreateFromFile(TMainTables& tables, const std::filesystem::path& fileName,
                                                      int filter) {
  ReadResult result{std::make_unique<TProgramData>(tables), std::nullopt, 0, 0, std::nullopt};
  TProgramData& project = *result.project;
  try {
    if (filter == kCurrentFormat) {
      ReadVersion8(project, fileName);
    } else {
      try {
        ReadPrevVersions(project, fileName, filter != kFormat60);
      } catch (const EInOutError&) {
        project.InitPDSET();
        throw;
      }
      project.InitPDSET();
    }
  } catch (const EInOutError& e) {
    result.error = e.what();
    result.errorLine = e.Line();
    result.errorItem = e.Item();
  }
  // A file that failed to read is listed with the check's problems, which name the limit too.
  if (!result.error) result.notice = LayerCountNotice(tables.D.RowCount());
  return result;
}

}  // namespace orvex::frontend
