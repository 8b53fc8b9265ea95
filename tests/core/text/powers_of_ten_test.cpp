// The three tables of powers of ten and ScaleByPowerOfTen, which multiplies by them.
#include "core/text/internal/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/arithmetic/math_error.h"
#include "core/arithmetic/uint128.h"
#include "core/text/internal/scale_by_power_of_ten.h"
#include "tests/core/arithmetic/extended_describe.h"
#include "tests/core/arithmetic/extended_test_support.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using Exact = Uint128;

// Checks the power-of-ten tables against independent references, then ScaleByPowerOfTen against a
// plain rebuild of its steps. Small powers are compared as exact 128-bit integers, and the used
// entries of all three tables with the value MPFR rounds. The scaling must match the rebuild bit
// for bit, because each step rounds and another order could change the last bit. The remaining
// tests fix the outcome for exponent 0, past the cut-offs and at both ends of the extended range.
Exact ExactPowerOfTen(int exponent) {
  Exact power = 1;
  for (int i = 0; i < exponent; ++i) power = power * Exact(10);
  return power;
}

// The whole number a positive x stands for, when it is one below 2^128; otherwise 0.
Exact WholeNumber(Extended x) {
  // The value is significand * 2^shift. For 10 the significand is 0xA000000000000000 and the shift
  // 3 - 63 = -60, so the low 60 bits are fraction, all zero here, and shifting right by 60 gives
  // 10.
  const int shift = x.BiasedExponent() - Extended::kExponentBias - 63;
  const std::uint64_t significand = x.Significand();
  // At a shift of -64 or below the value is less than 1, and shifting a 64-bit integer by 64 or
  // more is undefined, so this test must precede the mask.
  if (shift >= 64 || shift <= -64) return 0;
  if (shift >= 0) return Exact(significand) << shift;
  if ((significand & ((std::uint64_t{1} << -shift) - 1)) != 0) return 0;
  return Exact(significand >> -shift);
}

// The extended real nearest to 10^exponent, by GNU MPFR.
Extended NearestPowerOfTen(int exponent) {
  return reference::Nearest("1e" + std::to_string(exponent));
}

TEST(PowersOfTen, EntriesUpTo10To27AreExactIntegers) {
  // 10^27 is 2^27 * 5^27, and 5^27 needs 63 bits, which still fits the 64-bit significand.
  for (int i = 0; i <= 27; ++i) {
    EXPECT_TRUE(WholeNumber(kPowersOfTen[i]) == ExactPowerOfTen(i)) << "10^" << i;
  }
}

TEST(PowersOfTen, TenTo28IsNotExact) {
  // 10^28 = 2^28 * 5^28 and 5^28 needs 66 bits.
  EXPECT_TRUE(WholeNumber(kPowersOfTen[28]) != ExactPowerOfTen(28));
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtended) {
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(kPowersOfTen[i], NearestPowerOfTen(i)) << "10^" << i;
  }
  for (int j = 1; j < 16; ++j) {
    EXPECT_EQ(kPowersOfTenBy32[j], NearestPowerOfTen(32 * j)) << "10^" << 32 * j;
  }
  // The largest entries add up to 4608 + 480 + 31 = 5119, so the three tables reach every exponent
  // below the cut-off at 5120.
  for (int m = 1; m < 10; ++m) {
    EXPECT_EQ(kPowersOfTenBy512[m], NearestPowerOfTen(512 * m)) << "10^" << 512 * m;
  }
}

// x * 10^e in at most three steps: by 10^(e mod 32), then 10^(32 (q mod 16)), then
// 10^(512 (q div 16)) with q = e div 32; division for a negative e.
Extended ScaledStepByStep(Extended x, int e) {
  const int n = std::abs(e);
  const int q = n / 32;
  Extended result = x;
  const auto step = [&result, e](int exponent) {
    if (e > 0) {
      result = result * NearestPowerOfTen(exponent);
    } else {
      // Dividing by 10^5, which is exact, rounds once; multiplying by 10^-5, which has no exact
      // binary form, would round twice.
      result = result / NearestPowerOfTen(exponent);
    }
  };
  // For e = 545, q is 17 and the steps are 10^1, 10^32 and 10^512, whose exponents add up to 545.
  step(n % 32);
  if (q % 16 != 0) step(32 * (q % 16));
  if (q / 16 != 0) step(512 * (q / 16));
  return result;
}

TEST(ScaleByPowerOfTen, MultipliesInTheFixedOrder) {
  // The exponents lie on and beside the borders between tables, such as 31, 32, 33 and 511, 512,
  // so that steps are both taken and skipped.
  for (const int e :
       {1, 27, 31, 32, 33, 400, 511, 512, 545, 4096, 4900, -1, -5, -35, -400, -545, -4932, -4950}) {
    for (const Extended x : {Extended(1), Extended(3), Extended(5838125),
                             Extended(std::uint64_t{123456789012345678})}) {
      EXPECT_EQ(ScaleByPowerOfTen(x, e), ScaledStepByStep(x, e))
          << testing_support::Describe(x) << " e" << e;
    }
  }
}

TEST(ScaleByPowerOfTen, ExponentZeroReturnsTheValueUnchanged) {
  const Extended largest = Extended::FromBits(false, 0x7FFE, ~std::uint64_t{0});
  EXPECT_EQ(ScaleByPowerOfTen(reference::Nearest("0.1"), 0), reference::Nearest("0.1"));
  EXPECT_EQ(ScaleByPowerOfTen(largest, 0), largest);
}

TEST(ScaleByPowerOfTen, ExponentsBeyond5120GiveInfinityOrZero) {
  constexpr Extended kInf = Extended::Infinity(false);
  EXPECT_EQ(ScaleByPowerOfTen(1, 5120), kInf);
  // The cut-off looks at the exponent alone, so even 0 becomes infinity.
  EXPECT_EQ(ScaleByPowerOfTen(0, 5120), kInf);
  EXPECT_EQ(ScaleByPowerOfTen(1, std::numeric_limits<std::int32_t>::max()), kInf);
  // The true product, 10^-1120, would fit the extended range; the cut-off still gives 0.
  EXPECT_EQ(ScaleByPowerOfTen(reference::Nearest("1e4000"), -5120), 0);
  // The smallest 32-bit integer has no positive counterpart, so the cut-off has to apply before
  // the exponent is negated.
  EXPECT_EQ(ScaleByPowerOfTen(1, std::numeric_limits<std::int32_t>::min()), 0);
}

TEST(ScaleByPowerOfTen, BeyondTheExtendedRangeRaisesOverflowAndBelowItIsSilent) {
  EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
  EXPECT_THROW(ScaleByPowerOfTen(1, 5119), EOverflow);
  EXPECT_THROW(ScaleByPowerOfTen(2, 4932), EOverflow);
  EXPECT_NO_THROW(ScaleByPowerOfTen(1, 4932));
  // 10^-4940 lies below the smallest normal value, about 3.4e-4932, but above the smallest
  // subnormal, so it keeps some bits under a biased exponent of 0.
  const Extended subnormal = ScaleByPowerOfTen(1, -4940);
  EXPECT_EQ(subnormal.BiasedExponent(), 0);
  EXPECT_FALSE(IsZero(subnormal));
  EXPECT_EQ(ScaleByPowerOfTen(1, -5000), 0);
}

}  // namespace
}  // namespace rumbalis
