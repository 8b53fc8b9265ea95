// Unsigned 128-bit whole numbers: the compiler's own type where it has one.
//
// Code elsewhere may use only these operations on Uint128:
// construction from std::uint64_t, + - * (full 128-bit, wrapping), << >> by 0..127 bits,
// & | ^ ~, the six comparisons, and static_cast<std::uint64_t> (the low 64 bits).
// No division or remainder. PortableUint128, two 64-bit halves supporting exactly these
// operations, stands in for compilers without __int128 (or when RUMBALIS_NO_INT128 is defined).
// It is always compiled so that its tests run on every build.
#pragma once

#include <cstdint>

namespace rumbalis {

class PortableUint128 {
 public:
  constexpr PortableUint128() = default;
  constexpr PortableUint128(std::uint64_t low) : low_(low) {}  // NOLINT: implicit like __int128

  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return PortableUint128(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b) {
    return PortableUint128(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  friend constexpr PortableUint128 operator*(PortableUint128 a, PortableUint128 b) {
    PortableUint128 product = MultiplyWords(a.low_, b.low_);
    product.high_ += a.low_ * b.high_ + a.high_ * b.low_;
    return product;
  }

  friend constexpr PortableUint128 operator<<(PortableUint128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return PortableUint128(a.low_ << (count - 64), 0);
    return PortableUint128((a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count);
  }
  friend constexpr PortableUint128 operator>>(PortableUint128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return PortableUint128(0, a.high_ >> (count - 64));
    return PortableUint128(a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count)));
  }

  friend constexpr PortableUint128 operator&(PortableUint128 a, PortableUint128 b) {
    return PortableUint128(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b) {
    return PortableUint128(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableUint128 operator^(PortableUint128 a, PortableUint128 b) {
    return PortableUint128(a.high_ ^ b.high_, a.low_ ^ b.low_);
  }
  friend constexpr PortableUint128 operator~(PortableUint128 a) {
    return PortableUint128(~a.high_, ~a.low_);
  }

  friend constexpr bool operator==(PortableUint128 a, PortableUint128 b) {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend constexpr bool operator!=(PortableUint128 a, PortableUint128 b) { return !(a == b); }
  friend constexpr bool operator<(PortableUint128 a, PortableUint128 b) {
    return a.high_ < b.high_ || (a.high_ == b.high_ && a.low_ < b.low_);
  }
  friend constexpr bool operator>(PortableUint128 a, PortableUint128 b) { return b < a; }
  friend constexpr bool operator<=(PortableUint128 a, PortableUint128 b) { return !(b < a); }
  friend constexpr bool operator>=(PortableUint128 a, PortableUint128 b) { return !(a < b); }

 private:
  constexpr PortableUint128(std::uint64_t high, std::uint64_t low) : low_(low), high_(high) {}

  // The full product of two 64-bit words from four 32-bit partial products.
  static constexpr PortableUint128 MultiplyWords(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
    const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
    const std::uint64_t low_low = a_low * b_low;
    const std::uint64_t high_low = a_high * b_low;
    const std::uint64_t low_high = a_low * b_high;
    const std::uint64_t high_high = a_high * b_high;
    // The middle column cannot overflow: each term is below 2^32 and there are three.
    const std::uint64_t middle =
        (low_low >> 32) + (high_low & 0xFFFFFFFF) + (low_high & 0xFFFFFFFF);
    return PortableUint128(high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
                           (middle << 32) | (low_low & 0xFFFFFFFF));
  }

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(RUMBALIS_NO_INT128)
__extension__ using Uint128 = unsigned __int128;
#else
using Uint128 = PortableUint128;
#endif

}  // namespace rumbalis
