/*
 * Holds Cos to bit-exact results over the whole exponent range. A table fixes the encodings for
 * special operands, and the other tests compare with MPFR through CosMatchesMpfr. Its expected
 * value comes from ExpectedCos, which replaces the true cosine by +0 for finite arguments from
 * 2^63 up. Sampling is heaviest where the work is done: around the switch to 1, through the
 * binades that need reduction, and close to multiples of pi/2. The evenness test compares Cos with
 * itself and needs no reference.
 */
#include "core/arithmetic/cosine.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/core/arithmetic/extended_test_support.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using reference::ParseHexOrDie;
using reference::ToHex;
using testing_support::HasBits;
using testing_support::SameBits;

constexpr int kBias = Extended::kExponentBias;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// MPFR's correctly rounded cosine, except that the program takes cos x = +0 from 2^63 up.
Extended ExpectedCos(Extended x) {
  // The upper bound leaves infinities and NaNs to the reference. The sign is not looked at, so
  // -2^63 also gives +0.
  if (x.BiasedExponent() >= kBias + 63 && x.BiasedExponent() < 0x7FFF) return Extended();
  return reference::Cos(x);
}

::testing::AssertionResult CosMatchesMpfr(Extended x) {
  const Extended got = Cos(x);
  const Extended want = ExpectedCos(x);
  if (reference::SameResult(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cos(" << ToHex(x) << ") gave " << ToHex(got)
                                       << ", correctly rounded is " << ToHex(want);
}

TEST(CosTest, SpecialValuesGiveTheirExactEncodings) {
  const Extended one = Extended::FromBits(false, kBias, kTop);
  const Extended default_nan = Extended::FromBits(true, 0x7FFF, 0xC000000000000000);
  struct Case {
    const char* What;
    Extended X;
    Extended Expected;
  };
  // An infinity has no cosine and gives the default NaN, while a NaN operand keeps its own sign
  // and payload. For the last row x^2/2 is about 2^-67, below the 2^-65 that is half the spacing
  // under 1, so the result rounds to 1.
  const Case cases[] = {
      {"+0", Extended::FromBits(false, 0, 0), one},
      {"-0", Extended::FromBits(true, 0, 0), one},
      {"+inf", Extended::FromBits(false, 0x7FFF, kTop), default_nan},
      {"-inf", Extended::FromBits(true, 0x7FFF, kTop), default_nan},
      {"quiet NaN keeps its payload and sign",
       Extended::FromBits(false, 0x7FFF, 0xC000000000001234),
       Extended::FromBits(false, 0x7FFF, 0xC000000000001234)},
      {"signaling NaN comes back quiet", Extended::FromBits(true, 0x7FFF, 0x8000000000000001),
       Extended::FromBits(true, 0x7FFF, 0xC000000000000001)},
      {"pseudo-infinity", Extended::FromBits(false, 0x7FFF, 0), default_nan},
      {"pseudo-NaN", Extended::FromBits(false, 0x7FFF, 0x4000000000000000), default_nan},
      {"unnormal", Extended::FromBits(false, kBias, 0x4000000000000000), default_nan},
      {"2^63", Extended::FromBits(false, kBias + 63, kTop), Extended()},
      {"-2^63", Extended::FromBits(true, kBias + 63, kTop), Extended()},
      {"largest finite", Extended::FromBits(false, 0x7FFE, ~std::uint64_t{0}), Extended()},
      {"-largest finite", Extended::FromBits(true, 0x7FFE, ~std::uint64_t{0}), Extended()},
      {"smallest subnormal", Extended::FromBits(false, 0, 1), one},
      {"pseudo-denormal", Extended::FromBits(true, 0, kTop | 5), one},
      {"just below 2^-33", Extended::FromBits(false, kBias - 34, ~std::uint64_t{0}), one},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(HasBits(Cos(c.X), c.Expected)) << c.What;
  }
}

TEST(CosTest, ArgumentsJustBelowTwoTo63AreReducedNotFlushed) {
  // The first value is the largest extended number below 2^63, so it sits directly under the limit
  // where zero takes over.
  for (const char* text : {"0x1.fffffffffffffffep62", "-0x1.fffffffffffffffep62",
                           "0x1.0000000000000002p62", "0x1.921fb54442d18468p62"}) {
    const Extended x = ParseHexOrDie(text);
    EXPECT_TRUE(CosMatchesMpfr(x));
    // Checked apart from the reference so that a result flushed to zero is reported as such.
    EXPECT_NE(Cos(x).Significand(), 0u) << text;
  }
}

TEST(CosTest, SmallArgumentsNearTheSwitchToOne) {
  // Around 2^-33 (below it the result is 1 without computing) and 2^-32, where cos x crosses
  // the midpoint 1 - 2^-65 below 1.
  for (const char* text : {"0x1p-33", "0x1.fffffffffffffffep-34", "0x1p-32",
                           "0x1.0000000000000002p-32", "0x1.fffffffffffffffep-33", "0x1p-31",
                           "0x1.6a09e667f3bcc908p-32", "0x1.6a09e667f3bcc90ap-32"}) {
    // Worked at the crossing: for x = 2^-32, x^2/2 is exactly 2^-65, and the +x^4/24 term keeps
    // cos x just above the midpoint, so it rounds to 1. One ulp further, x^2/2 grows by about
    // 2^-127, more than x^4/24 (about 2^-133), so the result is 1 - 2^-64.
    EXPECT_TRUE(CosMatchesMpfr(ParseHexOrDie(text)));
  }
  reference::RandomExtended random(101);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(CosMatchesMpfr(random.WithExponentIn(kBias - 36, kBias - 28)));
  }
}

TEST(CosTest, IsEven) {
  reference::RandomExtended random(102);
  for (int i = 0; i < 20000; ++i) {
    // Stops at exponent 62 because from 2^63 up both signs give +0 and the comparison would show
    // nothing.
    const Extended x = random.WithExponentIn(kBias - 40, kBias + 62);
    const Extended minus_x = Extended::FromBits(!x.SignBit(), x.BiasedExponent(), x.Significand());
    ASSERT_TRUE(SameBits(Cos(x), Cos(minus_x))) << ToHex(x);
  }
}

TEST(CosTest, RandomArgumentsOverTheWholeExponentRange) {
  reference::RandomExtended random(103);
  for (int i = 0; i < 50000; ++i) {
    // Few of these exponents need real work: below 2^-33 the result is 1 and from 2^63 up it is 0.
    // Just 96 of the 32767 exponent fields lie between, hence the separate loop below.
    ASSERT_TRUE(CosMatchesMpfr(random.WithExponentIn(0, 0x7FFE)));
  }
  // Where the reduction does its work: every binade from 2^-33 to 2^63.
  for (int i = 0; i < 150000; ++i) {
    ASSERT_TRUE(CosMatchesMpfr(random.WithExponentIn(kBias - 33, kBias + 62)));
  }
}

TEST(CosTest, DenseArgumentsFromTwoToMinus8To4) {
  reference::RandomExtended random(104);
  const Extended low = ParseHexOrDie("0x1p-8");
  const Extended high = ParseHexOrDie("4");
  for (int i = 0; i < 150000; ++i) {
    ASSERT_TRUE(CosMatchesMpfr(random.Between(low, high)));
    // Covers the same interval, 2^-8 to 4, but spread by exponent, so the small arguments get
    // their share too.
    ASSERT_TRUE(CosMatchesMpfr(random.LogUniform(-8, 2)));
  }
}

TEST(CosTest, ArgumentsNearMultiplesOfHalfPi) {
  // The nearest extended reals to k pi/2 and their neighbours: results near 0 and +-1,
  // where the reduction's cancellation is deepest.
  mpfr_t pi, v;
  // k needs at most 12 bits, so with 256 bits v stays far more precise than the 64 bits it is
  // rounded to. The argument list is variadic and ends at a null pointer, which needs the cast to
  // have the right type.
  mpfr_inits2(256, pi, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_t x;
  mpfr_init2(x, 64);
  // Takes each k up to 64 and then every 37th. An odd step alternates the parity of k, so odd
  // multiples (cosine near 0) and even ones (near +-1) both keep occurring.
  for (unsigned long k = 1; k < 4000; k += (k < 64 ? 1 : 37)) {
    mpfr_mul_ui(v, pi, k, MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    // The single rounding to 64 bits happens here, since the halving above is exact. It gives the
    // extended value nearest to k pi/2.
    mpfr_set(x, v, MPFR_RNDN);
    const Extended nearest = reference::FromMpfr(x);
    for (int step = -2; step <= 2; ++step) {
      const Extended candidate =
          Extended::FromBits(false, nearest.BiasedExponent(), nearest.Significand() + step);
      ASSERT_TRUE(CosMatchesMpfr(candidate)) << "k = " << k;
    }
  }
  mpfr_clears(pi, v, x, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace
}  // namespace rumbalis
