// TGridTable: the front end's store for tabular input. A table holds typed
// columns of equal length (column_types.h); a table column holds a whole
// sub-table per row, which gives the nested soil profile: one row per layer,
// each with a two-row table of the layer's parameters whose shape follows the
// layer's criterion.
//
// Every table takes part in one process-wide registry (creation order) and
// carries an Identifier, unique among the live tables, by which templates can
// be found. Tables are non-visual: an editor window only shows and edits them
// and tells the table while it is open (SetEditorOpen), because some text
// checks apply only to what the user types into the open editor.
//
// Values of float columns are held in the table's unit system (1 English,
// 2 SI); setting Units converts them, through every nested sub-table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::frontend {

class TGridTable;

// A misuse of the table framework: typed access to a column of another class
// ("Data of wrong type"), an index outside the table, a bad row limit.
class EGridTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stream indices of the column classes.
enum class ColumnClass : int { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

class TColumn {
 public:
  explicit TColumn(TGridTable* table) : table_(table) {}
  virtual ~TColumn() = default;
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  virtual ColumnClass Class() const = 0;
  TGridTable* Table() const { return table_; }
  virtual int Count() const = 0;

  std::vector<std::string> Heading;  // heading lines, top first
  bool Visible = true;
  bool SameGroup = false;  // a value written to one row goes to its whole row group

  virtual void InsertRows(int at, int count) = 0;
  virtual void DeleteRow(int row) = 0;

  int DisplayHeadingCount() const { return static_cast<int>(Heading.size()); }
  // The heading line as the editor shows it (float columns add their units).
  virtual std::string GetDisplayHeadings(int line) const;

  // Typed access; the base raises "Data of wrong type".
  virtual TGridTable* GetDataValue(int row) const;
  virtual long double GetFloatValue(int row) const;
  virtual void SetFloatValue(int row, long double value);
  virtual int32_t GetIntValue(int row) const;
  virtual void SetIntValue(int row, int32_t value);
  // Text form of the cell, and text entry through the evaluator (EAssignError).
  virtual std::string GetStringValue(int /*row*/) const { return {}; }
  virtual void SetStringValue(int /*row*/, std::string_view /*text*/) {}

  virtual bool GetChanged() const { return false; }
  virtual void ResetChanged() {}
  // Converts stored values from one unit system to another.
  virtual void SetUnits(int /*from*/, int /*to*/) {}
  int GetRowGroup() const;

  // A new column of the same class, heading, visibility and settings, with no rows.
  virtual std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const = 0;

  // Forwarded to enumeration columns; nothing (0, empty) for the others.
  virtual int GetEnumCount() const { return 0; }
  virtual std::string GetEnumStr(int /*index*/) const { return {}; }
  virtual void SetEnumStr(int /*index*/, const std::string& /*name*/) {}
  virtual void AddEnumStr(const std::string& /*name*/) {}
  virtual void DelEnumStr(int /*index*/) {}
  virtual void ClearEnumStr() {}

 protected:
  // Rows of `row`'s group when SameGroup is set, else `row` alone.
  std::pair<int, int> WrittenRows(int row) const;
  void CheckRow(int row) const;
  void NotifyCellChange(int row) const;
  void CopyCommonTo(TColumn& other) const;

  TGridTable* table_;
};

// One cell, addressed as Table.GetData(col, row).
class TData {
 public:
  TData(TColumn& column, int row) : column_(&column), row_(row) {}
  TColumn& BaseCol() const { return *column_; }
  int Row() const { return row_; }
  int32_t Int() const { return column_->GetIntValue(row_); }
  void SetInt(int32_t v) const { column_->SetIntValue(row_, v); }
  long double Float() const { return column_->GetFloatValue(row_); }
  void SetFloat(long double v) const { column_->SetFloatValue(row_, v); }
  std::string Value() const { return column_->GetStringValue(row_); }
  void SetValue(std::string_view text) const { column_->SetStringValue(row_, text); }
  TGridTable* Data() const { return column_->GetDataValue(row_); }

 private:
  TColumn* column_;
  int row_;
};

// A list of table references. An entry resolves to the registry table at a
// list index, to the live table with an identifier, or, for tables declared
// in code, directly to a table; an unresolvable entry gives no table.
class TGridTableList {
 public:
  void Add(int tableIndex);
  void Add(TGridTable* table);
  void AddByIdent(int ident);
  void Insert(int at, int tableIndex);
  void InsertByIdent(int at, int ident);
  void Delete(int at);
  void Resize(int count);  // appends empty entries or drops them from the end
  int Count() const { return static_cast<int>(entries_.size()); }
  TGridTable* Elements(int i) const;  // nullptr: no table
  int TableIndex(int i) const;        // registry index of the resolved table, or -1

 private:
  enum class Kind { Empty, Index, Ident, Direct };
  struct Entry {
    Kind kind = Kind::Empty;
    int value = -1;
    TGridTable* table = nullptr;
  };
  std::vector<Entry> entries_;
};

class TGridTable {
 public:
  // A top-level table (owner nullptr) or one owned by a table, whose unit
  // system it starts with.
  explicit TGridTable(TGridTable* owner = nullptr);
  // A copy of `source` owned by `owner`, with `id` as its fID: caption,
  // comments, top-left text, row limits, row group and a clone of each
  // column; it gets MinRows rows and a new Identifier.
  static std::unique_ptr<TGridTable> CreateCopy(TGridTable* owner, int id, const TGridTable& source);
  virtual ~TGridTable();
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;

  // Columns. Adding a table column after an enumeration column 0 sizes its
  // template list to the enumeration's names.
  TColumn& AddColumn(ColumnClass cls);
  TColumn& InsertColumn(int index, ColumnClass cls);
  void DeleteColumn(int index);
  // A column of another class in place of column `index`, keeping heading,
  // Visible and SameGroup, with default cells.
  TColumn& ReplaceColumn(int index, ColumnClass cls);
  template <class Column>
  Column& Add() {
    return static_cast<Column&>(AddColumn(Column::kClass));
  }
  int ColCount() const { return static_cast<int>(columns_.size()); }
  TColumn& GetColumn(int index) const;
  template <class Column>
  Column& Col(int index) const;  // EGridTableError "Data of wrong type" for another class
  int IndexOf(const TColumn* column) const;

  // Rows: a negative count counts as 0; rows come and go RowGroup at a time.
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  void AddRowGroup();
  void InsertRowGroup(int row);
  void DeleteRowGroup(int row);

  TData GetData(int col, int row) const;
  long double GetFloatValue(int col, int row) const { return GetColumn(col).GetFloatValue(row); }
  void SetFloatValue(int col, int row, long double v) { GetColumn(col).SetFloatValue(row, v); }
  int32_t GetIntValue(int col, int row) const { return GetColumn(col).GetIntValue(row); }
  void SetIntValue(int col, int row, int32_t v) { GetColumn(col).SetIntValue(row, v); }
  std::string GetStringValue(int col, int row) const { return GetColumn(col).GetStringValue(row); }
  void SetStringValue(int col, int row, std::string_view text) { GetColumn(col).SetStringValue(row, text); }
  TGridTable* GetDataValue(int col, int row) const { return GetColumn(col).GetDataValue(row); }
  bool CellExists(int col, int row) const;
  // Heading lines the editor needs: the most among visible columns.
  int HeadingRows() const;

  // Own flag or any column's (a table column's sub-tables).
  bool Changed() const;
  void SetChanged(bool changed) { changed_ = changed; }
  void ResetChanged();

  int Units() const { return units_; }
  void SetUnits(int system);

  // " 3" for layer 3's parameter table: a blank and the fID of every table of
  // the owning chain, outermost first, whose fID is not 0.
  std::string Path() const;
  // Caption, a blank and the path: "Sand Layer Data  3".
  std::string WindowCaption() const { return Caption + " " + Path(); }

  TGridTable* Owner() const { return owner_; }
  int Identifier() const { return identifier_; }
  // Takes v (>= 0; negative values are ignored); a table that had v gets this
  // table's old identifier.
  void SetIdentifier(int v);
  int MinRows() const { return minRows_; }
  void SetMinRows(int rows);  // "Value must be greater than 0" for rows <= 0
  int RowGroup() const { return rowGroup_; }
  void SetRowGroup(int rows) { rowGroup_ = rows < 1 ? 1 : rows; }

  // Tells the table whether its editor window is open.
  void SetEditorOpen(bool open) { editorOpen_ = open; }
  bool EditorOpen() const { return editorOpen_; }

  int fID = 0;  // 1-based row inside the owning table's table column; 0 at the top level
  std::string Caption;
  std::string Comments;
  std::string TopLeft;
  std::string HelpPicture;  // path of the picture shown under the grid
  bool HardwiredButton = false;
  int MaxRows = 0;

  std::function<void()> OnMajorChange;
  std::function<void(int col, int row)> OnCellChange;

  // Registry of live tables, in creation order.
  static int RegistryCount();
  static TGridTable* RegistryAt(int index);  // nullptr outside
  static int RegistryIndexOf(const TGridTable* table);
  static TGridTable* FindByIdentifier(int identifier);

  // Called by columns when a cell value changed.
  void CellChanged(const TColumn& column, int row);
  // Fits every table column's template list to column 0's names.
  void FitTemplates();

 private:
  void MajorChange();
  void InsertRowsAt(int at, int count);
  void DeleteRowAt(int row);
  void RenumberSubTables(int fromRow);
  void LinkTopDepthRows(int at, int count);
  std::unique_ptr<TColumn> MakeColumn(ColumnClass cls);

  std::vector<std::unique_ptr<TColumn>> columns_;
  TGridTable* owner_;
  int rowCount_ = 0;
  int units_ = 1;
  int identifier_ = 0;
  int minRows_ = 1;
  int rowGroup_ = 1;
  bool changed_ = false;
  bool editorOpen_ = false;
};

template <class Column>
Column& TGridTable::Col(int index) const {
  TColumn& column = GetColumn(index);
  if (column.Class() != Column::kClass) throw EGridTableError("Data of wrong type");
  return static_cast<Column&>(column);
}

}  // namespace orvex::frontend
