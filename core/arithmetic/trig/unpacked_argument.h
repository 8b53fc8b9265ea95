// An extended real taken apart for the elementary functions: its class, and for a finite
// nonzero value the normalized significand (bit 63 set) and exponent, value =
// (-1)^negative * significand * 2^(exponent - 63).
#pragma once

#include <bit>
#include <cstdint>

#include "core/arithmetic/extended_real.h"

namespace rumbalis::trig_kernel {

struct UnpackedArgument {
  enum class ArgumentKind {
    kZero,
    kFinite,
    kInfinity,
    kNaN,
    // Encodings the x87 unit refuses as operands (an invalid operation): unnormals (integer
    // bit clear under a nonzero exponent) and pseudo-infinities and pseudo-NaNs.
    kInvalidEncoding,
  };
  ArgumentKind Kind = ArgumentKind::kZero;
  bool Negative = false;
  int Exponent = 0;
  std::uint64_t Significand = 0;
};

constexpr UnpackedArgument Unpack(Extended x) {
  using ArgumentKind = UnpackedArgument::ArgumentKind;
  UnpackedArgument u;
  u.Negative = x.SignBit();
  const int biased = x.BiasedExponent();
  const std::uint64_t s = x.Significand();
  const bool integer_bit = (s >> 63) != 0;
  if (biased == Extended::kMaxBiasedExponent) {
    if (!integer_bit) {
      u.Kind = ArgumentKind::kInvalidEncoding;
    } else {
      u.Kind = (s << 1) == 0 ? ArgumentKind::kInfinity : ArgumentKind::kNaN;
    }
    return u;
  }
  if (biased == 0) {
    if (s == 0) return u;  // a zero
    // Subnormals, and pseudo-denormals (integer bit set), which the unit reads at the same
    // scale: s * 2^(1 - 16383 - 63).
    const int zeros = std::countl_zero(s);
    u.Kind = ArgumentKind::kFinite;
    u.Significand = s << zeros;
    u.Exponent = 1 - Extended::kExponentBias - zeros;
    return u;
  }
  if (!integer_bit) {
    u.Kind = ArgumentKind::kInvalidEncoding;
    return u;
  }
  u.Kind = ArgumentKind::kFinite;
  u.Significand = s;
  u.Exponent = biased - Extended::kExponentBias;
  return u;
}

// The x87 default NaN, the result of an invalid operation: sign set, quiet, payload 0.
inline constexpr Extended kDefaultNaN =
    Extended::FromBits(true, Extended::kMaxBiasedExponent, 0xC000000000000000);

// A NaN operand comes back quiet (the unit sets bit 62 of a signaling NaN).
constexpr Extended QuietNaN(Extended x) {
  return Extended::FromBits(x.SignBit(), Extended::kMaxBiasedExponent,
                            x.Significand() | 0x4000000000000000);
}

}  // namespace rumbalis::trig_kernel
