// A run refused for a result too wide for its column names where it stands.
#include "run/starred_fields.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace orvex::engine {
namespace {

TEST(StarredFields, NameTheLineTheCaseAndTheColumn) {
  test::ScratchDir dir;
  const std::string banner = "     *********************ERROR**********************\n";
  const struct {
    const char* name;
    std::string report;
    std::string first;
  } cases[] = {
      {"table row",
       banner + "     - CASE ANALYZED      :     3\n"
                "     LENGTH  VOLUME     QS      QB      QU\n"
                "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )\n"
                "     10.4     1.68  2011.97******************\n",
       "REPORT LINE 5, CASE 3, COLUMN QB IN THE ROW 10.4; IT COMES FROM THE BASE DIAMETER AND THE UNIT BASE "
       "RESISTANCE (THE STRENGTHS AND QB LIMITS)"},
      {"labelled value", "  VOLUME OF CONCRETE     =******* CU.YDS.\n",
       "REPORT LINE 1, VOLUME OF CONCRETE; IT COMES FROM THE STEM DIAMETER, RATIO AND BELANGL (RECORD 4 ITEMS 1 TO "
       "4) AND THE LENGTH"},
      {"not a number", "      DEPTH       =      NaN  FT.\n", "REPORT LINE 1, DEPTH"},
      {"banners only", banner + "   *********** NEED ANOTHER SOIL LAYER ************\n" + "*************\n", ""},
  };
  for (const auto& c : cases) {
    test::WriteFile(dir / "report.ox8o", c.report);
    EXPECT_EQ(FirstStarredField((dir / "report.ox8o").string()), c.first) << c.name;
  }
}

}  // namespace
}  // namespace orvex::engine
