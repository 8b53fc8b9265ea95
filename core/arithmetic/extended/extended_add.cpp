// Addition and subtraction in full; the common case is inline in extended_internal.h.

#include <utility>

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis {
namespace {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers

// |a| + |b| for finite operands given by effective exponent and significand; subnormal
// significands (integer bit clear) are read at exponent 1.
Extended AddMagnitudes(bool negative, std::int32_t exponent_a, std::uint64_t significand_a,
                       std::int32_t exponent_b, std::uint64_t significand_b) {
  if (exponent_a < exponent_b) {
    std::swap(exponent_a, exponent_b);
    std::swap(significand_a, significand_b);
  }
  const auto distance = static_cast<std::uint32_t>(exponent_a - exponent_b);
  if (distance == 0) {
    const std::uint64_t sum = significand_a + significand_b;
    if (sum < significand_a) {  // carried: two normals always do
      return RoundPack(negative, exponent_a + 1, kIntegerBit | (sum >> 1), sum << 63);
    }
    // Only operands at the subnormal scale get here; the sum is exact.
    if (sum == 0) return Extended::FromBits(negative, 0, 0);  // -0 + -0 = -0
    const int shift = std::countl_zero(sum);
    return RoundPack(negative, exponent_a - shift, sum << shift, 0);
  }
  // exponent_a >= 2 here, so a is normal.
  const Wide b = ShiftRightJam(significand_b, 0, distance);
  std::uint64_t sum = significand_a + b.Significand;
  std::uint64_t extra = b.Extra;
  if (sum < significand_a) {
    extra = (sum << 63) | (extra >> 1) | (extra & 1);
    sum = kIntegerBit | (sum >> 1);
    ++exponent_a;
  }
  return RoundPack(negative, exponent_a, sum, extra);
}

// |a| - |b| with the sign of a, for finite operands as in AddMagnitudes.
Extended SubtractMagnitudes(bool negative, std::int32_t exponent_a, std::uint64_t significand_a,
                            std::int32_t exponent_b, std::uint64_t significand_b) {
  if (exponent_a < exponent_b || (exponent_a == exponent_b && significand_a < significand_b)) {
    std::swap(exponent_a, exponent_b);
    std::swap(significand_a, significand_b);
    negative = !negative;
  }
  const auto distance = static_cast<std::uint32_t>(exponent_a - exponent_b);
  if (distance == 0) {
    const std::uint64_t difference = significand_a - significand_b;
    if (difference == 0) return Extended();  // x - x = +0 when rounding to nearest
    const int shift = std::countl_zero(difference);
    return RoundPack(negative, exponent_a - shift, difference << shift, 0);
  }
  // (significand_a, 0) - (b, b_extra) as one 128-bit subtraction.
  const Wide b = ShiftRightJam(significand_b, 0, distance);
  std::uint64_t difference = significand_a - b.Significand - (b.Extra != 0 ? 1 : 0);
  std::uint64_t extra = 0 - b.Extra;
  std::int32_t exponent = exponent_a;
  if ((difference & kIntegerBit) == 0) {
    // Cancellation of more than one bit happens only at distance 1, where the extra word
    // holds a single bit and the result is exact.
    if (difference == 0) {
      difference = extra;
      extra = 0;
      exponent -= 64;
    }
    const int shift = std::countl_zero(difference);
    if (shift != 0) {
      difference = (difference << shift) | (extra >> (64 - shift));
      extra <<= shift;
      exponent -= shift;
    }
  }
  return RoundPack(negative, exponent, difference, extra);
}

}  // namespace

namespace extended_internal {

// a + b, or a - b when subtract is set, for any operands.
Extended AddGeneral(Extended a, Extended b, bool subtract) {
  const bool negative_a = a.SignBit();
  const bool negative_b = b.SignBit() != subtract;
  if (!IsFiniteOperand(a) || !IsFiniteOperand(b)) {
    if (IsNaN(a) || IsNaN(b)) return NaNOperandResult(a, b);
    if (IsInf(a)) {
      if (IsInf(b) && negative_a != negative_b) return Extended::DefaultNaN();  // inf - inf
      return a;
    }
    return Extended::Infinity(negative_b);
  }
  if (negative_a == negative_b) {
    return AddMagnitudes(negative_a, EffectiveExponent(a), a.Significand(), EffectiveExponent(b),
                         b.Significand());
  }
  return SubtractMagnitudes(negative_a, EffectiveExponent(a), a.Significand(), EffectiveExponent(b),
                            b.Significand());
}

}  // namespace extended_internal
}  // namespace rumbalis
