// Coefficients of the three alternating series the kernels evaluate, built at compile time
// from exact small-integer divisions (no table to trust), each within 2 ulps below its value:
//   cosine:      cos r = 1 - z P(z),     P(z) = sum (-1)^n z^n / (2n+2)!,  z = r^2 <= (pi/4)^2
//   sine:        sin r = r (1 - z P(z)), P(z) = sum (-1)^n z^n / (2n+3)!
//   arctangent:  atan v = v (1 - z P(z)), P(z) = sum (-1)^n z^n / (2n+3), z = v^2 <= 2^-13
// Each series keeps just enough terms that the first one left out (which bounds the tail of
// an alternating series with falling terms) is below one ulp of a K-word fraction.
#pragma once

#include <array>

#include "core/arithmetic/trig/multiword_fraction.h"

namespace rumbalis::series {

inline constexpr int kMaxTerms = 64;

template <int K>
struct Series {
  std::array<multiword::Fraction<K>, kMaxTerms> Coefficients{};
  int Count = 0;
};

namespace internal {

// Keeps terms until c_n z_max^n < 2^(-64 K), with z_max^n bounded by 2^(-n * num / den).
template <int K>
constexpr Series<K> Truncate(const std::array<multiword::Fraction<K + 1>, kMaxTerms>& exact,
                             int z_bits_num, int z_bits_den) {
  Series<K> s;
  for (int n = 0; n < kMaxTerms; ++n) {
    const int coefficient_bits = multiword::LeadingZeros(exact[n]);
    if (coefficient_bits + (n * z_bits_num) / z_bits_den >= 64 * K) {
      s.Count = n;
      return s;
    }
    s.Coefficients[n] = multiword::Resize<K>(exact[n]);
  }
  s.Count = -1;  // not enough room: refused by the kernels' static_asserts
  return s;
}

// 1/k! for k = 0 .. 2 kMaxTerms + 3, for k >= 2 (smaller k are not fractions below 1).
template <int W>
constexpr std::array<multiword::Fraction<W>, 2 * kMaxTerms + 4> InverseFactorials() {
  std::array<multiword::Fraction<W>, 2 * kMaxTerms + 4> f{};
  f[2].Words[0] = std::uint64_t{1} << 63;
  for (int k = 3; k < 2 * kMaxTerms + 4; ++k) {
    f[k] = multiword::DivideBySmall(f[k - 1], static_cast<std::uint64_t>(k));
  }
  return f;
}

}  // namespace internal

// (pi/4)^2 < 2^(-11/16): the cosine and sine series.
template <int K>
constexpr Series<K> CosineSeries() {
  const auto f = internal::InverseFactorials<K + 1>();
  std::array<multiword::Fraction<K + 1>, kMaxTerms> c{};
  for (int n = 0; n < kMaxTerms; ++n) c[n] = f[2 * n + 2];
  return internal::Truncate<K>(c, 11, 16);
}

template <int K>
constexpr Series<K> SineSeries() {
  const auto f = internal::InverseFactorials<K + 1>();
  std::array<multiword::Fraction<K + 1>, kMaxTerms> c{};
  for (int n = 0; n < kMaxTerms; ++n) c[n] = f[2 * n + 3];
  return internal::Truncate<K>(c, 11, 16);
}

template <int K>
constexpr Series<K> ArcTanSeries() {
  std::array<multiword::Fraction<K + 1>, kMaxTerms> c{};
  multiword::Fraction<K + 1> half;
  half.Words[0] = std::uint64_t{1} << 63;
  for (int n = 0; n < kMaxTerms; ++n) {
    c[n] = multiword::ShiftLeft(
        multiword::DivideBySmall(half, static_cast<std::uint64_t>(2 * n + 3)), 1);
  }
  return internal::Truncate<K>(c, 13, 1);
}

template <int K>
inline constexpr Series<K> kCosine = CosineSeries<K>();
template <int K>
inline constexpr Series<K> kSine = SineSeries<K>();
template <int K>
inline constexpr Series<K> kArcTan = ArcTanSeries<K>();

// Horner's rule for P(z) = sum (-1)^n c_n z^n. With z <= 0.62, coefficients falling and at
// most 1/2, and each within 2 ulps, the result is within 8 + 2 dz ulps of P at the true z,
// where dz bounds the error of z in ulps (the series tail adds at most one more ulp).
template <int K>
constexpr multiword::Fraction<K> EvaluateAlternating(const Series<K>& s,
                                                     const multiword::Fraction<K>& z) {
  multiword::Fraction<K> p = s.Coefficients[s.Count - 1];
  for (int n = s.Count - 2; n >= 0; --n) {
    p = multiword::Subtract(s.Coefficients[n], multiword::MultiplyHigh(z, p));
  }
  return p;
}

}  // namespace rumbalis::series
