// Rounding of +, -, *, / and Sqrt at the places where it is easy to get wrong, with results
// worked out by hand (and checked against exact rational arithmetic): ties, sticky bits far
// below, cancellation, gradual underflow and overflow. These run on every processor; the
// randomized comparison with the x87 unit covers the same ground at volume.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

constexpr Extended kOne = Bits(false, 0x3FFF, kIntegerBit);
constexpr Extended kOneAndAHalf = Bits(false, 0x3FFF, 0xC000000000000000);
constexpr Extended kThreeQuarters = Bits(false, 0x3FFE, 0xC000000000000000);
constexpr Extended kHalf = Bits(false, 0x3FFE, kIntegerBit);
constexpr Extended kTwo = Bits(false, 0x4000, kIntegerBit);
constexpr Extended kThree = Bits(false, 0x4000, 0xC000000000000000);
constexpr Extended kLargest = Bits(false, 0x7FFE, kAllOnes);
constexpr Extended kSmallestNormal = Bits(false, 1, kIntegerBit);
constexpr Extended kSmallestSubnormal = Bits(false, 0, 1);
constexpr Extended kLargestSubnormal = Bits(false, 0, kAllOnes >> 1);
constexpr Extended kPlusInfinity = Extended::Infinity(false);
constexpr Extended kPlusZero = Bits(false, 0, 0);

class RoundingTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(RoundingTest, GivesTheCorrectlyRoundedResult) {
  const BinaryCase& c = GetParam();
  EXPECT_TRUE(HasBits(Apply(c.Operation, c.A, c.B), c.Expected))
      << Describe(c.A) << " " << c.Operation << " " << Describe(c.B);
}

// 2^-64 is half a unit in the last place of 1; 2^-65 is half of one just below 1.
const BinaryCase kRoundingCases[] = {
    {"TieToEvenStaysDown", '+', kOne, Bits(false, 0x3FBF, kIntegerBit), kOne},
    {"TieToEvenGoesUp", '+', Bits(false, 0x3FFF, kIntegerBit + 1), Bits(false, 0x3FBF, kIntegerBit),
     Bits(false, 0x3FFF, kIntegerBit + 2)},
    {"JustAboveATieGoesUp", '+', kOne, Bits(false, 0x3FBF, kIntegerBit + 1),
     Bits(false, 0x3FFF, kIntegerBit + 1)},
    {"TieJustBelowAPowerOfTwo", '-', kOne, Bits(false, 0x3FBE, kIntegerBit), kOne},
    {"ThreeQuartersBelowAPowerOfTwo", '-', kOne, Bits(false, 0x3FBE, 0xC000000000000000),
     Bits(false, 0x3FFE, kAllOnes)},
    {"StickyBitsFarBelow", '-', kOne, Bits(false, 0x3FFF - 200, kIntegerBit), kOne},
    {"CancellationIsExact", '-', Bits(false, 0x3FFF, kIntegerBit + 1), kOne,
     Bits(false, 0x3FC0, kIntegerBit)},
    {"MultiplyTieToEvenUp", '*', Bits(false, 0x3FFF, kIntegerBit + 1), kOneAndAHalf,
     Bits(false, 0x3FFF, 0xC000000000000002)},
    {"MultiplyTieToEvenDown", '*', Bits(false, 0x3FFF, kIntegerBit + 3), kOneAndAHalf,
     Bits(false, 0x3FFF, 0xC000000000000004)},
    {"OneThird", '/', kOne, kThree, Bits(false, 0x3FFD, 0xAAAAAAAAAAAAAAAB)},
    // Overflow.
    {"SumRoundsUpIntoInfinity", '+', kLargest, Bits(false, 0x7FBE, kIntegerBit), kPlusInfinity},
    {"SumJustShortOfOverflow", '+', kLargest, Bits(false, 0x7FBD, kIntegerBit), kLargest},
    {"ProductOverflowsWithSign", '*', kLargest, -kTwo, Extended::Infinity(true)},
    {"QuotientOverflows", '/', kLargest, kSmallestSubnormal, kPlusInfinity},
    // Gradual underflow.
    {"ExactSubnormalQuotient", '/', kSmallestNormal, kTwo, Bits(false, 0, 0x4000000000000000)},
    {"HalfTheSmallestSubnormalTiesToZero", '*', -kSmallestSubnormal, kHalf, Bits(true, 0, 0)},
    {"SubnormalTieToEven", '*', kSmallestSubnormal, kOneAndAHalf, Bits(false, 0, 2)},
    {"ThreeQuartersOfTheSmallestSubnormalRoundsUp", '*', kSmallestSubnormal, kThreeQuarters,
     kSmallestSubnormal},
    {"AThirdOfTheSmallestSubnormalIsZero", '/', kSmallestSubnormal, kThree, kPlusZero},
    {"RoundsUpIntoTheSmallestNormal", '*', Bits(false, 1, kAllOnes), kHalf, kSmallestNormal},
    {"SubnormalsAddUpToTheSmallestNormal", '+', kLargestSubnormal, kSmallestSubnormal,
     kSmallestNormal},
    {"NormalsSubtractToASubnormal", '-', Bits(false, 1, kIntegerBit + 1), kSmallestNormal,
     kSmallestSubnormal},
};

INSTANTIATE_TEST_SUITE_P(HardCases, RoundingTest, ::testing::ValuesIn(kRoundingCases),
                         [](const ::testing::TestParamInfo<BinaryCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(SqrtRoundingTest, MatchesHandWorkedRoots) {
  EXPECT_TRUE(HasBits(Sqrt(kTwo), Bits(false, 0x3FFF, 0xB504F333F9DE6484)));
  EXPECT_TRUE(HasBits(Sqrt(Bits(false, 0x4001, kIntegerBit)), kTwo));   // sqrt(4)
  EXPECT_TRUE(HasBits(Sqrt(Bits(false, 0x3FFD, kIntegerBit)), kHalf));  // sqrt(1/4)
  // Subnormal operands: 2^-16445 and 2^-16444.
  EXPECT_TRUE(HasBits(Sqrt(kSmallestSubnormal), Bits(false, 0x1FE0, 0xB504F333F9DE6484)));
  EXPECT_TRUE(HasBits(Sqrt(Bits(false, 0, 2)), Bits(false, 0x1FE1, kIntegerBit)));
  // (2^64 - 1)^2 rounded to 64 bits: the root lies just below 2^64 - 1 and rounds up to it.
  EXPECT_TRUE(
      HasBits(Sqrt(Bits(false, 0x407E, 0xFFFFFFFFFFFFFFFE)), Bits(false, 0x403E, kAllOnes)));
}

}  // namespace
}  // namespace rumbalis::testing_support
