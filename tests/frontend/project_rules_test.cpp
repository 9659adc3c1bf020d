#include "project_rules.h"

#include <gtest/gtest.h>

#include "result_availability.h"

namespace orvex::frontend {
namespace {

TEST(ProjectRules, DesignMethodShowsTheResistanceFactorsOnlyForLrfd) {
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  project->NLRFD = 2;
  ShowResistanceFactorsOf(*project, tables);
  EXPECT_FALSE(tables.D.GetColumn(kSideResistanceFactor).Visible);
  EXPECT_TRUE(SetDesignMethod(*project, tables, 1));
  EXPECT_EQ(project->NLRFD, 1);
  EXPECT_TRUE(tables.D.GetColumn(kSideResistanceFactor).Visible);
  EXPECT_TRUE(tables.D.GetColumn(kEndResistanceFactor).Visible);
  EXPECT_FALSE(SetDesignMethod(*project, tables, 1));  // no change, nothing to mark
  EXPECT_TRUE(SetComputationMethod(*project, 1));
  EXPECT_FALSE(SetComputationMethod(*project, 1));
}

// Only one of proposed length and design load is given; zero clears nothing.
TEST(ProjectRules, APositiveLengthOrLoadClearsTheOther) {
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  struct Case {
    long double TProgramData::*given;
    long double value, pd, lpd;
  } cases[] = {{&TProgramData::PD, 30, 30, 0}, {&TProgramData::LPD, 500, 0, 500}, {&TProgramData::PD, 0, 0, 200}};
  for (const Case& c : cases) {
    project->PD = 40;
    project->LPD = 200;
    (*project).*c.given = c.value;
    KeepOneOfLengthAndLoad(*project, c.given);
    EXPECT_EQ(project->PD, c.pd);
    EXPECT_EQ(project->LPD, c.lpd);
  }
}

TEST(ResultAvailability, CurvesClearedToZerosAreNoCurves) {
  TGraphPlot graph;
  EXPECT_FALSE(HasCurves(graph));
  graph.SetLineCount(2);
  graph.SetCount(3);
  EXPECT_FALSE(HasCurves(graph));  // the bounds a run did not write
  graph.GetData(1, 2) = {0, 0.5L};
  EXPECT_TRUE(HasCurves(graph));
}

}  // namespace
}  // namespace orvex::frontend
