// The reciprocal and the division through it that operator/ and ExtendedDivisor are built on,
// checked against the defining inequalities with exact 128-bit arithmetic.

#include "core/arithmetic/extended/significand_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/arithmetic/uint128.h"
#include "tests/core/arithmetic/extended_operands.h"

namespace rumbalis::significand_arithmetic {
namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// v is floor((2^128 - 1) / d) - 2^64 exactly when 0 <= (2^128 - 1) - (2^64 + v) d < d; computed
// modulo 2^128, a v one too large wraps the difference round to a huge number.
bool IsReciprocal(std::uint64_t d, std::uint64_t v) {
  const Uint128 product = (Uint128(d) << 64) + MultiplyWide(v, d);
  return ~product < Uint128(d);
}

std::uint64_t NormalizedDivisor(testing_support::Random& random) {
  switch (random.Between(0, 5)) {
    case 0:
      return kTopBit;
    case 1:
      return ~std::uint64_t{0};
    case 2:
      return kTopBit | (random.Next() >> random.Between(1, 63));
    case 3:
      return ~(random.Next() >> random.Between(1, 63));
    default:
      return random.Next() | kTopBit;
  }
}

TEST(ReciprocalTest, IsTheExactReciprocal) {
  EXPECT_EQ(Reciprocal(kTopBit), ~std::uint64_t{0});  // floor((2^128 - 1) / 2^63) - 2^64
  EXPECT_EQ(Reciprocal(~std::uint64_t{0}), 1u);
  testing_support::Random random(99);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t d = NormalizedDivisor(random);
    ASSERT_TRUE(IsReciprocal(d, Reciprocal(d))) << std::hex << d;
  }
}

TEST(DivideByReciprocalTest, GivesTheExactQuotientAndRemainder) {
  testing_support::Random random(100);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t d = NormalizedDivisor(random);
    std::uint64_t high = random.Next() >> random.Between(0, 63);
    if (high >= d) high = d - 1 - (random.Next() & 1);
    const std::uint64_t low = random.OneIn(4) ? 0 : random.Next();
    const QuotientRemainder q = DivideByReciprocal(high, low, d, Reciprocal(d));
    ASSERT_LT(q.Remainder, d);
    ASSERT_TRUE(MultiplyWide(q.Quotient, d) + q.Remainder == ((Uint128(high) << 64) | low))
        << std::hex << high << ":" << low << " / " << d;
  }
}

}  // namespace
}  // namespace rumbalis::significand_arithmetic
