// Helpers shared by the operations on Extended, and the inline common cases of the operations
// the hot loops use. Not part of the public interface: extended_real.h includes this file at
// its end only so that those common cases can be inlined where they are called.
//
// Every operation works on (sign, biased exponent, 64-bit significand with bit 63 set, extra
// word) and ends in RoundPack. The extra word holds the bits below the significand: bit 63 is
// worth half a unit in the last place, and any lower bit set means "a little more" (the
// sticky bits of the exact result). So extra == 2^63 is an exact tie.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "core/arithmetic/extended/significand_arithmetic.h"
#include "core/arithmetic/extended_real.h"
#include "core/arithmetic/uint128.h"

namespace rumbalis::extended_internal {

using significand_arithmetic::High64;
using significand_arithmetic::Low64;
using significand_arithmetic::MultiplyWide;

inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // in the extra word
inline constexpr std::int32_t kBias = Extended::kExponentBias;
inline constexpr std::int32_t kMaxExponent = Extended::kMaxBiasedExponent;

// A normal number whose fields need no further reading: the common case of every operation.
inline bool IsPlainNormal(Extended x) {
  return static_cast<std::uint16_t>(x.BiasedExponent() - 1) < kMaxExponent - 1 &&
         (x.Significand() & kIntegerBit) != 0;
}

// Zero, subnormal, pseudo-denormal or normal: an operand read as a finite number.
inline bool IsFiniteOperand(Extended x) {
  const std::uint16_t exponent = x.BiasedExponent();
  return exponent == 0 || (exponent != kMaxExponent && (x.Significand() & kIntegerBit) != 0);
}

// The exponent at which the significand's unit is read: subnormals (and pseudo-denormals)
// share the scale of the smallest normal exponent.
inline std::int32_t EffectiveExponent(Extended x) {
  return x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
}

struct Normalized {
  std::int32_t Exponent;      // may be below 1 for a subnormal operand
  std::uint64_t Significand;  // bit 63 set
};

// A nonzero finite operand with its integer bit moved to bit 63.
inline Normalized Normalize(Extended x) {
  const int shift = std::countl_zero(x.Significand());
  return {EffectiveExponent(x) - shift, x.Significand() << shift};
}

struct Wide {
  std::uint64_t Significand;
  std::uint64_t Extra;
};

// significand * 2^-count as (significand, extra), count >= 1; bits below the extra word fold
// into its lowest bit. The incoming extra only ever matters as sticky.
inline Wide ShiftRightJam(std::uint64_t significand, std::uint64_t extra, std::uint32_t count) {
  const std::uint64_t sticky = extra != 0 ? 1 : 0;
  if (count < 64) return {significand >> count, (significand << (64 - count)) | sticky};
  if (count == 64) return {0, significand | sticky};
  if (count < 128) {
    const bool lost = (significand << (128 - count)) != 0;
    return {0, (significand >> (count - 64)) | sticky | (lost ? 1 : 0)};
  }
  return {0, (significand | extra) != 0 ? std::uint64_t{1} : 0};
}

// Round to nearest, ties to even: up when the extra word is above half, or exactly half on
// an odd significand.
inline bool RoundsUp(std::uint64_t significand, std::uint64_t extra) {
  return extra > kHalf - (significand & 1);
}

// The part of RoundPack for exponents outside 1..0x7FFE (overflow, gradual underflow).
Extended RoundPackOutsideNormalRange(bool negative, std::int32_t exponent,
                                     std::uint64_t significand, std::uint64_t extra);

// The one rounding step every operation ends in. The exact result is
// (significand + extra / 2^64) * 2^(exponent - kBias - 63) with bit 63 of significand set;
// exponent may lie anywhere, results beyond the format's range overflow or underflow here.
[[gnu::always_inline]] inline Extended RoundPack(bool negative, std::int32_t exponent,
                                                 std::uint64_t significand, std::uint64_t extra) {
  if (static_cast<std::uint32_t>(exponent - 1) >= static_cast<std::uint32_t>(kMaxExponent - 1))
      [[unlikely]] {
    return RoundPackOutsideNormalRange(negative, exponent, significand, extra);
  }
  if (RoundsUp(significand, extra)) {
    ++significand;
    if (significand == 0) [[unlikely]] {  // carried out of the top: 1.11...1 became 10.00...0
      significand = kIntegerBit;
      if (++exponent == kMaxExponent) return Extended::Infinity(negative);
    }
  }
  return Extended::FromBits(negative, static_cast<std::uint16_t>(exponent), significand);
}

// The result of a binary operation when a or b is a NaN or an invalid operand.
Extended NaNOperandResult(Extended a, Extended b);
// The result of a unary operation on a NaN or an invalid operand.
Extended NaNOperandResult(Extended x);

// The product of two normalized significands; exponent is the sum of the biased exponents
// less the bias.
[[gnu::always_inline]] inline Extended MultiplySignificands(bool negative, std::int32_t exponent,
                                                            std::uint64_t significand_a,
                                                            std::uint64_t significand_b) {
  const Uint128 product = MultiplyWide(significand_a, significand_b);  // in [2^126, 2^128)
  std::uint64_t high = High64(product);
  std::uint64_t low = Low64(product);
  if ((high & kIntegerBit) != 0) {
    ++exponent;
  } else {
    high = (high << 1) | (low >> 63);
    low <<= 1;
  }
  return RoundPack(negative, exponent, high, low);
}

// The quotient of two normalized significands, rounded, given the divisor's Reciprocal();
// exponent is the difference of the biased exponents plus the bias.
[[gnu::always_inline]] inline Extended DivideSignificands(bool negative, std::int32_t exponent,
                                                          std::uint64_t dividend,
                                                          std::uint64_t divisor,
                                                          std::uint64_t reciprocal) {
  // A 64-bit quotient with bit 63 set: dividend * 2^63 / divisor, or * 2^64 if the dividend's
  // significand is the smaller.
  std::uint64_t high = dividend;
  std::uint64_t low = 0;
  if (dividend >= divisor) {
    high = dividend >> 1;
    low = dividend << 63;
  } else {
    --exponent;
  }
  const auto q = significand_arithmetic::DivideByReciprocal(high, low, divisor, reciprocal);
  // The remainder against half the divisor decides the rounding. It is never exactly half:
  // 2 * remainder = divisor would make the dividend's 64 bits the divisor times an odd 65-bit
  // number.
  std::uint64_t extra = 0;
  if (q.Remainder != 0) extra = q.Remainder > divisor - q.Remainder ? kHalf | 1 : 1;
  return RoundPack(negative, exponent, q.Quotient, extra);
}

// The operations in full, for any operands (one source file each).
Extended AddGeneral(Extended a, Extended b, bool subtract);  // extended_add.cpp
Extended MultiplyGeneral(Extended a, Extended b);            // extended_mul.cpp
double ToDoubleGeneral(Extended x);                          // extended_convert.cpp

// The common cases inline: two normal numbers less than 64 binades apart for + and -, two
// normal numbers for *, a normal number within the range of normal doubles for the
// conversion to double. Everything else goes to the general code.

[[gnu::always_inline]] inline Extended Add(Extended a, Extended b, bool subtract) {
  if (!IsPlainNormal(a) || !IsPlainNormal(b)) [[unlikely]] {
    // A zero added to a nonzero number leaves it exactly as it is (a start point at 0, say).
    if (IsZero(b) && IsPlainNormal(a)) return a;
    if (IsZero(a) && IsPlainNormal(b)) return subtract ? -b : b;
    return AddGeneral(a, b, subtract);
  }
  const bool negative_b = b.SignBit() != subtract;
  const bool same_signs = a.SignBit() == negative_b;
  // x is the operand of larger magnitude, y the other.
  std::int32_t exponent = a.BiasedExponent();
  std::int32_t exponent_y = b.BiasedExponent();
  std::uint64_t significand_x = a.Significand();
  std::uint64_t significand_y = b.Significand();
  bool negative = a.SignBit();
  if (exponent_y > exponent || (exponent_y == exponent && significand_y > significand_x)) {
    std::swap(exponent, exponent_y);
    std::swap(significand_x, significand_y);
    negative = negative_b;
  }
  const auto distance = static_cast<std::uint32_t>(exponent - exponent_y);
  if (distance >= 64) [[unlikely]]
    return AddGeneral(a, b, subtract);

  // y aligned to x, exactly: (aligned, extra). The two-step shift gives 0 at distance 0.
  const std::uint64_t aligned = significand_y >> distance;
  std::uint64_t extra = (significand_y << 1) << (63 - distance);
  std::uint64_t significand;
  if (same_signs) {
    significand = significand_x + aligned;
    if (significand < aligned) {  // carried out of the top
      extra = (significand << 63) | (extra >> 1) | (extra & 1);
      significand = kIntegerBit | (significand >> 1);
      ++exponent;
    }
  } else {
    significand = significand_x - aligned - (extra != 0 ? 1 : 0);
    extra = 0 - extra;
    if ((significand & kIntegerBit) == 0) {
      // Closer than two binades any number of bits may cancel; further apart the difference
      // is at least 2^62 and one bit renormalizes it.
      if (distance <= 1) return AddGeneral(a, b, subtract);
      significand = (significand << 1) | (extra >> 63);
      extra <<= 1;
      --exponent;
    }
  }
  return RoundPack(negative, exponent, significand, extra);
}

[[gnu::always_inline]] inline Extended Multiply(Extended a, Extended b) {
  if (!IsPlainNormal(a) || !IsPlainNormal(b)) [[unlikely]]
    return MultiplyGeneral(a, b);
  return MultiplySignificands(a.SignBit() != b.SignBit(),
                              a.BiasedExponent() + b.BiasedExponent() - kBias, a.Significand(),
                              b.Significand());
}

[[gnu::always_inline]] inline double ToDouble(Extended x) {
  // The biased exponent of a double, in 1..0x7FE for a normal double.
  const std::uint32_t exponent = x.BiasedExponent() - (kBias - 1023);
  const std::uint64_t s = x.Significand();
  if (exponent - 1 >= 0x7FE || (s & kIntegerBit) == 0) [[unlikely]]
    return ToDoubleGeneral(x);
  // The 53 kept bits, rounded on the 11 dropped; adding them to the exponent field lets a
  // carry out of the significand raise the exponent, up to infinity, with no further test.
  const std::uint64_t rounded = (s >> 11) + (RoundsUp(s >> 11, s << 53) ? 1 : 0);
  const std::uint64_t sign = x.SignBit() ? std::uint64_t{1} << 63 : 0;
  return std::bit_cast<double>(sign | (((std::uint64_t{exponent} - 1) << 52) + rounded));
}

}  // namespace rumbalis::extended_internal

namespace rumbalis {

[[gnu::always_inline]] inline Extended ExtendedDivisor::Divide(Extended dividend) const {
  using namespace extended_internal;  // NOLINT(google-build-using-namespace): local helpers
  if (!quick_ || !IsPlainNormal(dividend)) [[unlikely]]
    return DivideGeneral(dividend);
  return DivideSignificands(dividend.SignBit() != divisor_.SignBit(),
                            dividend.BiasedExponent() - exponent_ + kBias, dividend.Significand(),
                            significand_, reciprocal_);
}

}  // namespace rumbalis
