// Conversions into and out of Extended, and the implicit conversions that let it be used like
// long double. Results by hand, so these run on every processor.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_operands.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Conversions in are constexpr, so tables of constants can be built at compile time.
constexpr Extended kTenth = 0.1;
// 0.1 lies in [2^-4, 2^-3), so the field is 0x3FFF - 4 = 0x3FFB. The zeros at the end show that
// the double nearest 0.1 was converted exactly, not the decimal fraction itself.
static_assert(kTenth.BiasedExponent() == 0x3FFB && kTenth.Significand() == 0xCCCCCCCCCCCCD000);
constexpr Extended kMinusSeven = -7;
// 7 is 1.75 * 2^2, so the field is 0x3FFF + 2 and 1.75 is the significand 0xE000000000000000.
static_assert(kMinusSeven.SignBit() && kMinusSeven.BiasedExponent() == 0x4001 &&
              kMinusSeven.Significand() == 0xE000000000000000);
static_assert(IsNaN(Extended::DefaultNaN()) && IsInf(Extended::Infinity(true)));
static_assert((-Extended()).SignBit() && IsZero(-Extended()));

// Implicit in, explicit out, and no silent narrowing of long double on the way in.
static_assert(std::is_convertible_v<int, Extended> && std::is_convertible_v<double, Extended>);
static_assert(std::is_convertible_v<std::uint64_t, Extended>);
// If this were allowed, a long double could pass through double and lose its low significand bits
// unnoticed.
static_assert(!std::is_convertible_v<long double, Extended>);
// is_convertible looks at implicit conversions, while is_constructible also accepts explicit ones.
// Together they say that leaving Extended takes a cast.
static_assert(!std::is_convertible_v<Extended, double> &&
              std::is_constructible_v<double, Extended>);
static_assert(std::is_trivially_copyable_v<Extended>);

TEST(FromDoubleTest, IsExactForEveryKindOfDouble) {
  EXPECT_TRUE(HasBits(Extended(1.0), Bits(false, 0x3FFF, kIntegerBit)));
  EXPECT_TRUE(HasBits(Extended(-0.0), Bits(true, 0, 0)));
  // Double subnormals become normal numbers here, because the extended exponent reaches much
  // lower: 16383 - 1074 = 15309 = 0x3BCD.
  EXPECT_TRUE(HasBits(Extended(std::bit_cast<double>(std::uint64_t{1})),  // 2^-1074
                      Bits(false, 0x3BCD, kIntegerBit)));
  // The largest double subnormal has 52 one bits, the top one worth 2^-1023. Shifted up to the
  // integer bit they give 0xFFFFFFFFFFFFF000 with field 16383 - 1023 = 0x3C00.
  EXPECT_TRUE(HasBits(Extended(std::bit_cast<double>(std::uint64_t{0x000FFFFFFFFFFFFF})),
                      Bits(false, 0x3C00, 0xFFFFFFFFFFFFF000)));
  EXPECT_TRUE(HasBits(Extended(std::numeric_limits<double>::max()),
                      Bits(false, 0x43FE, 0xFFFFFFFFFFFFF800)));
  EXPECT_TRUE(
      HasBits(Extended(-std::numeric_limits<double>::infinity()), Extended::Infinity(true)));
  // NaNs keep their payload and become quiet.
  EXPECT_TRUE(HasBits(Extended(std::bit_cast<double>(std::uint64_t{0x7FF8000000000001})),
                      Bits(false, 0x7FFF, 0xC000000000000800)));
  EXPECT_TRUE(HasBits(Extended(std::bit_cast<double>(std::uint64_t{0xFFF0000000000001})),
                      Bits(true, 0x7FFF, 0xC000000000000800)));
}

TEST(FromDoubleTest, RoundTripsEveryNonNaNDouble) {
  OperandGenerator generator(7);
  for (int i = 0; i < 100000; ++i) {
    const double d = generator.DoubleOperand();
    // NaNs are left out because a signaling one comes back quiet and could not match its own bits.
    if (d != d) continue;
    // Bits are compared so that a lost sign on -0 would be noticed.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(Extended(d))),
              std::bit_cast<std::uint64_t>(d))
        << DescribeDouble(d);
  }
}

TEST(FromIntegerTest, IsExactUpToSixtyFourBits) {
  EXPECT_TRUE(HasBits(Extended(0), Bits(false, 0, 0)));
  EXPECT_TRUE(HasBits(Extended(-1), Bits(true, 0x3FFF, kIntegerBit)));
  // The magnitude 2^63 does not fit in int64_t, so plain negation of the argument would overflow.
  // This row covers that edge.
  EXPECT_TRUE(
      HasBits(Extended(std::numeric_limits<std::int64_t>::min()), Bits(true, 0x403E, kIntegerBit)));
  // 2^63 - 1 has 63 one bits, so after the shift to the integer bit the lowest bit is 0 and the
  // field is 0x3FFF + 62. The unsigned maximum below fills all 64 bits.
  EXPECT_TRUE(HasBits(Extended(std::numeric_limits<std::int64_t>::max()),
                      Bits(false, 0x403D, 0xFFFFFFFFFFFFFFFE)));
  EXPECT_TRUE(HasBits(Extended(std::numeric_limits<std::uint64_t>::max()),
                      Bits(false, 0x403E, 0xFFFFFFFFFFFFFFFF)));
  // 200 is 0xC8 with its top bit worth 2^7, so the field is 0x3FFF + 7 = 0x4006. Narrow types and
  // bool are here to show that they convert without a cast.
  EXPECT_TRUE(HasBits(Extended(std::uint8_t{200}), Bits(false, 0x4006, 0xC800000000000000)));
  EXPECT_TRUE(HasBits(Extended(std::int16_t{-32768}), Bits(true, 0x400E, kIntegerBit)));
  EXPECT_TRUE(HasBits(Extended(true), Bits(false, 0x3FFF, kIntegerBit)));
}

// Expected holds the bit pattern of the double, so the sign of a zero and the payload of a NaN are
// part of the check.
struct ToDoubleCase {
  const char* Name;
  Extended X;
  std::uint64_t Expected;
};

class ToDoubleTest : public ::testing::TestWithParam<ToDoubleCase> {};

// Worked from the table: 0x8000000000000C00 is one and a half places above 1 and ties to the even
// pattern ending in 2. Subnormal results have fewer bits, so the rounding place moves up: 2^-1075
// lies halfway between 0 and 2^-1074 and goes to zero, keeping its sign, while 1.5 * 2^-1074 goes
// to 2 units. Rounding up may also carry into the smallest normal number or into infinity.
TEST_P(ToDoubleTest, RoundsToNearestEven) {
  EXPECT_TRUE(HasDoubleBits(static_cast<double>(GetParam().X), GetParam().Expected))
      << Describe(GetParam().X);
}

// A double keeps the top 53 of the 64 significand bits: 0x400 below them is half a place.
const ToDoubleCase kToDoubleCases[] = {
    {"TieStaysEven", Bits(false, 0x3FFF, 0x8000000000000400), 0x3FF0000000000000},
    {"TieGoesUpToEven", Bits(false, 0x3FFF, 0x8000000000000C00), 0x3FF0000000000002},
    {"AboveATieGoesUp", Bits(false, 0x3FFF, 0x8000000000000401), 0x3FF0000000000001},
    {"NegativeKeepsItsSign", Bits(true, 0x3FFF, 0x8000000000000401), 0xBFF0000000000001},
    {"RoundsUpIntoInfinity", Bits(false, 0x43FE, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000},
    {"LargestDouble", Bits(false, 0x43FE, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF},
    {"FarTooLarge", Bits(true, 0x4000 + 2000, kIntegerBit), 0xFFF0000000000000},
    {"HalfTheSmallestSubnormalTiesToZero", Bits(true, 0x3BCC, kIntegerBit), 0x8000000000000000},
    {"ThreeQuartersOfTheSmallestSubnormal", Bits(false, 0x3BCC, 0xC000000000000000), 1},
    {"SubnormalTieToEven", Bits(false, 0x3BCD, 0xC000000000000000), 2},
    {"RoundsUpIntoTheSmallestNormal", Bits(false, 0x3C00, 0xFFFFFFFFFFFFF800), 0x0010000000000000},
    {"FarTooSmall", Bits(false, 0x3FFF - 2000, kIntegerBit), 0},
    {"ExtendedSubnormal", Bits(true, 0, 1), 0x8000000000000000},
    {"Infinity", Extended::Infinity(false), 0x7FF0000000000000},
    {"NaNKeepsTheTopOfItsPayload", Bits(true, 0x7FFF, 0xC000000000000800), 0xFFF8000000000001},
    {"SignalingNaNBecomesQuiet", Bits(false, 0x7FFF, 0x8000000000001000), 0x7FF8000000000002},
    {"InvalidOperandGivesTheDefaultNaN", Bits(false, 0x3FFF, 0x4000000000000000),
     0xFFF8000000000000},
};

INSTANTIATE_TEST_SUITE_P(Table, ToDoubleTest, ::testing::ValuesIn(kToDoubleCases),
                         [](const ::testing::TestParamInfo<ToDoubleCase>& info) {
                           return std::string(info.param.Name);
                         });

// X can be written as a plain double such as 2.5 because the conversion into Extended is implicit.
struct ToIntegerCase {
  const char* Name;
  Extended X;
  std::int64_t Expected;
};

class RoundToInt64Test : public ::testing::TestWithParam<ToIntegerCase> {};

TEST_P(RoundToInt64Test, RoundsToNearestEvenOrGivesTheIntegerIndefinite) {
  EXPECT_EQ(GetParam().X.RoundToInt64(), GetParam().Expected) << Describe(GetParam().X);
}

// The result for NaNs, infinities, invalid operands and values out of range. It is also the
// correct answer for exactly -2^63, so the returned number alone cannot tell the two apart.
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// With exponent field 0x403D the value is half the significand. 0x8000000000000001 is thus 2^62 +
// 0.5 and ties down to the even 2^62. All ones is 2^63 - 0.5 and ties up to 2^63, which no longer
// fits, so the range has to be judged after rounding.
const ToIntegerCase kToIntegerCases[] = {
    {"TwoAndAHalf", 2.5, 2},
    {"ThreeAndAHalf", 3.5, 4},
    {"MinusTwoAndAHalf", -2.5, -2},
    {"OneHalf", 0.5, 0},
    {"MinusOneHalf", -0.5, 0},
    {"JustAboveOneHalf", Bits(false, 0x3FFE, kIntegerBit + 1), 1},
    {"JustBelowOneHalf", Bits(false, 0x3FFD, ~std::uint64_t{0}), 0},
    {"Subnormal", Bits(true, 0, 1), 0},
    {"TieAtTwoToTheSixtyTwo", Bits(false, 0x403D, 0x8000000000000001), std::int64_t{1} << 62},
    {"LargestInt64", Bits(false, 0x403D, 0xFFFFFFFFFFFFFFFE),
     std::numeric_limits<std::int64_t>::max()},
    {"RoundsUpToTwoToTheSixtyThree", Bits(false, 0x403D, 0xFFFFFFFFFFFFFFFF), kIndefinite},
    {"TwoToTheSixtyThree", Bits(false, 0x403E, kIntegerBit), kIndefinite},
    {"MinusTwoToTheSixtyThree", Bits(true, 0x403E, kIntegerBit), kIndefinite},
    {"Infinity", Extended::Infinity(false), kIndefinite},
    {"NaN", Extended::DefaultNaN(), kIndefinite},
    {"Unnormal", Bits(false, 0x3FFF, 0x4000000000000000), kIndefinite},
    {"PseudoDenormal", Bits(false, 0, kIntegerBit), 0},
};

INSTANTIATE_TEST_SUITE_P(Table, RoundToInt64Test, ::testing::ValuesIn(kToIntegerCases),
                         [](const ::testing::TestParamInfo<ToIntegerCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(ImplicitConversionTest, MixesWithIntAndDoubleLikeLongDouble) {
  Extended x = 3;
  EXPECT_TRUE(HasBits(x * 10, Extended(30)));
  // With the integer on the left, the operator must be able to convert its first operand as well.
  EXPECT_TRUE(HasBits(10 * x, Extended(30)));
  EXPECT_TRUE(HasBits(x - 0.5, Extended(2.5)));
  // The expected value uses the same division, so this checks the conversion of the 1 and not the
  // rounding of a third.
  EXPECT_TRUE(HasBits(1 / x, Extended(1) / Extended(3)));
  EXPECT_TRUE(x == 3 && 3 == x && x != 4 && x < 3.5 && 2 < x && x >= 3.0);
  // The steps are all exact: 3 + 1 = 4, halved to 2, divided by 4 to 0.5, less 0.5 is 0. The bit
  // comparison at the end also requires that zero to be positive.
  x += 1;
  x *= 0.5;
  x /= 4;
  x -= 0.5;
  EXPECT_TRUE(HasBits(x, Extended()));
}

}  // namespace
}  // namespace rumbalis::testing_support
