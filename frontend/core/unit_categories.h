// The unit-conversion catalogue: categories ("Length", "Time", "Force",
// "Temperature", "Angle", "Computer Bits"), each a list of units with their
// size in the category's base unit. It is a stand-alone converter offered to
// the user; no entry field, table or computation converts through it.
//
// A unit converts to the base unit as base = value * Conversion + Offset
// (the offset serves the temperature scales and is 0 elsewhere). The
// category holds one value in its active unit; Convert(i) gives that value
// in unit i.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvex::frontend {

// A caption or symbol that already exists, or an index out of range.
class eNameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TUnit {
  std::string Caption;     // "Feet"
  std::string Symbol;      // "ft", unique within the catalogue's category
  long double Conversion;  // size in the base unit
  long double Offset = 0;  // base value of the unit's zero (temperature)
  bool Hidden = false;
  bool UserDefined = false;
};

class TCategory {
 public:
  explicit TCategory(std::string caption, bool userDefined = false);

  const std::string& Caption() const { return caption_; }
  bool UserDefined() const { return userDefined_; }

  // eNameError "<symbol> already exists. A unit's symbol must be unique."
  void AddUnit(const std::string& caption, const std::string& symbol, long double conversion,
               long double offset = 0, bool userDefined = true);
  void RemoveUnit(int index);
  const TUnit& Units(int index) const;
  TUnit& Units(int index);
  int UnitsCount() const { return static_cast<int>(units_.size()); }
  int VisibleUnitsCount() const;
  void ClearUserUnits();
  int IndexOf(const std::string& symbol) const;  // -1 when absent

  // The base unit, by index: every size is re-expressed in the new base.
  void SetBaseUnit(int index);
  int BaseUnit() const { return base_; }

  // The unit of Value, and the unit ConvertToSelected answers in; false when
  // no unit has that symbol.
  bool SetActiveUnit(const std::string& symbol);
  bool SetSelectedUnit(const std::string& symbol);
  int ActiveUnit() const { return active_; }
  int SelectedUnit() const { return selected_; }

  long double Value = 0;  // in the active unit
  long double Convert(int index) const;
  long double ConvertToSelected() const { return Convert(selected_); }

  bool Modified = false;

 private:
  const TUnit& Checked(int index) const;

  std::string caption_;
  bool userDefined_;
  std::vector<TUnit> units_;
  int base_ = 0;
  int active_ = 0;
  int selected_ = 0;
};

class TCategories {
 public:
  // The catalogue as the program starts with it.
  TCategories();

  // eNameError "<caption> already exists."
  TCategory& AddCategory(const std::string& caption, bool userDefined = true);
  void RemoveCategory(int index);
  // eNameError "<i> Out of Range 0-<count>"
  TCategory& Categories(int index);
  int CategoriesCount() const { return static_cast<int>(categories_.size()); }
  // The category that holds a unit with this symbol, or -1.
  int InCategory(const std::string& unitSymbol) const;
  bool Modified() const;
  void ClearUserCategories();

 private:
  std::vector<std::unique_ptr<TCategory>> categories_;
  bool modified_ = false;
};

}  // namespace orvex::frontend
