// The cosine's argument reduction against MPFR: quadrant, sign and reduced argument within
// the claimed bound, including arguments next to multiples of pi/2; and the fact about pi
// that keeps the reduced argument of every |x| < 2^63 away from 0.
#include "core/arithmetic/trig/quarter_pi_reduction.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

constexpr int kBias = Extended::kExponentBias;

// r = x - q pi/2 to 1200 bits, with q the nearest whole number to x / (pi/2), checked
// against the reduction at K words.
template <int K>
::testing::AssertionResult ReductionMatches(Extended x) {
  const int exponent = x.BiasedExponent() - kBias;
  const auto reduced = trig_kernel::ReduceByQuarterPi<K>(x.Significand(), exponent);
  mpfr_t half_pi, v, q, r, approximation, bound;
  mpfr_inits2(1200, half_pi, v, q, r, approximation, bound, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(half_pi, MPFR_RNDN);
  mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDN);
  reference::ToMpfr(Extended::FromBits(false, x.BiasedExponent(), x.Significand()), v);
  mpfr_div(q, v, half_pi, MPFR_RNDN);
  mpfr_rint(q, q, MPFR_RNDN);
  mpfr_mul(r, q, half_pi, MPFR_RNDN);
  mpfr_sub(r, v, r, MPFR_RNDN);
  mpfr_fmod_ui(q, q, 4, MPFR_RNDN);
  const int quadrant = static_cast<int>(mpfr_get_si(q, MPFR_RNDN));
  const bool negative = mpfr_sgn(r) < 0;
  mpfr_abs(r, r, MPFR_RNDN);
  mpfr_set_zero(approximation, 1);
  for (int i = 0; i < K; ++i) {
    mpfr_t word;
    mpfr_init2(word, 64);
    mpfr_set_uj_2exp(word, reduced.Mantissa.Words[i], reduced.Exponent - 64 * (i + 1), MPFR_RNDN);
    mpfr_add(approximation, approximation, word, MPFR_RNDN);
    mpfr_clear(word);
  }
  mpfr_sub(approximation, approximation, r, MPFR_RNDN);
  mpfr_abs(approximation, approximation, MPFR_RNDN);
  mpfr_set_uj_2exp(bound, reduced.ErrorUlps, reduced.Exponent - 64 * K, MPFR_RNDN);
  const bool within = mpfr_cmp(approximation, bound) <= 0;
  const bool normalized = (reduced.Mantissa.Words[0] >> 63) != 0;
  mpfr_clears(half_pi, v, q, r, approximation, bound, static_cast<mpfr_ptr>(nullptr));
  // At exactly a quarter of pi away the two quadrants are equally right; not met by x.
  if (reduced.Bounded && normalized && within && reduced.Quadrant == quadrant &&
      reduced.Negative == negative) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "x = " << reference::ToHex(x) << ": quadrant " << reduced.Quadrant << " (MPFR "
         << quadrant << "), negative " << reduced.Negative << " (MPFR " << negative
         << "), within bound " << within << ", normalized " << normalized;
}

TEST(QuarterPiReductionTest, RandomArguments) {
  reference::RandomExtended random(501);
  for (int i = 0; i < 3000; ++i) {
    const Extended x = random.WithExponentIn(kBias - 2, kBias + 62);
    ASSERT_TRUE(ReductionMatches<2>(x));
    ASSERT_TRUE(ReductionMatches<3>(x));
    ASSERT_TRUE(ReductionMatches<8>(x));
  }
}

TEST(QuarterPiReductionTest, ArgumentsNextToMultiplesOfHalfPi) {
  // The nearest extended reals to k pi/2 for k = 1 .. 2^62 at every scale, and the published
  // hard cases (the arguments of cosl_core_math_worst_cases.txt below 2^63).
  mpfr_t half_pi, v;
  mpfr_inits2(256, half_pi, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(half_pi, MPFR_RNDN);
  mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDN);
  reference::RandomExtended random(502);
  mpfr_t x;
  mpfr_init2(x, 64);
  for (int i = 0; i < 3000; ++i) {
    const int bits = 1 + static_cast<int>(random.NextWord() % 62);
    const std::uint64_t k = 1 + (random.NextWord() >> (64 - bits));
    mpfr_set_uj(v, k, MPFR_RNDN);
    mpfr_mul(v, v, half_pi, MPFR_RNDN);
    mpfr_set(x, v, MPFR_RNDN);
    const Extended nearest = reference::FromMpfr(x);
    if (nearest.BiasedExponent() >= kBias + 63) continue;
    ASSERT_TRUE(ReductionMatches<2>(nearest)) << "k = " << k;
    ASSERT_TRUE(ReductionMatches<3>(nearest)) << "k = " << k;
  }
  for (const char* text :
       {"0x1.921fb54442d1846ap+1", "0x1.921fb54442d18468p+1", "0x1.f6a7a2955385e584p+3",
        "0x1.19f53b995cd9e858p+14", "0x1.3412031e09e585a8p+34", "0x1.f67561349743a292p+52",
        "0x1.25d78aff0b2c7cc8p+62", "0x1.0a45e30cfb63d3p+62"}) {
    ASSERT_TRUE(ReductionMatches<2>(reference::ParseHexOrDie(text)));
  }
  mpfr_clears(half_pi, v, x, static_cast<mpfr_ptr>(nullptr));
}

// Why the reduction never meets an r too small to bound: with x = m 2^E (E >= -64, k >= 1)
// next to k pi/2, |x - k pi/2| = 2^E |q pi - m| with q = k 2^(-E-1) < 2^126. If no partial
// quotient of pi's continued fraction exceeds 292 while its denominators stay below 2^134,
// then |q pi - p| > 1/(294 q) for every such q (best approximations), and as 2^E >= x 2^-64
// >= k pi 2^-66, |r| > k pi^2 2^-131 / 147 > 2^-135 for every |x| < 2^63: far from the
// 2^-243 where the reduction's bound would give up.
TEST(QuarterPiReductionTest, PiHasNoLargePartialQuotientBeforeDenominatorsOf2To134) {
  mpfr_t x, a, previous_q, q, next_q;
  mpfr_inits2(4000, x, a, previous_q, q, next_q, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(x, MPFR_RNDN);
  mpfr_set_ui(previous_q, 1, MPFR_RNDN);  // the denominators before the first: 1, 0
  mpfr_set_ui(q, 0, MPFR_RNDN);
  int terms = 0;
  while (mpfr_cmp_ui_2exp(q, 1, 134) < 0) {
    mpfr_floor(a, x);
    if (terms > 0) {
      EXPECT_LE(mpfr_cmp_ui(a, 292), 0) << "partial quotient " << terms;
    }
    mpfr_fma(next_q, a, q, previous_q, MPFR_RNDN);  // exact whole numbers
    mpfr_set(previous_q, q, MPFR_RNDN);
    mpfr_set(q, next_q, MPFR_RNDN);
    mpfr_sub(x, x, a, MPFR_RNDN);
    mpfr_ui_div(x, 1, x, MPFR_RNDN);
    ++terms;
  }
  EXPECT_GT(terms, 70);
  mpfr_clears(x, a, previous_q, q, next_q, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace
}  // namespace rumbalis
