// A project snapshot brings back every value exactly: a unit switch there and
// back leaves rounding in every converted value, a deleted layer and a new
// criterion leave other tables; restoring must undo all of it in memory, not
// only to the eight digits a data file holds.
#include "project_snapshot.h"

#include <gtest/gtest.h>

#include "data_file_writer.h"
#include "layer_edit.h"
#include "test_support.h"

namespace orvex::frontend {
namespace {

TEST(TProjectSnapshot, RestoreGivesBackEveryFieldAndTableValueExactly) {
  TMainTables tables;
  auto read = TProgramData::CreateFromFile(tables, test::Example("sand-over-clay.ox8d"), 1);
  ASSERT_FALSE(read.error.has_value()) << *read.error;
  TProgramData& project = *read.project;
  ASSERT_GE(tables.D.RowCount(), 2);
  const TProjectSnapshot before = TProjectSnapshot::Of(project);
  const std::string file = FormatDataFile(project);
  const long double depth = tables.D.GetFloatValue(kBottomDepth, 0);

  project.SetUnits(2);
  project.SetUnits(1);
  EXPECT_FALSE(TProjectSnapshot::Of(project) == before);  // the round trip left its rounding
  DeleteLayer(tables.D, 0);
  ChangeCriterion(tables.D, 0, tables.D.GetIntValue(kSoilType, 0) == 1 ? 2 : 1);
  project.Title = "Changed";
  project.FileName = "elsewhere.ox8d";

  before.RestoreInto(project);
  EXPECT_TRUE(TProjectSnapshot::Of(project) == before);
  EXPECT_EQ(tables.D.GetFloatValue(kBottomDepth, 0), depth);
  EXPECT_EQ(project.FileName, "elsewhere.ox8d");  // where it is saved is no edit
  EXPECT_TRUE(project.Changed());
  project.FileName = read.project->FileName;
  EXPECT_EQ(FormatDataFile(project), file);
}

TEST(TProjectSnapshot, RestoreAcrossAUnitSwitchKeepsTheTablesInTheProjectsSystem) {
  TMainTables tables;
  auto project = TProgramData::Create(tables);
  const TProjectSnapshot english = TProjectSnapshot::Of(*project);
  project->SetUnits(2);
  const TProjectSnapshot si = TProjectSnapshot::Of(*project);

  english.RestoreInto(*project);
  EXPECT_EQ(project->fUnits, 1);
  for (TGridTable* table : tables.All()) EXPECT_EQ(table->Units(), 1) << table->Caption;
  si.RestoreInto(*project);
  EXPECT_EQ(project->fUnits, 2);
  for (TGridTable* table : tables.All()) EXPECT_EQ(table->Units(), 2) << table->Caption;
  EXPECT_TRUE(TProjectSnapshot::Of(*project) == si);
}

}  // namespace
}  // namespace orvex::frontend
