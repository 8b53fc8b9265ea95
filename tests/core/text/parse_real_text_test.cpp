// ParseRealText: the value and the error position of every kind of text, well formed or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/arithmetic/checked_arithmetic.h"
#include "core/arithmetic/math_error.h"
#include "core/text/parse_text.h"
#include "tests/core/arithmetic/extended_test_support.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using reference::Nearest;  // the extended real nearest to a decimal text, by GNU MPFR

// Checks ParseRealText on well-formed and malformed texts through one shared table test, then at
// the edges of the double and extended ranges and on texts thousands of characters long. Expected
// values that doubles cannot hold exactly come from the MPFR reference, so comparisons are exact.
// A good parse has position 0 and a scaled, signed value. A failed one keeps the mantissa digits
// read so far as a whole number, without point, sign or exponent.
struct RealCase {
  std::string Text;
  Extended Value;
  TextPosition Position;
};

void PrintTo(const RealCase& c, std::ostream* os) {
  *os << '"' << c.Text << '"';
}

class ParseRealTextTable : public testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTextTable, YieldsValueAndPosition) {
  const RealCase& c = GetParam();
  const RealTextValue parsed = ParseRealText(c.Text);
  EXPECT_EQ(parsed.Value, c.Value);
  // Zero and negative zero compare equal, so the line above would let "-0" pass as plain 0; the
  // sign bit needs its own check.
  EXPECT_EQ(parsed.Value.SignBit(), c.Value.SignBit()) << "sign of " << c.Text;
  EXPECT_EQ(parsed.ErrorPosition, c.Position);
}

constexpr Extended kInf = Extended::Infinity(false);

// An exponent of 5120 gives infinity whatever the mantissa, hence infinity even for 0e5120. Digits
// are optional: a lone point, or an exponent with nothing in front, reads as 0. The last row is
// 2^64 - 1, the largest whole number that fills the 64-bit significand exactly.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, ParseRealTextTable,
    testing::Values(RealCase{"-58.38125", -Nearest("58.38125"), 0}, RealCase{"  12.5", 12.5, 0},
                    RealCase{".", 0, 0}, RealCase{".5", 0.5, 0}, RealCase{"5.", 5, 0},
                    RealCase{"-0", -0.0, 0}, RealCase{"-.", -0.0, 0}, RealCase{"+7", 7, 0},
                    RealCase{"1e3", 1000, 0}, RealCase{"1.5E-2", Nearest("0.015"), 0},
                    RealCase{"2.5e+1", 25, 0}, RealCase{"E5", 0, 0}, RealCase{"1e5120", kInf, 0},
                    RealCase{"-1e5120", -kInf, 0}, RealCase{"0e5120", kInf, 0},
                    RealCase{"1e-5120", 0, 0}, RealCase{"-1e-5120", -0.0, 0},
                    RealCase{"0.00000000000000000000000000000000001e35", 1, 0},
                    RealCase{"18446744073709551615", UINT64_MAX, 0}));

// "12.5 " yields 125, since the point is applied only on success, and position 5 because a blank
// after the number is an error. "-58,38" yields 58, not -58. The literal with the NUL is split so
// that the 2 is not taken into the octal escape, and its length of 3 keeps the bytes from the NUL
// on.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseRealTextTable,
    testing::Values(RealCase{"", 0, 1}, RealCase{"   ", 0, 4}, RealCase{"\t5", 0, 1},
                    RealCase{"-", 0, 2}, RealCase{"12,5", 12, 3}, RealCase{"-58,38", 58, 4},
                    RealCase{"12.5 ", 125, 5}, RealCase{"Edit1", 0, 2}, RealCase{"1e", 1, 3},
                    RealCase{"1e+", 1, 4}, RealCase{"-2.5e-", 25, 7}, RealCase{"1.2.3", 12, 4},
                    RealCase{"1.5e3x", 15, 6}, RealCase{"0x10", 0, 2}, RealCase{"1 000", 1, 2},
                    RealCase{"--1", 0, 2}, RealCase{"1e5.0", 1, 4},
                    RealCase{std::string("4\0"
                                         "2",
                                         3),
                             4, 2}));

TEST(ParseRealText, ValueBeyondDoubleRangeIsYieldedAndTheStoreRaises) {
  const RealTextValue parsed = ParseRealText("1e400");
  EXPECT_EQ(parsed.ErrorPosition, 0);
  EXPECT_GT(parsed.Value, Nearest("0.999e400"));
  EXPECT_LT(parsed.Value, Nearest("1.001e400"));
  // 10^400 fits an extended but not a double, whose largest value is about 1.8e308, so the error
  // belongs to the store and not to the parse.
  EXPECT_THROW(StoreDouble(parsed.Value), EOverflow);
}

TEST(ParseRealText, ValueBeyondExtendedRangeRaisesOverflow) {
  // These exponents stay below the 5120 that gives infinity, so the multiplication itself
  // overflows. The extended range ends near 1.19e4932, between the 1.2e4932 here and the 1.1e4932
  // below.
  for (const char* text : {"1e4933", "1e5119", "-1e5119", "99999e4929", "1.2e4932"}) {
    EXPECT_THROW(ParseRealText(text), EOverflow) << text;
  }
  EXPECT_NO_THROW(ParseRealText("1.1e4932")) << "just inside the extended range";
}

TEST(ParseRealText, TooManyMantissaDigitsRaiseOverflowEvenWhenTheExponentWouldScaleBack) {
  // The digits accumulate into one whole number before any scaling.
  const std::string text = "1" + std::string(5000, '0') + "e-5000";
  EXPECT_THROW(ParseRealText(text), EOverflow);
}

TEST(ParseRealText, EveryFractionDigitCountsInTheEffectiveExponent) {
  const std::string zeros(6000, '0');
  // The 6001 fraction digits are taken off the written exponent before any limit applies: 6001 -
  // 6001 = 0, so the mantissa 1 stays unscaled. Testing the written 6001 against 5120 first would
  // give infinity.
  EXPECT_EQ(ParseRealText("0." + zeros + "1e6001").Value, 1);
  EXPECT_EQ(ParseRealText("0." + zeros + "1").Value, 0);  // 10^-6001 is below every subnormal
  EXPECT_EQ(ParseRealText(zeros + "42").Value, 42);       // leading zeros add nothing
}

TEST(ParseRealText, LongExponentsGiveInfinityOrZero) {
  // An exponent of 10000 digits fits no built-in integer type, so a wrapped count would show up
  // here as a wrong finite value or a wrong sign.
  const std::string nines(10000, '9');
  EXPECT_EQ(ParseRealText("1e" + nines).Value, kInf);
  EXPECT_EQ(ParseRealText("1e-" + nines).Value, 0);
  EXPECT_EQ(ParseRealText("-1e" + nines).Value, -kInf);
  // Leading zeros of an exponent do not lengthen it.
  EXPECT_EQ(ParseRealText("1e" + std::string(10000, '0') + "5").Value, 100000);
}

}  // namespace
}  // namespace rumbalis
