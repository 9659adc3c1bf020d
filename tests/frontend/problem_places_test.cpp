#include "problem_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_file_layout.h"
#include "main_tables.h"
#include "program_data.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

// Every value the data file holds has a window and a field the user can
// find; only the fixed placeholder words have none.
TEST(ProblemPlaces, EveryItemOfTheDataFileHasAPlace) {
  const TDataFileLayout& layout = DataFileLayout();
  std::vector<TItemLayout> items;
  for (const TLineLayout* line : {&layout.units, &layout.options, &layout.shaft, &layout.soil, &layout.multipleLengths,
                                  &layout.designChart, &layout.layerHeader, &layout.tzDepthCount})
    items.insert(items.end(), line->begin(), line->end());
  items.push_back(layout.settlement);
  items.push_back(layout.tzDepth);
  for (int code = 1; code <= 9; ++code) {
    const TCriterionLayout* criterion = FindCriterionLayout(code);
    ASSERT_NE(criterion, nullptr);
    items.insert(items.end(), criterion->parameters.begin(), criterion->parameters.end());
    for (const TLineLayout& extra : criterion->extraLines) items.insert(items.end(), extra.begin(), extra.end());
  }
  for (const TItemLayout& item : items) {
    if (item.kind == TWordKind::Placeholder) continue;
    EXPECT_TRUE(PlaceOfItem(item.name, 2)) << item.name;
  }
  EXPECT_FALSE(PlaceOfItem("no such item", 0));
}

// A new project's first Run: each problem names the window and the field,
// never DSTART, EPILE or LPD, and keeps where it stands in the file.
TEST(ProblemPlaces, ANewProjectsProblemsNameWindowsAndFields) {
  const test::ScratchDir dir("problem-places");
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  project->FileName = (dir.path() / "new.ox8d").string();
  project->Save();
  const std::vector<TDataFileProblem> problems = OnlyErrors(CheckDataFile(project->FileName));
  ASSERT_FALSE(problems.empty());
  std::vector<std::string> texts;
  for (const TDataFileProblem& problem : problems) {
    const std::string text = ProblemForUser("new.ox8d", problem);
    texts.push_back(text);
    for (const char* internal : {"DSTART", "EPILE", "LPD", "PD ", "WTD"})
      EXPECT_EQ(text.find(internal), std::string::npos) << text;
    EXPECT_NE(text.find("(line " + std::to_string(problem.line)), std::string::npos) << text;
  }
  EXPECT_EQ(texts[0].rfind("Drilled-Shaft Properties, Minimum Shaft Diameter, B, to be Considered: ", 0), 0u)
      << texts[0];
}

TEST(ProblemPlaces, LayerProblemsNameTheLayerAndItsWindow) {
  TDataFileProblem problem{30, 4, "cohesion 900000 is out of range: stronger than this is rock; describe it as rock"};
  problem.itemName = "cohesion";
  problem.layer = 3;
  EXPECT_EQ(ProblemForUser("pier.ox8d", problem),
            "Data for Layer 3, Cohesion: 900000 is out of range: stronger than this is rock; describe it as rock "
            "(line 30, item 4 of pier.ox8d)");
  problem.itemName = "depth of the layer bottom";
  problem.message = "expected a real number (depth of the layer bottom), found \"x\"";
  EXPECT_EQ(ProblemForUser("pier.ox8d", problem),
            "Soil Layers, Depth at Bottom of layer 3: expected a real number (Depth at Bottom of layer 3), found \"x\" "
            "(line 30, item 4 of pier.ox8d)");
  // Without a field: the file's own form.
  problem.itemName.clear();
  EXPECT_EQ(ProblemForUser("pier.ox8d", problem), FormatProblem("pier.ox8d", problem));
}

}  // namespace
}  // namespace orvex::frontend
