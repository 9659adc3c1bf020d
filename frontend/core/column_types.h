// The five column classes of a TGridTable.
//
//   class          per row                 new rows get          text form
//   TEnumColumn    1-based index of names  1                     decimal integer
//   TIntColumn     integer                 Default               decimal integer
//   TFloatColumn   extended real           Default (top-depth)   8 significant digits
//   TTableColumn   a sub-table             copy of the template  "row: caption"
//   TStringColumn  text                    Default               itself
//
// Text entry (SetStringValue) evaluates expressions; an empty entry gives
// "Entry cannot be blank.", an entry that is not a number "<text> is not a
// valid number." (EAssignError).
#pragma once

#include <limits>

#include "grid_table.h"

namespace orvex::frontend {

class TEnumColumn : public TColumn {
 public:
  static constexpr ColumnClass kClass = ColumnClass::Enum;
  using TColumn::TColumn;
  ColumnClass Class() const override { return kClass; }
  int Count() const override { return static_cast<int>(values_.size()); }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  int32_t GetIntValue(int row) const override;
  void SetIntValue(int row, int32_t value) override;
  std::string GetStringValue(int row) const override;
  // "Value must be an integer." for a value that is not whole; stored rounded.
  void SetStringValue(int row, std::string_view text) override;
  std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;

  int GetEnumCount() const override { return static_cast<int>(names_.size()); }
  std::string GetEnumStr(int index) const override;
  void SetEnumStr(int index, const std::string& name) override;
  void AddEnumStr(const std::string& name) override;
  void DelEnumStr(int index) override;
  void ClearEnumStr() override;

 private:
  std::vector<int32_t> values_;
  std::vector<std::string> names_;
};

class TIntColumn : public TColumn {
 public:
  static constexpr ColumnClass kClass = ColumnClass::Int;
  using TColumn::TColumn;
  ColumnClass Class() const override { return kClass; }
  int Count() const override { return static_cast<int>(values_.size()); }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  int32_t GetIntValue(int row) const override;
  void SetIntValue(int row, int32_t value) override;
  std::string GetStringValue(int row) const override;
  // While the editor is open the value must be within 1E-10 of a whole number
  // ("Entry must be an integer.") and within the limits ("Entry must be
  // between <min> and <max>."); stored rounded.
  void SetStringValue(int row, std::string_view text) override;
  std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;

  int32_t Default = 0;
  int32_t Minimum = std::numeric_limits<int32_t>::min();
  int32_t Maximum = std::numeric_limits<int32_t>::max();

 private:
  std::vector<int32_t> values_;
};

class TFloatColumn : public TColumn {
 public:
  static constexpr ColumnClass kClass = ColumnClass::Float;
  using TColumn::TColumn;
  ColumnClass Class() const override { return kClass; }
  int Count() const override { return static_cast<int>(values_.size()); }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  // The last heading line with its units: "%s (%s)  ".
  std::string GetDisplayHeadings(int line) const override;
  long double GetFloatValue(int row) const override;
  // A top-depth column also writes the bottom of the row above; the bottom
  // column of a pair also writes the top of the row below.
  void SetFloatValue(int row, long double value) override;
  std::string GetStringValue(int row) const override;
  void SetStringValue(int row, std::string_view text) override;
  void SetUnits(int from, int to) override;
  std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;

  // Pairs this column (top) with the next one (bottom): row r's top is row
  // r-1's bottom. The next column must be a float column.
  void SetTopDepth(bool topDepth);
  bool TopDepth() const { return topDepth_; }

  long double Default = 0;
  std::string UnitsString;  // unit tokens, e.g. "F/L2^2"

  // Stores one cell and notifies its change, without group or pairing rules
  // (used by the pairing itself).
  void Assign(int row, long double value);

 private:
  TFloatColumn* PairedBottom() const;
  TFloatColumn* PairedTop() const;

  std::vector<long double> values_;
  bool topDepth_ = false;
};

class TTableColumn : public TColumn {
 public:
  static constexpr ColumnClass kClass = ColumnClass::Table;
  using TColumn::TColumn;
  ColumnClass Class() const override { return kClass; }
  int Count() const override { return static_cast<int>(cells_.size()); }
  // New rows get copies of their template; sub-tables from `at` on are renumbered.
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  TGridTable* GetDataValue(int row) const override;
  std::string GetStringValue(int row) const override;  // "%d: %s", row number and caption
  bool GetChanged() const override;
  void ResetChanged() override;
  void SetUnits(int from, int to) override;
  std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;

  // Templates by value of column 0 (an enumeration column), else one template.
  TGridTableList Templates;
  // Replaces row's sub-table by a fresh copy of its template (none when the
  // template is missing).
  void RebuildRow(int row);
  // fID = row + 1 for the sub-tables from `fromRow` on.
  void Renumber(int fromRow);

 private:
  std::unique_ptr<TGridTable> MakeSubTable(int row) const;

  std::vector<std::unique_ptr<TGridTable>> cells_;
};

class TStringColumn : public TColumn {
 public:
  static constexpr ColumnClass kClass = ColumnClass::String;
  using TColumn::TColumn;
  ColumnClass Class() const override { return kClass; }
  int Count() const override { return static_cast<int>(values_.size()); }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  std::string GetStringValue(int row) const override;
  void SetStringValue(int row, std::string_view text) override;
  std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;

  std::string Default;
  double MinWidth = 1.0;  // inches

 private:
  std::vector<std::string> values_;
};

}  // namespace orvex::frontend
