#include "grid_table.h"

#include <algorithm>

#include "column_types.h"

namespace orvex::frontend {

namespace {

std::vector<TGridTable*>& Registry() {
  static std::vector<TGridTable*> tables;
  return tables;
}

// Identifiers are handed out in increasing order, skipping any that a live
// table already holds, so that a lookup by identifier is never ambiguous.
int NextFreeIdentifier() {
  static int counter = 0;
  while (TGridTable::FindByIdentifier(counter) != nullptr) ++counter;
  return counter++;
}

[[noreturn]] void OutOfBounds() { throw EGridTableError("Index out of bounds"); }

}  // namespace

// ---- TColumn ---------------------------------------------------------------

std::string TColumn::GetDisplayHeadings(int line) const {
  if (line < 0 || line >= DisplayHeadingCount()) return {};
  return Heading[static_cast<std::size_t>(line)];
}

TGridTable* TColumn::GetDataValue(int) const { throw EGridTableError("Data of wrong type"); }
long double TColumn::GetFloatValue(int) const { throw EGridTableError("Data of wrong type"); }
void TColumn::SetFloatValue(int, long double) { throw EGridTableError("Data of wrong type"); }
int32_t TColumn::GetIntValue(int) const { throw EGridTableError("Data of wrong type"); }
void TColumn::SetIntValue(int, int32_t) { throw EGridTableError("Data of wrong type"); }

int TColumn::GetRowGroup() const { return table_ != nullptr ? table_->RowGroup() : 1; }

std::pair<int, int> TColumn::WrittenRows(int row) const {
  if (!SameGroup) return {row, row + 1};
  const int group = GetRowGroup();
  const int first = row / group * group;
  return {first, std::min(first + group, Count())};
}

void TColumn::CheckRow(int row) const {
  if (row < 0 || row >= Count()) OutOfBounds();
}

void TColumn::NotifyCellChange(int row) const {
  if (table_ != nullptr) table_->CellChanged(*this, row);
}

void TColumn::CopyCommonTo(TColumn& other) const {
  other.Heading = Heading;
  other.Visible = Visible;
  other.SameGroup = SameGroup;
}

// ---- TGridTableList --------------------------------------------------------

void TGridTableList::Add(int tableIndex) { entries_.push_back({Kind::Index, tableIndex, nullptr}); }
void TGridTableList::Add(TGridTable* table) { entries_.push_back({Kind::Direct, -1, table}); }
void TGridTableList::AddByIdent(int ident) { entries_.push_back({Kind::Ident, ident, nullptr}); }

void TGridTableList::Insert(int at, int tableIndex) {
  at = std::clamp(at, 0, Count());
  entries_.insert(entries_.begin() + at, {Kind::Index, tableIndex, nullptr});
}

void TGridTableList::InsertByIdent(int at, int ident) {
  at = std::clamp(at, 0, Count());
  entries_.insert(entries_.begin() + at, {Kind::Ident, ident, nullptr});
}

void TGridTableList::Delete(int at) {
  if (at < 0 || at >= Count()) OutOfBounds();
  entries_.erase(entries_.begin() + at);
}

void TGridTableList::Resize(int count) { entries_.resize(static_cast<std::size_t>(std::max(count, 0))); }

TGridTable* TGridTableList::Elements(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  switch (e.kind) {
    case Kind::Index: return TGridTable::RegistryAt(e.value);
    case Kind::Ident: return TGridTable::FindByIdentifier(e.value);
    case Kind::Direct: return e.table;
    case Kind::Empty: break;
  }
  return nullptr;
}

int TGridTableList::TableIndex(int i) const { return TGridTable::RegistryIndexOf(Elements(i)); }

// ---- TGridTable ------------------------------------------------------------

TGridTable::TGridTable(TGridTable* owner)
    : owner_(owner), units_(owner != nullptr ? owner->units_ : 1), identifier_(NextFreeIdentifier()) {
  Registry().push_back(this);
}

TGridTable::~TGridTable() {
  columns_.clear();  // sub-tables leave the registry first
  std::erase(Registry(), this);
}

std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* owner, int id, const TGridTable& source) {
  auto copy = std::make_unique<TGridTable>(owner);
  copy->fID = id;
  copy->Caption = source.Caption;
  copy->Comments = source.Comments;
  copy->TopLeft = source.TopLeft;
  copy->HelpPicture = source.HelpPicture;
  copy->HardwiredButton = source.HardwiredButton;
  copy->minRows_ = source.minRows_;
  copy->MaxRows = source.MaxRows;
  copy->rowGroup_ = source.rowGroup_;
  for (const auto& column : source.columns_) copy->columns_.push_back(column->Clone(copy.get()));
  copy->FitTemplates();
  copy->SetRowCount(copy->minRows_);
  return copy;
}

int TGridTable::RegistryCount() { return static_cast<int>(Registry().size()); }

TGridTable* TGridTable::RegistryAt(int index) {
  if (index < 0 || index >= RegistryCount()) return nullptr;
  return Registry()[static_cast<std::size_t>(index)];
}

int TGridTable::RegistryIndexOf(const TGridTable* table) {
  if (table == nullptr) return -1;
  const auto& tables = Registry();
  const auto it = std::find(tables.begin(), tables.end(), table);
  return it == tables.end() ? -1 : static_cast<int>(it - tables.begin());
}

TGridTable* TGridTable::FindByIdentifier(int identifier) {
  for (TGridTable* table : Registry())
    if (table->identifier_ == identifier) return table;
  return nullptr;
}

void TGridTable::SetIdentifier(int v) {
  if (v < 0 || v == identifier_) return;
  if (TGridTable* holder = FindByIdentifier(v)) holder->identifier_ = identifier_;
  identifier_ = v;
}

void TGridTable::SetMinRows(int rows) {
  if (rows <= 0) throw EGridTableError("Value must be greater than 0");
  minRows_ = rows;
}

std::unique_ptr<TColumn> TGridTable::MakeColumn(ColumnClass cls) {
  std::unique_ptr<TColumn> column;
  switch (cls) {
    case ColumnClass::Enum: column = std::make_unique<TEnumColumn>(this); break;
    case ColumnClass::Int: column = std::make_unique<TIntColumn>(this); break;
    case ColumnClass::Float: column = std::make_unique<TFloatColumn>(this); break;
    case ColumnClass::Table: column = std::make_unique<TTableColumn>(this); break;
    case ColumnClass::String: column = std::make_unique<TStringColumn>(this); break;
    default: throw EGridTableError("Error Column Class not defined");
  }
  return column;
}

TColumn& TGridTable::AddColumn(ColumnClass cls) { return InsertColumn(ColCount(), cls); }

TColumn& TGridTable::InsertColumn(int index, ColumnClass cls) {
  if (index < 0 || index > ColCount()) OutOfBounds();
  auto column = MakeColumn(cls);
  TColumn& added = *column;
  columns_.insert(columns_.begin() + index, std::move(column));
  FitTemplates();
  added.InsertRows(0, rowCount_);
  MajorChange();
  return added;
}

void TGridTable::DeleteColumn(int index) {
  if (index < 0 || index >= ColCount()) OutOfBounds();
  columns_.erase(columns_.begin() + index);
  FitTemplates();
  MajorChange();
}

TColumn& TGridTable::ReplaceColumn(int index, ColumnClass cls) {
  if (index < 0 || index >= ColCount()) OutOfBounds();
  auto column = MakeColumn(cls);
  column->Heading = columns_[static_cast<std::size_t>(index)]->Heading;
  column->Visible = columns_[static_cast<std::size_t>(index)]->Visible;
  column->SameGroup = columns_[static_cast<std::size_t>(index)]->SameGroup;
  TColumn& replaced = *column;
  columns_[static_cast<std::size_t>(index)] = std::move(column);
  FitTemplates();
  replaced.InsertRows(0, rowCount_);
  MajorChange();
  return replaced;
}

TColumn& TGridTable::GetColumn(int index) const {
  if (index < 0 || index >= ColCount()) OutOfBounds();
  return *columns_[static_cast<std::size_t>(index)];
}

int TGridTable::IndexOf(const TColumn* column) const {
  for (int i = 0; i < ColCount(); ++i)
    if (columns_[static_cast<std::size_t>(i)].get() == column) return i;
  return -1;
}

void TGridTable::FitTemplates() {
  if (columns_.empty() || columns_[0]->Class() != ColumnClass::Enum) return;
  const int names = columns_[0]->GetEnumCount();
  for (const auto& column : columns_)
    if (column->Class() == ColumnClass::Table) static_cast<TTableColumn&>(*column).Templates.Resize(names);
}

void TGridTable::MajorChange() {
  if (OnMajorChange) OnMajorChange();
}

void TGridTable::SetRowCount(int count) {
  count = std::max(count, 0);
  if (count == rowCount_) return;
  if (count < rowCount_) {
    for (const auto& column : columns_)
      while (column->Count() > count) column->DeleteRow(column->Count() - 1);
    rowCount_ = count;
    MajorChange();
    return;
  }
  while (rowCount_ < count) InsertRowsAt(rowCount_, std::min(rowGroup_, count - rowCount_));
}

void TGridTable::InsertRowsAt(int at, int count) {
  for (const auto& column : columns_) column->InsertRows(at, count);
  rowCount_ += count;
  LinkTopDepthRows(at, count);
  MajorChange();
}

void TGridTable::DeleteRowAt(int row) {
  for (const auto& column : columns_) column->DeleteRow(row);
  --rowCount_;
  // The row that moved up starts where the row above it ends.
  if (row > 0 && row < rowCount_) {
    for (int i = 0; i + 1 < ColCount(); ++i) {
      auto* top = dynamic_cast<TFloatColumn*>(columns_[static_cast<std::size_t>(i)].get());
      if (top != nullptr && top->TopDepth())
        if (auto* bottom = dynamic_cast<TFloatColumn*>(columns_[static_cast<std::size_t>(i) + 1].get()))
          top->Assign(row, bottom->GetFloatValue(row - 1));
    }
  }
}

void TGridTable::LinkTopDepthRows(int at, int count) {
  for (int i = 0; i + 1 < ColCount(); ++i) {
    auto* top = dynamic_cast<TFloatColumn*>(columns_[static_cast<std::size_t>(i)].get());
    auto* bottom = dynamic_cast<TFloatColumn*>(columns_[static_cast<std::size_t>(i) + 1].get());
    if (top == nullptr || bottom == nullptr || !top->TopDepth()) continue;
    for (int r = at; r < at + count; ++r)
      if (r > 0) top->Assign(r, bottom->GetFloatValue(r - 1));
    for (int r = at + count - 1; r >= at; --r)
      if (r + 1 < rowCount_) bottom->Assign(r, top->GetFloatValue(r + 1));
  }
}

void TGridTable::AddRowGroup() { InsertRowsAt(rowCount_, rowGroup_); }

void TGridTable::InsertRowGroup(int row) {
  row = std::clamp(row, 0, rowCount_);
  InsertRowsAt(row / rowGroup_ * rowGroup_, rowGroup_);
}

void TGridTable::DeleteRowGroup(int row) {
  if (row < 0 || row >= rowCount_) OutOfBounds();
  const int first = row / rowGroup_ * rowGroup_;
  const int last = std::min(first + rowGroup_, rowCount_);
  for (int r = last - 1; r >= first; --r) DeleteRowAt(r);
  MajorChange();
}

TData TGridTable::GetData(int col, int row) const {
  TColumn& column = GetColumn(col);
  if (row < 0 || row >= column.Count()) OutOfBounds();
  return TData(column, row);
}

bool TGridTable::CellExists(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_) return false;
  const TColumn& column = *columns_[static_cast<std::size_t>(col)];
  return column.Class() != ColumnClass::Table || column.GetDataValue(row) != nullptr;
}

int TGridTable::HeadingRows() const {
  int rows = 0;
  for (const auto& column : columns_)
    if (column->Visible) rows = std::max(rows, column->DisplayHeadingCount());
  return rows;
}

bool TGridTable::Changed() const {
  return changed_ || std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->GetChanged(); });
}

void TGridTable::ResetChanged() {
  changed_ = false;
  for (const auto& column : columns_) column->ResetChanged();
}

void TGridTable::SetUnits(int system) {
  if (system == units_) return;
  for (const auto& column : columns_) column->SetUnits(units_, system);
  units_ = system;
}

std::string TGridTable::Path() const {
  std::vector<const TGridTable*> chain;
  for (const TGridTable* t = this; t != nullptr; t = t->owner_) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->fID != 0) path += " " + std::to_string((*it)->fID);
  return path;
}

void TGridTable::CellChanged(const TColumn& column, int row) {
  const int col = IndexOf(&column);
  if (col == 0 && column.Class() == ColumnClass::Enum) {
    // A new value in column 0 selects another template: the row's old
    // sub-table and its values are discarded.
    for (const auto& c : columns_) {
      if (c->Class() == ColumnClass::Table) {
        static_cast<TTableColumn&>(*c).RebuildRow(row);
        break;
      }
    }
  }
  if (OnCellChange) OnCellChange(col, row);
}

}  // namespace orvex::frontend
