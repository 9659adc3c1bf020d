#include "word_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "test_support.h"

namespace orvex::frontend {
namespace {

TEST(WordReader, ReadsWordsAcrossLinesBlankLinesAndTabs) {
  auto r = TWordReader::FromText("  1 2\t 3  \r\n\r\n\t\n4\n");
  EXPECT_EQ(r.GetLineCount(), 4);
  EXPECT_EQ(r.GetWordCount(0), 3);
  EXPECT_EQ(r.GetWordCount(1), 0);
  EXPECT_EQ(r.GetWordCount(3), 1);
  EXPECT_TRUE(r.GetAtStartOfLine());
  EXPECT_EQ(r.WordsLeft(), 4u);
  EXPECT_EQ(r.ReadWord(), "1");
  EXPECT_FALSE(r.GetAtStartOfLine());
  EXPECT_EQ(r.WordsLeft(), 3u);
  EXPECT_EQ(r.ReadWord(), "2");
  EXPECT_EQ(r.ReadWord(), "3");
  // The last word read leaves the reader on its line.
  EXPECT_EQ(r.GetCurrentLineWordCount(), 3);
  EXPECT_EQ(r.CurrentLineNumber(), 1);
  EXPECT_EQ(r.ReadInteger(), 4);
  EXPECT_EQ(r.CurrentLineNumber(), 4);
  EXPECT_FALSE(r.Eof());
  EXPECT_EQ(r.WordsLeft(), 0u);
  EXPECT_THROW(r.ReadWord(), EInOutError);
  EXPECT_TRUE(r.Eof());
}

TEST(WordReader, ReadLineGivesTheUntrimmedTextAndMovesOn) {
  auto r = TWordReader::FromText("  Title with blanks  \r\n5 6\r\n7");
  EXPECT_EQ(r.ReadLine(), "  Title with blanks  ");
  EXPECT_EQ(r.ReadWord(), "5");
  EXPECT_EQ(r.ReadLine(), "5 6");  // the rest of the current line is skipped
  EXPECT_EQ(r.CountWordsLine(), 1);
  EXPECT_TRUE(r.Eof());
  EXPECT_THROW(r.ReadLine(), EInOutError);
}

struct LineEndCase {
  const char* name;
  const char* text;
  int lines;
};

// A lone CR is no line end: the engine and the validation keep it inside its
// line (a title may hold one), and every reader must count lines alike.
TEST(WordReader, SplitsLinesAtLineFeeds) {
  const LineEndCase cases[] = {
      {"LF", "a\nb\n", 2},          {"CR LF", "a\r\nb\r\n", 2}, {"lone CR", "a\rb\r", 1},
      {"no final line end", "a\nb", 2}, {"empty lines", "\n\r\n\r", 3}, {"empty file", "", 0},
      {"byte-order mark", "\xEF\xBB\xBF" "a", 1},
  };
  for (const auto& c : cases) {
    auto r = TWordReader::FromText(c.text);
    EXPECT_EQ(r.GetLineCount(), c.lines) << c.name;
  }
  EXPECT_EQ(TWordReader::FromText("\xEF\xBB\xBF" "12").ReadInteger(), 12);
  auto title = TWordReader::FromText("Pier\r7\r\n1 \r\n");
  EXPECT_EQ(title.ReadLine(), "Pier\r7");
  EXPECT_EQ(title.ReadInteger(), 1);
}

TEST(WordReader, ParsesRealsWithPointWhateverTheForm) {
  const struct {
    const char* word;
    long double value;
  } accepted[] = {
      {"1", 1},          {"-2.5", -2.5},      {"+.5", 0.5},         {"3.", 3},
      {"0.123E+02", 12.3L}, {"1.5e-3", 0.0015L}, {"-0.0", 0},       {"1E-5000", 0},
      {"4.0D6", 4.0e6L},    {"-2.5d-1", -0.25L},  // a Fortran exponent, as the engine reads it
  };
  for (const auto& c : accepted) {
    const auto value = ParseReal(c.word);
    ASSERT_TRUE(value.has_value()) << c.word;
    EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(c.value), 1e-12) << c.word;
  }
  for (const char* word : {"", "-", ".", "1,5", "**********", "abc", "1e", "1e+", "inf", "nan",
                           "0x10", "1.2.3", "1-", "1E5000", "--1", "1e4000", "-1E309", "1D", "1Dx"}) {
    EXPECT_FALSE(ParseReal(word).has_value()) << word;
  }
}

TEST(WordReader, IntegersMayBeWrittenAsWholeReals) {
  EXPECT_EQ(ParseInteger("2"), 2);
  EXPECT_EQ(ParseInteger("2.0"), 2);
  EXPECT_EQ(ParseInteger("-3E1"), -30);
  EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
  EXPECT_EQ(ParseInteger("-2147483648"), INT32_MIN);
  // Read in double precision like the engine and the validation, whose reading wins.
  EXPECT_EQ(ParseInteger("1.0000000000000001"), 1);
  for (const char* word : {"2.5", "2147483648", "-2147483649", "1e10", "x"}) {
    EXPECT_FALSE(ParseInteger(word).has_value()) << word;
  }
}

std::string MessageOf(TWordReader& r, bool integer) {
  try {
    if (integer)
      r.ReadInteger();
    else
      r.ReadFloat();
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "no error";
}

TEST(WordReader, BadWordNamesItsLineAndItem) {
  std::string text;
  for (int line = 1; line < 12; ++line) text += "1 2 3\n";
  text += "1.0 2.0 abc 4.0\n";
  auto r = TWordReader::FromText(text, "bad.ox8p");
  for (int i = 0; i < 35; ++i) r.ReadFloat();
  try {
    r.ReadFloat();
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(),
                 "Error on Line 12 Item 3\nA floating point number was expected but not found.");
    EXPECT_EQ(e.Line(), 12);
    EXPECT_EQ(e.Item(), 3);
    EXPECT_EQ(e.File(), "bad.ox8p");
  }
  auto ints = TWordReader::FromText("7 2.5");
  ints.ReadInteger();
  EXPECT_EQ(MessageOf(ints, true), "Error on Line 1 Item 2\nAn integer was expected but not found.");
  EXPECT_EQ(MessageOf(ints, false), "This file is either invalid or incomplete.");
}

TEST(WordReader, ReadWordsJoinsTextUpToTheNextNumber) {
  auto r = TWordReader::FromText("  Dense   sand\tlayer\n  one 12.5 x\n");
  EXPECT_EQ(r.ReadWords(), "Dense sand layer one");
  EXPECT_EQ(r.ReadFloat(), 12.5L);
  EXPECT_EQ(r.ReadWords(), "x");
  EXPECT_TRUE(r.ReadWords().empty());
}

TEST(WordReader, ReadsAFileAndReportsOneThatCannotBeOpened) {
  test::ScratchDir dir;
  test::WriteFile(dir / "words.txt", "1 2\r\n3\r\n");
  TWordReader r(dir / "words.txt");
  EXPECT_EQ(r.NumberLines(), 2);
  EXPECT_EQ(r.ReadInteger() + r.ReadInteger() + r.ReadInteger(), 6);
  try {
    TWordReader missing(dir / "missing.ox8p");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.ox8p"), std::string::npos) << e.what();
  }
  // A named pipe would block the reader: it is refused unread.
  ASSERT_EQ(mkfifo((dir / "pipe.ox8p").c_str(), 0600), 0);
  try {
    TWordReader pipe(dir / "pipe.ox8p");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace orvex::frontend
