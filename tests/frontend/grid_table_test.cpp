#include "grid_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column_types.h"
#include "entry_errors.h"
#include "main_tables.h"

namespace orvex::frontend {
namespace {

constexpr long double kPsfPerKPa = 224.8089237L / (3.280839895L * 3.280839895L);

std::string AssignErrorOf(TGridTable& table, int col, int row, const std::string& text) {
  try {
    table.SetStringValue(col, row, text);
  } catch (const EAssignError& e) {
    return e.what();
  }
  return "(accepted)";
}

// One column of every storing class, with defaults that differ from zero.
struct SmallTable {
  TGridTable table;
  TEnumColumn& kind = table.Add<TEnumColumn>();
  TIntColumn& count = table.Add<TIntColumn>();
  TFloatColumn& depth = table.Add<TFloatColumn>();
  TStringColumn& note = table.Add<TStringColumn>();
  SmallTable() {
    kind.AddEnumStr("first");
    kind.AddEnumStr("second");
    count.Default = 7;
    count.Minimum = 0;
    count.Maximum = 100;
    depth.Default = 2.5L;
    depth.UnitsString = "L2";
    note.Default = "n/a";
  }
};

TEST(TGridTable, RowCountTrimsAndRefillsWithDefaults) {
  SmallTable t;
  t.table.SetRowCount(2);
  t.table.SetFloatValue(2, 1, 9);
  t.table.SetRowCount(-3);
  EXPECT_EQ(t.table.RowCount(), 0);
  for (int c = 0; c < t.table.ColCount(); ++c) EXPECT_EQ(t.table.GetColumn(c).Count(), 0) << c;

  t.table.SetRowCount(4);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(t.table.GetIntValue(0, r), 1);
    EXPECT_EQ(t.table.GetIntValue(1, r), 7);
    EXPECT_EQ(t.table.GetFloatValue(2, r), 2.5L);
    EXPECT_EQ(t.table.GetStringValue(3, r), "n/a");
  }
}

TEST(TGridTable, RowGroupsAndSameGroupWrites) {
  SmallTable t;
  t.table.SetRowGroup(2);
  t.count.SameGroup = true;
  t.table.SetRowCount(4);
  t.table.SetIntValue(1, 3, 42);  // second group: rows 2 and 3
  EXPECT_EQ(t.table.GetIntValue(1, 1), 7);
  EXPECT_EQ(t.table.GetIntValue(1, 2), 42);
  EXPECT_EQ(t.table.GetIntValue(1, 3), 42);
  t.table.SetFloatValue(2, 3, 1);  // not SameGroup: one row only
  EXPECT_EQ(t.table.GetFloatValue(2, 2), 2.5L);

  t.table.InsertRowGroup(3);  // before the group of row 3
  EXPECT_EQ(t.table.RowCount(), 6);
  EXPECT_EQ(t.table.GetIntValue(1, 2), 7);
  EXPECT_EQ(t.table.GetIntValue(1, 4), 42);
  t.table.DeleteRowGroup(5);
  EXPECT_EQ(t.table.RowCount(), 4);
  EXPECT_EQ(t.table.GetIntValue(1, 3), 7);
}

TEST(TGridTable, CellTextEntryMessages) {
  SmallTable t;
  t.table.SetRowCount(1);
  struct Case {
    int col;
    const char* text;
    bool editorOpen;
    const char* message;
  };
  const Case cases[] = {
      {1, "2.5", true, "Entry must be an integer."},
      {1, "150", true, "Entry must be between 0 and 100."},
      {1, "-1", true, "Entry must be between 0 and 100."},
      {1, "1e12", false, "Entry must be between 0 and 100."},  // beyond any integer
      {1, "", false, "Entry cannot be blank."},
      {2, "  ", false, "Entry cannot be blank."},
      {2, "abc", false, "abc is not a valid number."},
      {2, "1/0", false, "1/0 is not a valid number."},
      {0, "2.5", false, "Value must be an integer."},
  };
  for (const Case& c : cases) {
    t.table.SetEditorOpen(c.editorOpen);
    EXPECT_EQ(AssignErrorOf(t.table, c.col, 0, c.text), c.message) << c.text;
  }

  t.table.SetEditorOpen(true);
  t.table.SetStringValue(1, 0, "3.00000000001");  // within 1E-10 of a whole number
  EXPECT_EQ(t.table.GetIntValue(1, 0), 3);
  t.table.SetEditorOpen(false);
  t.table.SetStringValue(1, 0, "150.4");  // limits and wholeness bind the open editor only
  EXPECT_EQ(t.table.GetIntValue(1, 0), 150);
  t.table.SetStringValue(2, 0, "12*3.28");
  EXPECT_NEAR(static_cast<double>(t.table.GetFloatValue(2, 0)), 39.36, 1e-12);
  EXPECT_EQ(t.table.GetStringValue(2, 0), "39.36");
  t.table.SetStringValue(0, 0, "1+1");
  EXPECT_EQ(t.table.GetIntValue(0, 0), 2);
}

TEST(TGridTable, GuardsAgainstMisuse) {
  SmallTable t;
  t.table.SetRowCount(1);
  EXPECT_THROW(t.table.GetFloatValue(1, 0), EGridTableError);
  try {
    t.table.SetIntValue(2, 0, 1);
    FAIL();
  } catch (const EGridTableError& e) {
    EXPECT_STREQ(e.what(), "Data of wrong type");
  }
  EXPECT_THROW(t.table.GetIntValue(1, 1), EGridTableError);
  EXPECT_THROW(t.table.GetIntValue(9, 0), EGridTableError);
  try {
    t.table.SetMinRows(0);
    FAIL();
  } catch (const EGridTableError& e) {
    EXPECT_STREQ(e.what(), "Value must be greater than 0");
  }
  EXPECT_THROW(t.table.Col<TFloatColumn>(1), EGridTableError);
  EXPECT_FALSE(t.table.CellExists(0, 1));
  EXPECT_TRUE(t.table.CellExists(3, 0));
}

TEST(TGridTable, ReplaceColumnKeepsHeadingAndFlags) {
  SmallTable t;
  t.table.SetRowCount(2);
  t.count.Heading = {"Blow Counts", "-Optional-"};
  t.count.Visible = false;
  t.count.SameGroup = true;
  TColumn& replaced = t.table.ReplaceColumn(1, ColumnClass::Float);
  EXPECT_EQ(replaced.Class(), ColumnClass::Float);
  EXPECT_EQ(replaced.Heading, (std::vector<std::string>{"Blow Counts", "-Optional-"}));
  EXPECT_FALSE(replaced.Visible);
  EXPECT_TRUE(replaced.SameGroup);
  EXPECT_EQ(replaced.Count(), 2);
  EXPECT_EQ(t.table.GetFloatValue(1, 1), 0);
}

TEST(TGridTable, TopDepthPairsChainRows) {
  TGridTable table;
  auto& top = table.Add<TFloatColumn>();
  auto& bottom = table.Add<TFloatColumn>();
  top.SetTopDepth(true);
  table.SetRowCount(3);
  table.SetFloatValue(1, 0, 10);  // bottom of row 0 is the top of row 1
  table.SetFloatValue(1, 1, 20);
  table.SetFloatValue(0, 2, 25);  // top of row 2 is the bottom of row 1
  EXPECT_EQ(table.GetFloatValue(0, 1), 10);
  EXPECT_EQ(table.GetFloatValue(1, 1), 25);
  EXPECT_EQ(table.GetFloatValue(0, 2), 25);

  table.InsertRowGroup(1);  // new row between 10 and 25... starts at 10, ends where the next starts
  EXPECT_EQ(table.GetFloatValue(0, 1), 10);
  EXPECT_EQ(table.GetFloatValue(1, 1), 10);
  table.SetFloatValue(1, 1, 15);
  EXPECT_EQ(table.GetFloatValue(0, 2), 15);
  table.DeleteRowGroup(2);  // the former row 3 now starts where row 1 ends
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.GetFloatValue(0, 2), 15);
  (void)bottom;

  TGridTable bad;
  auto& lone = bad.Add<TFloatColumn>();
  bad.Add<TIntColumn>();
  EXPECT_THROW(lone.SetTopDepth(true), EGridTableError);
}

TEST(TGridTable, RegistryAndIdentifiers) {
  TGridTable a;
  TGridTable b;
  EXPECT_NE(a.Identifier(), b.Identifier());
  EXPECT_EQ(TGridTable::FindByIdentifier(a.Identifier()), &a);
  const int old = a.Identifier();
  a.SetIdentifier(b.Identifier());  // swap
  EXPECT_EQ(b.Identifier(), old);
  EXPECT_EQ(TGridTable::FindByIdentifier(old), &b);
  a.SetIdentifier(-5);  // ignored
  EXPECT_EQ(TGridTable::FindByIdentifier(a.Identifier()), &a);

  TGridTableList list;
  list.AddByIdent(a.Identifier());
  list.Add(TGridTable::RegistryIndexOf(&b));
  list.AddByIdent(-77);
  EXPECT_EQ(list.Elements(0), &a);
  EXPECT_EQ(list.Elements(1), &b);
  EXPECT_EQ(list.Elements(2), nullptr);
  EXPECT_EQ(list.Elements(3), nullptr);
  {
    TGridTable c;
    EXPECT_EQ(TGridTable::RegistryAt(TGridTable::RegistryIndexOf(&c)), &c);
  }
  EXPECT_EQ(list.Elements(0), &a);
}

class SoilLayerTable : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.D.SetRowCount(4);
    for (int row = 0; row < 4; ++row) {
      tables.D.SetFloatValue(kBottomDepth, row, 10.0L * (row + 1));
      tables.LayerTable(row)->SetFloatValue(0, 0, 100 + row);  // unit weight, top
    }
  }
  TMainTables tables;
};

TEST_F(SoilLayerTable, MainTablesAreDeclared) {
  EXPECT_EQ(tables.D.Identifier(), 21);
  EXPECT_EQ(tables.TblTZDepth.Identifier(), 10);
  const int identifiers[] = {1, 2, 3, 4, 5, 6, 7, 31, 32};
  for (int code = 1; code <= 9; ++code) {
    EXPECT_EQ(tables.Template(code)->Identifier(), identifiers[code - 1]) << code;
    EXPECT_EQ(tables.Template(code)->MinRows(), 2);
  }
  EXPECT_EQ(tables.All().size(), 11u);
  EXPECT_EQ(tables.D.GetColumn(0).GetEnumCount(), 9);
  EXPECT_EQ(tables.Template(6)->GetColumn(1).GetEnumStr(3), "Smooth Surface w/open joints");
  EXPECT_EQ(tables.Template(1)->GetColumn(5).Class(), ColumnClass::Int);
  EXPECT_EQ(tables.Template(1)->GetIntValue(5, 0), 1);  // Method defaults to 1
  EXPECT_EQ(tables.D.GetFloatValue(kSideResistanceFactor, 0), 1);
  EXPECT_EQ(tables.D.GetColumn(kBottomDepth).GetDisplayHeadings(1), "of each Layer (ft)  ");
  EXPECT_EQ(tables.D.HeadingRows(), 2);
}

TEST_F(SoilLayerTable, ChangingSoilTypeReplacesOnlyThatLayersTable) {
  TGridTable* first = tables.LayerTable(0);
  TGridTable* third = tables.LayerTable(2);
  tables.D.SetIntValue(kSoilType, 1, 2);  // layer 2 becomes clay
  TGridTable* clay = tables.LayerTable(1);
  ASSERT_NE(clay, nullptr);
  EXPECT_EQ(clay->Caption, "Clay Layer Data");
  EXPECT_EQ(clay->RowCount(), 2);
  EXPECT_EQ(clay->ColCount(), 5);
  EXPECT_EQ(clay->GetFloatValue(0, 0), 0);  // fresh template defaults
  EXPECT_EQ(clay->WindowCaption(), "Clay Layer Data  2");
  EXPECT_EQ(tables.LayerTable(0), first);
  EXPECT_EQ(tables.LayerTable(2), third);
  EXPECT_EQ(first->GetFloatValue(0, 0), 100);
  EXPECT_EQ(third->GetFloatValue(0, 0), 102);

  tables.D.SetIntValue(kSoilType, 1, 12);  // no such soil type: no parameter table
  EXPECT_EQ(tables.LayerTable(1), nullptr);
  EXPECT_FALSE(tables.D.CellExists(kLayerData, 1));
  tables.D.SetStringValue(kSoilType, 1, "9");
  EXPECT_EQ(tables.LayerTable(1)->Caption, "Gravel Layer Data");
}

TEST_F(SoilLayerTable, DeletingAndInsertingRenumbersSubTables) {
  TGridTable* third = tables.LayerTable(2);
  TGridTable* fourth = tables.LayerTable(3);
  tables.D.DeleteRowGroup(1);
  ASSERT_EQ(tables.D.RowCount(), 3);
  EXPECT_EQ(tables.LayerTable(1), third);
  EXPECT_EQ(tables.LayerTable(2), fourth);
  EXPECT_EQ(third->fID, 2);
  EXPECT_EQ(fourth->fID, 3);
  EXPECT_EQ(fourth->Path(), " 3");
  EXPECT_EQ(fourth->WindowCaption(), "Sand Layer Data  3");

  tables.D.InsertRowGroup(0);
  EXPECT_EQ(tables.LayerTable(0)->fID, 1);
  EXPECT_EQ(tables.LayerTable(0)->GetFloatValue(0, 0), 0);
  EXPECT_EQ(fourth->fID, 4);
}

TEST_F(SoilLayerTable, UnitSwitchConvertsNestedTablesAndBack) {
  tables.D.SetIntValue(kSoilType, 1, 2);
  TGridTable& clay = *tables.LayerTable(1);
  clay.SetFloatValue(1, 0, 2000);  // cohesion, lbs/ft^2
  clay.SetFloatValue(3, 0, 0.55L);  // alpha, no units
  tables.D.SetFloatValue(kMaxSideFriction, 1, 5000);
  tables.D.SetFloatValue(kSideResistanceFactor, 1, 0.45L);
  tables.TblTZDepth.SetFloatValue(0, 0, 10);

  tables.SetUnits(2);
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kBottomDepth, 1)), 6.096, 1e-9);  // 20 ft; the stored factor is 3.280839895 ft per m
  EXPECT_NEAR(static_cast<double>(clay.GetFloatValue(1, 0)), static_cast<double>(2000 / kPsfPerKPa), 1e-9);
  EXPECT_NEAR(static_cast<double>(clay.GetFloatValue(1, 0)), 95.76052, 1e-4);
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kMaxSideFriction, 1)), 239.4013, 1e-3);
  EXPECT_EQ(clay.GetFloatValue(3, 0), 0.55L);
  EXPECT_EQ(tables.D.GetFloatValue(kSideResistanceFactor, 1), 0.45L);
  EXPECT_NEAR(static_cast<double>(tables.TblTZDepth.GetFloatValue(0, 0)), 3.048, 1e-9);
  EXPECT_EQ(clay.Units(), 2);
  EXPECT_EQ(tables.D.GetColumn(kBottomDepth).GetDisplayHeadings(1), "of each Layer (m)  ");

  // A layer added in SI takes the table's system.
  tables.D.AddRowGroup();
  EXPECT_EQ(tables.LayerTable(4)->Units(), 2);

  tables.SetUnits(1);
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kBottomDepth, 1)), 20, 1e-12);
  EXPECT_NEAR(static_cast<double>(clay.GetFloatValue(1, 0)), 2000, 1e-9);
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kMaxSideFriction, 1)), 5000, 1e-9);
}

// A cell takes a number with a unit of its column's kind in either system,
// nested layer tables included; a unit of another kind is refused naming both.
TEST_F(SoilLayerTable, CellsTakeANumberWithAUnit) {
  tables.D.SetIntValue(kSoilType, 1, 2);
  TGridTable& clay = *tables.LayerTable(1);
  tables.D.SetStringValue(kBottomDepth, 1, "6.096 m");
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kBottomDepth, 1)), 20, 1e-9);
  clay.SetStringValue(1, 0, "1 ksf");  // cohesion in lbs/ft^2
  EXPECT_NEAR(static_cast<double>(clay.GetFloatValue(1, 0)), 1000, 1e-9);
  EXPECT_EQ(AssignErrorOf(clay, 1, 0, "3 ft"),
            "Entry could not be evaluated:\nft is a length; this field takes a stress or modulus (lbs/ft^2)");
  EXPECT_EQ(AssignErrorOf(clay, 3, 0, "2 m"), "Entry could not be evaluated:\nm is a length; this field takes a plain number");
  EXPECT_EQ(AssignErrorOf(clay, 1, 0, "3 parsecs"), "3 parsecs is not a valid number.");

  tables.SetUnits(2);
  tables.D.SetStringValue(kBottomDepth, 1, "30 ft");
  EXPECT_NEAR(static_cast<double>(tables.D.GetFloatValue(kBottomDepth, 1)), 9.144, 1e-9);
  clay.SetStringValue(1, 0, "0.1 MPa");
  EXPECT_NEAR(static_cast<double>(clay.GetFloatValue(1, 0)), 100, 1e-9);
}

TEST_F(SoilLayerTable, ChangedFlagsRiseFromSubTables) {
  EXPECT_FALSE(tables.D.Changed());
  tables.LayerTable(2)->SetChanged(true);
  EXPECT_TRUE(tables.D.Changed());
  EXPECT_TRUE(tables.AnyChanged());
  tables.D.ResetChanged();
  EXPECT_FALSE(tables.LayerTable(2)->Changed());
  EXPECT_FALSE(tables.AnyChanged());
}

// The table windows show these notes under the grid; the soil layer table's
// note names the resistance factors only while their columns show.
TEST(TMainTables, NotesOfTheSandClayAndSoilLayerTables) {
  TMainTables tables;
  EXPECT_NE(tables.tblDataSand.Comments.find("please leave Beta as zero"), std::string::npos);
  EXPECT_NE(tables.tblDataClay.Comments.find("zero values for both Alpha factor and Nc"), std::string::npos);
  EXPECT_EQ(tables.D.Comments.find("LRFD Resistance Factors"), std::string::npos);
  tables.ShowResistanceFactors(true);
  EXPECT_EQ(tables.D.Comments.rfind("Max. Side Friction and Max. End Bearing:\n", 0), 0u);
  EXPECT_NE(tables.D.Comments.find("\nLRFD Resistance Factors\n"), std::string::npos);
  tables.ShowResistanceFactors(false);
  EXPECT_EQ(tables.D.Comments.find("LRFD"), std::string::npos);
}

}  // namespace
}  // namespace orvex::frontend
