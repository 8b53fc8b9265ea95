// Rounding results that leave the normal exponent range.

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis::extended_internal {

Extended RoundPackOutsideNormalRange(bool negative, std::int32_t exponent,
                                     std::uint64_t significand, std::uint64_t extra) {
  // Rounding to nearest carries every overflow to infinity.
  if (exponent >= kMaxExponent) return Extended::Infinity(negative);

  // Gradual underflow: denormalize to the subnormal scale (biased exponent 1 with the integer
  // bit clear, stored as 0) and round once there. A result that rounds up to 2^63 is the
  // smallest normal number; one that rounds to nothing is a zero of the same sign.
  const auto count = static_cast<std::uint32_t>(
      exponent > -200 ? 1 - exponent : 201);  // any count of 128 or more gives the same
  const Wide shifted = ShiftRightJam(significand, extra, count);
  significand = shifted.Significand;
  if (RoundsUp(significand, shifted.Extra)) ++significand;
  return Extended::FromBits(negative, (significand & kIntegerBit) != 0 ? 1 : 0, significand);
}

}  // namespace rumbalis::extended_internal
