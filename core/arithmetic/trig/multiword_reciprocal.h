// The reciprocal of a K-word fraction by Newton's iteration, multiplications only.
#pragma once

#include <cstdint>

#include "core/arithmetic/trig/multiword_fraction.h"

namespace rumbalis::multiword {

// y ~ 1/(2 d) for d in (1/2, 1), so y in (1/2, 1): y is never above 1/(2 d) and at most
// 5 ulps below it (bounded below as 10 ulps for margin).
//
// Start: 2^63 / (the top 32 bits of d, plus one) is a 31-bit-accurate guess from below. Each
// step y' = y + 2 y (1/2 - d y) squares the relative shortfall rho of the exact iteration
// (y = Y (1 - rho) gives Y (1 - rho^2)) and never overshoots it; the two truncated products
// move y' by less than 2 ulps either way, and taking 2 ulps off keeps y' at or below 1/(2 d).
// So rho' < rho^2 + 8 ulps, and 2^-30 falls below one ulp in the steps counted here.
template <int K>
constexpr Fraction<K> HalfReciprocal(const Fraction<K>& d) {
  const std::uint64_t top = (d.Words[0] >> 32) + 1;  // 2^31 < top <= 2^32
  Fraction<K> y;
  y.Words[0] = ((std::uint64_t{1} << 63) / top) << 32;
  int steps = 0;
  for (int bits = 30; bits < 64 * K + 2; bits *= 2) ++steps;
  Fraction<K> half;
  half.Words[0] = std::uint64_t{1} << 63;
  for (int i = 0; i < steps; ++i) {
    const Fraction<K> shortfall = Subtract(half, MultiplyHigh(d, y));  // >= 0 as d y <= 1/2
    y = SubtractUlps(Add(y, ShiftLeft(MultiplyHigh(y, shortfall), 1)), 2);
  }
  return y;
}

}  // namespace rumbalis::multiword
