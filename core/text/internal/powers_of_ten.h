// The three tables of powers of ten behind ScaleByPowerOfTen.
#pragma once

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

extern const Extended kPowersOfTen[32];       // 10^i for i from 0 to 31; exact up to 10^27
extern const Extended kPowersOfTenBy32[16];   // 10^(32 j) for j from 1 to 15
extern const Extended kPowersOfTenBy512[10];  // 10^(512 m) for m from 1 to 9

inline constexpr int kLargestExactPowerOfTen = 27;

}  // namespace rumbalis
