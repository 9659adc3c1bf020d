#include "project_snapshot.h"

#include <string>
#include <tuple>
#include <vector>

#include "column_types.h"
#include "main_tables.h"
#include "project_rules.h"

namespace orvex::frontend {

namespace {

// Every field of the project but its file name: one list for copying and
// comparing.
template <class Project>
auto FieldsOf(Project& p) {
  return std::tie(p.fUnits, p.Title, p.PINC, p.PrintTZCurves, p.METHOD, p.KCYCL, p.RCYCL, p.DSTART, p.DIALIM,
                  p.RATIO, p.BELANGL, p.TOPLENG, p.BS, p.EPILE, p.WTD, p.PD, p.PDMIN, p.PDINCR, p.DIAMINCR,
                  p.NPOINTPD, p.PDSETT, p.FST, p.FSB, p.LPD, p.ValElevation, p.UseElevation, p.ID2, p.IPENT,
                  p.IChart, p.IMOD, p.NLRFD, p.Yesnewversion);
}

template <class... Fields>
std::tuple<std::remove_const_t<Fields>...> ValuesOf(const std::tuple<Fields&...>& fields) {
  return fields;
}

using TFieldValues = decltype(ValuesOf(FieldsOf(std::declval<const TProgramData&>())));

struct TTableValues;

// One column's cells; only the vector of its class is filled.
struct TColumnValues {
  ColumnClass cls = ColumnClass::Int;
  std::vector<int32_t> ints;
  std::vector<long double> floats;
  std::vector<std::string> strings;
  std::vector<TTableValues> tables;  // a missing sub-table is an empty entry
  bool operator==(const TColumnValues&) const;
};

struct TTableValues {
  bool present = false;
  int rows = 0;
  std::string comments;
  std::vector<TColumnValues> columns;
  bool operator==(const TTableValues&) const = default;
};

// Written out: some compilers fail on a defaulted comparison of two types
// that hold each other.
bool TColumnValues::operator==(const TColumnValues& other) const {
  return cls == other.cls && ints == other.ints && floats == other.floats && strings == other.strings &&
         tables == other.tables;
}

TTableValues ValuesOf(const TGridTable* table) {
  TTableValues values;
  if (table == nullptr) return values;
  values.present = true;
  values.rows = table->RowCount();
  values.comments = table->Comments;
  for (int c = 0; c < table->ColCount(); ++c) {
    const TColumn& column = table->GetColumn(c);
    TColumnValues& cells = values.columns.emplace_back();
    cells.cls = column.Class();
    for (int r = 0; r < values.rows; ++r) {
      switch (cells.cls) {
        case ColumnClass::Enum:
        case ColumnClass::Int: cells.ints.push_back(column.GetIntValue(r)); break;
        case ColumnClass::Float: cells.floats.push_back(column.GetFloatValue(r)); break;
        case ColumnClass::String: cells.strings.push_back(column.GetStringValue(r)); break;
        case ColumnClass::Table: cells.tables.push_back(ValuesOf(column.GetDataValue(r))); break;
      }
    }
  }
  return values;
}

bool SameShape(const TGridTable& table, const TTableValues& values) {
  if (table.ColCount() != static_cast<int>(values.columns.size())) return false;
  for (int c = 0; c < table.ColCount(); ++c)
    if (table.GetColumn(c).Class() != values.columns[static_cast<std::size_t>(c)].cls) return false;
  return true;
}

void Restore(TGridTable& table, const TTableValues& values) {
  // Tables keep their shape for life (a layer's follows its soil type, set
  // first), so a snapshot of another shape cannot come from this table.
  if (!SameShape(table, values)) throw std::logic_error("A project snapshot does not fit its table: " + table.Caption);
  table.SetRowCount(values.rows);
  table.Comments = values.comments;
  // Column by column in order: the soil type (column 0) rebuilds a layer's
  // parameter table before its values come back.
  for (int c = 0; c < table.ColCount(); ++c) {
    TColumn& column = table.GetColumn(c);
    const TColumnValues& cells = values.columns[static_cast<std::size_t>(c)];
    for (int r = 0; r < values.rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      switch (cells.cls) {
        case ColumnClass::Enum:
        case ColumnClass::Int: column.SetIntValue(r, cells.ints[i]); break;
        // Straight into the cell: a depth pair's linking would write the
        // neighbour's value, which has a value of its own here.
        case ColumnClass::Float: static_cast<TFloatColumn&>(column).Assign(r, cells.floats[i]); break;
        case ColumnClass::String: column.SetStringValue(r, cells.strings[i]); break;
        case ColumnClass::Table: {
          const TTableValues& sub = cells.tables[i];
          TGridTable* subTable = column.GetDataValue(r);
          if (subTable != nullptr && sub.present && !SameShape(*subTable, sub)) {
            static_cast<TTableColumn&>(column).RebuildRow(r);
            subTable = column.GetDataValue(r);
          }
          if (subTable != nullptr && sub.present) Restore(*subTable, sub);
          break;
        }
      }
    }
  }
}

}  // namespace

struct TProjectSnapshot::TData {
  TFieldValues fields;
  std::vector<TTableValues> tables;
};

TProjectSnapshot TProjectSnapshot::Of(const TProgramData& project) {
  auto data = std::make_shared<TData>();
  data->fields = ValuesOf(FieldsOf(project));
  for (const TGridTable* table : project.Tables().All()) data->tables.push_back(ValuesOf(table));
  TProjectSnapshot snapshot;
  snapshot.data_ = std::move(data);
  return snapshot;
}

void TProjectSnapshot::RestoreInto(TProgramData& project) const {
  FieldsOf(project) = data_->fields;
  TMainTables& tables = project.Tables();
  // The tables' unit system first: their new rows and rebuilt parameter
  // tables take it; the values that come back are already in it.
  if (tables.D.Units() != project.fUnits) tables.SetUnits(project.fUnits);
  const std::vector<TGridTable*> all = tables.All();
  for (std::size_t i = 0; i < all.size() && i < data_->tables.size(); ++i) Restore(*all[i], data_->tables[i]);
  ShowResistanceFactorsOf(project, tables);
  project.SetChanged(true);
}

int TProjectSnapshot::Units() const { return std::get<0>(data_->fields); }

bool TProjectSnapshot::operator==(const TProjectSnapshot& other) const {
  return data_ == other.data_ || (data_->fields == other.data_->fields && data_->tables == other.data_->tables);
}

}  // namespace orvex::frontend
