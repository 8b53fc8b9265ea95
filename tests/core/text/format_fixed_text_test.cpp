// FormatFixedText and its two internal steps: the blanks in front, the digits, the double
// rounding, the exponent form, negative zero, "Nan", the infinities and the length caps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text/format_text.h"
#include "core/text/internal/decimal_digits.h"
#include "tests/core/arithmetic/extended_test_support.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

// One row of the tables: the arguments of FormatFixedText and the exact text expected, leading
// blanks included.
struct FixedCase {
  Extended Value;
  int Width;
  int Decimals;
  std::string Text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing row; without it
// the row would show as raw bytes.
void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << '"' << c.Text << "\" (width " << c.Width << ", decimals " << c.Decimals << ')';
}

class FormatFixedTextTable : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTextTable, WritesText) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FormatFixedText(c.Value, c.Width, c.Decimals), c.Text);
}

using reference::Nearest;

const Extended kInf = Extended::Infinity(false);
// Exponent field 0x7FFE is the last one for finite numbers, since 0x7FFF is kept for infinities
// and NaN; all 64 significand bits are set.
const Extended kLargest = Extended::FromBits(false, 0x7FFE, ~std::uint64_t{0});
const Extended kSmallest = Extended::FromBits(false, 0, 1);  // the smallest subnormal
// Values are doubles widened to extended unless made by Nearest, the extended real nearest to
// a decimal text.
constexpr double kTwoTo120 = 1329227995784915872903807060280344576.0;
// Doubles in [2^119, 2^120) are 2^67 apart, so this is the very next double below 2^120: the two
// constants sit on either side of the switch to the exponent form.
constexpr double kJustBelowTwoTo120 = 1329227995784915725329854470603931648.0;  // 2^120 - 2^67

// Width is a minimum: 123456.75 takes eight characters in a width of 6, and a negative width adds
// no blanks. A value is first rounded to 17 digits, then half up to the decimals asked for. The
// double nearest 0.15 is about 0.149999999999999994, which stays below the half and gives 0.1.
// Decimals beyond those digits are zeros, as in the 20-decimal third. The minus sign stays even
// when only zeros are left.
INSTANTIATE_TEST_SUITE_P(
    FixedForm, FormatFixedTextTable,
    testing::Values(FixedCase{1.4142, 6, 1, "   1.4"}, FixedCase{0.96, 6, 1, "   1.0"},
                    FixedCase{0.94, 6, 1, "   0.9"}, FixedCase{9.96, 6, 1, "  10.0"},
                    FixedCase{123.45, 6, 1, " 123.5"}, FixedCase{123456.75, 6, 1, "123456.8"},
                    FixedCase{45.0, 3, 1, "45.0"}, FixedCase{0.0, 3, 1, "0.0"},
                    FixedCase{0.25, 3, 1, "0.3"}, FixedCase{0.15, 3, 1, "0.1"},
                    FixedCase{-58.38125, 3, 5, "-58.38125"}, FixedCase{0.015625, 3, 5, "0.01563"},
                    FixedCase{-0.000004, 3, 5, "-0.00000"}, FixedCase{-0.0, 6, 1, "  -0.0"},
                    FixedCase{1.5, 6, 0, "     2"}, FixedCase{-2.5, 3, 0, " -3"},
                    FixedCase{1.0 / 3.0, 0, 20, "0.33333333333333331000"},
                    FixedCase{1.0 / 3.0, -5, 2, "0.33"},
                    FixedCase{1e36, 6, 1, "1000000000000000042000000000000000000.0"},
                    FixedCase{kJustBelowTwoTo120, 6, 1, "1329227995784915725000000000000000000.0"},
                    // Rounded once to 17 fraction digits, then half up: 0.1 would be nearer.
                    FixedCase{Nearest("0.149999999999999999"), 3, 1, "0.2"},
                    FixedCase{9.5, 3, 0, " 10"}, FixedCase{1e-30, 3, 5, "0.00000"}));

// Two ways lead here: a magnitude of 2^120 or more, whatever the decimals, or negative decimals.
// In the second, the width sets the digits: 15 less a sign place, a digit, the point and the six
// characters of E+0003 leaves 6 decimals. At most 17 are given, so width 40 gets 14 extra blanks
// before 26 characters. A carry moves the exponent: 9.96 becomes 1.0E+0001.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FormatFixedTextTable,
    testing::Values(FixedCase{kTwoTo120, 6, 1, " 1.3E+0036"},
                    FixedCase{-kTwoTo120, 3, 5, "-1.3E+0036"},
                    FixedCase{1.5e36, 6, 1, " 1.5E+0036"}, FixedCase{1.26e38, 3, 5, " 1.2E+0038"},
                    FixedCase{1234.5678, 15, -1, " 1.234568E+0003"},
                    FixedCase{-0.00012345, 12, -1, "-1.234E-0004"},
                    FixedCase{9.96, 10, -1, " 1.0E+0001"}, FixedCase{0.0, 10, -1, " 0.0E+0000"},
                    FixedCase{1e300, 40, -1, std::string(14, ' ') + " 1.00000000000000005E+0300"},
                    FixedCase{Nearest("1e4000"), 6, 1, " 1.0E+4000"}));

// An infinity carries its sign even when positive, while the NaN has none. Width pads these texts
// too, but negative decimals do not change them.
INSTANTIATE_TEST_SUITE_P(NanAndInfinities, FormatFixedTextTable,
                         testing::Values(FixedCase{kInf, 6, 1, "  +Inf"},
                                         FixedCase{-kInf, 3, 5, "-Inf"},
                                         FixedCase{Extended::DefaultNaN(), 6, 1, "   Nan"},
                                         FixedCase{kInf, -3, -1, "+Inf"}));

// A width above 255 counts as 255: 252 blanks and "1.0", or 229 blanks and the 26 characters of
// the longest exponent form. Decimals stop at 216, here the 5 and 215 zeros.
TEST(FormatFixedText, WidthAndDecimalsAreCapped) {
  EXPECT_EQ(FormatFixedText(1, 1000, 1), std::string(252, ' ') + "1.0");
  EXPECT_EQ(FormatFixedText(1, -1000, 1), "1.0");
  EXPECT_EQ(FormatFixedText(0.5, 0, 500), "0.5" + std::string(215, '0'));
  EXPECT_EQ(FormatFixedText(1e300, 1000, -1), std::string(229, ' ') + " 1.00000000000000005E+0300");
  // The most negative widths add no blanks and give two digits, as any width of 0 or less.
  for (const int width : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 7}) {
    // Taking 8 or more from either width would overflow a 32-bit int, which is undefined
    // behaviour, so the width must be limited before such arithmetic.
    EXPECT_EQ(FormatFixedText(1234.5678, width, -1), " 1.2E+0003") << width;
  }
}

// Adds up the longest parts: a sign, 37 integer digits, the point and the 216 decimals left after
// the cap make 255.
TEST(FormatFixedText, LongestFixedTextIs255Characters) {
  const std::string text = FormatFixedText(-kJustBelowTwoTo120, 0, 300);
  EXPECT_EQ(text, "-1329227995784915725000000000000000000." + std::string(216, '0'));
  EXPECT_EQ(text.size(), 255u);
}

TEST(NormalizeDecimal, ScalesIntoOneToSixteen) {
  struct Case {
    Extended X;
    std::int32_t Exponent;
    Extended Scaled;
  };
  // X equals Scaled * 10^Exponent, but Scaled may reach past 10: 15 stays as it is, and 1000 is 10
  // * 10^2, not 1 * 10^3. From 16 on it is divided, so 16 becomes 1.6 * 10^1. Zero cannot be
  // scaled into the range and comes back as 0 with exponent 0.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{15, 0, 15}, Case{16, 1, Nearest("1.6")},
                        Case{0.5, -1, 5}, Case{1000, 2, 10}, Case{0.0625, -2, 6.25}}) {
    const DecimalScale scale = NormalizeDecimal(c.X);
    EXPECT_EQ(scale.Exponent, c.Exponent) << static_cast<double>(c.X);
    EXPECT_EQ(scale.Scaled, c.Scaled) << static_cast<double>(c.X);
  }
  // The smallest subnormal extended and the largest finite one.
  for (const Extended x : {kSmallest, kLargest}) {
    const DecimalScale scale = NormalizeDecimal(x);
    EXPECT_GE(scale.Scaled, 1);
    EXPECT_LT(scale.Scaled, 16);
  }
  // The largest is about 1.19 * 10^4932, held as 11.9 * 10^4931 because 11.9 is still below 16.
  EXPECT_EQ(NormalizeDecimal(kLargest).Exponent, 4931);
  EXPECT_EQ(NormalizeDecimal(kSmallest).Exponent, -4951);
}

// MakeDigits fills c[0] to c[n], hence n + 1 characters: c[0] for the tens or a carry, c[1] for
// the units, then n - 1 fraction digits.
std::string Digits(Extended s, int n) {
  DigitRow c;
  MakeDigits(s, n, c);
  return std::string(c.data(), static_cast<std::size_t>(n) + 1);
}

TEST(MakeDigits, RoundsToSeventeenFractionDigitsThenHalfUp) {
  EXPECT_EQ(Digits(1.25, 2), "013");  // half up
  EXPECT_EQ(Digits(Nearest("1.35"), 2),
            "014");  // whichever side of 1.35 the extended lies, it is .35 at 17 digits
  EXPECT_EQ(Digits(Nearest("9.96"), 2), "100");                 // the carry reaches c[0]
  EXPECT_EQ(Digits(Nearest("15.99"), 1), "16");                 // s of 10 or more uses c[0]
  EXPECT_EQ(Digits(Nearest("0.999999999999999999"), 1), "01");  // 1 - 10^-18 rounds to 1 first
  EXPECT_EQ(Digits(3, 20), "030000000000000000000");
  // n = 18 asks for exactly the 17 fraction digits kept; the three more asked for below come out
  // as zeros, not as further threes.
  EXPECT_EQ(Digits(Extended(1) / 3, 18), "00" + std::string(17, '3'));
  EXPECT_EQ(Digits(Extended(1) / 3, 21), "00" + std::string(17, '3') + "000");
}

}  // namespace
}  // namespace rumbalis
