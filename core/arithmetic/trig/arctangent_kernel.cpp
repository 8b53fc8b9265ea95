#include "core/arithmetic/trig/arctangent_kernel.h"

#include <bit>

#include "core/arithmetic/trig/multiword_fraction.h"
#include "core/arithmetic/trig/multiword_reciprocal.h"
#include "core/arithmetic/trig/round_to_extended.h"
#include "core/arithmetic/trig/series_coefficients.h"
#include "core/arithmetic/trig/trig_tables.h"
#include "core/arithmetic/uint128.h"

namespace rumbalis::trig_kernel {

namespace {

using multiword::Fraction;

// A positive number held as mantissa * 2^exponent, mantissa in [1/2, 1), known within
// error_ulps ulps of the mantissa.
template <int K>
struct Scaled {
  Fraction<K> Mantissa;
  int Exponent = 0;
  std::uint64_t ErrorUlps = 0;
};

// The nonzero whole number n (below 2^128) as a normalized K-word mantissa, exactly.
template <int K>
Fraction<K> NormalizeWhole(Uint128 n, int* exponent) {
  const std::uint64_t high = static_cast<std::uint64_t>(n >> 64);
  const std::uint64_t low = static_cast<std::uint64_t>(n);
  const int zeros = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
  const Uint128 shifted = n << zeros;
  Fraction<K> f;
  f.Words[0] = static_cast<std::uint64_t>(shifted >> 64);
  f.Words[1] = static_cast<std::uint64_t>(shifted);
  *exponent = 128 - zeros;
  return f;
}

// numerator / denominator * 2^scale for nonzero whole numbers below 2^128.
// Error: with y within 10 ulps below 1/(2 D) (D the denominator's mantissa), N y is within
// 11 ulps, 22 after the shift to normalize.
template <int K>
Scaled<K> Divide(Uint128 numerator, Uint128 denominator, int scale) {
  int n_exponent = 0;
  int d_exponent = 0;
  const Fraction<K> n = NormalizeWhole<K>(numerator, &n_exponent);
  const Fraction<K> d = NormalizeWhole<K>(denominator, &d_exponent);
  Scaled<K> q;
  if ((denominator & (denominator - Uint128(1))) == Uint128(0)) {  // a power of two: exact
    q.Mantissa = n;
    q.Exponent = n_exponent - d_exponent + 1 + scale;
    return q;
  }
  // n / d = 2 n y with y = 1/(2 d).
  q.Mantissa = multiword::MultiplyHigh(n, multiword::HalfReciprocal(d));
  q.Exponent = n_exponent - d_exponent + 1 + scale;
  q.ErrorUlps = 11;
  if ((q.Mantissa.Words[0] >> 63) == 0) {
    q.Mantissa = multiword::ShiftLeft(q.Mantissa, 1);
    q.Exponent -= 1;
    q.ErrorUlps = 22;
  }
  return q;
}

// atan v for v = V 2^e, e <= -6 (so z = v^2 <= 2^-13 with the reduction's |v| <= 2^-7 (1 +
// 2^-23)), as V (1 - z P(z)) 2^e, not normalized (the mantissa may fall just below 1/2).
// Error: dz <= 2 e_v + 2; z P(z) within z (9 + 2 dz) + dz/3 + 1 <= 3 + dz; so the mantissa
// is within e_v + (3 + dz) + 1 <= 6 + 3 e_v ulps.
template <int K>
Scaled<K> ArcTanOfSmall(const Scaled<K>& v) {
  const Fraction<K> z =
      multiword::ShiftRight(multiword::MultiplyHigh(v.Mantissa, v.Mantissa), -2 * v.Exponent);
  const Fraction<K> d =
      multiword::MultiplyHigh(z, series::EvaluateAlternating(series::kArcTan<K>, z));
  Scaled<K> a;
  a.Mantissa = multiword::Subtract(v.Mantissa, multiword::MultiplyHigh(v.Mantissa, d));
  a.Exponent = v.Exponent;
  a.ErrorUlps = 6 + 3 * v.ErrorUlps;
  return a;
}

// With a = |x|: for a <= 1, c = j/64 nearest a and atan a = atan c + atan((a - c)/(1 + a c));
// for a > 1, c = j/64 near 1/a and atan a = (pi/2 - atan c) - atan((1 - c a)/(a + c)).
// Both quotients are at most 2^-7 (1 + 2^-23) in size (j comes from a 32-bit quotient above
// 1); their numerators and denominators are exact whole numbers.
template <int K>
struct Reduction {
  bool AboveOne = false;
  std::uint64_t J = 0;
  bool QuotientZero = false;  // a is c or 1/c exactly
  bool QuotientNegative = false;
  Scaled<K> Quotient;  // its magnitude; for j = 0 below 1, a itself, exactly
};

template <int K>
Reduction<K> ReduceToBreakpoint(std::uint64_t significand, int exponent) {
  Reduction<K> r;
  r.AboveOne = exponent > 0 || (exponent == 0 && significand != (std::uint64_t{1} << 63));
  if (!r.AboveOne) {
    if (exponent >= -7) {               // a >= 2^-7; a = significand 2^(exponent - 63)
      const int shift = 57 - exponent;  // 57 .. 64: j = round(64 a)
      r.J = ((significand >> (shift - 1)) + 1) >> 1;
    }
    if (r.J == 0) {
      r.Quotient.Mantissa.Words[0] = significand;
      r.Quotient.Exponent = exponent + 1;
      return r;
    }
    // In units of 2^-70: a = significand 2^(exponent + 7), c = j 2^64; in units of 2^-76:
    // 1 + a c = 2^76 + significand j 2^(exponent + 7).
    const Uint128 a = Uint128(significand) << (exponent + 7);
    const Uint128 c = Uint128(r.J) << 64;
    r.QuotientNegative = a < c;
    r.QuotientZero = a == c;
    const Uint128 numerator = r.QuotientNegative ? c - a : a - c;
    const Uint128 denominator =
        (Uint128(1) << 76) + ((Uint128(significand) * r.J) << (exponent + 7));
    if (!r.QuotientZero) r.Quotient = Divide<K>(numerator, denominator, 6);
    return r;
  }
  if (exponent <= 6) {  // a < 128: j = round(64/a) from a 32-bit quotient
    const std::uint64_t top = (significand >> 32) + 1;
    const std::uint64_t t = (std::uint64_t{1} << 63) / top;  // ~ 2^95 / significand
    r.J = ((t >> (25 + exponent)) + 1) >> 1;
  }
  if (r.J == 0) {  // 1/a = 2^(63 - exponent) / significand
    r.Quotient = Divide<K>(Uint128(1), Uint128(significand), 63 - exponent);
    return r;
  }
  // In units of 2^-69: 1 - c a = 2^69 - significand j 2^exponent; in units of 2^-63:
  // a + c = significand 2^exponent + j 2^57.
  const Uint128 one = Uint128(1) << 69;
  const Uint128 ca = (Uint128(significand) * r.J) << exponent;
  r.QuotientNegative = one < ca;
  r.QuotientZero = one == ca;
  const Uint128 numerator = r.QuotientNegative ? ca - one : one - ca;
  const Uint128 denominator = (Uint128(significand) << exponent) + (Uint128(r.J) << 57);
  if (!r.QuotientZero) r.Quotient = Divide<K>(numerator, denominator, -6);
  return r;
}

}  // namespace

template <int K>
bool ArcTanAtPrecision(bool negative, std::uint64_t significand, int exponent, Extended* out) {
  static_assert(series::kArcTan<K>.Count > 0);
  static_assert(K <= trig_tables::kArcTanWords && K + 1 <= trig_tables::kPiOverFourWords);
  const Reduction<K> r = ReduceToBreakpoint<K>(significand, exponent);
  // Below 2^-7, atan a itself, to the full relative accuracy of the series.
  if (!r.AboveOne && r.J == 0) {
    Scaled<K> a = ArcTanOfSmall(r.Quotient);
    if ((a.Mantissa.Words[0] >> 63) == 0) {
      a.Mantissa = multiword::ShiftLeft(a.Mantissa, 1);
      a.Exponent -= 1;
      a.ErrorUlps *= 2;
    }
    return RoundToExtended<K>(negative, a.Mantissa, a.Exponent, a.ErrorUlps, out);
  }

  // The sum, halved, in K + 1 words (the result is below pi/2 < 2). Its error in K-word ulps:
  // atan c within 1 (halved: 1/2), pi/4 within 1/2^64, the term's truncation 1/2^64 and the
  // term's own error, at most 2^(e - 1) (6 + 3 e_v) <= (6 + 3 e_v)/128 with e <= -6.
  using Wide = Fraction<K + 1>;
  const Wide atan_c = multiword::ShiftRight(
      multiword::Resize<K + 1>(multiword::FromWords<K>(trig_tables::kArcTanOfSixtyFourths[r.J])),
      1);
  Wide sum = atan_c;
  if (r.AboveOne) {
    sum = multiword::Subtract(multiword::FromWords<K + 1>(trig_tables::kPiOverFour), atan_c);
  }
  std::uint64_t error_ulps = 1;
  if (!r.QuotientZero) {
    const Scaled<K> a = ArcTanOfSmall(r.Quotient);
    const Wide term = multiword::ShiftRight(multiword::Resize<K + 1>(a.Mantissa), 1 - a.Exponent);
    // atan a gains the term below 1 and loses it above 1, when the quotient is positive.
    const bool add = r.QuotientNegative == r.AboveOne;
    sum = add ? multiword::Add(sum, term) : multiword::Subtract(sum, term);
    error_ulps += 1 + a.ErrorUlps / 128;
  }
  // Normalize: the result is at least atan(1/128) > 2^-7.01, so at most 8 zeros lead the
  // halved sum. The shift multiplies the error; dropping the extra word adds one ulp.
  const int zeros = multiword::LeadingZeros(sum);
  const Fraction<K> mantissa = multiword::Resize<K>(multiword::ShiftLeft(sum, zeros));
  error_ulps = (error_ulps << zeros) + 1;
  return RoundToExtended<K>(negative, mantissa, 1 - zeros, error_ulps, out);
}

template bool ArcTanAtPrecision<2>(bool, std::uint64_t, int, Extended*);
template bool ArcTanAtPrecision<3>(bool, std::uint64_t, int, Extended*);
template bool ArcTanAtPrecision<8>(bool, std::uint64_t, int, Extended*);

}  // namespace rumbalis::trig_kernel
