// The 80-bit extended real of the x87 unit, which is this platform's long double.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#if !defined(__x86_64__) && !defined(__i386__)
#error "rumbalis needs the x87 80-bit extended format as long double (an x86 processor)"
#endif

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "long double must be the x87 80-bit extended format (64-bit significand)");

namespace rumbalis {

using Extended = long double;

inline constexpr int kExtendedExponentBias = 16383;

// The 15-bit exponent field as stored, without the sign (0 for zero and subnormals).
inline int StoredExponent(Extended x) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &x, sizeof bytes);
  return (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
}

}  // namespace rumbalis
