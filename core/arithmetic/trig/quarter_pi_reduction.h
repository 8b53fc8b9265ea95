// Reduction of a cosine argument to |x| = q pi/2 + r with |r| <= pi/4 (Payne and Hanek's way:
// the significand times enough bits of 2/pi, whole-number arithmetic throughout).
#pragma once

#include <cstdint>

#include "core/arithmetic/trig/multiword_fraction.h"

namespace rumbalis::trig_kernel {

template <int K>
struct ReducedArgument {
  int Quadrant = 0;                 // q modulo 4
  bool Negative = false;            // the sign of r
  multiword::Fraction<K> Mantissa;  // |r| = mantissa * 2^exponent, mantissa in [1/2, 1)
  int Exponent = 0;
  std::uint64_t ErrorUlps = 0;  // bound on |mantissa - exact mantissa|, in ulps
  bool Bounded = true;          // false if r were too close to 0 for the bound (never, below 2^63)
};

// |x| = significand * 2^(exponent - 63), significand normalized (bit 63 set),
// 2^-34 <= |x| < 2^63, that is -34 <= exponent <= 62.
template <int K>
ReducedArgument<K> ReduceByQuarterPi(std::uint64_t significand, int exponent);

}  // namespace rumbalis::trig_kernel
