// The fixed-point building blocks against exact MPFR arithmetic, each within the error its
// comment claims: the kernels' error bounds rest on these.
#include "core/arithmetic/trig/multiword_fraction.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/arithmetic/trig/multiword_reciprocal.h"
#include "core/arithmetic/trig/series_coefficients.h"
#include "tests/core/arithmetic/mpfr_reference.h"

namespace rumbalis {
namespace {

using multiword::Fraction;

// An exact MPFR copy of a fraction (enough precision for every word).
class Exact {
 public:
  // 2048 bits hold the full product of two 8-word fractions, which needs 1024, so sums and
  // products in these tests are exact; just the divisions round.
  explicit Exact(int precision = 2048) {
    mpfr_init2(v_, precision);
    mpfr_set_zero(v_, 1);
  }
  template <int K>
  explicit Exact(const Fraction<K>& f) : Exact() {
    // Words[0] is the most significant, with its last bit worth 2^-64; a first word of 2^63
    // followed by zeros is 1/2.
    for (int i = 0; i < K; ++i) {
      mpfr_t word;
      mpfr_init2(word, 64);
      mpfr_set_uj_2exp(word, f.Words[i], -64 * (i + 1), MPFR_RNDN);
      mpfr_add(v_, v_, word, MPFR_RNDN);
      mpfr_clear(word);
    }
  }
  // Each object owns the memory behind v_, and a member-wise copy would clear it twice.
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;
  ~Exact() { mpfr_clear(v_); }
  mpfr_ptr get() { return v_; }

 private:
  mpfr_t v_;
};

// (exact - approximation) in ulps of a K-word fraction, which must lie in [low, high].
template <int K>
::testing::AssertionResult ShortfallWithin(mpfr_ptr exact, const Fraction<K>& approximation,
                                           double low, double high) {
  Exact a(approximation);
  Exact d;
  // Positive means the approximation lies below the exact value. A lower limit of 0 therefore
  // demands truncation: a result even slightly too high fails.
  mpfr_sub(d.get(), exact, a.get(), MPFR_RNDN);
  // One ulp is the last bit of the last word, 2^-128 for K = 2.
  mpfr_mul_2ui(d.get(), d.get(), 64 * K, MPFR_RNDN);
  const double ulps = mpfr_get_d(d.get(), MPFR_RNDN);
  if (ulps >= low && ulps <= high) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "off by " << ulps << " ulps, allowed [" << low << ", " << high << "]";
}

template <int K>
Fraction<K> RandomFraction(reference::RandomExtended& random) {
  // The generator comes by reference so that successive fractions differ; a copy would yield the
  // same words at each call.
  Fraction<K> f;
  for (auto& w : f.Words) w = random.NextWord();
  return f;
}

template <int K>
void CheckProductsAndQuotients(std::uint64_t seed) {
  reference::RandomExtended random(seed);
  for (int i = 0; i < 2000; ++i) {
    const auto a = RandomFraction<K>(random);
    const auto b = RandomFraction<K>(random);
    Exact exact(a), eb(b);
    mpfr_mul(exact.get(), exact.get(), eb.get(), MPFR_RNDN);
    ASSERT_TRUE(ShortfallWithin(exact.get(), multiword::MultiplyHigh(a, b), 0, 1));

    // d runs from 1 to 2^32, never 0.
    const std::uint64_t d = 1 + random.NextWord() % (std::uint64_t{1} << 32);
    Exact q(a);
    // An inexact quotient exceeds its truncation by at least 1/d ulp, far more than the rounding
    // error at 2048 bits, so that error cannot make a correct result look too high.
    mpfr_div_ui(q.get(), q.get(), static_cast<unsigned long>(d), MPFR_RNDN);
    ASSERT_TRUE(ShortfallWithin(q.get(), multiword::DivideBySmall(a, d), 0, 1));

    // Shifts run up to 64 K + 9, past the whole width. From 64 K on the exact value is below one
    // ulp, and 0 is the one result that passes.
    const int s = static_cast<int>(random.NextWord() % (64 * K + 10));
    Exact shifted(a);
    mpfr_div_2ui(shifted.get(), shifted.get(), static_cast<unsigned long>(s), MPFR_RNDN);
    ASSERT_TRUE(ShortfallWithin(shifted.get(), multiword::ShiftRight(a, s), 0, 1));
    // Shifting back up restores every bit that stayed.
    const int zeros = multiword::LeadingZeros(a);
    ASSERT_EQ(multiword::Compare(multiword::ShiftRight(multiword::ShiftLeft(a, zeros), zeros), a),
              0);
  }
}

TEST(MultiwordFractionTest, ProductsQuotientsAndShiftsTruncate) {
  CheckProductsAndQuotients<2>(401);
  CheckProductsAndQuotients<3>(402);
  CheckProductsAndQuotients<8>(403);
}

TEST(MultiwordFractionTest, AddAndSubtractCarryAcrossWords) {
  Fraction<3> almost_one;
  almost_one.Words = {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}};
  bool carry = false;
  // 1 - 2^-192 plus 2^-192 is exactly 1, so the carry must ripple through all three words and out
  // at the top, leaving 0.
  const auto sum = multiword::Add(almost_one, multiword::AddUlps(Fraction<3>{}, 1), &carry);
  EXPECT_TRUE(carry);
  EXPECT_TRUE(multiword::IsZero(sum));
  bool borrow = false;
  // The reverse case: 0 minus one ulp borrows through each word and wraps round to all ones.
  const auto difference =
      multiword::Subtract(Fraction<3>{}, multiword::AddUlps(Fraction<3>{}, 1), &borrow);
  EXPECT_TRUE(borrow);
  EXPECT_EQ(multiword::Compare(difference, almost_one), 0);
  // Of 192 bits just the last is set.
  EXPECT_EQ(multiword::LeadingZeros(multiword::AddUlps(Fraction<3>{}, 1)), 191);
}

template <int K>
void CheckHalfReciprocal(std::uint64_t seed) {
  reference::RandomExtended random(seed);
  for (int i = 0; i < 3000; ++i) {
    auto d = RandomFraction<K>(random);
    if (i == 0) d.Words.fill(~std::uint64_t{0});           // just below 1
    if (i == 1) d = multiword::AddUlps(Fraction<K>{}, 1);  // 1/2 + 1 ulp, once the top bit is set
    // This comes after the two special cases so that it applies to them too. It puts d in [1/2,
    // 1), where 1/(2d) is above 1/2; for d above 1/2 it is also below 1 and fits a fraction.
    d.Words[0] |= std::uint64_t{1} << 63;
    Exact y(d);
    mpfr_mul_2ui(y.get(), y.get(), 1, MPFR_RNDN);
    mpfr_ui_div(y.get(), 1, y.get(), MPFR_RNDN);  // 1/(2d), to 2048 bits
    ASSERT_TRUE(ShortfallWithin(y.get(), multiword::HalfReciprocal(d), 0, 10)) << "i = " << i;
  }
}

TEST(MultiwordFractionTest, HalfReciprocalStaysWithinTenUlpsBelow) {
  CheckHalfReciprocal<2>(404);
  CheckHalfReciprocal<3>(405);
  CheckHalfReciprocal<8>(406);
}

// Each coefficient within 2 ulps below its value, and the first term left out below one ulp
// at the largest z the kernel meets.
template <int K>
void CheckSeries(const series::Series<K>& s, unsigned long first_denominator_index, bool factorial,
                 double z_max) {
  ASSERT_GT(s.Count, 0);
  Exact exact;
  // The pass with n equal to Count has no stored coefficient; it examines the first term left out.
  for (int n = 0; n <= s.Count; ++n) {
    // From 2 the denominators run 2, 4, 6, from 3 they run 3, 5, 7, taken as factorials or as they
    // stand.
    const unsigned long k = first_denominator_index + 2 * static_cast<unsigned long>(n);
    if (factorial) {
      mpfr_fac_ui(exact.get(), k, MPFR_RNDN);
    } else {
      mpfr_set_ui(exact.get(), k, MPFR_RNDN);
    }
    mpfr_ui_div(exact.get(), 1, exact.get(), MPFR_RNDN);
    if (n < s.Count) {
      // The comparison is with positive values, so the table holds magnitudes and not the
      // alternating signs of the series.
      ASSERT_TRUE(ShortfallWithin(exact.get(), s.Coefficients[n], 0, 2)) << "n = " << n;
    } else {
      Exact z;
      mpfr_set_d(z.get(), z_max, MPFR_RNDN);
      mpfr_pow_ui(z.get(), z.get(), static_cast<unsigned long>(n), MPFR_RNDN);
      mpfr_mul(exact.get(), exact.get(), z.get(), MPFR_RNDN);
      mpfr_mul_2ui(exact.get(), exact.get(), 64 * K, MPFR_RNDN);
      // Terms of these series alternate and shrink, so the first one omitted bounds the whole
      // tail. For the arctangent at K = 2, n = 9 would leave 2^(128 - 117) / 21, about 97.5 ulps,
      // and n = 10 leaves 2^-2 / 23, so Count must be at least 10.
      EXPECT_LT(mpfr_get_d(exact.get(), MPFR_RNDN), 1.0) << "series of " << s.Count << " terms";
    }
  }
}

TEST(MultiwordFractionTest, SeriesCoefficientsAndLengths) {
  const double quarter_pi_squared = 0.6168502750680849;  // (pi/4)^2
  const double arctan_z = 1.0 / 8192;                    // 2^-13
  // With z = r^2, cos r = 1 - z/2! + z^2/4! - ..., so the stored coefficients begin at 1/2!, after
  // the leading 1.
  CheckSeries(series::kCosine<2>, 2, true, quarter_pi_squared);
  CheckSeries(series::kCosine<3>, 2, true, quarter_pi_squared);
  CheckSeries(series::kCosine<8>, 2, true, quarter_pi_squared);
  // sin r / r = 1 - z/3! + z^2/5! - ..., hence the start at 3.
  CheckSeries(series::kSine<2>, 3, true, quarter_pi_squared);
  CheckSeries(series::kSine<3>, 3, true, quarter_pi_squared);
  CheckSeries(series::kSine<8>, 3, true, quarter_pi_squared);
  // atan(t) / t = 1 - z/3 + z^2/5 - ... with z = t^2 has plain odd denominators, so factorial is
  // false. The much smaller z makes up for coefficients that shrink slowly.
  CheckSeries(series::kArcTan<2>, 3, false, arctan_z);
  CheckSeries(series::kArcTan<3>, 3, false, arctan_z);
  CheckSeries(series::kArcTan<8>, 3, false, arctan_z);
}

}  // namespace
}  // namespace rumbalis
