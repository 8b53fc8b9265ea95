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

#include "core/arithmetic/uint128.h"
#include "core/text/format_text.h"
#include "core/text/internal/digit_rounding.h"
#include "core/text/internal/padded_text.h"

namespace rumbalis {
namespace {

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

// The text from the units of the last decimal, with a constant count of decimals, so that
// the divisions are multiplications and the digit loops unroll.
template <int kDecimals>
char* WriteUnits(char* p, std::uint64_t units) {
  constexpr std::uint64_t kUnitsPerOne = kPowersOfTenInteger[kDecimals];
  const std::uint64_t whole = units / kUnitsPerOne;
  int length = 1;
  while (length < 19 && whole >= kPowersOfTenInteger[length]) ++length;
  char* const end = p + length + (kDecimals > 0 ? kDecimals + 1 : 0);
  WriteLowDigits(units - whole * kUnitsPerOne, kDecimals, end);
  if (kDecimals > 0) end[-kDecimals - 1] = '.';
  WriteLowDigits(whole, length, p + length);
  return end;
}

// The fixed form, unpadded, is a plain decimal: it takes the exponent form only from 2^120 on,
// and with no blank in front it was not padded.
bool IsPlainFixedText(double value, int decimals, const char* text) {
  return decimals > 0 && std::isfinite(value) && std::fabs(value) < 0x1p120 && text[0] != ' ';
}

template <int kDecimals>
std::size_t WriteStoredFixedTextWith(char* out, double value, int width, bool& plain) {
  std::uint64_t units;
  if (!std::isfinite(value) || !ExactUnits(value, kDecimals, units)) {
    const std::size_t length = WriteFixedText(out, Extended{value}, width, kDecimals);
    plain = IsPlainFixedText(value, kDecimals, out);
    return length;
  }
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  p = WriteUnits<kDecimals>(p, units);
  const auto length = static_cast<std::size_t>(p - out);
  const std::size_t padded = PadInPlace(out, length, width);
  plain = kDecimals > 0 && padded == length;
  return padded;
}

}  // namespace

std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals) {
  bool plain;
  return WriteStoredFixedText(out, value, width, decimals, plain);
}

std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals, bool& plain) {
  switch (decimals) {
#define RUMBALIS_DECIMALS_CASE(d) \
  case d:                         \
    return WriteStoredFixedTextWith<d>(out, value, width, plain);
    RUMBALIS_DECIMALS_CASE(0)
    RUMBALIS_DECIMALS_CASE(1)
    RUMBALIS_DECIMALS_CASE(2)
    RUMBALIS_DECIMALS_CASE(3)
    RUMBALIS_DECIMALS_CASE(4)
    RUMBALIS_DECIMALS_CASE(5)
    RUMBALIS_DECIMALS_CASE(6)
    RUMBALIS_DECIMALS_CASE(7)
    RUMBALIS_DECIMALS_CASE(8)
    RUMBALIS_DECIMALS_CASE(9)
    RUMBALIS_DECIMALS_CASE(10)
    RUMBALIS_DECIMALS_CASE(11)
    RUMBALIS_DECIMALS_CASE(12)
    RUMBALIS_DECIMALS_CASE(13)
    RUMBALIS_DECIMALS_CASE(14)
    RUMBALIS_DECIMALS_CASE(15)
    RUMBALIS_DECIMALS_CASE(16)
#undef RUMBALIS_DECIMALS_CASE
  }
  // Beyond 16 decimals, or fewer than none.
  const std::size_t length = WriteFixedText(out, Extended{value}, width, decimals);
  plain = IsPlainFixedText(value, decimals, out);
  return length;
}

}  // namespace rumbalis
