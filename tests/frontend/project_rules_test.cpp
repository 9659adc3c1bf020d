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

// Each way of varying the shaft is offered while it can apply or while the
// project holds it; its check mark is what the data file keeps.
TEST(ProjectRules, LengthOptionsStayAvailableWhileTheProjectHoldsThem) {
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  const struct {
    int method, ipent, ichart;
    bool lengthsOn, chartsOn, lengthsAvailable, chartsAvailable;
  } cases[] = {
      {2, 0, 0, false, false, true, true},
      {2, 1, 0, true, false, true, false},
      {2, 0, 1, false, true, false, true},
      {1, 0, 0, false, false, false, true},
      // Switched to a design load with charts on: they are kept, so they show.
      {1, 0, 1, false, true, false, true},
      // Multiple lengths are dropped with a design load: neither shown nor in the way.
      {1, 1, 0, false, false, false, true},
      // Both held (never written so, but a project may be edited into it): both can be turned off.
      {2, 1, 1, true, true, true, true},
  };
  for (const auto& c : cases) {
    project->METHOD = c.method;
    project->IPENT = c.ipent;
    project->IChart = c.ichart;
    SCOPED_TRACE(testing::Message() << "METHOD " << c.method << " IPENT " << c.ipent << " IChart " << c.ichart);
    EXPECT_EQ(MultipleLengthsOn(*project), c.lengthsOn);
    EXPECT_EQ(DesignChartsOn(*project), c.chartsOn);
    EXPECT_EQ(MultipleLengthsAvailable(*project), c.lengthsAvailable);
    EXPECT_EQ(DesignChartsAvailable(*project), c.chartsAvailable);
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
