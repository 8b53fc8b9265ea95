// IEEE comparisons: +0 == -0, NaNs (and invalid operands) unordered, and order across
// subnormals, normals and infinities of both signs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

enum class Order { kLess, kEqual, kGreater, kUnordered };

struct CompareCase {
  const char* name;
  Extended a;
  Extended b;
  Order order;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, AllSixOperatorsAgreeWithTheOrder) {
  const auto& [name, a, b, order] = GetParam();
  EXPECT_EQ(a == b, order == Order::kEqual);
  EXPECT_EQ(a != b, order != Order::kEqual);
  EXPECT_EQ(a < b, order == Order::kLess);
  EXPECT_EQ(a <= b, order == Order::kLess || order == Order::kEqual);
  EXPECT_EQ(a > b, order == Order::kGreater);
  EXPECT_EQ(a >= b, order == Order::kGreater || order == Order::kEqual);
}

constexpr Extended kOne = Bits(false, 0x3FFF, kIntegerBit);
constexpr Extended kLargest = Bits(false, 0x7FFE, ~std::uint64_t{0});
constexpr Extended kSmallestSubnormal = Bits(false, 0, 1);

const CompareCase kCompareCases[] = {
    {"ZerosOfBothSignsAreEqual", Bits(false, 0, 0), Bits(true, 0, 0), Order::kEqual},
    {"NaNIsUnordered", Extended::DefaultNaN(), kOne, Order::kUnordered},
    {"NaNOnTheRightIsUnordered", kOne, Bits(false, 0x7FFF, 0xC000000000000001), Order::kUnordered},
    {"NaNIsNotEqualToItself", Extended::DefaultNaN(), Extended::DefaultNaN(), Order::kUnordered},
    {"UnnormalIsUnordered", Bits(false, 0x3FFF, 0x4000000000000000),
     Bits(false, 0x3FFF, 0x4000000000000000), Order::kUnordered},
    {"PseudoDenormalEqualsItsReading", Bits(false, 0, kIntegerBit), Bits(false, 1, kIntegerBit),
     Order::kEqual},
    {"OneUnitInTheLastPlace", kOne, Bits(false, 0x3FFF, kIntegerBit + 1), Order::kLess},
    {"SubnormalBelowSmallestNormal", Bits(false, 0, ~std::uint64_t{0} >> 1),
     Bits(false, 1, kIntegerBit), Order::kLess},
    {"SmallestSubnormalAboveZero", kSmallestSubnormal, Bits(true, 0, 0), Order::kGreater},
    {"NegativeSubnormalBelowZero", -kSmallestSubnormal, Bits(false, 0, 0), Order::kLess},
    {"NegativesOrderByMagnitudeReversed", Extended(-1), Extended(-2), Order::kGreater},
    {"NegativeBelowPositive", Extended(-2), Extended(1), Order::kLess},
    {"InfinityAboveTheLargest", Extended::Infinity(false), kLargest, Order::kGreater},
    {"MinusInfinityBelowMinusLargest", Extended::Infinity(true), -kLargest, Order::kLess},
    {"InfinitiesEqual", Extended::Infinity(true), Extended::Infinity(true), Order::kEqual},
};

INSTANTIATE_TEST_SUITE_P(Table, CompareTest, ::testing::ValuesIn(kCompareCases),
                         [](const ::testing::TestParamInfo<CompareCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rumbalis::testing_support
