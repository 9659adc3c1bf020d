/*
 * Tests the free-format reader for data files. ParseReal checks single words. DataWords walks the
 * text record by record, handing out a whole line, integers or reals, and it throws an InputError
 * that names the line, the item and the expected value when a word is wrong or missing. ErrorOf
 * runs one read, checks for the data-file status and returns the message that DescribeInputError
 * builds for a file name. The non-finite test expects the limit status instead. Each record opens
 * with StartRecord, and its words come only from that record's line.
 */
#include "input/data_words.h"

#include <gtest/gtest.h>

#include <string>

#include "base/run_context.h"

namespace orvex::engine {
namespace {

struct RealCase {
  const char* word;
  bool valid;
  double value;
};

class RealWords : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealWords, ParsesFreeFormatNumbersOnly) {
  const RealCase& c = GetParam();
  // The value starts at −999 so an unchanged value would show up in the check.
  double value = -999.0;
  EXPECT_EQ(ParseReal(c.word, value), c.valid) << c.word;
  if (c.valid) {
    EXPECT_DOUBLE_EQ(value, c.value) << c.word;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealWords,
    ::testing::Values(RealCase{"2", true, 2.0}, RealCase{"-1", true, -1.0}, RealCase{"+3.5", true, 3.5},
                      RealCase{".5", true, 0.5}, RealCase{"2.", true, 2.0}, RealCase{"1.5E-6", true, 1.5e-6},
                      RealCase{"1E20", true, 1e20}, RealCase{"3d2", true, 300.0},
                      RealCase{"abc", false, 0}, RealCase{"2,5", false, 0},  // a locale's comma is no separator
                      RealCase{"1.2.3", false, 0}, RealCase{"-", false, 0}, RealCase{".", false, 0},
                      RealCase{"1E", false, 0}, RealCase{"0x10", false, 0}, RealCase{"inf", false, 0},
                      RealCase{"nan", false, 0}, RealCase{"1E39", false, 0}));  // beyond single precision

// The message and place of the error that `read` throws.
template <typename Read>
std::string ErrorOf(Read read) {
  try {
    read();
  } catch (const InputError& e) {
    EXPECT_EQ(e.status(), status::kDataFileError);
    return DescribeInputError(e, "f.ox8d");
  }
  return "no error";
}

TEST(DataWords, ReadsRecordsLineByLineWithCrLfOrLfAndIntegersWrittenAsReals) {
  // Line reads the title with its blanks intact. The records after it are split into words at
  // blanks and tabs across CRLF or LF line ends.
  DataWords words("  Title with blanks \r\n2 \r\n\r\n  \t \n1\t2.0 -3 extra\r\n4.5");
  EXPECT_EQ(words.Line("title"), "  Title with blanks ");
  words.StartRecord();
  EXPECT_EQ(words.Integer("units"), 2);
  EXPECT_FALSE(words.HasMore());  // the trailing blank adds no word
  words.StartRecord();            // blank lines between records are skipped
  EXPECT_EQ(words.Integer("a"), 1);
  EXPECT_EQ(words.Integer("b"), 2);
  EXPECT_EQ(words.Integer("c"), -3);
  EXPECT_EQ(words.LastLine(), 5);
  EXPECT_EQ(words.LastItem(), 3);
  words.StartRecord();  // "extra" is left over and ignored
  // The last line needs no line end to be read.
  EXPECT_DOUBLE_EQ(words.Real("d"), 4.5);
}

TEST(DataWords, NamesLineItemAndWhatWasExpected) {
  EXPECT_EQ(ErrorOf([] {
              DataWords w("t\r\n1 \r\n4 abc\r\n");
              w.Line("title");
              w.StartRecord();
              w.Integer("units");
              w.StartRecord();
              w.Integer("layers");
              w.Real("water table depth");
            }),
            "Error on Line 3 Item 2 of f.ox8d: expected a real number (water table depth), found \"abc\"");
  EXPECT_EQ(ErrorOf([] {
              DataWords w("1 2.5\r\n");
              w.StartRecord();
              w.Integer("a");
              w.Integer("number of layers");
            }),
            "Error on Line 1 Item 2 of f.ox8d: expected an integer (number of layers), found \"2.5\"");
  EXPECT_EQ(ErrorOf([] {
              // 3000000000 does not fit a 32-bit integer, so it is rejected as an integer word.
              DataWords w("1 3000000000\r\n");
              w.StartRecord();
              w.Integer("a");
              w.Integer("count");
            }),
            "Error on Line 1 Item 2 of f.ox8d: expected an integer (count), found \"3000000000\"");
  // A record whose line runs short does not borrow from the next record.
  EXPECT_EQ(ErrorOf([] {
              DataWords w("1 2\r\n3\r\n");
              w.StartRecord();
              w.Real("a");
              w.Real("b");
              w.Real("c");
            }),
            "Error on Line 1 Item 3 of f.ox8d: expected a real number (c), found the end of the line");
  EXPECT_EQ(ErrorOf([] {
              DataWords w("t\r\n1 \r\n\r\n");
              w.Line("title");
              w.StartRecord();
              w.Integer("units");
              w.StartRecord();
              w.Integer("analysis mode");
            }),
            "Error on Line 4 Item 1 of f.ox8d: expected an integer (analysis mode), found the end of the file");
  EXPECT_EQ(ErrorOf([] { DataWords("").Line("title"); }),
            "Error on Line 1 Item 1 of f.ox8d: expected a line (title), found the end of the file");
}

TEST(DataWords, ShowsAnUnprintableOrLongWordShortAndReadable) {
  const std::string message = ErrorOf([] {
    // The control byte shows as "?", and the word is cut to 40 characters followed by "...".
    DataWords w(std::string("\x01") + std::string(60, '9') + "x\r\n");
    w.StartRecord();
    w.Real("a");
  });
  EXPECT_EQ(message, "Error on Line 1 Item 1 of f.ox8d: expected a real number (a), found \"?" +
                         std::string(39, '9') + "...\"");
}

// A number that single precision cannot hold is a value out of range, not a
// wrong word: status 13, at its line and item.
TEST(DataWords, RefusesNonFiniteNumbersAsOutOfRange) {
  // "-4d400" overflows through the "d" exponent, just as "1e39" does.
  for (const char* word : {"nan", "-NaN", "inf", "+Infinity", "1e39", "-4d400"}) {
    try {
      DataWords w(std::string("1 ") + word + "\r\n");
      w.StartRecord();
      w.Real("a");
      w.Real("b");
      ADD_FAILURE() << word << " was read";
    } catch (const InputError& e) {
      // Non-finite words carry kLimitExceeded rather than the data-file status.
      EXPECT_EQ(e.status(), status::kLimitExceeded) << word;
      EXPECT_EQ(DescribeInputError(e, "f.ox8d"), std::string("Error on Line 1 Item 2 of f.ox8d: expected a finite real "
                                                             "number (b), found \"") + word + "\"");
    }
  }
}

}  // namespace
}  // namespace orvex::engine
