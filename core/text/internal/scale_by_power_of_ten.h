#pragma once

#include <cstdint>

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

// Exponents at or beyond this magnitude give infinity (positive) or zero (negative) outright.
inline constexpr std::int32_t kPowerOfTenLimit = 5120;

// x * 10^e for a non-negative x, in at most three extended multiplications (divisions for a
// negative e) by the power-of-ten tables. e >= 5120 gives +infinity whatever x is; e <= -5120
// gives 0. A result beyond the extended range raises EOverflow; underflow is silent.
Extended ScaleByPowerOfTen(Extended x, std::int32_t e);

}  // namespace rumbalis
