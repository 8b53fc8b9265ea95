#include "core/arithmetic/trig/cosine_kernel.h"

#include "core/arithmetic/trig/multiword_fraction.h"
#include "core/arithmetic/trig/quarter_pi_reduction.h"
#include "core/arithmetic/trig/round_to_extended.h"
#include "core/arithmetic/trig/series_coefficients.h"

namespace rumbalis::trig_kernel {

// Error bounds, in ulps of K-word fractions, with e_r the bound of the reduced argument's
// mantissa R (0 when r = x, 8 after the reduction):
//   z = R^2 2^(2 exponent):    dz <= 2 e_r + 2 (R^2 is 2 e_r off, two truncations)
//   D = z P(z) (1 - cos r):    z (9 + 2 dz) + P dz + 1 <= 7 + 2 dz  (z <= 0.62, P <= 1/2)
//   R (1 - Ds) (sin r / 2^e):  e_r + (7 + 2 dz) + 1
// so at most 11 + 4 e_r for the cosine and 12 + 5 e_r for the sine, each given one ulp more,
// and twice that if the sine's mantissa falls below 1/2 and is shifted up.
template <int K>
bool CosineAtPrecision(std::uint64_t significand, int exponent, Extended* out) {
  static_assert(series::kCosine<K>.Count > 0 && series::kSine<K>.Count > 0);
  using multiword::Fraction;
  const ReducedArgument<K> r = ReduceByQuarterPi<K>(significand, exponent);
  if (!r.Bounded) {
    // |r| < 2^-243, which |x| < 2^63 never gives: cos r rounds to 1 for certain; sin r is
    // left unproven.
    const bool even = (r.Quadrant & 1) == 0;
    const bool negative = even ? r.Quadrant == 2 : (r.Quadrant == 1) != r.Negative;
    *out = Extended::FromBits(negative, even ? Extended::kExponentBias : 0,
                              even ? std::uint64_t{1} << 63 : 0);
    return even;
  }
  const std::uint64_t r_error = r.ErrorUlps;
  const Fraction<K> z =
      multiword::ShiftRight(multiword::MultiplyHigh(r.Mantissa, r.Mantissa), -2 * r.Exponent);

  if ((r.Quadrant & 1) == 0) {  // +-cos r
    const bool negative = r.Quadrant == 2;
    const Fraction<K> d =
        multiword::MultiplyHigh(z, series::EvaluateAlternating(series::kCosine<K>, z));
    // Below 2^-66, 1 - d and every value within the bound lie within half an ulp below 1
    // (r != 0, so the exact d is above 0): the result is 1.
    if (d.Words[0] == 0 && d.Words[1] < (std::uint64_t{1} << 62)) {
      *out = Extended::FromBits(negative, Extended::kExponentBias, std::uint64_t{1} << 63);
      return true;
    }
    const std::uint64_t error = 12 + 4 * r_error;
    return RoundToExtended<K>(negative, multiword::Negate(d), 0, error, out);
  }

  // -+sin r: q = 1 gives -sin r, q = 3 gives sin r, and sin r has the sign of r.
  const bool negative = (r.Quadrant == 1) != r.Negative;
  const Fraction<K> ds =
      multiword::MultiplyHigh(z, series::EvaluateAlternating(series::kSine<K>, z));
  Fraction<K> sine = multiword::Subtract(r.Mantissa, multiword::MultiplyHigh(r.Mantissa, ds));
  int sine_exponent = r.Exponent;
  std::uint64_t error = 13 + 5 * r_error;
  if ((sine.Words[0] >> 63) == 0) {
    sine = multiword::ShiftLeft(sine, 1);
    sine_exponent -= 1;
    error *= 2;
  }
  return RoundToExtended<K>(negative, sine, sine_exponent, error, out);
}

template bool CosineAtPrecision<2>(std::uint64_t, int, Extended*);
template bool CosineAtPrecision<3>(std::uint64_t, int, Extended*);
template bool CosineAtPrecision<8>(std::uint64_t, int, Extended*);

}  // namespace rumbalis::trig_kernel
