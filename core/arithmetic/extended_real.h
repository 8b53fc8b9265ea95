// The 80-bit extended real, in software: 1 sign bit, a 15-bit exponent (bias 16383) and a
// 64-bit significand with an explicit integer bit, the layout of the x87 unit's format.
//
// Every operation gives the x87 unit's result bit for bit when that unit runs at 64-bit
// precision, rounding to nearest (ties to even), with all exceptions masked: gradual underflow
// to correctly rounded subnormals, overflow to infinity, invalid operations (inf - inf, 0 * inf,
// 0 / 0, inf / inf, the square root of a number below zero) giving the default NaN (sign set,
// biased exponent 0x7FFF, significand 0xC000000000000000). Only integer arithmetic is used.
//
// Encodings the x87 unit does not produce are read as it reads them:
// - an unnormal (biased exponent 1..0x7FFE, integer bit clear), a pseudo-infinity or a
//   pseudo-NaN (biased exponent 0x7FFF, integer bit clear) is an invalid operand: arithmetic on
//   it gives the default NaN, it compares unordered and IsNaN() is true;
// - a pseudo-denormal (biased exponent 0, integer bit set) is the number with the same
//   significand and biased exponent 1.
// No operation returns such an encoding; Canonical() maps each to what it is read as.
//
// A NaN operand gives a quiet NaN chosen as the x87 unit chooses: from two NaNs the quiet one
// if just one is quiet, otherwise the one with the larger significand (the positive one when the
// significands are equal); a signaling NaN comes back with its quiet bit set.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace rumbalis {

class Extended;

// The integer types an Extended holds exactly: any of at most 64 bits.
template <typename T>
concept IntegralUpTo64Bits = std::integral<T> && sizeof(T) <= 8;

namespace extended_internal {
// The common cases of the hot operations, inline (extended_internal.h, included at the end).
inline Extended Add(Extended a, Extended b, bool subtract);
inline Extended Multiply(Extended a, Extended b);
inline double ToDouble(Extended x);
}  // namespace extended_internal

class Extended {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs

  constexpr Extended() = default;  // +0

  // Exact conversions, implicit as they are for long double. Integer zero gives +0.
  template <IntegralUpTo64Bits Integer>
  constexpr Extended(Integer value);  // NOLINT(google-explicit-constructor)
  constexpr Extended(double value);   // NOLINT(google-explicit-constructor)
  // A long double would be narrowed to double on the way in; refuse it rather than round.
  Extended(long double) = delete;

  // The value with these fields, as the x87 unit stores them: significand bit 63 is the
  // integer bit (set for normal numbers, clear for zeros and subnormals, whose biased exponent
  // is 0). An infinity has the biased exponent 0x7FFF and the significand 0x8000000000000000;
  // a NaN has that exponent and any other significand with bit 63 set.
  static constexpr Extended FromBits(bool negative, std::uint16_t biased_exponent,
                                     std::uint64_t significand) {
    Extended x;
    x.significand_ = significand;
    x.sign_exponent_ =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased_exponent & 0x7FFF));
    return x;
  }

  constexpr bool SignBit() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr std::uint16_t BiasedExponent() const { return sign_exponent_ & 0x7FFF; }
  constexpr std::uint64_t Significand() const { return significand_; }

  static constexpr Extended Infinity(bool negative) {
    return FromBits(negative, kMaxBiasedExponent, kIntegerBit);
  }
  // The x87 unit's "real indefinite", the result of every invalid operation.
  static constexpr Extended DefaultNaN() {
    return FromBits(true, kMaxBiasedExponent, kIntegerBit | kQuietBit);
  }

  // Rounded to nearest, ties to even: subnormal doubles where the value is that small,
  // infinity beyond the largest double. A NaN keeps its sign and the top 51 bits of its
  // payload and becomes quiet; an invalid operand gives the double default NaN (bits
  // 0xFFF8000000000000), as the x87 store does.
  [[gnu::always_inline]] explicit operator double() const {
    return extended_internal::ToDouble(*this);
  }

  // Rounded to nearest, ties to even, when the result fits in int64; otherwise (NaN, infinity,
  // too large) INT64_MIN, the x87 unit's "integer indefinite".
  std::int64_t RoundToInt64() const;

  // Classification. Invalid operands count as NaN.
  friend constexpr bool IsNaN(Extended x) {
    return x.BiasedExponent() == kMaxBiasedExponent ? x.significand_ != kIntegerBit
                                                    : x.IsUnnormal();
  }
  friend constexpr bool IsInf(Extended x) {
    return x.BiasedExponent() == kMaxBiasedExponent && x.significand_ == kIntegerBit;
  }
  friend constexpr bool IsFinite(Extended x) {
    return x.BiasedExponent() != kMaxBiasedExponent && !x.IsUnnormal();
  }
  friend constexpr bool IsZero(Extended x) {
    return x.BiasedExponent() == 0 && x.significand_ == 0;
  }
  // True for the encodings the x87 unit produces itself (no unnormal, pseudo-denormal,
  // pseudo-infinity or pseudo-NaN).
  friend constexpr bool IsCanonical(Extended x) {
    return (x.significand_ & kIntegerBit) == (x.BiasedExponent() == 0 ? 0 : kIntegerBit);
  }
  // The canonical encoding of what the arithmetic reads x as (see the top of this file).
  friend constexpr Extended Canonical(Extended x) {
    if (IsCanonical(x)) return x;
    if (x.BiasedExponent() == 0) return FromBits(x.SignBit(), 1, x.significand_);
    return DefaultNaN();
  }

  // Sign changes: exact, like fchs and fabs, on the canonical form of x.
  friend constexpr Extended operator-(Extended x) {
    const Extended c = Canonical(x);
    return FromBits(!c.SignBit(), c.BiasedExponent(), c.significand_);
  }
  friend constexpr Extended Abs(Extended x) {
    const Extended c = Canonical(x);
    return FromBits(false, c.BiasedExponent(), c.significand_);
  }

  // Arithmetic, each result rounded once. The common cases of +, - and * are inlined into the
  // caller (they are a few dozen instructions); the rest is out of line.
  [[gnu::always_inline]] friend Extended operator+(Extended a, Extended b) {
    return extended_internal::Add(a, b, false);
  }
  [[gnu::always_inline]] friend Extended operator-(Extended a, Extended b) {
    return extended_internal::Add(a, b, true);
  }
  [[gnu::always_inline]] friend Extended operator*(Extended a, Extended b) {
    return extended_internal::Multiply(a, b);
  }
  friend Extended operator/(Extended a, Extended b);
  friend Extended Sqrt(Extended x);

  friend Extended& operator+=(Extended& a, Extended b) { return a = a + b; }
  friend Extended& operator-=(Extended& a, Extended b) { return a = a - b; }
  friend Extended& operator*=(Extended& a, Extended b) { return a = a * b; }
  friend Extended& operator/=(Extended& a, Extended b) { return a = a / b; }

  // IEEE comparisons: +0 == -0, and a NaN is unordered (only != is true).
  friend bool operator==(Extended a, Extended b);
  friend bool operator!=(Extended a, Extended b) { return !(a == b); }
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

 private:
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr bool IsUnnormal() const {
    return BiasedExponent() != 0 && (significand_ & kIntegerBit) == 0;
  }

  // |value| * 2^exponent_offset as a normalized number (magnitude nonzero).
  static constexpr Extended FromMagnitude(bool negative, std::uint64_t magnitude,
                                          int exponent_offset) {
    const int shift = std::countl_zero(magnitude);
    return FromBits(negative,
                    static_cast<std::uint16_t>(kExponentBias + 63 - shift + exponent_offset),
                    magnitude << shift);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

template <IntegralUpTo64Bits Integer>
constexpr Extended::Extended(Integer value) {
  if (value == 0) return;
  bool negative = false;
  std::uint64_t magnitude;
  if constexpr (std::is_signed_v<Integer>) {
    negative = value < 0;
    // Through unsigned arithmetic so that the most negative value has a magnitude too.
    magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    if (negative) magnitude = 0 - magnitude;
  } else {
    magnitude = static_cast<std::uint64_t>(value);
  }
  *this = FromMagnitude(negative, magnitude, 0);
}

constexpr Extended::Extended(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) {
    // A NaN keeps its payload and becomes quiet, as the x87 load does.
    *this = FromBits(negative, kMaxBiasedExponent,
                     fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11));
  } else if (exponent != 0) {
    *this = FromBits(negative, static_cast<std::uint16_t>(exponent - 1023 + kExponentBias),
                     kIntegerBit | (fraction << 11));
  } else if (fraction != 0) {
    *this = FromMagnitude(negative, fraction, -1074);  // a subnormal double: fraction * 2^-1074
  } else {
    *this = FromBits(negative, 0, 0);
  }
}

// Division by one divisor many times over: the divisor's reciprocal is worked out once, so each
// Divide costs a few multiplications. Divide(n) is bit for bit n / divisor for every n; the
// quick path covers finite n with a finite nonzero divisor, anything else goes through
// operator/.
class ExtendedDivisor {
 public:
  explicit ExtendedDivisor(Extended divisor);

  Extended Divide(Extended dividend) const;  // inline, in extended_internal.h
  Extended Divisor() const { return divisor_; }

 private:
  Extended DivideGeneral(Extended dividend) const;

  Extended divisor_;
  std::uint64_t significand_ = 0;  // normalized: bit 63 set
  std::uint64_t reciprocal_ = 0;   // floor((2^128 - 1) / significand_) - 2^64
  std::int32_t exponent_ = 0;      // biased, after normalizing a subnormal divisor
  bool quick_ = false;             // finite and nonzero
};

}  // namespace rumbalis

// The inline common cases of the operations above.
#include "core/arithmetic/extended/extended_internal.h"  // IWYU pragma: export
