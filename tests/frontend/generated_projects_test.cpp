// Projects generated with every value inside its range either run to an
// analysis outcome (status 0, or 7 when the profile is too short for the
// design load) or are refused by the validation naming line and item; none
// ends with a status of bad input (12, 13) or a failed step. A project
// refused only for results the report could not print is run without the
// validation too: the engine must end it with status 13, or the refusal was
// wrong. The count is small here; ORVEX_GENERATED_PROJECTS=1000 runs the
// full sweep, and the tally of outcomes is printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "data_file_check.h"
#include "project_generator.h"
#include "run_pipeline.h"
#include "test_support.h"
#include "unchecked_run.h"

namespace orvex {
namespace {

int ProjectCount() {
  const char* count = std::getenv("ORVEX_GENERATED_PROJECTS");
  return count != nullptr ? std::atoi(count) : 25;
}

TEST(GeneratedProjects, RunToAnOutcomeOrAreRefusedByLineAndItem) {
  test::ScratchDir dir;
  const std::filesystem::path file = dir / "generated.ox8d";
  int refused = 0;
  int refusedUnprintable = 0;
  int provedUnprintable = 0;  // ended with status 13 when run unchecked
  std::map<int, int> statuses;
  for (int seed = 1; seed <= ProjectCount(); ++seed) {
    const std::string text = test::TProjectGenerator(static_cast<uint32_t>(seed)).Project();
    test::WriteFile(file, text);
    const std::vector<TDataFileProblem> problems = CheckDataFile(file);
    if (HasErrors(problems)) {
      ++refused;
      bool unprintable = true;
      for (const TDataFileProblem& p : OnlyErrors(problems)) {
        EXPECT_GT(p.line, 0) << "seed " << seed << ": " << p.message;
        EXPECT_GT(p.item, 0) << "seed " << seed << ": " << p.message << "\n" << text;
        unprintable = unprintable && test::Contains(p.message, "can print");
      }
      if (unprintable) {
        ++refusedUnprintable;
        const int32_t status = test::RunEngineUnchecked(file);
        if (status == 13) ++provedUnprintable;
        EXPECT_EQ(status, 13) << "seed " << seed << ": refused, yet the engine prints it\n"
                              << OnlyErrors(problems).front().message << "\n" << text;
      }
      continue;
    }
    const TRunResult result = RunDataFile(file, test::BinaryDir());
    ++statuses[result.status];
    EXPECT_TRUE(result.status == 0 || result.status == 7)
        << "seed " << seed << ": status " << result.status << "\n"
        << text << "\n" << [&] {
             std::string lines;
             for (const std::string& line : EngineErrorLines(result)) lines += line + "\n";
             return lines;
           }();
  }
  std::cout << ProjectCount() << " projects: " << refused << " refused (" << refusedUnprintable
            << " for results the report could not print, " << provedUnprintable
            << " of them ending with status 13 when run unchecked)";
  for (const auto& [status, count] : statuses) std::cout << ", " << count << " with status " << status;
  std::cout << '\n';
  // Most generated projects are analysed: the generator stays inside the ranges.
  EXPECT_LT(refused, ProjectCount() / 2 + 1);
}

}  // namespace
}  // namespace orvex
