// ExtendedDivisor must give exactly what operator/ gives, whatever the divisor and dividend:
// its quick path is separate code from operator/'s, so they are compared value by value.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/extended_operands.h"
#include "tests/core/arithmetic/extended_test_support.h"

namespace rumbalis::testing_support {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

const Extended kInterestingValues[] = {
    Extended(1),
    Extended(3),
    Extended(-7.5),
    Extended(0.1),
    Extended(2147483647),
    Bits(false, 0x7FFE, ~std::uint64_t{0}),  // largest
    Bits(false, 1, kIntegerBit),             // smallest normal
    Bits(true, 0, 0x0000000123456789),       // subnormal
    Bits(false, 0, 1),                       // smallest subnormal
    Bits(false, 0, 0),
    Bits(true, 0, 0),
    Extended::Infinity(false),
    Extended::Infinity(true),
    Extended::DefaultNaN(),
    Bits(false, 0x7FFF, 0x8000000000000003),  // signaling NaN
    Bits(false, 0x3FFF, 0x4000000000000000),  // unnormal
    Bits(true, 0, 0x8000000000000001),        // pseudo-denormal
};

TEST(ExtendedDivisorTest, MatchesOperatorDivideOnSpecialValues) {
  for (const Extended d : kInterestingValues) {
    const ExtendedDivisor divisor(d);
    for (const Extended n : kInterestingValues) {
      EXPECT_TRUE(HasBits(divisor.Divide(n), n / d)) << Describe(n) << " / " << Describe(d);
    }
  }
}

TEST(ExtendedDivisorTest, MatchesOperatorDivideOnRandomOperands) {
  OperandGenerator generator(11);
  for (int i = 0; i < 200000; ++i) {
    const auto [n, d] = generator.DivideOperands();
    ASSERT_TRUE(HasBits(ExtendedDivisor(d).Divide(n), n / d))
        << Describe(n) << " / " << Describe(d);
  }
}

TEST(ExtendedDivisorTest, MarkerLoopMatchesTheGeneralOperations) {
  // The hot loop: start + h * delta / n for h = 1..n.
  const double delta = -123.456;
  const double start = 1e6 / 3;
  constexpr std::int64_t kMarkers = 100003;
  const ExtendedDivisor divisor{Extended(kMarkers)};
  for (std::int64_t h = 1; h <= kMarkers; ++h) {
    const Extended product = Extended(h) * Extended(delta);
    ASSERT_TRUE(HasBits(divisor.Divide(product) + start, product / kMarkers + start)) << h;
  }
}

}  // namespace
}  // namespace rumbalis::testing_support
