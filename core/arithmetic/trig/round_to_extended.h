// Rounding a kernel's approximation to the nearest extended real, ties to even, with the test
// that tells whether the rounding is proven by the approximation's error bound.
#pragma once

#include <cstdint>

#include "core/arithmetic/extended_real.h"
#include "core/arithmetic/trig/multiword_fraction.h"

namespace rumbalis::trig_kernel {

// The approximation is (-1)^negative * v * 2^exponent with v in [1/2, 1), known within
// error_ulps ulps of v (a count below 2^62). *out always receives the rounding of the
// approximation itself; the result is true only when every value within the error bound
// rounds to it, false when a rounding boundary (a midpoint) lies within the bound.
// The exponent must keep the result a normal number, as the kernels' results are.
template <int K>
bool RoundToExtended(bool negative, const multiword::Fraction<K>& v, int exponent,
                     std::uint64_t error_ulps, Extended* out);

}  // namespace rumbalis::trig_kernel
