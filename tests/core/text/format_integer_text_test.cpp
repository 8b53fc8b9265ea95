// FormatIntegerText: digits, sign and blanks in front for the whole 64-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/text/format_text.h"

namespace rumbalis {
namespace {

// Table-driven check of FormatIntegerText, where one parameterised test compares the text for each
// value and width with the exact text of the row. The width is a minimum: 1234567 at width 6 comes
// out whole, and a width of 0 or below adds no blanks.
struct IntegerTextCase {
  std::int64_t Value;
  int Width;
  std::string Text;
};

void PrintTo(const IntegerTextCase& c, std::ostream* os) {
  *os << c.Value << " width " << c.Width;
}

class FormatIntegerTextTable : public testing::TestWithParam<IntegerTextCase> {};

TEST_P(FormatIntegerTextTable, WritesText) {
  const IntegerTextCase& c = GetParam();
  EXPECT_EQ(FormatIntegerText(c.Value, c.Width), c.Text);
}

// Width 300 yields 254 blanks and the 7, 255 characters in all, so padding does not follow the
// width without limit. The largest 64-bit value has 19 digits, so width 20 puts exactly one blank
// in front.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatIntegerTextTable,
    testing::Values(
        IntegerTextCase{4, 6, "     4"}, IntegerTextCase{0, 6, "     0"},
        IntegerTextCase{-4, 6, "    -4"}, IntegerTextCase{492, 6, "   492"},
        IntegerTextCase{1234567, 6, "1234567"}, IntegerTextCase{-2147483648, 6, "-2147483648"},
        IntegerTextCase{12, 0, "12"}, IntegerTextCase{12, -7, "12"},
        IntegerTextCase{std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
        IntegerTextCase{std::numeric_limits<std::int64_t>::max(), 20, " 9223372036854775807"},
        IntegerTextCase{7, 300, std::string(254, ' ') + "7"}));

}  // namespace
}  // namespace rumbalis
