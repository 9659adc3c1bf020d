// Every value that the analysis gives a meaning to is accepted by the check
// and analysed by a run and converted, whatever warning it carries. The
// cases edit one line or two of a small sand project (3 ft shaft, 30 ft long,
// sand to 40 ft).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::RunOrvex;

const std::vector<std::string> kSand = {
    "Accepted values",       "1 ", "2 1 1 1 0 2 0 0 0 0 0", "3 0 0 0 0 0 4000000", "1 10 30 2 3",
    "1 40 ",                 "0.0 120 32 0 15 0 0 1 1 ",   "0.0 125 34 0 20 0 0 1 1 ", "1 ", "0.5 0.5 ",
};

struct Case {
  const char* what;
  std::map<int, std::string> lines;  // replaced by line number; a text with \n inserts lines
  const char* warning;               // a warning the check must give, or ""
};

TEST(AcceptedValues, AreCheckedSoundRunAndConverted) {
  const Case cases[] = {
      {"a negative limit of unit base resistance imposes its magnitude",
       {{7, "0.0 120 32 0 15 0 -20000 1 1 "}, {8, "0.0 125 34 0 20 0 -20000 1 1 "}},
       "imposes a unit base resistance of 20000 lbs/ft²"},
      {"a negative limit of unit side resistance sets none",
       {{7, "0.0 120 32 0 15 -500 0 1 1 "}, {8, "0.0 125 34 0 20 -500 0 1 1 "}},
       "sets no limit"},
      {"a design-chart settlement of 0 has the load 0",
       {{3, "2 1 1 1 0 2 0 1 0 0 0"}, {5, "1 10 30 2 3\r\n25 5 0.5 2\r\n0 0.5 "}},
       ""},
      {"a bell ten times the stem", {{4, "0.5 0 10 45 0 0 4000000"}}, ""},
      {"a bell at 90 degrees to the vertical", {{4, "3 0 2 90 0 0 4000000"}}, ""},
      {"a shaft modulus up to what the shaft dialog takes", {{4, "3 0 0 0 0 0 300000000"}}, "looks like kN/m²"},
      {"a unit weight below 10 lbs/ft³, which the engine warns of and uses",
       {{5, "1 50 30 2 3"}, {7, "0.0 5 32 0 15 0 0 1 1 "}, {8, "0.0 5 34 0 20 0 0 1 1 "}},
       "looks like kN/m³"},
      {"a friction angle of 0 is estimated from N", {{7, "0.0 120 0 0 15 0 0 1 1 "}}, ""},
      {"a ratio of 1 is a straight shaft", {{4, "3 0 1 30 0 0 4000000"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir("accepted");
    std::vector<std::string> lines = kSand;
    for (const auto& [number, text] : c.lines) lines[static_cast<size_t>(number - 1)] = text;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const fs::path data = dir / "shaft.ox8d";
    test::WriteFile(data, text);

    const test::OrvexOutcome check = RunOrvex({"check", data.string()});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_TRUE(Contains(check.err, c.warning)) << check.err;
    const test::OrvexOutcome run = RunOrvex({"run", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "completed (status 0)")) << run.out;
    const test::OrvexOutcome convert = RunOrvex({"convert", data.string(), (dir / "converted.ox8d").string()});
    EXPECT_EQ(convert.exitCode, 0) << convert.out << convert.err;
  }
}

// The base of a 1.2 m shaft in dense sand, 1.3 m above weak rock, averages
// the rock: the check names the share of the averaging weight in the rock,
// the run the share of the base resistance, which replaces it.
TEST(BaseZoneWarning, NamesTheLengthTheLayerAndItsShare) {
  const std::string data = test::TestData("sand_tip_above_weak_rock_si.ox8d").string();
  const test::OrvexOutcome check = RunOrvex({"check", data});
  EXPECT_EQ(check.exitCode, 0) << check.out;
  // 10 m is 33 ft; 2 × 3.94 ft gives 7 ft below the tip, weights 0 to 0.57,
  // and the rock below 37 ft takes the last three: 1.543 of 2.571.
  EXPECT_TRUE(Contains(check.err, ":5: item 3: warning: the base resistance of the proposed length 10 m averages the "
                                  "ground two base diameters (2.134 m) below its tip in sand: layer 2 (weak rock) "
                                  "takes 60.0 % of the averaging weight"))
      << check.err;

  test::ScratchDir dir("base-zone");
  const fs::path copy = test::CopyInto(data, dir.path(), "pier.ox8d");
  const test::OrvexOutcome run = RunOrvex({"run", "--json", copy.string()});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::string warnings = nlohmann::json::parse(run.out).at(0).at("warnings").dump();
  EXPECT_TRUE(Contains(warnings, "the base resistance of case 1 (length 10.059 m, tip in sand) averages the ground two "
                                 "base diameters below its tip: layer 2 (weak rock), which the shaft does not reach, "
                                 "gives "))
      << warnings;
  EXPECT_FALSE(Contains(warnings, "averaging weight")) << warnings;
}

}  // namespace
}  // namespace orvex
