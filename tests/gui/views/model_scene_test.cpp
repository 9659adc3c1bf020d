// What the model views draw, as numbers and texts: layer colours, layer
// descriptions, the shaft with its bell and zones, the elevation's scale and
// the size factor of the profiles.
#include <gtest/gtest.h>

#include <cmath>

#include "main_tables.h"
#include "program_data.h"
#include "views/layer_colors.h"
#include "views/layer_texts.h"
#include "views/model_scene.h"
#include "views/side_view_geometry.h"
#include "views/size_factor.h"

namespace orvex::gui {
namespace {

using frontend::kBottomDepth;
using frontend::kSoilType;

// Only three of the ten colours are pinned by value; the rest is the wrap by position modulo ten,
// and that neighbours differ.
TEST(LayerColor, RepeatsTheTenColoursByPosition) {
  EXPECT_EQ(LayerColor(0), (TRgb{0.8, 0.55, 0}));
  EXPECT_EQ(LayerColor(6), (TRgb{0.8, 0, 0.8}));
  EXPECT_EQ(LayerColor(9), (TRgb{0.65, 0.4, 0.2}));
  EXPECT_EQ(LayerColor(10), LayerColor(0));  // layer 11 looks like layer 1
  EXPECT_EQ(LayerColor(23), LayerColor(3));
  EXPECT_NE(LayerColor(1), LayerColor(2));
}

// Rows read value, step up, step down; at a power of ten the step crosses it (1 down is 0.9, 10 up
// is 20), and 2.5, off the ladder, goes to 3 and 1.
TEST(SizeFactor, StepsThroughOneToNineTimesAPowerOfTen) {
  struct Case {
    double from, up, down;
  } cases[] = {
      {1, 2, 0.9},   {9, 10, 8},   {10, 20, 9},    {20, 30, 10},   {0.9, 1, 0.8},
      {0.3, 0.4, 0.2}, {2.5, 3, 1}, {100, 200, 90}, {0.01, 0.02, 0.009},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SizeFactorUp(c.from), c.up) << c.from;
    EXPECT_DOUBLE_EQ(SizeFactorDown(c.from), c.down) << c.from;
  }
}

// Zero, negative and NaN all step as from 1: up to 2, down to 0.9.
TEST(SizeFactor, AFactorNotAboveZeroStepsFromOne) {
  for (double bad : {0.0, -3.0, std::nan("")}) {
    EXPECT_DOUBLE_EQ(SizeFactorUp(bad), 2) << bad;
    EXPECT_DOUBLE_EQ(SizeFactorDown(bad), 0.9) << bad;
  }
  // On the ladder above, forty steps down from 1 pass 0.1, 0.01, 0.001 and 0.0001 and end near
  // 6e-5, still above zero.
  double factor = 1;
  for (int i = 0; i < 40; ++i) factor = SizeFactorDown(factor);
  EXPECT_GT(factor, 0);
}

// project_ is declared after tables_ and made over them, so a scene built from project_ shows the
// rows each test adds to tables_.
class SceneTest : public ::testing::Test {
 protected:
  // Adds a layer of `code` down to `bottom` with its top-row values.
  void AddLayer(int code, double bottom, std::initializer_list<std::pair<int, double>> topValues) {
    const int row = tables_.D.RowCount();
    // Appends a row with its soil code and bottom depth, then writes each (column, value) pair
    // into row 0 of that layer's table.
    tables_.D.SetRowCount(row + 1);
    tables_.D.SetIntValue(kSoilType, row, code);
    tables_.D.SetFloatValue(kBottomDepth, row, bottom);
    for (const auto& [column, value] : topValues) tables_.LayerTable(row)->SetFloatValue(column, 0, value);
  }

  frontend::TMainTables tables_;
  std::unique_ptr<frontend::TProgramData> project_ = frontend::TProgramData::Create(tables_);
};

TEST_F(SceneTest, LayerDescriptionsReadTheTopRowOfEachLayer) {
  // Emptied first, so the eight added rows are the only layers.
  tables_.D.SetRowCount(0);
  AddLayer(1, 10, {{0, 120}, {1, 32}});
  AddLayer(2, 22.5, {{0, 118.5}, {1, 1500}});
  AddLayer(3, 30, {{0, 130}, {1, 4000}});
  AddLayer(4, 40, {});
  AddLayer(5, 45, {});
  AddLayer(6, 50, {});
  AddLayer(8, 55, {});
  AddLayer(9, 60, {});
  // A layer's depth range runs from the previous bottom (0 for the first) to its own; codes 3 to 6
  // show none here.
  const std::vector<std::vector<std::string>> expected{
      {"depth= 0 - 10 ft; Sand", "Unit Wt= 120 lbs/ft^3; phi= 32 deg"},
      {"depth= 10 - 22.5 ft; Clay", "Unit Wt= 118.5 lbs/ft^3; c= 1500 lbs/ft^2"},
      {"Shale", "Unit Wt= 130 lbs/ft^3; c= 4000 lbs/ft^2"},
      {"Strong Rock"},
      {"Decomposed Rock"},
      {"Weak Rock"},
      {"depth= 50 - 55 ft; Gravelly Sand"},
      {"depth= 55 - 60 ft; Gravel"},
  };
  const TModelScene scene = BuildModelScene(*project_, nullptr, {});
  ASSERT_EQ(scene.layers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(scene.layers[i].description, expected[i]) << i;
  EXPECT_EQ(scene.layers[1].label, "Layer 2: clay (FHWA Spec.)");
  // In SI the depths convert at 0.3048: 10 ft is 3.048 m, and 22.5 ft is 6.858 m.
  tables_.SetUnits(2);
  const TModelScene si = BuildModelScene(*project_, nullptr, {});
  EXPECT_EQ(si.layers[1].description[0], "depth= 3.048 - 6.858 m; Clay");
  EXPECT_NE(si.layers[1].description[1].find(" kN/m^3; c= "), std::string::npos) << si.layers[1].description[1];
  EXPECT_EQ(si.layers[1].description[1].substr(si.layers[1].description[1].size() - 7), " kN/m^2");
  // The second argument is the units (1 feet, 2 metres); whole numbers print without decimals.
  EXPECT_EQ(DepthLabel(22.5, 1), "22.5 ft");
  EXPECT_EQ(DepthLabel(3, 2), "3 m");
}

TEST_F(SceneTest, BelledShaftWithZonesToScaleInTheElevation) {
  tables_.D.SetRowCount(0);
  AddLayer(1, 20, {});
  AddLayer(2, 50, {});
  project_->DSTART = 3;
  project_->RATIO = 2;
  project_->BELANGL = 45;
  project_->TOPLENG = 5;
  project_->BS = 3;
  project_->PD = 40;
  project_->WTD = 12;
  const TModelScene scene = BuildModelScene(*project_, nullptr, {});
  EXPECT_DOUBLE_EQ(scene.shaft.baseDiameter, 6);
  EXPECT_NEAR(scene.shaft.bellHeight, 1.5, 1e-12);  // (6 - 3) / 2 at 45 degrees
  EXPECT_DOUBLE_EQ(scene.depthRange, 50);
  EXPECT_DOUBLE_EQ(scene.waterDepth, 12);

  // Zone, stem, zone, bell from the top down, each band meeting the next.
  const std::vector<TShaftQuad> quads = ShaftQuads(scene.shaft);
  ASSERT_EQ(quads.size(), 4u);
  const TShaftPart parts[] = {TShaftPart::ExcludedZone, TShaftPart::Stem, TShaftPart::ExcludedZone,
                              TShaftPart::Bell};
  // Each band's top is corners[0].y and its bottom corners[2].y: a top band of 5, the stem to 37,
  // then 1.5 each of zone and bell.
  const double bands[][2] = {{0, 5}, {5, 37}, {37, 38.5}, {38.5, 40}};
  for (std::size_t i = 0; i < quads.size(); ++i) {
    EXPECT_EQ(quads[i].part, parts[i]) << i;
    EXPECT_DOUBLE_EQ(quads[i].corners[0].y, bands[i][0]) << i;
    EXPECT_DOUBLE_EQ(quads[i].corners[2].y, bands[i][1]) << i;
  }
  EXPECT_DOUBLE_EQ(quads[3].corners[2].x, 3);  // the bell reaches the base radius

  // Depth to scale: equal depths give equal pixel heights, and widths share the scale.
  const TSideWorld world = SideWorldOf(scene, 700, 600);
  const double y0 = world.ToPixel(0, 0, 700, 600).y;
  const double y20 = world.ToPixel(0, 20, 700, 600).y;
  const double y40 = world.ToPixel(0, 40, 700, 600).y;
  EXPECT_NEAR(y40 - y20, y20 - y0, 1);
  const double shaftWidth = world.ToPixel(3, 0, 700, 600).x - world.ToPixel(0, 0, 700, 600).x;
  // At one scale, 3 across equals 3/20 of the 20-deep step, within 1.5 pixels.
  EXPECT_NEAR(shaftWidth, (y20 - y0) * 3 / 20, 1.5);
  EXPECT_GT(world.ToPixel(0, 50, 700, 600).y, 600 - kSideBottomMargin - 2);
  // ToWorld inverts ToPixel: the pixel row of 40 gives back depth 40.
  const TPoint2 back = world.ToWorld(world.ToPixel(2, 30, 700, 600).x, y40, 700, 600);
  EXPECT_NEAR(back.y, 40, 0.1);
}

TEST_F(SceneTest, StraightShaftHasNoBellAndAShaftWithoutDiameterIsNotDrawn) {
  project_->DSTART = 2;
  project_->RATIO = 0;
  project_->PD = 30;
  EXPECT_FALSE(BuildModelScene(*project_, nullptr, {}).shaft.Belled());
  project_->DSTART = 0;
  EXPECT_TRUE(ShaftQuads(BuildModelScene(*project_, nullptr, {}).shaft).empty());
}

}  // namespace
}  // namespace orvex::gui
