#include "title_text.h"

#include <gtest/gtest.h>

namespace orvex::frontend {
namespace {

TEST(TitleText, EightBitTitlesReadAsWindows1252AndComeBackByteForByte) {
  struct Case {
    const char* stored;
    const char* shown;  // UTF-8
  } cases[] = {
      {"New Pile", "New Pile"},
      {"Caf\xE9 \x96 S\xFC" "d", "Caf\u00E9 \u2013 S\u00FCd"},
      {"\x80 \x81 \x9F \xFF", "\u20AC \u0081 \u0178 \u00FF"},  // 0x81 is undefined in the code page
      {"Pier \xC3\xA9", "Pier \u00E9"},                         // valid UTF-8 stays UTF-8
      {"\xC3\x28", "\u00C3("},                                  // a broken sequence is 8-bit
      {"\xED\xA0\x80", "\u00ED\u00A0\u20AC"},                   // a surrogate is not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleText(c.stored), c.shown) << c.stored;
    EXPECT_EQ(TitleBytes(c.shown, c.stored), c.stored) << c.stored;
  }
}

TEST(TitleText, AnEditedTitleKeepsTheEncodingItWasReadIn) {
  EXPECT_EQ(TitleBytes("Caf\u00E9 \u2013 Nord", "Caf\xE9 \x96 S\xFC" "d"), "Caf\xE9 \x96 Nord");
  EXPECT_EQ(TitleBytes("Pier \u00E9 2", "Pier \xC3\xA9"), "Pier \xC3\xA9 2");
  EXPECT_EQ(TitleBytes("Caf\u00E9", "New Pile"), "Caf\xC3\xA9");
  // A character the code page lacks keeps the whole title in UTF-8.
  EXPECT_EQ(TitleBytes("Caf\u00E9 \u03B1", "Caf\xE9"), "Caf\xC3\xA9 \xCE\xB1");
}

}  // namespace
}  // namespace orvex::frontend
