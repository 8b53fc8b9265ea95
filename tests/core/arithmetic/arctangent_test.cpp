/*
 * Holds ArcTan to bit-exact results in two ways. A table fixes the encodings for zeros,
 * infinities, NaNs, invalid operands and a few finite values. Sampled and hand-picked arguments
 * then go through ArcTanMatchesMpfr, which computes the same argument with ArcTan and with the
 * MPFR reference and reports both in hex when they differ. The oddness test needs no reference, as
 * it compares ArcTan with itself. The random tests each start their own generator from a different
 * constant, so they share no state and can run in any order.
 */
#include "core/arithmetic/arctangent.h"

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
// The explicit integer bit of the 64-bit significand. With this significand and biased exponent
// kBias + e the value is exactly 2^e, so kBias + 66 below gives 2^66.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// The nearest extended real to pi/2 (above it).
constexpr std::uint64_t kHalfPi = 0xC90FDAA22168C235;

// Rebuilds the value from its three fields with the sign flipped, so the test does not depend on
// the arithmetic operators of Extended.
Extended Negated(Extended x) {
  return Extended::FromBits(!x.SignBit(), x.BiasedExponent(), x.Significand());
}

::testing::AssertionResult ArcTanMatchesMpfr(Extended x) {
  const Extended got = ArcTan(x);
  const Extended want = reference::ArcTan(x);
  // Returning an AssertionResult lets the sampling loops use a plain ASSERT_TRUE and still print
  // the argument and both results.
  if (reference::SameResult(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "atan(" << ToHex(x) << ") gave " << ToHex(got)
                                       << ", correctly rounded is " << ToHex(want);
}

TEST(ArcTanTest, SpecialValuesGiveTheirExactEncodings) {
  const Extended default_nan = Extended::FromBits(true, 0x7FFF, 0xC000000000000000);
  struct Case {
    const char* What;
    Extended X;
    Extended Expected;
  };
  // pi/4 has the significand of pi/2 and an exponent one lower, which is why atan 1 reuses the
  // same digits with kBias - 1. Exponent fields 0 and 1 have the same scale, so the
  // pseudo-denormal comes back with field 1 and an unchanged significand. Quieting a NaN sets bit
  // 62: 0x8000000000000002 becomes 0xC000000000000002.
  const Case cases[] = {
      {"+0", Extended::FromBits(false, 0, 0), Extended::FromBits(false, 0, 0)},
      {"-0", Extended::FromBits(true, 0, 0), Extended::FromBits(true, 0, 0)},
      {"+inf", Extended::FromBits(false, 0x7FFF, kTop), Extended::FromBits(false, kBias, kHalfPi)},
      {"-inf", Extended::FromBits(true, 0x7FFF, kTop), Extended::FromBits(true, kBias, kHalfPi)},
      {"largest finite", Extended::FromBits(false, 0x7FFE, ~std::uint64_t{0}),
       Extended::FromBits(false, kBias, kHalfPi)},
      {"2^66", Extended::FromBits(true, kBias + 66, kTop),
       Extended::FromBits(true, kBias, kHalfPi)},
      {"quiet NaN keeps its payload and sign", Extended::FromBits(true, 0x7FFF, 0xC0000000000000AB),
       Extended::FromBits(true, 0x7FFF, 0xC0000000000000AB)},
      {"signaling NaN comes back quiet", Extended::FromBits(false, 0x7FFF, 0x8000000000000002),
       Extended::FromBits(false, 0x7FFF, 0xC000000000000002)},
      {"pseudo-infinity", Extended::FromBits(true, 0x7FFF, 0), default_nan},
      {"unnormal", Extended::FromBits(false, kBias + 3, 0x7FFFFFFFFFFFFFFF), default_nan},
      {"smallest subnormal", Extended::FromBits(false, 0, 1), Extended::FromBits(false, 0, 1)},
      {"-largest subnormal", Extended::FromBits(true, 0, kTop - 1),
       Extended::FromBits(true, 0, kTop - 1)},
      {"pseudo-denormal becomes the normal encoding", Extended::FromBits(false, 0, kTop | 9),
       Extended::FromBits(false, 1, kTop | 9)},
      {"smallest normal", Extended::FromBits(true, 1, kTop), Extended::FromBits(true, 1, kTop)},
      {"1", Extended::FromBits(false, kBias, kTop),
       Extended::FromBits(false, kBias - 1, 0xC90FDAA22168C235)},  // pi/4
  };
  for (const Case& c : cases) {
    // Encodings are compared because == would accept a zero of the wrong sign and reject every
    // NaN.
    EXPECT_TRUE(HasBits(ArcTan(c.X), c.Expected)) << c.What;
  }
}

TEST(ArcTanTest, TinyArgumentsGiveXOrTheNextValueTowardZero) {
  // atan x = x - x^3/3 + ...: x itself below about 2^-32, then x or its neighbour toward
  // zero, decided by how x^3/3 compares with half an ulp; powers of two have the smaller ulp
  // below them.
  int toward_zero = 0;
  reference::RandomExtended random(201);
  for (int i = 0; i < 40000; ++i) {
    const Extended x = random.WithExponentIn(kBias - 36, kBias - 29);
    ASSERT_TRUE(ArcTanMatchesMpfr(x));
    // The result has already matched MPFR here, so a difference from x is a correct step toward
    // zero. The count shows that the samples reached that case and did not all return x.
    if (!SameBits(ArcTan(x), x)) ++toward_zero;
  }
  EXPECT_GT(toward_zero, 0);  // the transition lies inside the sampled range
  for (int e = -34; e <= -28; ++e) {
    // Worked at e = -32, where half an ulp is 2^-96 and x^3/3 is m^3/3 * 2^-96 for a significand m
    // in [1, 2). The last value is about sqrt 2: 0.94 of half an ulp, so x stays. All ones gives
    // about 2.67, so the result drops. For a power of two the ulp below is half as large, yet
    // x^3/3 is still just 2/3 of its half, so x stays again.
    for (std::uint64_t significand : {kTop, kTop + 1, ~std::uint64_t{0}, 0xB504F333F9DE6484u}) {
      // Even exponents get a negative argument and odd ones a positive one, so both signs are
      // covered without another loop.
      const Extended x =
          Extended::FromBits(e % 2 == 0, static_cast<std::uint16_t>(kBias + e), significand);
      EXPECT_TRUE(ArcTanMatchesMpfr(x));
    }
  }
  for (int i = 0; i < 2000; ++i) {  // subnormals
    const Extended x = random.WithExponentIn(0, 0);
    // The cube of a subnormal is far below half of the last place, so x must come back with every
    // bit unchanged.
    ASSERT_TRUE(SameBits(ArcTan(x), x)) << ToHex(x);
    ASSERT_TRUE(ArcTanMatchesMpfr(x));
  }
}

TEST(ArcTanTest, HugeArgumentsApproachHalfPi) {
  // From about 2^64.9 up, atan x rounds to the nearest value to pi/2; below that the 1/x
  // term reaches the midpoint under it.
  reference::RandomExtended random(202);
  for (int i = 0; i < 40000; ++i) {
    // kHalfPi lies about 0.23 ulp above pi/2, which leaves about 0.27 ulp, or 2^-64.9, down to the
    // midpoint below it. atan x falls short of pi/2 by about 1/x, so the change comes near x =
    // 2^64.9, inside this exponent range.
    ASSERT_TRUE(ArcTanMatchesMpfr(random.WithExponentIn(kBias + 58, kBias + 70)));
  }
}

TEST(ArcTanTest, IsOdd) {
  reference::RandomExtended random(203);
  for (int i = 0; i < 20000; ++i) {
    // The range takes in both ends, where the result is x itself or the value nearest pi/2, as
    // well as the computed part between them.
    const Extended x = random.WithExponentIn(kBias - 40, kBias + 70);
    ASSERT_TRUE(SameBits(ArcTan(Negated(x)), Negated(ArcTan(x)))) << ToHex(x);
  }
}

TEST(ArcTanTest, RandomArgumentsOverTheWholeExponentRange) {
  reference::RandomExtended random(204);
  for (int i = 0; i < 50000; ++i) {
    // 0x7FFE is the largest finite exponent field. Just about a hundred of these exponents lie
    // between the two simple ends, so the next test samples that middle part densely.
    ASSERT_TRUE(ArcTanMatchesMpfr(random.WithExponentIn(0, 0x7FFE)));
  }
}

TEST(ArcTanTest, DenseArgumentsFromTwoToMinus40ToTwoTo40) {
  reference::RandomExtended random(205);
  for (int i = 0; i < 250000; ++i) {
    ASSERT_TRUE(ArcTanMatchesMpfr(random.LogUniform(-40, 40)));
  }
  // Uniform in [-10, 10], where the table breakpoints j/64 and 64/j are dense.
  const Extended low = ParseHexOrDie("-10");
  const Extended high = ParseHexOrDie("10");
  for (int i = 0; i < 50000; ++i) {
    ASSERT_TRUE(ArcTanMatchesMpfr(random.Between(low, high)));
  }
}

TEST(ArcTanTest, TableBreakpointsAndTheirNeighbours) {
  // j/64 and 64/j exactly (the reduced quotient is 0) and one ulp either side, and the
  // midpoints (2j + 1)/128 where the choice of breakpoint flips.
  for (int j = 1; j <= 128; ++j) {
    // Scale 6 gives j/64. Scale 7 gives j/128, whose odd j are the midpoints: j = 3 gives 3/128,
    // halfway between 1/64 and 2/64.
    for (int scale : {6, 7}) {
      mpfr_t v;
      // 64 bits is the significand width of Extended, so v already has the precision of the
      // argument built from it.
      mpfr_init2(v, 64);
      mpfr_set_ui_2exp(v, static_cast<unsigned long>(j), -scale, MPFR_RNDN);
      for (bool invert : {false, true}) {
        // Replaces v in place by its reciprocal, so the pass with false has to come first. The
        // quotient is rounded to 64 bits when j is not a power of two.
        if (invert) mpfr_ui_div(v, 1, v, MPFR_RNDN);
        const Extended x = reference::FromMpfr(v);
        for (int step = -1; step <= 1; ++step) {
          const Extended near =
              Extended::FromBits(false, x.BiasedExponent(), x.Significand() + step);
          // One step below a power of two turns 0x8000000000000000 into 0x7FFFFFFFFFFFFFFF. That
          // clears the integer bit and makes an invalid operand instead of the neighbouring value,
          // so it is skipped.
          if ((near.Significand() >> 63) == 0) continue;
          ASSERT_TRUE(ArcTanMatchesMpfr(near)) << "j = " << j;
        }
      }
      mpfr_clear(v);
    }
  }
}

}  // namespace
}  // namespace rumbalis
