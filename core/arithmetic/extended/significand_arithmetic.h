// Whole-number arithmetic on 64-bit significands: the full product of two words, and division
// of a two-word number through a precomputed reciprocal (Moller and Granlund, "Improved
// division by invariant integers", 2011), which costs two multiplications and a few
// corrections where a hardware 128-by-64-bit division would cost far more. The reciprocal
// itself takes a table look-up and three refining steps.
#pragma once

#include <array>
#include <cstdint>

#include "core/arithmetic/uint128.h"

namespace rumbalis::significand_arithmetic {

inline std::uint64_t High64(Uint128 x) {
  return static_cast<std::uint64_t>(x >> 64);
}
inline std::uint64_t Low64(Uint128 x) {
  return static_cast<std::uint64_t>(x);
}
inline Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  return Uint128(a) * Uint128(b);
}

// floor((2^19 - 3 * 2^8) / d9) for d9 = 256..511: the first 11 bits of the reciprocal.
inline constexpr std::array<std::uint16_t, 256> kReciprocalSeeds = [] {
  std::array<std::uint16_t, 256> seeds{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    seeds[i] = static_cast<std::uint16_t>(0x7FD00 / (256 + i));
  }
  return seeds;
}();

// floor((2^128 - 1) / divisor) - 2^64 for a divisor with bit 63 set.
inline std::uint64_t Reciprocal(std::uint64_t divisor) {
  const std::uint64_t v0 = kReciprocalSeeds[(divisor >> 55) - 256];
  const std::uint64_t d40 = (divisor >> 24) + 1;
  const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
  const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
  const std::uint64_t d0 = divisor & 1;
  const std::uint64_t d63 = (divisor >> 1) + d0;  // ceil(divisor / 2)
  const std::uint64_t e = ((v2 >> 1) & (0 - d0)) - v2 * d63;
  const std::uint64_t v3 = (v2 << 31) + (High64(MultiplyWide(v2, e)) >> 1);
  return v3 - High64(MultiplyWide(v3, divisor) + divisor) - divisor;
}

struct QuotientRemainder {
  std::uint64_t Quotient;
  std::uint64_t Remainder;
};

// (high * 2^64 + low) / divisor for high < divisor, divisor with bit 63 set and its
// Reciprocal(): the exact quotient and remainder.
[[gnu::always_inline]] inline QuotientRemainder DivideByReciprocal(std::uint64_t high,
                                                                   std::uint64_t low,
                                                                   std::uint64_t divisor,
                                                                   std::uint64_t reciprocal) {
  const Uint128 estimate = MultiplyWide(reciprocal, high) + ((Uint128(high) << 64) | low);
  std::uint64_t quotient = High64(estimate) + 1;
  std::uint64_t remainder = low - quotient * divisor;
  if (remainder > Low64(estimate)) {
    --quotient;
    remainder += divisor;
  }
  if (remainder >= divisor) [[unlikely]] {
    ++quotient;
    remainder -= divisor;
  }
  return {quotient, remainder};
}

}  // namespace rumbalis::significand_arithmetic
