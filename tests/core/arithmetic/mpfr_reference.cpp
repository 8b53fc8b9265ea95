/*
 * Carries extended reals into MPFR and back by their sign, exponent and significand, and computes
 * reference results between the two conversions. A function value goes from ToMpfr through an MPFR
 * routine at 64 bits and mpfr_subnormalize to FromMpfr, while ExtendedExponentRange holds MPFR's
 * exponent limits at those of the format. The text readers work under the same limits. The random
 * generators share one 64-bit state, so the seed and the order of calls fix the values drawn.
 */
#include "tests/core/arithmetic/mpfr_reference.h"

#include <cstdio>
#include <cstdlib>

namespace rumbalis::reference {

namespace {

constexpr int kBias = Extended::kExponentBias;
// MPFR writes values as 0.1b..b * 2^e: the largest extended real is below 2^16384 and the
// smallest subnormal is 2^-16445 = 0.1 * 2^-16444.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// MPFR's exponent range set to the extended real's while it lives, then put back, so that
// results overflow and go subnormal where the extended format's do.
class ExtendedExponentRange {
 public:
  ExtendedExponentRange() : saved_emin_(mpfr_get_emin()), saved_emax_(mpfr_get_emax()) {
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
  }
  // The limits belong to MPFR as a whole, not to one number, so leaving them narrowed would affect
  // later computations elsewhere.
  ~ExtendedExponentRange() {
    mpfr_set_emin(saved_emin_);
    mpfr_set_emax(saved_emax_);
  }
  ExtendedExponentRange(const ExtendedExponentRange&) = delete;
  ExtendedExponentRange& operator=(const ExtendedExponentRange&) = delete;

 private:
  const mpfr_exp_t saved_emin_;
  const mpfr_exp_t saved_emax_;
};

// Runs f(result, argument) at 64 bits to nearest in the extended range, with subnormals.
template <typename F>
Extended Evaluate(Extended x, F f) {
  const ExtendedExponentRange range;
  mpfr_t a, r;
  mpfr_init2(a, 64);
  mpfr_init2(r, 64);
  ToMpfr(x, a);
  const int inexact = f(r, a, MPFR_RNDN);
  // The sign of inexact tells which way f rounded. Without it, this second rounding, to the fewer
  // bits of a subnormal, could mistake an already rounded value for a tie.
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  const Extended result = FromMpfr(r);
  mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
  return result;
}

}  // namespace

void ToMpfr(Extended x, mpfr_ptr v) {
  const int biased = x.BiasedExponent();
  const std::uint64_t s = x.Significand();
  const int sign = x.SignBit() ? -1 : 1;
  if (biased == Extended::kMaxBiasedExponent) {
    // The format stores its integer bit, so infinity is exactly 0x8000000000000000; another
    // significand at this exponent, 0 included, becomes a NaN.
    if ((s << 1) == 0 && (s >> 63) != 0) {
      mpfr_set_inf(v, sign);
    } else {
      mpfr_set_nan(v);
    }
    return;
  }
  if (s == 0) {
    mpfr_set_zero(v, sign);
    return;
  }
  // Biased exponent 0 has the scale of 1. For 1.0, biased 16383 and s = 2^63 give -63; the
  // smallest subnormal, s = 1, gives 1 - 16383 - 63 = -16445.
  const int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
  mpfr_set_uj_2exp(v, s, exponent, MPFR_RNDN);  // exact: 64 bits into at least 64
  if (sign < 0) mpfr_neg(v, v, MPFR_RNDN);
}

Extended FromMpfr(mpfr_srcptr v) {
  if (mpfr_nan_p(v)) return Extended::FromBits(true, 0x7FFF, 0xC000000000000000);
  const bool negative = mpfr_signbit(v) != 0;
  if (mpfr_inf_p(v)) return Extended::FromBits(negative, 0x7FFF, 0x8000000000000000);
  if (mpfr_zero_p(v)) return Extended::FromBits(negative, 0, 0);
  const mpfr_exp_t e = mpfr_get_exp(v);  // |v| in [2^(e-1), 2^e)
  int unbiased = static_cast<int>(e) - 1;
  mpfr_t t;
  mpfr_init2(t, 64);
  mpfr_abs(t, v, MPFR_RNDN);
  int biased = unbiased + kBias;
  int scale = 63 - unbiased;  // the significand as a whole number
  // For 2^-16445, e is -16444 and biased comes out as -62, so it becomes 0, the scale 16445 and
  // the significand 1.
  if (biased <= 0) {          // subnormal: the scale of the smallest normal's last bit
    biased = 0;
    scale = kBias - 1 + 63;
  }
  mpfr_mul_2si(t, t, scale, MPFR_RNDN);
  if (!mpfr_integer_p(t)) {
    std::fprintf(stderr, "FromMpfr: value has more than 64 bits\n");
    std::abort();
  }
  const std::uint64_t significand = mpfr_get_uj(t, MPFR_RNDN);
  mpfr_clear(t);
  return Extended::FromBits(negative, static_cast<std::uint16_t>(biased), significand);
}

Extended Cos(Extended x) {
  return Evaluate(x, mpfr_cos);
}
Extended ArcTan(Extended x) {
  return Evaluate(x, mpfr_atan);
}

bool SameResult(Extended a, Extended b) {
  const auto is_nan = [](Extended x) {
    // The shift drops the integer bit, which infinity has set too.
    return x.BiasedExponent() == 0x7FFF && (x.Significand() << 1) != 0;
  };
  if (is_nan(a) || is_nan(b)) return is_nan(a) && is_nan(b);
  return a.SignBit() == b.SignBit() && a.BiasedExponent() == b.BiasedExponent() &&
         a.Significand() == b.Significand();
}

std::string ToHex(Extended x) {
  mpfr_t v;
  mpfr_init2(v, 64);
  ToMpfr(x, v);
  char buffer[64];
  mpfr_snprintf(buffer, sizeof buffer, "%Ra", v);
  mpfr_clear(v);
  return buffer;
}

bool ParseHex(const std::string& text, Extended* x) {
  const ExtendedExponentRange range;
  mpfr_t v;
  mpfr_init2(v, 64);
  char* end = nullptr;
  // Base 0 takes the base from the prefix, so plain decimal text is read as well. Whatever needs
  // rounding is refused: "0.1" is inexact, and "0x1p20000" overflows to an inexact infinity. On
  // failure *x keeps its value.
  const int inexact = mpfr_strtofr(v, text.c_str(), &end, 0, MPFR_RNDN);
  const bool ok = end != text.c_str() && *end == '\0' && inexact == 0;
  if (ok) *x = FromMpfr(v);
  mpfr_clear(v);
  return ok;
}

Extended ParseHexOrDie(const std::string& text) {
  Extended x;
  if (!ParseHex(text, &x)) {
    std::fprintf(stderr, "not an exact extended real: %s\n", text.c_str());
    std::abort();
  }
  return x;
}

Extended Nearest(const std::string& decimal) {
  const ExtendedExponentRange range;
  mpfr_t v;
  mpfr_init2(v, 64);
  char* end = nullptr;
  // Unlike ParseHex, rounding is accepted here and its direction is passed on to
  // mpfr_subnormalize. With base 10 fixed, "0x10" stops at the x and aborts.
  const int inexact = mpfr_strtofr(v, decimal.c_str(), &end, 10, MPFR_RNDN);
  if (end == decimal.c_str() || *end != '\0') {
    std::fprintf(stderr, "not a decimal number: %s\n", decimal.c_str());
    std::abort();
  }
  mpfr_subnormalize(v, inexact, MPFR_RNDN);
  const Extended x = FromMpfr(v);
  mpfr_clear(v);
  return x;
}

// SplitMix64: small, fast and the same everywhere.
std::uint64_t RandomExtended::NextWord() {
  // The step is odd, so the state runs through all 2^64 values before repeating; the mixing below
  // is one-to-one and keeps that period.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

Extended RandomExtended::WithExponentIn(int low_biased, int high_biased) {
  // Both ends are included: kBias - 33 to kBias + 62 is 96 exponents. Each call takes three words,
  // in the order exponent, significand, sign; changing that changes the arguments every seeded
  // test sees.
  const std::uint64_t span = static_cast<std::uint64_t>(high_biased - low_biased + 1);
  const int biased = low_biased + static_cast<int>(NextWord() % span);
  std::uint64_t significand = NextWord();
  // A normal number needs its integer bit set and biased exponent 0 needs it clear, or the fields
  // would not form a regular encoding.
  if (biased != 0)
    significand |= std::uint64_t{1} << 63;
  else
    significand &= ~(std::uint64_t{1} << 63);
  const bool negative = (NextWord() & 1) != 0;
  return Extended::FromBits(negative, static_cast<std::uint16_t>(biased), significand);
}

Extended RandomExtended::Between(Extended low, Extended high) {
  mpfr_t a, b, u;
  mpfr_inits2(192, a, b, u, static_cast<mpfr_ptr>(nullptr));
  ToMpfr(low, a);
  ToMpfr(high, b);
  // u is a word over 2^64, so it stays below 1. From here b holds the width high - low.
  mpfr_set_uj_2exp(u, NextWord(), -64, MPFR_RNDN);
  mpfr_sub(b, b, a, MPFR_RNDN);
  mpfr_fma(u, b, u, a, MPFR_RNDN);
  mpfr_t r;
  mpfr_init2(r, 64);
  // Rounding to nearest could return high itself: between 1 and 2 the largest u gives 2 - 2^-64, a
  // tie that would go to 2, while rounding toward zero gives 2 - 2^-63.
  mpfr_set(r, u, MPFR_RNDZ);
  const Extended result = FromMpfr(r);
  mpfr_clears(a, b, u, r, static_cast<mpfr_ptr>(nullptr));
  return result;
}

Extended RandomExtended::LogUniform(int low_log2, int high_log2) {
  // low_log2 must be below high_log2, as span is a divisor. Bounds -2 and 3 give exponents -2 to
  // 2, hence values from 0.25 to just under 8.
  const std::uint64_t span = static_cast<std::uint64_t>(high_log2 - low_log2);
  const int unbiased = low_log2 + static_cast<int>(NextWord() % span);
  return Extended::FromBits(false, static_cast<std::uint16_t>(unbiased + kBias),
                            NextWord() | (std::uint64_t{1} << 63));
}

}  // namespace rumbalis::reference
