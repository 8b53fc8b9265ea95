// IEEE comparisons: +0 == -0, NaNs (and invalid operands) unordered, and order across
// subnormals, normals and infinities of both signs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

// The explicit integer bit. An encoding with a nonzero exponent field and this bit clear is an
// invalid operand, which the comparisons treat like a NaN.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

enum class Ordering { kLess, kEqual, kGreater, kUnordered };

// Order says how A stands to B. Swapped operands are not tried automatically, so the table lists a
// NaN on each side.
struct CompareCase {
  const char* Name;
  Extended A;
  Extended B;
  Ordering Order;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

// For an unordered pair != is true and the other five are false. So a >= b cannot be written as
// !(a < b): with a NaN on either side that would give true.
TEST_P(CompareTest, AllSixOperatorsAgreeWithTheOrder) {
  const auto& [name, a, b, order] = GetParam();
  EXPECT_EQ(a == b, order == Ordering::kEqual);
  EXPECT_EQ(a != b, order != Ordering::kEqual);
  EXPECT_EQ(a < b, order == Ordering::kLess);
  EXPECT_EQ(a <= b, order == Ordering::kLess || order == Ordering::kEqual);
  EXPECT_EQ(a > b, order == Ordering::kGreater);
  EXPECT_EQ(a >= b, order == Ordering::kGreater || order == Ordering::kEqual);
}

constexpr Extended kOne = Bits(false, 0x3FFF, kIntegerBit);
constexpr Extended kLargest = Bits(false, 0x7FFE, ~std::uint64_t{0});
constexpr Extended kSmallestSubnormal = Bits(false, 0, 1);

// Two rows compare identical bits and still expect unordered, so equal encodings are no shortcut
// to equality. The pseudo-denormal row is the reverse: exponent fields 0 and 1 have the same
// scale, so two different encodings both mean 2^-16382. The subnormal and normal rows differ by
// one unit across the change of exponent field.
const CompareCase kCompareCases[] = {
    {"ZerosOfBothSignsAreEqual", Bits(false, 0, 0), Bits(true, 0, 0), Ordering::kEqual},
    {"NaNIsUnordered", Extended::DefaultNaN(), kOne, Ordering::kUnordered},
    {"NaNOnTheRightIsUnordered", kOne, Bits(false, 0x7FFF, 0xC000000000000001),
     Ordering::kUnordered},
    {"NaNIsNotEqualToItself", Extended::DefaultNaN(), Extended::DefaultNaN(), Ordering::kUnordered},
    {"UnnormalIsUnordered", Bits(false, 0x3FFF, 0x4000000000000000),
     Bits(false, 0x3FFF, 0x4000000000000000), Ordering::kUnordered},
    {"PseudoDenormalEqualsItsReading", Bits(false, 0, kIntegerBit), Bits(false, 1, kIntegerBit),
     Ordering::kEqual},
    {"OneUnitInTheLastPlace", kOne, Bits(false, 0x3FFF, kIntegerBit + 1), Ordering::kLess},
    {"SubnormalBelowSmallestNormal", Bits(false, 0, ~std::uint64_t{0} >> 1),
     Bits(false, 1, kIntegerBit), Ordering::kLess},
    {"SmallestSubnormalAboveZero", kSmallestSubnormal, Bits(true, 0, 0), Ordering::kGreater},
    {"NegativeSubnormalBelowZero", -kSmallestSubnormal, Bits(false, 0, 0), Ordering::kLess},
    {"NegativesOrderByMagnitudeReversed", Extended(-1), Extended(-2), Ordering::kGreater},
    {"NegativeBelowPositive", Extended(-2), Extended(1), Ordering::kLess},
    {"InfinityAboveTheLargest", Extended::Infinity(false), kLargest, Ordering::kGreater},
    {"MinusInfinityBelowMinusLargest", Extended::Infinity(true), -kLargest, Ordering::kLess},
    {"InfinitiesEqual", Extended::Infinity(true), Extended::Infinity(true), Ordering::kEqual},
};

INSTANTIATE_TEST_SUITE_P(Table, CompareTest, ::testing::ValuesIn(kCompareCases),
                         [](const ::testing::TestParamInfo<CompareCase>& info) {
                           // The row name becomes part of the test name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace rumbalis::testing_support
