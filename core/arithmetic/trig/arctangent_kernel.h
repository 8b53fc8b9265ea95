// The arctangent at one working precision: K-word fractions (K = 2 for the fast path, 3 for
// the accurate path, 8 as the last resort), with a proven error bound and the rounding test.
#pragma once

#include <cstdint>

#include "core/arithmetic/extended_real.h"

namespace rumbalis::trig_kernel {

// atan(x) for x = (-1)^negative * significand * 2^(exponent - 63), significand normalized,
// 2^-33 <= |x| < 2^66 (-33 <= exponent <= 65). *out receives the rounding of the
// approximation; the result tells whether that rounding is proven correct.
template <int K>
bool ArcTanAtPrecision(bool negative, std::uint64_t significand, int exponent, Extended* out);

}  // namespace rumbalis::trig_kernel
