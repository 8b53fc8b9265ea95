// The fixed-point text of a double without extended arithmetic, for the common shapes.
//
// The extended route scales x to s = x / 10^k in [1, 16), rounds s * 10^17 to the whole number
// u, and rounds u half up to n = k + 1 + decimals digits, that is, to whole units of the last
// decimal shown. Each extended operation on the way (at most three: two divisions and the
// product) is off by at most 2^-64 of its value, and u is below 1.6 * 10^18 < 2^61, so u lies
// within 1 of |x| * 10^(17 - k) taken exactly: within 10^(k + decimals - 17) of a unit of
// the last decimal. In those units |x| * 10^decimals is a whole number times a power of two,
// which 128-bit integers hold exactly. When its fraction is at least twice that distance away
// from one half, the half-up rounding of u and of the exact value agree; otherwise the
// extended route runs.
#include <bit>
#include <cmath>

#include "digit_rounding.h"
#include "format_text.h"
#include "padded_text.h"

namespace rumbalis {
namespace {

__extension__ using Uint128 = unsigned __int128;

// Handled here: up to 16 decimals, and k + decimals at most 16 (fewer than 18 digits in all).
constexpr int kMostDecimals = 16;

// Whether g * 10^q >= 2^(s + 1) for g < 2^s, without overflow; when unsure, false.
bool FarEnough(Uint128 g, int s, int q) {
  const std::uint64_t power = kPowersOfTenInteger[q];  // q <= 17
  if (s <= 63) return g * power >= Uint128{1} << (s + 1);
  // g >= top * 2^(s - 63), so top * 10^q >= 2^64 is enough.
  const auto top = static_cast<std::uint64_t>(g >> (s - 63));
  return Uint128{top} * power >= Uint128{1} << 64;
}

// The last-decimal units of |value| rounded half up, when they are surely those of the
// extended route.
bool ExactUnits(double value, int decimals, std::uint64_t& units) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // |value| = significand * 2^-shift
  const std::uint64_t significand =
      biased_exponent != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
  const int shift = biased_exponent != 0 ? 1075 - biased_exponent : 1074;
  if (shift <= 0) return false;  // 2^52 and more: too many digits for here anyway

  // An upper bound of the scale k (NormalizeDecimal's exponent): 0 below 10, else one more
  // than the first division's exponent floor(b * log10(2)). A larger k only widens the margin.
  const int k = std::fabs(value) < 10 ? 0 : (((biased_exponent - 1023) * 19728) >> 16) + 1;
  const int q = 17 - k - decimals;  // the extended route is exact to 10^-q units
  if (q < 1) return false;

  // |value| * 10^decimals = scaled * 2^-shift, below 2^53 * 10^16 < 2^107.
  const Uint128 scaled = Uint128{significand} * kPowersOfTenInteger[decimals];
  const Uint128 half = Uint128{1} << (shift - 1 < 127 ? shift - 1 : 127);
  if (shift >= 128) {  // below 2^-21 units: 0, far from one half
    units = 0;
    return true;
  }
  const Uint128 whole = scaled >> shift;
  const Uint128 rest = scaled - (whole << shift);
  const bool up = rest >= half;
  units = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
  return FarEnough(up ? rest - half : half - rest, shift, q);
}

// Digits in the integer part of `units` (at least one) with `decimals` after it.
int IntegerLength(std::uint64_t units, int decimals) {
  int length = 1;
  while (length + decimals < 20 && units >= kPowersOfTenInteger[length + decimals]) ++length;
  return length;
}

}  // namespace

std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals) {
  std::uint64_t units;
  if (decimals >= 0 && decimals <= kMostDecimals && std::isfinite(value) &&
      ExactUnits(value, decimals, units)) {
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    p = WriteRoundedFixedBody(p, units, IntegerLength(units, decimals), decimals);
    return PadInPlace(out, static_cast<std::size_t>(p - out), width);
  }
  return WriteFixedText(out, Extended{value}, width, decimals);
}

}  // namespace rumbalis
