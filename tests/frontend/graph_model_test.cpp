#include "graph_model.h"

#include <gtest/gtest.h>

#include "general_real_text.h"

namespace orvex::frontend {
namespace {

TEST(GraphModel, NewLinesTakeTheSetsPointCountAndTheirPositionAsNumber) {
  TGraphPlot graph;
  graph.SetLineCount(2);
  graph.SetCount(4);
  graph.GetData(1, 3) = {7, 8};
  graph.SetLineCount(3);
  EXPECT_EQ(graph.GetLines(2).GetCount(), 4);
  EXPECT_EQ(graph.GetLines(2).fValue, 3);
  EXPECT_TRUE(graph.GetLines(2).fVisible);
  EXPECT_TRUE(graph.GetLines(2).fActive);
  EXPECT_EQ(graph.GetData(1, 3).x, 7);  // existing lines are kept

  graph.SetLineCount(-1);
  EXPECT_EQ(graph.GetLineCount(), 0);
  EXPECT_EQ(graph.GetCount(), 0);
  EXPECT_FALSE(graph.HasSomethingToDraw());
  graph.SetCount(5);  // nothing without lines
  graph.SetLineCount(1);
  EXPECT_EQ(graph.GetCount(), 0);
  graph.GetLines(0).SetCount(-3);
  EXPECT_EQ(graph.GetLines(0).GetCount(), 0);
}

TEST(GraphModel, LayerLinesAreASetOfTheirOwn) {
  TGraphPlot graph;
  graph.SetLineCount(1);
  graph.SetCount(6);
  graph.SetLayerLineCount(2);
  graph.SetLayerCount(1);
  EXPECT_EQ(graph.GetLayerLineCount(), 2);
  EXPECT_EQ(graph.GetLayerCount(), 1);
  EXPECT_EQ(graph.GetCount(), 6);
}

TEST(GraphModel, LineNameComesFromItsNameThenTheDefaultsThenItsNumber) {
  TGraphPlot graph;
  graph.SetLineCount(3);
  graph.fDefLineNames = {"first"};
  graph.GetLines(2).fValueS = "own";
  EXPECT_EQ(graph.GetLines(0).GetLineName(), "first");
  EXPECT_EQ(graph.GetLines(1).GetLineName(), "Curve #2");
  EXPECT_EQ(graph.GetLines(2).GetLineName(), "own");
  graph.GetLines(1).fValue = 2.5L;
  graph.fCurveName = "Pile ";
  EXPECT_EQ(graph.GetLines(1).GetLineName(), "Pile 2.5");
}

TEST(GraphModel, UnitsAreClampedToTheThreeSystems) {
  TGraphPlot graph;
  for (const auto& [given, kept] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
    graph.SetUnits(given);
    EXPECT_EQ(graph.fUnits, kept) << given;
  }
}

TEST(GeneralRealText, WritesTheShortestFormUpToTheDigitsAsked) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {4, "4"},          {3.5L, "3.5"},        {0.9L + 0.152L, "1.052"}, {-0.25L, "-0.25"},
      {0, "0"},          {30000000, "30000000"}, {0.00001L, "0.00001"}, {0.0000015L, "1.5E-6"},
      {1e20L, "1E20"},   {123456789012345.0L, "123456789012345"},     {1234567890123456.0L, "1.23456789012346E15"},
      {1.0L / 3, "0.333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralRealText(c.value), c.text) << static_cast<double>(c.value);
  EXPECT_EQ(GeneralRealText(2.0L / 3, 8), "0.66666667");
}

}  // namespace
}  // namespace orvex::frontend
