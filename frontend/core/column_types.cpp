#include "column_types.h"

#include <cmath>

#include "expression_evaluator.h"
#include "number_text.h"
#include "unit_entry.h"
#include "units.h"

namespace orvex::frontend {

namespace {

// The value of a cell entry, with or without a unit its column can take;
// the evaluator's own wording is replaced by one that names the entry, a
// refused unit keeps its message, which names both kinds.
long double EvaluateCellText(std::string_view text, std::string_view unitsString = {}, int system = 1) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) throw EAssignError("Entry cannot be blank.");
  try {
    return EvaluateWithUnit(std::string(text), unitsString, system);
  } catch (const EUnitError&) {
    throw;
  } catch (const EAssignError&) {
  } catch (const EMathError&) {
  }
  throw EAssignError(std::string(text) + " is not a valid number.");
}

bool FitsInt32(long double v) { return v >= -2147483648.0L && v <= 2147483647.0L; }

template <class T>
void InsertValues(std::vector<T>& values, int at, int count, const T& value) {
  if (at < 0 || at > static_cast<int>(values.size()) || count < 0) throw EGridTableError("Index out of bounds");
  values.insert(values.begin() + at, static_cast<std::size_t>(count), value);
}

template <class T>
void EraseValue(std::vector<T>& values, int row) {
  if (row < 0 || row >= static_cast<int>(values.size())) throw EGridTableError("Index out of bounds");
  values.erase(values.begin() + row);
}

}  // namespace

// ---- TEnumColumn -----------------------------------------------------------

void TEnumColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, int32_t{1}); }
void TEnumColumn::DeleteRow(int row) { EraseValue(values_, row); }

int32_t TEnumColumn::GetIntValue(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TEnumColumn::SetIntValue(int row, int32_t value) {
  CheckRow(row);
  if (values_[static_cast<std::size_t>(row)] == value) return;
  values_[static_cast<std::size_t>(row)] = value;
  NotifyCellChange(row);
}

std::string TEnumColumn::GetStringValue(int row) const { return FormatInteger(GetIntValue(row)); }

void TEnumColumn::SetStringValue(int row, std::string_view text) {
  const long double value = EvaluateCellText(text);
  if (std::trunc(value) != value || !FitsInt32(value)) throw EAssignError("Value must be an integer.");
  SetIntValue(row, static_cast<int32_t>(value));
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable* newOwner) const {
  auto copy = std::make_unique<TEnumColumn>(newOwner);
  CopyCommonTo(*copy);
  copy->names_ = names_;
  return copy;
}

std::string TEnumColumn::GetEnumStr(int index) const {
  if (index < 0 || index >= GetEnumCount()) return {};
  return names_[static_cast<std::size_t>(index)];
}

void TEnumColumn::SetEnumStr(int index, const std::string& name) {
  if (index >= 0 && index < GetEnumCount()) names_[static_cast<std::size_t>(index)] = name;
}

void TEnumColumn::AddEnumStr(const std::string& name) {
  names_.push_back(name);
  if (table_ != nullptr) table_->FitTemplates();
}

void TEnumColumn::DelEnumStr(int index) {
  if (index < 0 || index >= GetEnumCount()) return;
  names_.erase(names_.begin() + index);
  if (table_ != nullptr) table_->FitTemplates();
}

void TEnumColumn::ClearEnumStr() {
  names_.clear();
  if (table_ != nullptr) table_->FitTemplates();
}

// ---- TIntColumn ------------------------------------------------------------

void TIntColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }
void TIntColumn::DeleteRow(int row) { EraseValue(values_, row); }

int32_t TIntColumn::GetIntValue(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetIntValue(int row, int32_t value) {
  CheckRow(row);
  const auto [first, last] = WrittenRows(row);
  for (int r = first; r < last; ++r) {
    if (values_[static_cast<std::size_t>(r)] == value) continue;
    values_[static_cast<std::size_t>(r)] = value;
    NotifyCellChange(r);
  }
}

std::string TIntColumn::GetStringValue(int row) const { return FormatInteger(GetIntValue(row)); }

void TIntColumn::SetStringValue(int row, std::string_view text) {
  const long double value = EvaluateCellText(text);
  const long double rounded = std::nearbyint(value);
  const bool editing = table_ != nullptr && table_->EditorOpen();
  if (editing && std::fabs(value - rounded) > 1e-10L) throw EAssignError("Entry must be an integer.");
  if ((editing && (rounded < Minimum || rounded > Maximum)) || !FitsInt32(rounded))
    throw EAssignError("Entry must be between " + FormatInteger(Minimum) + " and " + FormatInteger(Maximum) + ".");
  SetIntValue(row, static_cast<int32_t>(rounded));
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable* newOwner) const {
  auto copy = std::make_unique<TIntColumn>(newOwner);
  CopyCommonTo(*copy);
  copy->Default = Default;
  copy->Minimum = Minimum;
  copy->Maximum = Maximum;
  return copy;
}

// ---- TFloatColumn ----------------------------------------------------------

void TFloatColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }
void TFloatColumn::DeleteRow(int row) { EraseValue(values_, row); }

std::string TFloatColumn::GetDisplayHeadings(int line) const {
  std::string text = TColumn::GetDisplayHeadings(line);
  if (UnitsString.empty() || line != DisplayHeadingCount() - 1) return text;
  return text + " (" + HeadingUnits(UnitsString, table_ != nullptr ? table_->Units() : 1) + ")  ";
}

long double TFloatColumn::GetFloatValue(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TFloatColumn::Assign(int row, long double value) {
  CheckRow(row);
  if (values_[static_cast<std::size_t>(row)] == value) return;
  values_[static_cast<std::size_t>(row)] = value;
  NotifyCellChange(row);
}

TFloatColumn* TFloatColumn::PairedBottom() const {
  if (!topDepth_ || table_ == nullptr) return nullptr;
  const int index = table_->IndexOf(this);
  if (index + 1 >= table_->ColCount() || table_->GetColumn(index + 1).Class() != ColumnClass::Float)
    throw EGridTableError("If column if a topdepth then the next column must be a float column");
  return static_cast<TFloatColumn*>(&table_->GetColumn(index + 1));
}

TFloatColumn* TFloatColumn::PairedTop() const {
  if (table_ == nullptr) return nullptr;
  const int index = table_->IndexOf(this);
  if (index < 1) return nullptr;
  auto* previous = dynamic_cast<TFloatColumn*>(&table_->GetColumn(index - 1));
  return previous != nullptr && previous->topDepth_ ? previous : nullptr;
}

void TFloatColumn::SetFloatValue(int row, long double value) {
  CheckRow(row);
  TFloatColumn* bottom = PairedBottom();
  TFloatColumn* top = PairedTop();
  const auto [first, last] = WrittenRows(row);
  for (int r = first; r < last; ++r) {
    Assign(r, value);
    if (bottom != nullptr && r > 0) bottom->Assign(r - 1, value);
    if (top != nullptr && r + 1 < top->Count()) top->Assign(r + 1, value);
  }
}

std::string TFloatColumn::GetStringValue(int row) const { return FormatReal(GetFloatValue(row)); }

void TFloatColumn::SetStringValue(int row, std::string_view text) {
  SetFloatValue(row, EvaluateCellText(text, UnitsString, table_ != nullptr ? table_->Units() : 1));
}

void TFloatColumn::SetUnits(int from, int to) {
  const long double factor = ConversionFactor(from, to, UnitsString);
  if (factor == 1) return;
  for (long double& v : values_) v *= factor;
}

void TFloatColumn::SetTopDepth(bool topDepth) {
  topDepth_ = topDepth;
  if (topDepth) PairedBottom();  // raises when the next column is not a float column
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable* newOwner) const {
  auto copy = std::make_unique<TFloatColumn>(newOwner);
  CopyCommonTo(*copy);
  copy->Default = Default;
  copy->UnitsString = UnitsString;
  copy->topDepth_ = topDepth_;
  return copy;
}

// ---- TTableColumn ----------------------------------------------------------

std::unique_ptr<TGridTable> TTableColumn::MakeSubTable(int row) const {
  int value = 1;
  if (table_ != nullptr && table_->ColCount() > 0) {
    const TColumn& first = table_->GetColumn(0);
    if (first.Class() == ColumnClass::Enum && row < first.Count()) value = first.GetIntValue(row);
  }
  const TGridTable* source = Templates.Elements(value - 1);
  if (source == nullptr) return nullptr;
  return TGridTable::CreateCopy(table_, row + 1, *source);
}

void TTableColumn::InsertRows(int at, int count) {
  if (at < 0 || at > Count() || count < 0) throw EGridTableError("Index out of bounds");
  for (int k = 0; k < count; ++k) cells_.insert(cells_.begin() + at + k, MakeSubTable(at + k));
  Renumber(at);
}

void TTableColumn::DeleteRow(int row) {
  EraseValue(cells_, row);
  Renumber(row);
}

TGridTable* TTableColumn::GetDataValue(int row) const {
  CheckRow(row);
  return cells_[static_cast<std::size_t>(row)].get();
}

std::string TTableColumn::GetStringValue(int row) const {
  const TGridTable* sub = GetDataValue(row);
  return sub == nullptr ? std::string() : std::to_string(row + 1) + ": " + sub->Caption;
}

bool TTableColumn::GetChanged() const {
  for (const auto& sub : cells_)
    if (sub != nullptr && sub->Changed()) return true;
  return false;
}

void TTableColumn::ResetChanged() {
  for (const auto& sub : cells_)
    if (sub != nullptr) sub->ResetChanged();
}

void TTableColumn::SetUnits(int, int to) {
  for (const auto& sub : cells_)
    if (sub != nullptr) sub->SetUnits(to);
}

void TTableColumn::RebuildRow(int row) {
  CheckRow(row);
  cells_[static_cast<std::size_t>(row)] = MakeSubTable(row);
}

void TTableColumn::Renumber(int fromRow) {
  for (int r = std::max(fromRow, 0); r < Count(); ++r)
    if (cells_[static_cast<std::size_t>(r)] != nullptr) cells_[static_cast<std::size_t>(r)]->fID = r + 1;
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable* newOwner) const {
  auto copy = std::make_unique<TTableColumn>(newOwner);
  CopyCommonTo(*copy);
  copy->Templates = Templates;
  return copy;
}

// ---- TStringColumn ---------------------------------------------------------

void TStringColumn::InsertRows(int at, int count) { InsertValues(values_, at, count, Default); }
void TStringColumn::DeleteRow(int row) { EraseValue(values_, row); }

std::string TStringColumn::GetStringValue(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetStringValue(int row, std::string_view text) {
  CheckRow(row);
  const auto [first, last] = WrittenRows(row);
  for (int r = first; r < last; ++r) {
    if (values_[static_cast<std::size_t>(r)] == text) continue;
    values_[static_cast<std::size_t>(r)] = std::string(text);
    NotifyCellChange(r);
  }
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable* newOwner) const {
  auto copy = std::make_unique<TStringColumn>(newOwner);
  CopyCommonTo(*copy);
  copy->Default = Default;
  copy->MinWidth = MinWidth;
  return copy;
}

}  // namespace orvex::frontend
