// Zeros, infinities, NaNs and the encodings the x87 unit reads as invalid: the IEEE rules for
// signed zeros and invalid operations, and which NaN comes back. Results by hand, so these run
// on every processor.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

// Checks, bit for bit, what arithmetic, square root, sign changes and classification do with
// operands that have no ordinary numeric treatment. The named encodings below feed two tables, one
// of binary operations and one of classifications, and each row runs as its own parameterized
// test; square roots, signs and Canonical are checked directly by plain tests. Bits are compared
// because IEEE equality treats the two zeros as equal and a NaN as unequal even to itself.
// Expected results in the tables are fixed encodings, not values computed by the operation being
// tested.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr Extended kPlusZero = Bits(false, 0, 0);
constexpr Extended kMinusZero = Bits(true, 0, 0);
constexpr Extended kOne = Bits(false, 0x3FFF, kIntegerBit);
constexpr Extended kMinusOne = Bits(true, 0x3FFF, kIntegerBit);
// 5 is 1.25 * 2^2: the biased exponent is 0x3FFF + 2, and 0xA000000000000000 is 1.25 * 2^63.
constexpr Extended kFive = Bits(false, 0x4001, 0xA000000000000000);
constexpr Extended kPlusInfinity = Extended::Infinity(false);
constexpr Extended kMinusInfinity = Extended::Infinity(true);
// The sign bit is part of the expectation: a NaN with this significand but a plus sign fails the
// comparison.
constexpr Extended kDefaultNaN = Bits(true, 0x7FFF, 0xC000000000000000);

// Bit 62 makes these two quiet. Small and large refer to the significands, which end in 1 and 2,
// not to the signs.
constexpr Extended kQuietSmall = Bits(false, 0x7FFF, 0xC000000000000001);
constexpr Extended kQuietLargeNegative = Bits(true, 0x7FFF, 0xC000000000000002);
// With bit 62 clear these two are signaling. Quietening sets that bit and keeps the rest, so
// 0x8000000000000005 becomes 0xC000000000000005, which is kQuietPositive5.
constexpr Extended kSignaling = Bits(false, 0x7FFF, 0x8000000000000005);
constexpr Extended kSignalingLarge = Bits(true, 0x7FFF, 0x8000000000000009);
// This pair differs only in sign, so it reaches the last tie-break between two NaNs.
constexpr Extended kQuietPositive5 = Bits(false, 0x7FFF, 0xC000000000000005);
constexpr Extended kQuietNegative5 = Bits(true, 0x7FFF, 0xC000000000000005);

// A nonzero exponent needs the integer bit, bit 63, set. These four lack it and are read as
// invalid, even where the significand is zero.
constexpr Extended kUnnormal = Bits(false, 0x3FFF, 0x4000000000000000);
constexpr Extended kPseudoZero = Bits(true, 0x1234, 0);
constexpr Extended kPseudoInfinity = Bits(false, 0x7FFF, 0);
constexpr Extended kPseudoNaN = Bits(true, 0x7FFF, 0x4000000000000001);
// Exponents 0 and 1 have the same scale, so setting the exponent to 1 keeps the value and gives
// the normal encoding on the next line.
constexpr Extended kPseudoDenormal = Bits(false, 0, 0x8000000000000001);
constexpr Extended kPseudoDenormalRead = Bits(false, 1, 0x8000000000000001);

class SpecialOperandsTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(SpecialOperandsTest, FollowsTheX87Rules) {
  const BinaryCase& c = GetParam();
  EXPECT_TRUE(HasBits(Apply(c.Operation, c.A, c.B), c.Expected))
      << Describe(c.A) << " " << c.Operation << " " << Describe(c.B);
}

// Several rows catch a plausible shortcut. Subtracting by negating the right operand and adding
// would flip the sign of a NaN there, which SubtractionKeepsTheNaNSign rules out. Quietening both
// NaNs before comparing them would let 0xC000000000000009 beat 0xC000000000000001, but
// QuietBeatsLargerSignaling expects the operand that was quiet from the start.
const BinaryCase kSpecialCases[] = {
    // Invalid operations give the default NaN.
    {"InfinityMinusInfinity", '-', kPlusInfinity, kPlusInfinity, kDefaultNaN},
    {"InfinityPlusMinusInfinity", '+', kMinusInfinity, kPlusInfinity, kDefaultNaN},
    {"ZeroTimesInfinity", '*', kMinusZero, kPlusInfinity, kDefaultNaN},
    {"ZeroOverZero", '/', kPlusZero, kMinusZero, kDefaultNaN},
    {"InfinityOverInfinity", '/', kMinusInfinity, kPlusInfinity, kDefaultNaN},
    // Infinities.
    {"InfinityPlusInfinity", '+', kPlusInfinity, kPlusInfinity, kPlusInfinity},
    {"MinusInfinityPlusFinite", '+', kMinusInfinity, kFive, kMinusInfinity},
    {"FiniteMinusInfinity", '-', kFive, kPlusInfinity, kMinusInfinity},
    {"InfinityTimesNegative", '*', kMinusInfinity, kMinusOne, kPlusInfinity},
    {"InfinityOverMinusZero", '/', kPlusInfinity, kMinusZero, kMinusInfinity},
    {"OneOverZero", '/', kOne, kPlusZero, kPlusInfinity},
    {"OneOverMinusZero", '/', kOne, kMinusZero, kMinusInfinity},
    {"MinusFiveOverZero", '/', -kFive, kPlusZero, kMinusInfinity},
    {"FiveOverInfinity", '/', kFive, kPlusInfinity, kPlusZero},
    {"MinusFiveOverInfinity", '/', -kFive, kPlusInfinity, kMinusZero},
    // Signed zeros when rounding to nearest.
    {"XPlusMinusX", '+', kFive, -kFive, kPlusZero},
    {"XMinusX", '-', kMinusOne, kMinusOne, kPlusZero},
    {"MinusZeroPlusMinusZero", '+', kMinusZero, kMinusZero, kMinusZero},
    {"ZeroPlusMinusZero", '+', kPlusZero, kMinusZero, kPlusZero},
    {"MinusZeroMinusZero", '-', kMinusZero, kPlusZero, kMinusZero},
    {"ZeroMinusZero", '-', kPlusZero, kPlusZero, kPlusZero},
    {"MinusZeroTimesFive", '*', kMinusZero, kFive, kMinusZero},
    {"ZeroOverMinusFive", '/', kPlusZero, -kFive, kMinusZero},
    // NaN operands: a quiet NaN comes back as it is, a signaling one quietened.
    {"QuietNaNPlusNumber", '+', kQuietSmall, kOne, kQuietSmall},
    {"NumberTimesQuietNaN", '*', kOne, kQuietLargeNegative, kQuietLargeNegative},
    {"SignalingNaNIsQuietened", '/', kSignaling, kOne, kQuietPositive5},
    {"NaNMinusInfinity", '-', kQuietSmall, kPlusInfinity, kQuietSmall},
    {"SubtractionKeepsTheNaNSign", '-', kOne, kQuietLargeNegative, kQuietLargeNegative},
    // Two NaNs: a quiet one beats a signaling one, else the larger significand, else positive.
    {"QuietBeatsLargerSignaling", '+', kSignalingLarge, kQuietSmall, kQuietSmall},
    {"LargerQuietSignificandWins", '*', kQuietSmall, kQuietLargeNegative, kQuietLargeNegative},
    {"LargerSignalingSignificandWins", '/', kSignaling, kSignalingLarge,
     Bits(true, 0x7FFF, 0xC000000000000009)},
    {"EqualSignificandsGiveThePositive", '+', kQuietNegative5, kQuietPositive5, kQuietPositive5},
    {"EqualSignificandsInTheOtherOrder", '-', kQuietPositive5, kQuietNegative5, kQuietPositive5},
    // Invalid operands give the default NaN, even beside a NaN.
    {"UnnormalPlusOne", '+', kUnnormal, kOne, kDefaultNaN},
    {"PseudoZeroTimesZero", '*', kPseudoZero, kPlusZero, kDefaultNaN},
    {"PseudoInfinityTimesTwo", '*', kOne, kPseudoInfinity, kDefaultNaN},
    {"PseudoNaNOverQuietNaN", '/', kPseudoNaN, kQuietSmall, kDefaultNaN},
    {"QuietNaNMinusUnnormal", '-', kQuietSmall, kUnnormal, kDefaultNaN},
    // A pseudo-denormal is the number with biased exponent 1.
    {"PseudoDenormalPlusZero", '+', kPseudoDenormal, kPlusZero, kPseudoDenormalRead},
    {"PseudoDenormalTimesOne", '*', kPseudoDenormal, kOne, kPseudoDenormalRead},
    {"PseudoDenormalMinusItself", '-', kPseudoDenormal, kPseudoDenormalRead, kPlusZero},
};

INSTANTIATE_TEST_SUITE_P(Table, SpecialOperandsTest, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<BinaryCase>& info) {
                           // The row's name becomes part of the test's name, so names must be
                           // unique within the table and use only characters GoogleTest accepts.
                           return std::string(info.param.Name);
                         });

TEST(SqrtSpecialTest, FollowsTheX87Rules) {
  // Minus zero is the one negative number whose root is not a NaN, and it keeps its sign.
  EXPECT_TRUE(HasBits(Sqrt(kMinusZero), kMinusZero));
  EXPECT_TRUE(HasBits(Sqrt(kPlusZero), kPlusZero));
  EXPECT_TRUE(HasBits(Sqrt(kPlusInfinity), kPlusInfinity));
  EXPECT_TRUE(HasBits(Sqrt(kMinusOne), kDefaultNaN));
  EXPECT_TRUE(HasBits(Sqrt(kMinusInfinity), kDefaultNaN));
  EXPECT_TRUE(HasBits(Sqrt(Bits(true, 0, 1)), kDefaultNaN));  // below zero, however little
  // The operand's sign bit is set, yet its payload 9 survives: NaNs have to be handled before
  // negative operands are turned into the default NaN.
  EXPECT_TRUE(HasBits(Sqrt(kSignalingLarge), Bits(true, 0x7FFF, 0xC000000000000009)));
  EXPECT_TRUE(HasBits(Sqrt(kUnnormal), kDefaultNaN));
  // The expected value comes from Sqrt too, so this shows only that both encodings give the same
  // root, not that the root is correct.
  EXPECT_TRUE(HasBits(Sqrt(kPseudoDenormal), Sqrt(kPseudoDenormalRead)));
}

TEST(SignTest, NegationAndAbsoluteValueWorkOnTheCanonicalForm) {
  EXPECT_TRUE(HasBits(-kPlusZero, kMinusZero));
  EXPECT_TRUE(HasBits(-kQuietSmall, Bits(true, 0x7FFF, 0xC000000000000001)));
  EXPECT_TRUE(HasBits(Abs(kMinusInfinity), kPlusInfinity));
  // Clearing the sign alone would leave exponent 0; the expected exponent of 1 shows that the
  // operand is also made canonical.
  EXPECT_TRUE(HasBits(Abs(-kPseudoDenormal), kPseudoDenormalRead));
  // The unnormal first becomes the default NaN, whose sign is then flipped, so the result is a NaN
  // with a plus sign.
  EXPECT_TRUE(HasBits(-kUnnormal, -kDefaultNaN));
}

struct ClassCase {
  const char* Name;
  Extended X;
  // Rows fill these flags by position, so reordering them would silently change what each row
  // means. Exactly one of nan, inf and finite is true in each row, and zero is true only together
  // with finite.
  bool nan, inf, finite, zero, Canonical;
};

class ClassificationTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassificationTest, ReadsTheEncodingAsTheX87UnitDoes) {
  const ClassCase& c = GetParam();
  EXPECT_EQ(IsNaN(c.X), c.nan);
  EXPECT_EQ(IsInf(c.X), c.inf);
  EXPECT_EQ(IsFinite(c.X), c.finite);
  EXPECT_EQ(IsZero(c.X), c.zero);
  EXPECT_EQ(IsCanonical(c.X), c.Canonical);
}

// Canonical is independent of the other flags: the invalid encodings count as NaN and the
// pseudo-denormal as finite, yet none of them is canonical. A subnormal with its integer bit clear
// is canonical.
const ClassCase kClassCases[] = {
    {"PlusZero", kPlusZero, false, false, true, true, true},
    {"MinusZero", kMinusZero, false, false, true, true, true},
    {"Subnormal", Bits(false, 0, 0x0000000000001000), false, false, true, false, true},
    {"Normal", kMinusOne, false, false, true, false, true},
    {"Infinity", kMinusInfinity, false, true, false, false, true},
    {"QuietNaN", kQuietSmall, true, false, false, false, true},
    {"SignalingNaN", kSignaling, true, false, false, false, true},
    {"Unnormal", kUnnormal, true, false, false, false, false},
    {"PseudoZero", kPseudoZero, true, false, false, false, false},
    {"PseudoInfinity", kPseudoInfinity, true, false, false, false, false},
    {"PseudoNaN", kPseudoNaN, true, false, false, false, false},
    {"PseudoDenormal", kPseudoDenormal, false, false, true, false, false},
};

// The prefix Table can be used again here because the full test name also contains the fixture's
// name.
INSTANTIATE_TEST_SUITE_P(Table, ClassificationTest, ::testing::ValuesIn(kClassCases),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(CanonicalTest, MapsEachEncodingToWhatItIsReadAs) {
  EXPECT_TRUE(HasBits(Canonical(kPseudoDenormal), kPseudoDenormalRead));
  EXPECT_TRUE(HasBits(Canonical(kUnnormal), kDefaultNaN));
  EXPECT_TRUE(HasBits(Canonical(kPseudoInfinity), kDefaultNaN));
  EXPECT_TRUE(HasBits(Canonical(kPseudoNaN), kDefaultNaN));
  // Canonical leaves a signaling NaN signaling; the arithmetic cases above are where it gets
  // quietened.
  EXPECT_TRUE(HasBits(Canonical(kSignaling), kSignaling));  // canonical NaNs stay as they are
  // Exponent 0 with the integer bit clear is an ordinary subnormal, so neither its exponent nor
  // its sign changes.
  EXPECT_TRUE(HasBits(Canonical(Bits(true, 0, 7)), Bits(true, 0, 7)));
}

}  // namespace
}  // namespace rumbalis::testing_support
