// The validation refuses results the report could certainly not print
// (loads imposed by a negative limit of unit base resistance, side resistance
// that clays certainly give, a pulled shaft's weight, the concrete of a shaft
// whose tip rests on strong rock), naming the input; the engine, run on the
// same file without the validation, proves it (status 13 naming the column),
// and a file just inside the columns, or whose rows are never computed, runs.
#include "load_fit.h"

#include <gtest/gtest.h>

#include "data_file_check.h"
#include "test_support.h"
#include "unchecked_run.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(LoadFit, RefusesOnlyResultsThatCannotBePrintedAsTheEngineShows) {
  const struct {
    const char* file;
    const char* refusedFor;   // the start of the check's message; null: accepted
    int line;                 // where the check names the input
    int item;
    const char* itemName;
    const char* advice;       // what the message tells to change
    const char* engineNames;  // what the engine's status 13 names
  } cases[] = {
      // The bottom parameter line's limit of unit base resistance, item 7 of a sand line.
      {"imposed_base_too_wide_for_qu_per_volume.ox8d", "QU/VOLUME OF CONCRETE of the most efficient shaft", 7, 7,
       "limit of unit base resistance QB", "give a limit of smaller magnitude (item 7)", "QU/VOLUME OF CONCRETE"},
      {"imposed_base_too_wide_for_qb.ox8d", "QB of the capacity table", 7, 7, "limit of unit base resistance QB",
       "give a limit of smaller magnitude (item 7)", "COLUMN QB"},
      {"imposed_base_too_wide_for_lrfd_qu.ox8d", "LRFD QU of the capacity table", 7, 7,
       "limit of unit base resistance QB", "give a limit of smaller magnitude (item 7)", "COLUMN LRFD QU"},
      // 10 ft stem to 300 ft in clay of 400000 lbs/ft², alpha 1: 1.9 million tons of side resistance.
      {"clay_side_too_wide_for_lrfd_qu.ox8d", "LRFD QU of the capacity table", 7, 4, "cohesion",
       "check that cohesion and its units (item 4)", "COLUMN LRFD QU"},
      // A 12 m stem under a 72 m bell, pulled from 304 m: 43,000 cu. m of concrete.
      {"pulled_shaft_too_heavy_for_wt.ox8d", "WT of the capacity table", 4, 1, "minimum stem diameter DSTART",
       "give a narrower stem (item 1)", "COLUMN WT"},
      // A 40 ft stem 251 ft long, its tip on strong rock averaged over two 5 ft sockets.
      {"strong_rock_tip_concrete_too_wide.ox8d", "the shortest shaft the capacity table gives", 4, 1,
       "minimum stem diameter DSTART", "give a narrower shaft (item 1)", "VOLUME OF CONCRETE"},
      {"imposed_base_fits_qu_per_volume.ox8d", nullptr, 0, 0, nullptr, nullptr, nullptr},
      // The same clay to 150 ft: 945,000 tons.
      {"clay_side_fits_lrfd_qu.ox8d", nullptr, 0, 0, nullptr, nullptr, nullptr},
      // Two 40 ft sockets reach beyond the profile: no row, so no most efficient shaft.
      {"strong_rock_socket_zone_beyond_profile.ox8d", nullptr, 0, 0, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    test::ScratchDir dir("load-fit");
    const fs::path file = dir / c.file;
    fs::copy_file(test::TestData(std::string("unprintable/") + c.file), file);
    const std::vector<TDataFileProblem> errors = OnlyErrors(CheckDataFile(file));
    if (c.refusedFor == nullptr) {
      EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().message);
      EXPECT_EQ(RunDataFile(file, test::BinaryDir()).status, 0);
      continue;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, c.line);
    EXPECT_EQ(errors[0].item, c.item);
    EXPECT_EQ(errors[0].itemName, c.itemName);
    EXPECT_TRUE(errors[0].message.starts_with(c.refusedFor)) << errors[0].message;
    EXPECT_TRUE(test::Contains(errors[0].message, c.advice)) << errors[0].message;

    EXPECT_EQ(test::RunEngineUnchecked(file), 13);
    TRunResult run;
    run.status = 13;
    run.runtime = fs::path(file).replace_extension(".ox8r");
    EXPECT_TRUE(test::Contains(Joined(EngineErrorLines(run)), c.engineNames)) << Joined(EngineErrorLines(run));
  }
}

// Imposed resistance that the profile, the ground left to itself or a
// pulled shaft keep off the report's columns is no reason to refuse.
TEST(LoadFit, LeavesWhatIsNotCertainToTheRun) {
  TFitLayer imposed{1, 0, 40, -1000000, -1000000, 1, 7, 8, 7};
  TFitInputs inputs;
  inputs.minStem = 3;
  inputs.baseSafetyFactor = 3;
  inputs.layers = {imposed};
  ASSERT_EQ(LoadFitProblems(inputs).size(), 1u);  // 13500 tons/cu. yd, as the fixture above

  const struct {
    const char* name;
    void (*change)(TFitInputs&);
  } cases[] = {
      {"a pulled shaft has no base resistance", [](TFitInputs& in) { in.uplift = true; }},
      {"a positive limit only caps what the ground gives", [](TFitInputs& in) { in.layers[0].baseLimitTop = 1000000; }},
      {"strong rock averages apart", [](TFitInputs& in) { in.layers[0].code = 7; }},
      {"a profile too short for a row", [](TFitInputs& in) { in.layers[0].bottom = 7; }},
      {"the zone reaches a layer of the ground's own", [](TFitInputs& in) {
         in.layers[0].bottom = 4;
         in.layers.push_back({1, 4, 40, 0, 0, 1, 9, 10, 7});
       }},
      {"a deeper first row: 13500 / 2 ft", [](TFitInputs& in) { in.topExclusion = 1; }},
  };
  for (const auto& c : cases) {
    TFitInputs changed = inputs;
    c.change(changed);
    EXPECT_TRUE(LoadFitProblems(changed).empty()) << c.name;
  }
}

// Side resistance is counted only where it is certain: a clay's own
// strength, down to a row that certainly ends the printed table.
TEST(LoadFit, LeavesSideResistanceThatIsNotCertainToTheRun) {
  TFitLayer clay{2, 0, 400};
  clay.cohesionTop = clay.cohesionBottom = 400000;
  clay.alphaTop = clay.alphaBottom = 1;
  clay.topLine = 7;
  clay.bottomLine = 8;
  clay.cohesionItem = 4;
  TFitInputs inputs;
  inputs.minStem = 10;
  inputs.lrfd = true;
  inputs.proposedLength = 300;
  inputs.layers = {clay};
  ASSERT_EQ(LoadFitProblems(inputs).size(), 1u);  // 1.9 million tons, as the fixture above

  const struct {
    const char* name;
    void (*change)(TFitInputs&);
  } cases[] = {
      {"sand, whose submerged ground may take side resistance away, above the clay", [](TFitInputs& in) {
         in.layers[0].top = 10;
         in.layers.insert(in.layers.begin(), TFitLayer{1, 0, 10});
       }},
      {"a positive limit caps the clay's", [](TFitInputs& in) { in.layers[0].sideLimitTop = in.layers[0].sideLimitBottom = 1000; }},
      {"several lengths end their tables elsewhere", [](TFitInputs& in) { in.multipleLengths = true; }},
      {"a design load ends the table where the ground decides", [](TFitInputs& in) { in.proposedLength.reset(); }},
  };
  for (const auto& c : cases) {
    TFitInputs changed = inputs;
    c.change(changed);
    EXPECT_TRUE(LoadFitProblems(changed).empty()) << c.name;
  }
}

}  // namespace
}  // namespace orvex
