// Both parses on arbitrary byte strings: each returns, with an error position between 0 and the
// length plus 1, and ParseRealText raises nothing but EOverflow.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic/math_error.h"
#include "core/text/parse_text.h"

namespace rumbalis {
namespace {

// Texts of every kind the sweep feeds: random bytes, random texts made of the characters that
// numbers use, NUL bytes, long runs of digits and long exponents.
std::vector<std::string> SweepTexts() {
  std::vector<std::string> texts;
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  const std::string numberCharacters = "0123456789 +-.eExX$aF,\t";
  std::uniform_int_distribution<std::size_t> pick(0, numberCharacters.size() - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string anyBytes, numberLike;
    for (int n = length(random); n > 0; --n) {
      anyBytes.push_back(static_cast<char>(byte(random)));
      numberLike.push_back(numberCharacters[pick(random)]);
    }
    texts.push_back(anyBytes);
    texts.push_back(numberLike);
  }
  std::string longBytes;
  for (int n = 0; n < 100000; ++n) longBytes.push_back(static_cast<char>(byte(random)));
  texts.push_back(longBytes);

  const std::string digits(5000, '7');
  const std::string exponent(10000, '3');
  for (const std::string& text :
       {std::string(5000, '\0'),
        std::string("12\0"
                    "5",
                    4),
        std::string(1, '\0'), digits, "-" + digits, "0." + digits, digits + "." + digits,
        "1e" + exponent, "1e-" + exponent, "-.5E+" + exponent, digits + "e-" + exponent,
        "1e" + exponent + "x", std::string(100000, ' '), std::string(100000, ' ') + "5",
        "$" + std::string(5000, 'F'), "0x" + digits, "-" + std::string(5000, '0') + "1"}) {
    texts.push_back(text);
  }
  return texts;
}

bool IsWholeNumber(Extended x) {
  if (IsZero(x)) return true;
  const int shift = x.BiasedExponent() - Extended::kExponentBias - 63;  // x = significand * 2^shift
  if (shift >= 0) return true;
  if (shift <= -64) return false;
  return (x.Significand() & ((std::uint64_t{1} << -shift) - 1)) == 0;
}

TEST(ParseSweep, RealTextReturnsOrRaisesOverflow) {
  for (const std::string& text : SweepTexts()) {
    try {
      const RealTextValue parsed = ParseRealText(text);
      ASSERT_GE(parsed.ErrorPosition, 0) << testing::PrintToString(text);
      ASSERT_LE(static_cast<std::size_t>(parsed.ErrorPosition), text.size() + 1)
          << testing::PrintToString(text);
      ASSERT_FALSE(IsNaN(parsed.Value)) << testing::PrintToString(text);
      if (parsed.ErrorPosition != 0) {
        // A failed parse yields the mantissa digits as one whole number, without the sign.
        ASSERT_FALSE(parsed.Value.SignBit()) << testing::PrintToString(text);
        ASSERT_TRUE(IsWholeNumber(parsed.Value)) << testing::PrintToString(text);
      }
    } catch (const EOverflow&) {
      // The only error a parse may raise: its value leaves the extended range.
    }
  }
}

TEST(ParseSweep, IntegerTextAlwaysReturns) {
  for (const std::string& text : SweepTexts()) {
    const IntegerTextValue parsed = ParseIntegerText(text);
    ASSERT_GE(parsed.ErrorPosition, 0) << testing::PrintToString(text);
    ASSERT_LE(static_cast<std::size_t>(parsed.ErrorPosition), text.size() + 1)
        << testing::PrintToString(text);
  }
}

TEST(ParseSweep, ManyDigitsOverflowOnlyBeyondTheExtendedRange) {
  EXPECT_NO_THROW(ParseRealText(std::string(4932, '9')));  // about 10^4932, still in range
  EXPECT_THROW(ParseRealText(std::string(4933, '9')), EOverflow);
  EXPECT_THROW(ParseRealText(std::string(5000, '7')), EOverflow);
  EXPECT_EQ(ParseRealText(std::string(5000, '0')).Value, 0);
  // Fraction digits count as mantissa digits too.
  EXPECT_THROW(ParseRealText("0." + std::string(5000, '7')), EOverflow);
  const RealTextValue longFraction = ParseRealText("0." + std::string(4900, '7'));
  EXPECT_EQ(longFraction.ErrorPosition, 0);
  EXPECT_NEAR(static_cast<double>(longFraction.Value), 7.0 / 9.0, 1e-15);
}

}  // namespace
}  // namespace rumbalis
