#include "main_tables.h"

#include <limits>

#include "column_types.h"
#include "layer_edit.h"

namespace orvex::frontend {

namespace {

struct ColumnSpec {
  ColumnClass cls;
  std::vector<std::string> heading;  // single lines get a blank line above them
  std::string units = {};
  int32_t intDefault = 0;
  int32_t minimum = std::numeric_limits<int32_t>::min();
  int32_t maximum = std::numeric_limits<int32_t>::max();
  long double floatDefault = 0;
  std::vector<std::string> names = {};
};

ColumnSpec Float(std::vector<std::string> heading, std::string units = {}, long double def = 0) {
  return {ColumnClass::Float, std::move(heading), std::move(units), 0, 0, 0, def};
}

ColumnSpec Int(std::vector<std::string> heading, int32_t minimum, int32_t maximum, int32_t def = 0) {
  return {ColumnClass::Int, std::move(heading), {}, def, minimum, maximum};
}

ColumnSpec Enum(std::vector<std::string> heading, std::vector<std::string> names) {
  return {ColumnClass::Enum, std::move(heading), {}, 0, 0, 0, 0, std::move(names)};
}

void AddColumn(TGridTable& table, const ColumnSpec& declared) {
  TColumn& column = table.AddColumn(declared.cls);
  column.Heading = declared.heading;
  if (column.Heading.size() == 1) column.Heading.insert(column.Heading.begin(), "");
  switch (declared.cls) {
    case ColumnClass::Float: {
      auto& c = static_cast<TFloatColumn&>(column);
      c.UnitsString = declared.units;
      c.Default = declared.floatDefault;
      break;
    }
    case ColumnClass::Int: {
      auto& c = static_cast<TIntColumn&>(column);
      c.Default = declared.intDefault;
      c.Minimum = declared.minimum;
      c.Maximum = declared.maximum;
      break;
    }
    case ColumnClass::Enum:
      for (const std::string& name : declared.names) column.AddEnumStr(name);
      break;
    default: break;
  }
}

struct TemplateSpec {
  TGridTable TMainTables::*table;
  int identifier;
  const char* caption;
  bool hardwired;
  std::vector<ColumnSpec> columns;
};

std::vector<ColumnSpec> ClayColumns() {
  return {Float({"Total Unit Weight"}, "F/L2^3"), Float({"Cohesion"}, "F/L2^2"),
          Int({"Blow Counts", "-Optional-"}, 0, 100), Float({"Alpha", "Factor"}),
          Float({"Bearing Capacity", "Coefficient, Nc"})};
}

std::vector<ColumnSpec> StrongRockColumns(const char* thickness, const char* rqd) {
  return {Float({"Rock Compressive", "Strength"}, "F/L2^2"),
          Float({"Concrete Compressive", "Strength"}, "F/L2^2"),
          Float({"Discontinuity", "Spacing"}, "L2"),
          Float({thickness, "Thickness"}, "L2"),
          Float({"Socket", "Diameter"}, "L2"),
          Float({"Elastic", "Modulus"}, "F/L^2"),
          Float({rqd})};
}

std::vector<ColumnSpec> RollinsColumns() {
  return {Float({"Total Unit Weight"}, "F/L2^3"), Int({"Blow Counts"}, -2147483600, 2147483600),
          Float({"Beta", "(optional)"})};
}

// Soil types 1 to 9 in code order.
const std::vector<TemplateSpec>& Templates() {
  static const std::vector<TemplateSpec> specs{
      {&TMainTables::tblDataSand, 1, "Sand Layer Data", true,
       {Float({"Total Unit Weight"}, "F/L2^3"), Float({"Friction Angle"}),
        Int({"Blow Counts", "-Optional-"}, 0, 100), Float({"Ko"}), Float({"Beta"}),
        Int({"Method"}, 1, 2, 1), Float({"Interface Angle"}), Float({"OCR"})}},
      {&TMainTables::tblDataClay, 2, "Clay Layer Data", true, ClayColumns()},
      {&TMainTables::tblDataShale, 3, "Shale Layer Data", true, ClayColumns()},
      {&TMainTables::tblDataStrongRock, 4, "Strong Rock Layer Data", true,
       StrongRockColumns("Dicontinuity", "RQD, %")},
      {&TMainTables::tblDataGravel, 5, "Decomposed Geo. Layer Data", true,
       {Float({"Total Unit Weight,"}, "F/L2^3"), Int({"Blow Counts", "(SPT Test)"}, 0, 100),
        Float({"Poisson's", "Ratio"}), Float({"Young's Modulus", "-optional-"}, "F/L^2"),
        Float({"Socket", "Diameter"}, "L2")}},
      {&TMainTables::tblDataWeakRock, 6, "Weak Rock Layer Data", true,
       {Float({"Rock Compressive", "Strength"}, "F/L2^2"),
        Enum({"Interface", "Condition"},
             {"Rough Surface w/closed joints", "Smooth Surface w/closed joints", "Rough Surface w/open joints",
              "Smooth Surface w/open joints"}),
        Float({"Concrete", "Slump"}, "L"), Float({"Interface Friction", "Angle, Deg."}),
        Float({"Socket", "Diameter"}, "L2"), Float({"Elastic Modulus of", "Rock Core"}, "F/L^2"),
        Float({"RQD", "(%)"})}},
      {&TMainTables::tblNewStrongRock, 7, "Strong Rock Layer Data", true,
       StrongRockColumns("Discontinuity", "RQD,%")},
      {&TMainTables::tblDataGravellysand, 31, "Gravelly Sand Layer Data", false, RollinsColumns()},
      {&TMainTables::tblRollinsGravel, 32, "Gravel Layer Data", false, RollinsColumns()},
  };
  return specs;
}

}  // namespace

const std::array<std::string, 9>& SoilTypeNames() {
  static const std::array<std::string, 9> names{
      "sand (FHWA Spec.)",
      "clay (FHWA Spec.)",
      "shale (Reese & Aurora)",
      "strong rock (FHWA-side frict. or end bear.)",
      "decomposed rock/gravel (FHWA Spec.)",
      "weak rock (FHWA Spec.)",
      "strong rock (side friction + end bearing)",
      "gravelly sand (Rollins et al)",
      "gravel (Rollins et al)",
  };
  return names;
}

namespace {
// The notes the table windows show under the grid.
const std::string kSandNote =
    "The user may optionally enter blow counts only in cases the friction angle is not readily available.\n"
    "When both friction angels and blow counts are entered, only friction angels are used for computation. \n"
    "If the user intends to use Ko for side-friction computation, please leave Beta as zero. \n"
    "If the user intends to use Beta coefficient for side-friction computation, please leave Ko as zero.\n"
    "If the user designates zero values for both Ko and Beta, the program will internally generate Beta for \n"
    "side-friction computation.";
const std::string kClayNote =
    "The user may optionally enter blow counts only in cases the cohesion is not readily available.\n"
    "If the user designates zero values for both Alpha factor and Nc,\n"
    "the program will internally generate those values during computation.";
const std::string kSoilLayerNoteAsd =
    "Max. Side Friction and Max. End Bearing:\n"
    "\u00b7 If entries are left as zero, the program assumes no limits in side friction and end bearing computed by "
    "the program.";
const std::string kSoilLayerNoteLrfd =
    kSoilLayerNoteAsd +
    "\nLRFD Resistance Factors\n"
    "\u00b7 Options for entering LRFD resistance factors for side friction and for for tip resistance in each layer.";
}  // namespace

TMainTables::TMainTables() {
  for (const TemplateSpec& declared : Templates()) {
    TGridTable& table = this->*declared.table;
    table.SetIdentifier(declared.identifier);
    table.Caption = declared.caption;
    table.HardwiredButton = declared.hardwired;
    table.SetMinRows(2);
    table.MaxRows = 2;
    table.TopLeft = "Location, 1=Top, 2=Bottom";
    for (const ColumnSpec& column : declared.columns) AddColumn(table, column);
  }

  D.SetIdentifier(21);
  D.Caption = "Soil Layer Data";
  D.SetMinRows(1);
  D.MaxRows = kMaxSoilLayers;
  D.TopLeft = "Layer";
  AddColumn(D, Enum({"                    Soil Type                      "},
                    std::vector<std::string>(SoilTypeNames().begin(), SoilTypeNames().end())));
  AddColumn(D, Float({"Depth at Bottom ", "of each Layer"}, "L2"));
  TColumn& layerData = D.AddColumn(ColumnClass::Table);
  layerData.Heading = {"                   Layer  Data", "               "};
  auto& templates = static_cast<TTableColumn&>(layerData).Templates;
  templates.Resize(0);
  for (const TemplateSpec& declared : Templates()) templates.Add(&(this->*declared.table));
  AddColumn(D, Float({"Max. Side ", "Friction"}, "F/L2^2"));
  AddColumn(D, Float({"Max. End ", "Bearing"}, "F/L2^2"));
  AddColumn(D, Float({"LRFD Resistance Factor", "(Side Friction)"}, {}, 1));
  AddColumn(D, Float({"LRFD Resistance Factor", "(End Bearing)"}, {}, 1));

  TblTZDepth.SetIdentifier(10);
  TblTZDepth.Caption = "Generated t-z curves";
  TblTZDepth.SetMinRows(1);
  TblTZDepth.MaxRows = 20;
  AddColumn(TblTZDepth, Float({"Depth"}, "L2"));

  tblDataSand.Comments = kSandNote;
  tblDataClay.Comments = kClayNote;
  D.Comments = kSoilLayerNoteAsd;

  FillMinimumRows();
  ResetChanged();
}

TGridTable* TMainTables::Template(int code) {
  if (code < 1 || code > static_cast<int>(Templates().size())) return nullptr;
  return &(this->*Templates()[static_cast<std::size_t>(code - 1)].table);
}

std::vector<TGridTable*> TMainTables::All() {
  std::vector<TGridTable*> tables{&D};
  for (const TemplateSpec& declared : Templates()) tables.push_back(&(this->*declared.table));
  tables.push_back(&TblTZDepth);
  return tables;
}

void TMainTables::SetUnits(int system) {
  for (TGridTable* table : All()) table->SetUnits(system);
}

void TMainTables::Empty() {
  for (TGridTable* table : All()) table->SetRowCount(0);
}

void TMainTables::FillMinimumRows() {
  for (TGridTable* table : All())
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
}

bool TMainTables::AnyChanged() {
  for (TGridTable* table : All())
    if (table->Changed()) return true;
  return false;
}

void TMainTables::ResetChanged() {
  for (TGridTable* table : All()) table->ResetChanged();
}

void TMainTables::ShowResistanceFactors(bool visible) {
  D.GetColumn(kSideResistanceFactor).Visible = visible;
  D.GetColumn(kEndResistanceFactor).Visible = visible;
  D.Comments = visible ? kSoilLayerNoteLrfd : kSoilLayerNoteAsd;
}

}  // namespace orvex::frontend
