// A run refused for a result too wide for its column names where it stands.
#include "run/starred_fields.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace orvex::engine {
namespace {

// Each case writes one report and expects FirstStarredField to name its first field of asterisks
// by report line, case, column or label and the inputs it comes from. A line that is only a banner
// of asterisks is not a field, so "banners only" expects an empty string. A NaN counts too, but
// gets only its line and label.
TEST(StarredFields, NameTheLineTheCaseAndTheColumn) {
  test::ScratchDir dir;
  const std::string banner = "     *********************ERROR**********************\n";
  const struct {
    // Label streamed after a failed expectation to tell the cases apart.
    const char* name;
    // Whole text of the report file, lines ending in '\n'.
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
      // The factored columns' headings stand two places right of their fields.
      {"resistance-factor column",
       "     LENGTH  VOLUME     QS      QB      QU       LRFD QS  LRFD QB   LRFD QU\n"
       "      1.0      0.3      0.51256640.01256640.5      0.51256640.0 *********\n",
       "REPORT LINE 2, COLUMN LRFD QU IN THE ROW 1.0; IT COMES FROM THE SIDE AND BASE RESISTANCE (THE STRENGTHS, QS "
       "AND QB LIMITS) AND THE DIAMETERS"},
      {"row far below its heading",
       "     - CASE ANALYZED      :     1\n     LENGTH  VOLUME     QS\n" + std::string(300, '\n') +
           "    419.0  18030.8*********\n",
       "REPORT LINE 303, CASE 1, COLUMN QS IN THE ROW 419.0; IT COMES FROM THE STEM DIAMETER AND THE LAYERS' SIDE "
       "RESISTANCE (THEIR STRENGTHS AND QS LIMITS)"},
      {"labelled value", "  VOLUME OF CONCRETE     =******* CU.YDS.\n",
       "REPORT LINE 1, VOLUME OF CONCRETE; IT COMES FROM THE STEM DIAMETER, RATIO AND BELANGL (RECORD 4 ITEMS 1 TO "
       "4) AND THE LENGTH"},
      {"most efficient shaft after the last case",
       "     - CASE ANALYZED      :    20\n THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:\n"
       " QU/VOLUME OF CONCRETE  = ******* KN /CU.M\n",
       "REPORT LINE 3, THE MOST EFFICIENT SHAFT, QU/VOLUME OF CONCRETE; IT COMES FROM THE CAPACITY (THE STRENGTHS, QS AND "
       "QB LIMITS) AND THE VOLUME OF CONCRETE (THE STEM DIAMETER AND THE LENGTH)"},
      {"not a number", "      DEPTH       =      NaN  FT.\n", "REPORT LINE 1, DEPTH"},
      {"banners only", banner + "   *********** NEED ANOTHER SOIL LAYER ************\n" + "*************\n", ""},
      {"design chart after the most efficient shaft",
       " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:\n"
       "     DESIGN CHART CURVES\n     -------------------\n\n     - SETTLEMENT,    0.7894 M\n\n"
       "   LENGTH          DIAMETER, M\n     (M)      3.45\n                   TOP LOAD, KN\n    66.52*********\n",
       "REPORT LINE 10, THE DESIGN CHARTS, SETTLEMENT 0.7894 M, TOP LOAD IN THE ROW 66.52; IT COMES FROM THE SIDE AND "
       "BASE RESISTANCE (THE STRENGTHS, QS AND QB LIMITS) AND THE DIAMETERS"},
      {"field after a warning banner",
       "*****************WARNING*********************\n  QU/VOLUME OF CONCRETE  =******* TONS/CU.YD.\n",
       "REPORT LINE 2, QU/VOLUME OF CONCRETE; IT COMES FROM THE CAPACITY (THE STRENGTHS, QS AND QB LIMITS) AND THE "
       "VOLUME OF CONCRETE (THE STEM DIAMETER AND THE LENGTH)"},
  };
  // Cases run in order against one file, each overwriting the last, so no report carries over into
  // the next case.
  for (const auto& c : cases) {
    test::WriteFile(dir / "report.ox8o", c.report);
    // FirstStarredField takes the path as a string and reads the file itself, not the text held in
    // memory.
    EXPECT_EQ(FirstStarredField((dir / "report.ox8o").string()), c.first) << c.name;
  }
}

}  // namespace
}  // namespace orvex::engine
