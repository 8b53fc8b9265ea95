// The C library's long double routines as oracles for the fuzzers, which run on x86-64 Linux,
// where long double is the x87 80-bit format: the same 10 bytes as an Extended.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/arithmetic/extended_real.h"

#if !defined(__x86_64__)
#error "The fuzzers' oracles need the x87 long double of x86-64."
#endif

namespace rumbalis::fuzzing {

inline long double ToLongDouble(Extended x) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = x.Significand();
  const auto sign_exponent =
      static_cast<std::uint16_t>((x.SignBit() ? 0x8000 : 0) | x.BiasedExponent());
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &sign_exponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline Extended FromLongDouble(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  return Extended::FromBits((sign_exponent & 0x8000) != 0, sign_exponent & 0x7FFF, significand);
}

// x is a whole number (zero included).
inline bool IsWholeNumber(Extended x) {
  if (IsZero(x)) return true;
  const int shift = x.BiasedExponent() - Extended::kExponentBias - 63;  // x = significand * 2^shift
  if (shift >= 0) return true;
  if (shift <= -64) return false;
  return (x.Significand() & ((std::uint64_t{1} << -shift) - 1)) == 0;
}

}  // namespace rumbalis::fuzzing
