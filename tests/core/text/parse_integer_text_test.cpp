// ParseIntegerText: decimal and hexadecimal forms, the 32-bit limits, and what a malformed text
// yields (the distance text is read back this way).
#include <gtest/gtest.h>

#include <string>

#include "core/text/parse_text.h"

namespace rumbalis {
namespace {

// Checks ParseIntegerText through three tables that share one parameterised test, and a separate
// test for bare hexadecimal prefixes. The position is 0 when the whole text was read; otherwise it
// counts from 1 and names the character where reading stopped, or the length plus 1 when the text
// ended too early or its value left the range. The value beside a non-zero position is part of the
// contract too, so the tables pin both.
struct IntegerCase {
  std::string Text;
  std::int32_t Value;
  TextPosition Position;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << '"' << c.Text << '"';
}

class ParseIntegerTextTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTextTable, YieldsValueAndPosition) {
  const IntegerCase& c = GetParam();
  const IntegerTextValue parsed = ParseIntegerText(c.Text);
  EXPECT_EQ(parsed.Value, c.Value);
  EXPECT_EQ(parsed.ErrorPosition, c.Position);
}

// Past the limits the value wraps modulo 2^32 instead of clamping: 2147483648 gives the smallest
// value, with position 11 for its 10 characters. A further digit is refused where it stands once
// the digits before it exceed 214748364, so eleven nines stop at position 10 with nine nines read.
// The smallest value is written -2147483647 - 1 because 2147483648 does not fit a 32-bit int
// literal.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseIntegerTextTable,
                         testing::Values(IntegerCase{" -45", -45, 0}, IntegerCase{"007", 7, 0},
                                         IntegerCase{"+12", 12, 0},
                                         IntegerCase{"2147483647", 2147483647, 0},
                                         IntegerCase{"-2147483648", -2147483647 - 1, 0},
                                         IntegerCase{"2147483648", -2147483647 - 1, 11},
                                         IntegerCase{"2147483649", -2147483647, 11},
                                         IntegerCase{"-2147483649", 2147483647, 12},
                                         IntegerCase{"99999999999", 999999999, 10},
                                         IntegerCase{"21474836480", -2147483647 - 1, 11}));

// Eight hexadecimal digits fill the 32-bit pattern, so $FFFFFFFF is -1 without an error and a
// ninth digit stops the parse at position 10. A sign rules out a prefix: -0x10 reads the 0 as
// decimal and stops at the x, position 3.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParseIntegerTextTable,
                         testing::Values(IntegerCase{"$1F", 31, 0}, IntegerCase{"0x1f", 31, 0},
                                         IntegerCase{"0X1F", 31, 0}, IntegerCase{"X10", 16, 0},
                                         IntegerCase{"x10", 16, 0}, IntegerCase{"$FFFFFFFF", -1, 0},
                                         IntegerCase{"$80000000", -2147483647 - 1, 0},
                                         IntegerCase{"$FFFFFFFF0", -1, 10},
                                         IntegerCase{"$1G", 1, 3}, IntegerCase{"-0x10", 0, 3},
                                         IntegerCase{"-$10", 0, 2}, IntegerCase{"+x10", 0, 2}));

// The distance text is read back: the parse stops at its point or its sign.
INSTANTIATE_TEST_SUITE_P(Malformed, ParseIntegerTextTable,
                         testing::Values(IntegerCase{"", 0, 1}, IntegerCase{"   ", 0, 4},
                                         IntegerCase{"-", 0, 2}, IntegerCase{"  12.3", 12, 5},
                                         IntegerCase{"   0.9", 0, 5}, IntegerCase{"-12.5", 12, 4},
                                         IntegerCase{"12 ", 12, 3}, IntegerCase{"  +Inf", 0, 4},
                                         IntegerCase{" 1.3E+0036", 1, 3},
                                         IntegerCase{"536870912.0", 536870912, 10},
                                         IntegerCase{"\t7", 0, 1}));

TEST(ParseIntegerText, HexadecimalPrefixWithoutDigitsYieldsZero) {
  for (const char* text : {"$", "x", "X", "0x", "0X", "  $"}) {
    EXPECT_EQ(ParseIntegerText(text).Value, 0) << text;
    // Only a non-zero position is required here; the exact one is left open for these texts.
    EXPECT_NE(ParseIntegerText(text).ErrorPosition, 0) << text;
  }
}

}  // namespace
}  // namespace rumbalis
