// PortableUint128, the two-halves stand-in for the compiler's 128-bit integer, against that
// integer on random and edge operands, operation by operation.

#include "core/arithmetic/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "tests/core/arithmetic/extended_operands.h"

namespace rumbalis::testing_support {
namespace {

// The suite is built a second time with RUMBALIS_NO_INT128; that build must run on the fallback.
#if defined(RUMBALIS_NO_INT128)
static_assert(std::is_same_v<Uint128, PortableUint128>);
#endif

#if defined(__SIZEOF_INT128__)

// The __extension__ keyword keeps a pedantic build from warning about a type outside ISO C++.
__extension__ using Native = unsigned __int128;

// Reads both halves through the class's own shift and narrowing cast, so a fault in either shows
// up in the comparisons below.
Native ToNative(PortableUint128 x) {
  return (Native{static_cast<std::uint64_t>(x >> 64)} << 64) | static_cast<std::uint64_t>(x);
}

PortableUint128 FromHalves(std::uint64_t high, std::uint64_t low) {
  return (PortableUint128(high) << 64) | PortableUint128(low);
}

class PortableUint128Test : public ::testing::Test {
 protected:
  // Halves with carries and borrows in mind: zero, one, all ones, the top bit, random.
  std::uint64_t Half() {
    // Draws 4 and 5 both reach the default, where the shift of 0 to 63 varies the bit length of
    // the random half.
    switch (random_.Between(0, 5)) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return ~std::uint64_t{0};
      case 3:
        return std::uint64_t{1} << 63;
      default:
        return random_.Next() >> random_.Between(0, 63);
    }
  }
  // The seed is fixed and GoogleTest builds a new fixture for each test, so a failing operand
  // comes up again on the next run.
  Random random_{2024};
};

TEST_F(PortableUint128Test, ArithmeticMatchesTheNativeType) {
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t ah = Half(), al = Half(), bh = Half(), bl = Half();
    const PortableUint128 a = FromHalves(ah, al), b = FromHalves(bh, bl);
    const Native na = (Native{ah} << 64) | al, nb = (Native{bh} << 64) | bl;
    // The round trip is checked first; the comparisons after it mean little unless a and na hold
    // the same value.
    ASSERT_TRUE(ToNative(a) == na);
    ASSERT_TRUE(ToNative(a + b) == na + nb);
    ASSERT_TRUE(ToNative(a - b) == na - nb);
    ASSERT_TRUE(ToNative(a * b) == na * nb);
    ASSERT_TRUE(ToNative(a & b) == (na & nb));
    ASSERT_TRUE(ToNative(a | b) == (na | nb));
    ASSERT_TRUE(ToNative(a ^ b) == (na ^ nb));
    ASSERT_TRUE(ToNative(~a) == ~na);
    ASSERT_EQ(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(na));
    ASSERT_EQ(a == b, na == nb);
    ASSERT_EQ(a != b, na != nb);
    ASSERT_EQ(a < b, na < nb);
    ASSERT_EQ(a <= b, na <= nb);
    ASSERT_EQ(a > b, na > nb);
    ASSERT_EQ(a >= b, na >= nb);
    // Pins the equal case on each pass instead of waiting for a and b to coincide.
    ASSERT_TRUE(a == a && a <= a && a >= a && !(a < a));
  }
}

TEST_F(PortableUint128Test, ShiftsMatchTheNativeTypeForEveryCount) {
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t high = Half(), low = Half();
    const PortableUint128 a = FromHalves(high, low);
    const Native na = (Native{high} << 64) | low;
    // Counts stop at 127 because shifting the native type by 128 is undefined. Counts 0 and 64 are
    // the edges for a two-halves shift, where a 64-bit word must not itself be shifted by 64.
    for (int count = 0; count < 128; ++count) {
      ASSERT_TRUE(ToNative(a << count) == na << count) << count;
      ASSERT_TRUE(ToNative(a >> count) == na >> count) << count;
    }
  }
}

TEST_F(PortableUint128Test, MixesWithSixtyFourBitOperandsLikeTheNativeType) {
  const PortableUint128 a = FromHalves(5, ~std::uint64_t{0});
  // The low half is all ones, so adding 1 clears it and carries into the high half: 5 becomes 6.
  EXPECT_TRUE(ToNative(a + 1) == ((Native{6}) << 64));
  // (2^64 - 1)^2 is 2^128 - 2^65 + 1, so the high half is 2^64 - 2 and the low half is 1.
  EXPECT_TRUE(ToNative(PortableUint128(~std::uint64_t{0}) * ~std::uint64_t{0}) ==
              Native{~std::uint64_t{0}} * ~std::uint64_t{0});
  // The borrow has to run through both halves, leaving all 128 bits set.
  EXPECT_TRUE(PortableUint128(0) - 1 == ~PortableUint128(0));
}

#else

TEST(PortableUint128Test, NeedsANativeReference) {
  GTEST_SKIP() << "no native 128-bit integer to compare with";
}

#endif

}  // namespace
}  // namespace rumbalis::testing_support
