#include "unit_categories.h"

#include <algorithm>

namespace orvex::frontend {

namespace {

eNameError OutOfRange(int index, std::size_t count) {
  return eNameError(std::to_string(index) + " Out of Range 0-" + std::to_string(count));
}

struct BuiltInUnit {
  const char* caption;
  const char* symbol;
  long double conversion;
  long double offset;
};

struct BuiltInCategory {
  const char* caption;
  std::vector<BuiltInUnit> units;  // the first is the base unit
};

// Sizes from the exact definitions: 1 in = 0.0254 m, 1 lbf = 4.4482216152605 N,
// 1 degree = pi/180 rad, Fahrenheit and Rankine by 5/9 of a kelvin.
const std::vector<BuiltInCategory>& BuiltIn() {
  static const std::vector<BuiltInCategory> catalogue{
      {"Length",
       {{"Meters", "m", 1, 0}, {"Millimeters", "mm", 0.001L, 0}, {"Centimeters", "cm", 0.01L, 0},
        {"Kilometers", "km", 1000, 0}, {"Inches", "in", 0.0254L, 0}, {"Feet", "ft", 0.3048L, 0},
        {"Yards", "yd", 0.9144L, 0}, {"Miles", "mi", 1609.344L, 0}}},
      {"Time",
       {{"Seconds", "s", 1, 0}, {"Minutes", "min", 60, 0}, {"Hours", "h", 3600, 0},
        {"Days", "d", 86400, 0}, {"Weeks", "wk", 604800, 0}}},
      {"Force",
       {{"Newtons", "N", 1, 0}, {"Kilonewtons", "kN", 1000, 0}, {"Pounds", "lbs", 4.4482216152605L, 0},
        {"Kips", "kips", 4448.2216152605L, 0}, {"Tons", "tons", 8896.443230521L, 0},
        {"Kilograms force", "kgf", 9.80665L, 0}}},
      {"Temperature",
       {{"Kelvin", "K", 1, 0}, {"Celsius", "C", 1, 273.15L}, {"Fahrenheit", "F", 5.0L / 9, 459.67L * 5 / 9},
        {"Rankine", "R", 5.0L / 9, 0}}},
      {"Angle",
       {{"Radians", "rad", 1, 0}, {"Degrees", "deg", 3.14159265358979323846L / 180, 0},
        {"Revolutions", "rev", 2 * 3.14159265358979323846L, 0}}},
      {"Computer Bits",
       {{"Bits", "bit", 1, 0}, {"Bytes", "byte", 8, 0}, {"Kilobytes", "KB", 8192, 0},
        {"Megabytes", "MB", 8388608, 0}, {"Gigabytes", "GB", 8589934592.0L, 0}}},
  };
  return catalogue;
}

}  // namespace

TCategory::TCategory(std::string caption, bool userDefined)
    : caption_(std::move(caption)), userDefined_(userDefined) {}

void TCategory::AddUnit(const std::string& caption, const std::string& symbol, long double conversion,
                        long double offset, bool userDefined) {
  if (IndexOf(symbol) >= 0) throw eNameError(symbol + " already exists. A unit's symbol must be unique.");
  units_.push_back({caption, symbol, conversion, offset, false, userDefined});
  if (userDefined) Modified = true;
}

void TCategory::RemoveUnit(int index) {
  Checked(index);
  units_.erase(units_.begin() + index);
  for (int* i : {&base_, &active_, &selected_})
    if (*i >= index && *i > 0) --*i;
  Modified = true;
}

const TUnit& TCategory::Checked(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= units_.size()) throw OutOfRange(index, units_.size());
  return units_[static_cast<std::size_t>(index)];
}

const TUnit& TCategory::Units(int index) const { return Checked(index); }
TUnit& TCategory::Units(int index) { return const_cast<TUnit&>(Checked(index)); }

int TCategory::VisibleUnitsCount() const {
  return static_cast<int>(std::count_if(units_.begin(), units_.end(), [](const TUnit& u) { return !u.Hidden; }));
}

void TCategory::ClearUserUnits() {
  const std::string active = units_.empty() ? "" : units_[static_cast<std::size_t>(active_)].Symbol;
  const std::string selected = units_.empty() ? "" : units_[static_cast<std::size_t>(selected_)].Symbol;
  std::erase_if(units_, [](const TUnit& u) { return u.UserDefined; });
  base_ = 0;
  if (!SetActiveUnit(active)) active_ = 0;
  if (!SetSelectedUnit(selected)) selected_ = 0;
}

int TCategory::IndexOf(const std::string& symbol) const {
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (units_[i].Symbol == symbol) return static_cast<int>(i);
  return -1;
}

void TCategory::SetBaseUnit(int index) {
  const TUnit base = Checked(index);
  for (TUnit& u : units_) {
    u.Offset = (u.Offset - base.Offset) / base.Conversion;
    u.Conversion /= base.Conversion;
  }
  base_ = index;
}

bool TCategory::SetActiveUnit(const std::string& symbol) {
  const int i = IndexOf(symbol);
  if (i < 0) return false;
  active_ = i;
  return true;
}

bool TCategory::SetSelectedUnit(const std::string& symbol) {
  const int i = IndexOf(symbol);
  if (i < 0) return false;
  selected_ = i;
  return true;
}

long double TCategory::Convert(int index) const {
  const TUnit& from = Checked(active_);
  const TUnit& to = Checked(index);
  const long double base = Value * from.Conversion + from.Offset;
  return (base - to.Offset) / to.Conversion;
}

TCategories::TCategories() {
  for (const BuiltInCategory& c : BuiltIn()) {
    TCategory& category = AddCategory(c.caption, false);
    for (const BuiltInUnit& u : c.units) category.AddUnit(u.caption, u.symbol, u.conversion, u.offset, false);
  }
  modified_ = false;
}

TCategory& TCategories::AddCategory(const std::string& caption, bool userDefined) {
  for (const auto& c : categories_)
    if (c->Caption() == caption) throw eNameError(caption + " already exists.");
  categories_.push_back(std::make_unique<TCategory>(caption, userDefined));
  if (userDefined) modified_ = true;
  return *categories_.back();
}

void TCategories::RemoveCategory(int index) {
  Categories(index);
  categories_.erase(categories_.begin() + index);
  modified_ = true;
}

TCategory& TCategories::Categories(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= categories_.size())
    throw OutOfRange(index, categories_.size());
  return *categories_[static_cast<std::size_t>(index)];
}

int TCategories::InCategory(const std::string& unitSymbol) const {
  for (std::size_t i = 0; i < categories_.size(); ++i)
    if (categories_[i]->IndexOf(unitSymbol) >= 0) return static_cast<int>(i);
  return -1;
}

bool TCategories::Modified() const {
  return modified_ || std::any_of(categories_.begin(), categories_.end(),
                                  [](const auto& c) { return c->Modified; });
}

void TCategories::ClearUserCategories() {
  std::erase_if(categories_, [](const auto& c) { return c->UserDefined(); });
  for (auto& c : categories_) c->ClearUserUnits();
}

}  // namespace orvex::frontend
