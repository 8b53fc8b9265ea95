#include "core/arithmetic/trig/quarter_pi_reduction.h"

#include "core/arithmetic/trig/trig_tables.h"

namespace rumbalis::trig_kernel {

namespace {

// pi/4 = 0.C90FDAA22168C234C4...: a significand at or below this word, at exponent -1, is an
// argument below pi/4.
constexpr std::uint64_t kPiOverFourWord = 0xC90FDAA22168C234;

// 2/pi is read to four words beyond the kernel's: 256 bits for the leading bits lost when r
// is small and the whole part of x * 2/pi (at most 62 bits).
template <int K>
constexpr int kTwoOverPiWordsUsed = K + 4;

}  // namespace

template <int K>
ReducedArgument<K> ReduceByQuarterPi(std::uint64_t significand, int exponent) {
  ReducedArgument<K> reduced;
  if (exponent < -1 || (exponent == -1 && significand <= kPiOverFourWord)) {
    reduced.Mantissa.Words[0] = significand;  // r = x, exactly
    reduced.Exponent = exponent + 1;
    return reduced;
  }

  // x * 2/pi = significand * T * 2^-shift, T = 2/pi truncated to L words (below 2^-64L short).
  // The product is exact; T's shortfall makes it at most 2^(64 - 64 L - shift) short, below
  // 2^(63 - 64 L) as shift >= 1.
  constexpr int L = kTwoOverPiWordsUsed<K>;
  static_assert(L <= trig_tables::kTwoOverPiWords && K <= trig_tables::kPiOverFourWords);
  const auto two_over_pi = multiword::FromWords<L>(trig_tables::kTwoOverPi);
  std::uint64_t whole = 0;
  const auto product = multiword::MultiplyByWord(significand, two_over_pi, &whole);
  multiword::Fraction<L + 1> scaled;  // significand * T * 2^-64
  scaled.Words[0] = whole;
  for (int i = 0; i < L; ++i) scaled.Words[i + 1] = product.Words[i];

  const int shift = 63 - exponent;  // 1 .. 64
  const std::uint64_t quotient = shift == 64 ? 0 : whole >> shift;
  int quadrant = static_cast<int>(quotient & 3);
  auto fraction = multiword::ShiftLeft(scaled, 64 - shift);  // the fraction part, exact

  bool negative = false;
  if ((fraction.Words[0] >> 63) != 0) {  // above 1/2: r is measured back from the next q
    quadrant = (quadrant + 1) & 3;
    fraction = multiword::Negate(fraction);
    negative = true;
  }

  // With the fraction f = g 2^-zeros, g in [1/2, 1), the error 2^(63 - 64 L) of f is
  // 2^(zeros - 193) ulps of a K-word g. Past 243 zeros the kernels' bounds would no longer
  // fit their counts; but for |x| < 2^63, |r| > 2^-135 (from pi's continued fraction: see
  // quarter_pi_reduction_test), so at most 136 zeros occur and the error stays within 2 ulps.
  // And |f| is then far above its error (at most 2^-321): q and the sign are right.
  const int zeros = multiword::LeadingZeros(fraction);
  reduced.Quadrant = quadrant;
  reduced.Negative = negative;
  if (zeros > 243) {
    reduced.Bounded = false;
    reduced.Exponent = -243;  // |r| < 2^-243; the mantissa stays 0
    return reduced;
  }
  const std::uint64_t fraction_error =
      1 + (zeros <= 193 ? 1 : (std::uint64_t{1} << (zeros - 193)));  // + truncation to K
  const auto normalized = multiword::Resize<K>(multiword::ShiftLeft(fraction, zeros));

  // r = g * pi/4 * 2^(1 - zeros); g pi/4 is in [0.39, 0.79).
  const auto pi_over_four = multiword::FromWords<K>(trig_tables::kPiOverFour);
  reduced.Mantissa = multiword::MultiplyHigh(normalized, pi_over_four);
  reduced.Exponent = 1 - zeros;
  // pi/4 * fraction_error, plus one ulp each for pi/4 and the product; doubled below if the
  // mantissa is shifted up.
  reduced.ErrorUlps = fraction_error + 2;
  if ((reduced.Mantissa.Words[0] >> 63) == 0) {
    reduced.Mantissa = multiword::ShiftLeft(reduced.Mantissa, 1);
    reduced.Exponent -= 1;
  }
  reduced.ErrorUlps *= 2;
  return reduced;
}

template ReducedArgument<2> ReduceByQuarterPi<2>(std::uint64_t, int);
template ReducedArgument<3> ReduceByQuarterPi<3>(std::uint64_t, int);
template ReducedArgument<8> ReduceByQuarterPi<8>(std::uint64_t, int);

}  // namespace rumbalis::trig_kernel
