// The x87 unit's own results, the reference Extended must match bit for bit. Only on x86-64,
// where long double is the x87 80-bit format; elsewhere RUMBALIS_HAVE_X87_ORACLE is 0 and the
// tests that need it are skipped.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/arithmetic/extended_real.h"

#if defined(__x86_64__)
#define RUMBALIS_HAVE_X87_ORACLE 1
#else
#define RUMBALIS_HAVE_X87_ORACLE 0
#endif

namespace rumbalis::testing_support {

#if RUMBALIS_HAVE_X87_ORACLE

// 64-bit precision, round to nearest, every exception masked.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;

inline void SetX87ControlWord() {
  const std::uint16_t word = kX87ControlWord;
  asm volatile("fldcw %0" : : "m"(word));
}

inline std::uint16_t ReadX87ControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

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

// Each operation as the x87 unit performs it. The caller sets the control word first.
struct X87 {
  static Extended Add(Extended a, Extended b) {
    return FromLongDouble(ToLongDouble(a) + ToLongDouble(b));
  }
  static Extended Subtract(Extended a, Extended b) {
    return FromLongDouble(ToLongDouble(a) - ToLongDouble(b));
  }
  static Extended Multiply(Extended a, Extended b) {
    return FromLongDouble(ToLongDouble(a) * ToLongDouble(b));
  }
  static Extended Divide(Extended a, Extended b) {
    return FromLongDouble(ToLongDouble(a) / ToLongDouble(b));
  }
  static Extended Sqrt(Extended x) {
    long double value = ToLongDouble(x);
    asm("fsqrt" : "+t"(value));
    return FromLongDouble(value);
  }
  static double ToDouble(Extended x) {
    double result;
    asm("fstpl %0" : "=m"(result) : "t"(ToLongDouble(x)) : "st");
    return result;
  }
  static Extended FromDouble(double value) {
    long double result;
    asm("fldl %1" : "=t"(result) : "m"(value));
    return FromLongDouble(result);
  }
  static Extended FromInt64(std::int64_t value) {
    long double result;
    asm("fildll %1" : "=t"(result) : "m"(value));
    return FromLongDouble(result);
  }
  static std::int64_t RoundToInt64(Extended x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(ToLongDouble(x)) : "st");
    return result;
  }
  static bool Equal(Extended a, Extended b) { return ToLongDouble(a) == ToLongDouble(b); }
  static bool Less(Extended a, Extended b) { return ToLongDouble(a) < ToLongDouble(b); }
  static bool LessEqual(Extended a, Extended b) { return ToLongDouble(a) <= ToLongDouble(b); }
};

#endif  // RUMBALIS_HAVE_X87_ORACLE

}  // namespace rumbalis::testing_support
