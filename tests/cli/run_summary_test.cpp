// The capacity results that `orvex run` prints per case, as text and as JSON.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string out;
};

Outcome RunOrvex(const std::string& arguments, const fs::path& capture) {
  const std::string command =
      "'" + (test::BinaryDir() / "orvex").string() + "' " + arguments + " >'" + (capture / "out").string() + "' 2>'" + (capture / "err").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFile(capture / "out")};
}

struct RunSummary : ::testing::Test {
  test::ScratchDir dir{"orvex-summary"};
  fs::path Copy(const std::string& fixture) {
    const fs::path target = dir / fixture;
    fs::copy_file(test::TestData(fixture), target);
    return target;
  }
};

TEST_F(RunSummary, TextGivesTheLengthFoundAndTheDesignValues) {
  const fs::path data = Copy("belled_shaft_ratio_2_at_30_degrees.ox8d");
  const Outcome run = RunOrvex("run '" + data.string() + "'", dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("  case 1: diameter 3.00 FT, base 6.00 FT, length found 22.0 FT\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("    QS 89.5, QB 254.5, QU 344.0 TONS\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    LRFD QS 49.2, LRFD QB 101.8, LRFD QU 151.0 TONS\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  most efficient shaft: diameter 3.00 FT, base 6.00 FT"), std::string::npos) << run.out;
}

TEST_F(RunSummary, JsonCarriesUnitsCasesAndFootByFootRows) {
  const fs::path data = Copy("belled_shaft_ratio_2_at_30_degrees.ox8d");
  const Outcome run = RunOrvex("run --json '" + data.string() + "'", dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const nlohmann::json all = nlohmann::json::parse(run.out);
  ASSERT_EQ(all.size(), 1u);
  const nlohmann::json& file = all[0];
  EXPECT_EQ(file["units"]["length"], "FT");
  EXPECT_EQ(file["units"]["load"], "TONS");
  EXPECT_EQ(file["analysis"]["design"], "lrfd");
  ASSERT_EQ(file["cases"].size(), 1u);
  const nlohmann::json& c = file["cases"][0];
  EXPECT_DOUBLE_EQ(c["length"].get<double>(), 22.0);
  // LRFD QU = 0.55·0.5 tsf·π·3 ft·19 ft + 0.4·9 tsf·28.27 ft² = 151.03 tons.
  EXPECT_NEAR(c["design"]["total"].get<double>(), 151.03, 0.01);
  const nlohmann::json& rows = c["rows"];
  ASSERT_GE(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[1]["depth"].get<double>() - rows[0]["depth"].get<double>(), 1.0);
  for (const char* key : {"depth", "layer", "criterion", "unit_side", "qs", "unit_base", "qb", "qu", "design_side",
                          "design_base", "design_total"}) {
    EXPECT_TRUE(rows[0].contains(key)) << key;
  }
  EXPECT_FALSE(file["most_efficient_shaft"].is_null());
}

TEST_F(RunSummary, StoppedRunSaysTheDesignLoadWasNotReached) {
  const fs::path data = Copy("design_load_beyond_profile.ox8d");
  const Outcome text = RunOrvex("run '" + data.string() + "'", dir.path());
  EXPECT_NE(text.exitCode, 0);
  EXPECT_NE(text.out.find("  case 1: diameter 3.00 FT, design load not reached\n"), std::string::npos) << text.out;
  const Outcome json = RunOrvex("run --json '" + data.string() + "'", dir.path());
  const nlohmann::json file = nlohmann::json::parse(json.out)[0];
  EXPECT_EQ(file["status"], 7);
  EXPECT_TRUE(file["cases"][0]["length"].is_null());
}

}  // namespace
}  // namespace orvex
