// The C library's long double routines as oracles for the fuzzers, which run on x86-64 Linux,
// where long double is the x87 80-bit format: the same 10 bytes as an Extended.
#pragma once

#include <cstdint>

#include "core/arithmetic/extended_real.h"
#include "tests/core/arithmetic/x87_oracle.h"

#if !defined(__x86_64__)
#error "The fuzzers' oracles need the x87 long double of x86-64."
#endif

namespace rumbalis::fuzzing {

using testing_support::FromLongDouble;
using testing_support::ToLongDouble;

// x is a whole number (zero included).
inline bool IsWholeNumber(Extended x) {
  if (IsZero(x)) return true;
  const int shift = x.BiasedExponent() - Extended::kExponentBias - 63;  // x = significand * 2^shift
  if (shift >= 0) return true;
  if (shift <= -64) return false;
  return (x.Significand() & ((std::uint64_t{1} << -shift) - 1)) == 0;
}

}  // namespace rumbalis::fuzzing
