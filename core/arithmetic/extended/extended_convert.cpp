// Conversions out of Extended: to double (in full; the common case is inline in
// extended_internal.h) and to a 64-bit integer.

#include <bit>

#include "core/arithmetic/extended/extended_internal.h"

namespace rumbalis {

using namespace extended_internal;  // NOLINT(google-build-using-namespace): this file's helpers

namespace {

constexpr std::uint64_t kDoubleSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kDoubleDefaultNaN = 0xFFF8000000000000;
constexpr std::int32_t kDoubleBias = 1023;

// significand >> count rounded to nearest, ties to even, for count in 1..64 and beyond.
std::uint64_t ShiftRightRounded(std::uint64_t significand, std::uint32_t count) {
  if (count > 64) return 0;  // below half of the last place
  const std::uint64_t kept = count == 64 ? 0 : significand >> count;
  const std::uint64_t dropped = count == 64 ? significand : significand << (64 - count);
  return kept + (RoundsUp(kept, dropped) ? 1 : 0);
}

}  // namespace

double extended_internal::ToDoubleGeneral(Extended x) {
  const std::uint64_t sign = x.SignBit() ? kDoubleSignBit : 0;
  if (!IsFiniteOperand(x)) {
    if (IsInf(x)) return std::bit_cast<double>(sign | kDoubleInfinity);
    if (!IsCanonical(x)) return std::bit_cast<double>(kDoubleDefaultNaN);
    return std::bit_cast<double>(sign | kDoubleInfinity | kDoubleQuietBit |
                                 ((x.Significand() >> 11) & kDoubleFractionMask));
  }
  if (IsZero(x)) return std::bit_cast<double>(sign);
  const Normalized n = Normalize(x);
  const std::int32_t exponent = n.Exponent - kBias + kDoubleBias;  // biased for a double
  if (exponent >= 0x7FF) return std::bit_cast<double>(sign | kDoubleInfinity);
  if (exponent >= 1) {
    // Adding the rounded 53-bit significand to the exponent field lets a carry out of the
    // significand raise the exponent, up to infinity, with no further test.
    const std::uint64_t rounded = ShiftRightRounded(n.Significand, 11);
    return std::bit_cast<double>(sign + ((std::uint64_t(exponent) - 1) << 52) + rounded);
  }
  // A subnormal double, or zero; rounding up to 2^52 gives the smallest normal double.
  const auto count = static_cast<std::uint32_t>(exponent > -64 ? 12 - exponent : 76);
  return std::bit_cast<double>(sign | ShiftRightRounded(n.Significand, count));
}

std::int64_t Extended::RoundToInt64() const {
  constexpr std::int64_t kIntegerIndefinite = INT64_MIN;
  if (!IsFinite(*this)) return kIntegerIndefinite;
  if (IsZero(*this)) return 0;
  const Normalized n = Normalize(*this);
  const std::int32_t e = n.Exponent - kBias;  // |x| = significand * 2^(e - 63)
  if (e >= 63) return kIntegerIndefinite;     // |x| >= 2^63; -2^63 itself gives the same bits
  const std::uint64_t magnitude =
      ShiftRightRounded(n.Significand, static_cast<std::uint32_t>(e >= -1 ? 63 - e : 65));
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return kIntegerIndefinite;
  const auto value = static_cast<std::int64_t>(magnitude);
  return SignBit() ? -value : value;
}

}  // namespace rumbalis
