// The validation refuses a negative limit of unit base resistance whose
// imposed loads the report could not print, naming the limit; the engine,
// run on the same file without the validation, proves it (status 13 naming
// the column), and a file just inside the columns runs.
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

TEST(LoadFit, RefusesOnlyImposedLoadsThatCannotBePrintedAsTheEngineShows) {
  const struct {
    const char* file;
    const char* refusedFor;  // the start of the check's message; null: accepted
    const char* engineNames;  // what the engine's status 13 names
  } cases[] = {
      {"imposed_base_too_wide_for_qu_per_volume.ox8d", "QU/VOLUME OF CONCRETE of the most efficient shaft",
       "QU/VOLUME OF CONCRETE"},
      {"imposed_base_too_wide_for_qb.ox8d", "QB of the capacity table", "COLUMN QB"},
      {"imposed_base_too_wide_for_lrfd_qu.ox8d", "LRFD QU of the capacity table", "COLUMN LRFD QU"},
      {"imposed_base_fits_qu_per_volume.ox8d", nullptr, nullptr},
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
    // The bottom parameter line's limit of unit base resistance, item 7 of a sand line.
    EXPECT_EQ(errors[0].line, 7);
    EXPECT_EQ(errors[0].item, 7);
    EXPECT_EQ(errors[0].itemName, "limit of unit base resistance QB");
    EXPECT_TRUE(errors[0].message.starts_with(c.refusedFor)) << errors[0].message;
    EXPECT_TRUE(test::Contains(errors[0].message, "give a limit of smaller magnitude (item 7)")) << errors[0].message;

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

}  // namespace
}  // namespace orvex
