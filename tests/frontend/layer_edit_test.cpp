#include "layer_edit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "layer_edit_carry_over.h"
#include "layer_edit_checks.h"
#include "layer_edit_sand.h"
#include "layer_layouts.h"
#include "main_tables.h"

namespace orvex::frontend {
namespace {

// A value that names its column and row, so a value in the wrong place shows.
long double Marker(int col, int row) { return 10 * (col + 1) + row + 1; }

void FillMarkers(TGridTable& table) {
  for (int col = 0; col < table.ColCount(); ++col)
    for (int row = 0; row < table.RowCount(); ++row) {
      long double value = Marker(col, row);
      if (table.GetColumn(col).Class() == ColumnClass::Enum) value = 1 + row;  // interface condition 1..4
      SetCellNumber(table, col, row, value);
    }
}

struct Profile {
  TMainTables tables;
  TGridTable& d = tables.D;
  explicit Profile(std::initializer_list<int> codes) {
    d.SetRowCount(0);
    int layer = 0;
    for (int code : codes) {
      AddLayer(d);
      d.SetIntValue(kSoilType, layer, code);
      d.SetFloatValue(kBottomDepth, layer, 10.0L * (layer + 1));
      d.SetFloatValue(kMaxSideFriction, layer, 100 + layer);
      d.SetFloatValue(kMaxEndBearing, layer, 200 + layer);
      d.SetFloatValue(kSideResistanceFactor, layer, 0.5L + layer / 10.0L);
      d.SetFloatValue(kEndResistanceFactor, layer, 0.6L + layer / 10.0L);
      FillMarkers(*tables.LayerTable(layer));
      ++layer;
    }
  }
};

TEST(CarrySlots, EveryColumnOfEveryCriterionHasExactlyOneSlot) {
  TMainTables tables;
  for (int code = 1; code <= 9; ++code) {
    std::multiset<int> columns;
    for (const TCarrySlot& slot : CarrySlots())
      if (slot.ColumnOf(code) >= 0) columns.insert(slot.ColumnOf(code));
    const int count = tables.Template(code)->ColCount();
    for (int col = 0; col < count; ++col) EXPECT_EQ(columns.count(col), 1u) << "code " << code << " col " << col;
    EXPECT_EQ(static_cast<int>(columns.size()), count) << "code " << code;
  }
}

// from -> to: for every column of the new criterion, the column of the old
// one whose value it takes, or -1 for the template's default.
struct CarryCase {
  int from, to;
  std::map<int, int> sourceOf;
};

class CriterionChange : public testing::TestWithParam<CarryCase> {};

TEST_P(CriterionChange, CarriesLikeToLikeTopAndBottom) {
  const CarryCase& c = GetParam();
  Profile p{c.from};
  TGridTable& d = p.d;
  ChangeCriterion(d, 0, c.to);
  ASSERT_EQ(d.GetIntValue(kSoilType, 0), c.to);
  const TGridTable& fresh = *p.tables.LayerTable(0);
  const TGridTable& blank = *p.tables.Template(c.to);
  ASSERT_EQ(static_cast<int>(c.sourceOf.size()), fresh.ColCount());
  for (const auto& [col, source] : c.sourceOf)
    for (int row = 0; row < 2; ++row) {
      const bool sourceIsEnum = p.tables.Template(c.from)->GetColumn(std::max(source, 0)).Class() == ColumnClass::Enum;
      const long double expected =
          source < 0 ? CellNumber(blank, col, 0) : (sourceIsEnum ? 1 + row : Marker(source, row));
      EXPECT_EQ(CellNumber(fresh, col, row), expected) << "col " << col << " row " << row;
    }
  // The layer's own values in D stay.
  EXPECT_EQ(d.GetFloatValue(kBottomDepth, 0), 10);
  EXPECT_EQ(d.GetFloatValue(kMaxSideFriction, 0), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CriterionChange,
    testing::Values(
        // clay to shale keeps all five
        CarryCase{2, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        // clay to sand: unit weight and blow count only; the procedure stays Ko
        CarryCase{2, 1, {{0, 0}, {1, -1}, {2, 2}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}}},
        // the two strong rocks share every column
        CarryCase{4, 7, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        CarryCase{8, 9, {{0, 0}, {1, 1}, {2, 2}}},
        // sand to gravel: unit weight, blow count, beta
        CarryCase{1, 9, {{0, 0}, {1, 2}, {2, 4}}},
        // decomposed rock's Young's modulus (3) is a modulus, its socket
        // diameter (4) a diameter
        CarryCase{5, 4, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, 4}, {5, 3}, {6, -1}}},
        CarryCase{6, 5, {{0, -1}, {1, -1}, {2, -1}, {3, 5}, {4, 4}}},
        // a weak-rock interface condition is not a sand procedure
        CarryCase{6, 1, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, 3}, {7, -1}}}));

TEST(CriterionChange, SameCodeKeepsTheTable) {
  Profile p{1};
  const TGridTable* before = p.tables.LayerTable(0);
  ChangeCriterion(p.d, 0, 1);
  EXPECT_EQ(p.tables.LayerTable(0), before);
  EXPECT_EQ(CellNumber(*before, kSandExponentColumn, 1), Marker(kSandExponentColumn, 1));
}

// What a change would clear is what the carry-over drops, never a choice
// from a list, and nothing when the dropped values are all 0.
TEST(CriterionChange, ListsTheTypedValuesItWouldClear) {
  using Names = std::vector<std::string>;
  Profile clay{2};
  EXPECT_EQ(ValuesClearedByChange(clay.d, 0, 3), Names{});  // clay -> shale keeps all
  EXPECT_EQ(ValuesClearedByChange(clay.d, 0, 2), Names{});
  EXPECT_EQ(ValuesClearedByChange(clay.d, 0, 1),
            (Names{"cohesion", "alpha factor", "bearing capacity coefficient Nc"}));
  Profile sand{1};
  EXPECT_EQ(ValuesClearedByChange(sand.d, 0, 9),
            (Names{"friction angle", "Ko", "interface friction angle", "preconsolidation stress exponent m"}));
  Profile weak{6};
  EXPECT_EQ(ValuesClearedByChange(weak.d, 0, 4), (Names{"interface friction angle", "concrete slump"}));
  // Zeros are nothing typed.
  Profile fresh{2};
  for (int col : {1, 3, 4})
    for (int row = 0; row < 2; ++row) SetCellNumber(*fresh.tables.LayerTable(0), col, row, 0);
  EXPECT_EQ(ValuesClearedByChange(fresh.d, 0, 1), Names{});
}

// Every value of layer `from` of `a` equals layer `to` of `b`.
void ExpectSameLayer(const Profile& a, int from, const Profile& b, int to) {
  for (int col : {kSoilType, kBottomDepth, kMaxSideFriction, kMaxEndBearing, kSideResistanceFactor,
                  kEndResistanceFactor})
    EXPECT_EQ(CellNumber(a.d, col, from), CellNumber(b.d, col, to)) << "D col " << col;
  const TGridTable& x = *a.tables.LayerTable(from);
  const TGridTable& y = *b.tables.LayerTable(to);
  ASSERT_EQ(x.ColCount(), y.ColCount());
  for (int col = 0; col < x.ColCount(); ++col)
    for (int row = 0; row < 2; ++row) EXPECT_EQ(CellNumber(x, col, row), CellNumber(y, col, row)) << col;
  EXPECT_EQ(y.fID, to + 1);
}

TEST(InsertLayer, AboveLayerTwoOfThreeMovesTheLowerLayersWithEveryValue) {
  const Profile before{2, 1, 1};
  Profile p{2, 1, 1};
  InsertLayer(p.d, 1);
  ASSERT_EQ(p.d.RowCount(), 4);
  ExpectSameLayer(before, 0, p, 0);
  ExpectSameLayer(before, 1, p, 2);  // sand, exponent m included
  ExpectSameLayer(before, 2, p, 3);
  EXPECT_EQ(p.d.GetIntValue(kSoilType, 1), 1);
  EXPECT_EQ(p.d.GetFloatValue(kBottomDepth, 1), 0);
  EXPECT_EQ(p.d.GetFloatValue(kMaxSideFriction, 1), 0);
  EXPECT_EQ(p.d.GetFloatValue(kSideResistanceFactor, 1), 1);
  EXPECT_EQ(p.d.GetFloatValue(kEndResistanceFactor, 1), 1);
  const TGridTable& fresh = *p.tables.LayerTable(1);
  for (int col = 0; col < fresh.ColCount(); ++col)
    EXPECT_EQ(CellNumber(fresh, col, 0), col == kSandMethodColumn ? 1 : 0) << col;
}

TEST(DeleteLayer, LayersBelowMoveUpWithEveryValue) {
  const Profile before{2, 1, 1};
  Profile p{2, 1, 1};
  DeleteLayer(p.d, 0);
  ASSERT_EQ(p.d.RowCount(), 2);
  ExpectSameLayer(before, 1, p, 0);
  ExpectSameLayer(before, 2, p, 1);
}

TEST(LayerLimit, TheTableTheDialogAndTheCheckAgreeOnTwentyNine) {
  EXPECT_EQ(kMaxSoilLayers, 29);
  TMainTables tables;
  EXPECT_EQ(tables.D.MaxRows, kMaxSoilLayers);
  tables.D.SetRowCount(28);
  EXPECT_EQ(AddLayer(tables.D), 28);
  EXPECT_FALSE(CanAddLayer(tables.D));
  for (auto refused : {+[](TGridTable& d) { AddLayer(d); }, +[](TGridTable& d) { InsertLayer(d, 0); }}) {
    try {
      refused(tables.D);
      ADD_FAILURE() << "layer 30 accepted";
    } catch (const ELayerLimitError& e) {
      EXPECT_STREQ(e.what(), "A soil profile holds at most 29 layers, the most the analysis takes.");
    }
    EXPECT_EQ(tables.D.RowCount(), 29);
  }
}

TEST(BottomDepth, MustLieBelowTheLayerAboveAndAboveAGivenLayerBelow) {
  Profile p{1, 2, 1};  // bottoms 10, 20, 30 ft
  p.d.SetFloatValue(kBottomDepth, 2, 0);  // a new layer: bottom not given yet
  struct Case {
    int row;
    long double depth;
    int units;
    const char* problem;  // nullptr: accepted
  } cases[] = {
      {0, 5, 1, nullptr},
      {0, 0, 1, "Depth at Bottom of layer 1 must be greater than 0 ft, the ground surface."},
      {0, 20, 2, "Depth at Bottom of layer 1 must be less than 20 m, the bottom of layer 2."},
      {1, 10, 1, "Depth at Bottom of layer 2 must be greater than 10 ft, the bottom of layer 1."},
      {1, 500, 1, nullptr},  // the layer below has no bottom yet
      {2, 20.5L, 1, nullptr},
      {2, -1, 1, "Depth at Bottom of layer 3 must be greater than 20 ft, the bottom of layer 2."},
  };
  for (const Case& c : cases) {
    const auto problem = BottomDepthProblem(p.d, c.row, c.depth, c.units);
    EXPECT_EQ(problem.value_or("accepted"), c.problem ? c.problem : "accepted") << c.row << " " << double(c.depth);
  }
}

TEST(SandMethod, KeepsOnlyTheValuesOfTheChosenProcedure) {
  struct Case {
    TSandMethod method;
    std::set<int> cleared;
  } cases[] = {
      {TSandMethod::Ko, {kSandBetaColumn, kSandExponentColumn}},
      {TSandMethod::Beta, {kSandKoColumn, kSandInterfaceAngleColumn, kSandExponentColumn}},
      {TSandMethod::ChenKulhawy, {kSandBetaColumn, kSandKoColumn}},
  };
  for (const Case& c : cases) {
    Profile p{1};
    TGridTable& sand = *p.tables.LayerTable(0);
    ApplySandMethod(sand, c.method);
    EXPECT_EQ(SandMethodOf(sand), c.method);
    for (int col = 0; col < sand.ColCount(); ++col)
      for (int row = 0; row < 2; ++row) {
        long double expected = c.cleared.count(col) ? 0 : Marker(col, row);
        if (col == kSandMethodColumn) expected = static_cast<int>(c.method);
        EXPECT_EQ(CellNumber(sand, col, row), expected) << "method " << int(c.method) << " col " << col;
      }
  }
}

}  // namespace
}  // namespace orvex::frontend
