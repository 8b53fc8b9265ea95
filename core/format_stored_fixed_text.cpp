// The fixed-point text of a double without extended arithmetic, for the common shapes.
//
// The extended route scales x to s = x / 10^k in [1, 16), rounds s * 10^17 to the whole number
// u, and rounds u half up to its n = k + 1 + decimals leading digits. Each extended operation
// on the way (at most three: two divisions and the product) is off by at most 2^-64 of its
// value, and u is below 1.6 * 10^18 < 2^61, so u lies within 1 of V = |x| * 10^(17 - k) taken
// exactly. V is a whole number times a power of two, which 128-bit integers hold exactly. When
// V is 2 or more away from every point where the half-up rounding changes, the digits from V
// are those from u; otherwise the extended route runs.
#include <bit>
#include <cmath>

#include "digit_rounding.h"
#include "format_text.h"
#include "padded_text.h"

namespace rumbalis {
namespace {

__extension__ using Uint128 = unsigned __int128;

// The largest k handled here; 10^k is exact in every format involved.
constexpr int kLargestScale = 16;

// 16 * 10^t, exact as doubles: a magnitude from there up takes one more division by 10.
constexpr double kSecondDivisionFrom[kLargestScale + 1] = {16e0,  16e1,  16e2,  16e3,  16e4,  16e5,
                                                           16e6,  16e7,  16e8,  16e9,  16e10, 16e11,
                                                           16e12, 16e13, 16e14, 16e15, 16e16};

// (whole + step / 2) / step for step = 10^dropped, when every whole number within 2 of
// `whole` gives the same quotient.
bool RoundHalfUpClearly(std::uint64_t whole, int dropped, std::uint64_t& digits) {
  return WithDroppedDigits(dropped, false, [whole, &digits](auto dropped_digits) {
    constexpr std::uint64_t kStep = kPowersOfTenInteger[dropped_digits];
    const std::uint64_t shifted = whole + kStep / 2;
    const std::uint64_t remainder = shifted % kStep;
    digits = shifted / kStep;
    return remainder >= 1 && remainder + 3 <= kStep;
  });
}

struct ShortDigits {
  std::uint64_t digits;  // c[0..n] as one number
  int integer_digits;    // k + 1
};

// The digits the extended route gives for a finite |value|, when they can be had exactly here.
bool ExactShortDigits(double value, int decimals, ShortDigits& result) {
  if (decimals > 16) return false;  // n would reach 18
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // |value| = significand * 2^exponent
  const std::uint64_t significand =
      biased_exponent != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
  const int exponent = biased_exponent != 0 ? biased_exponent - 1075 : -1074;

  // The decimal scale k, as NormalizeDecimal finds it: below 10 none; then a first division by
  // 10^t from the binary exponent alone, and a second by 10 when the quotient is 16 or more.
  // For a double the quotient can round up to 16 only from 16 or more (its spacing there is
  // at least 2^-52, far wider than half an extended step), so comparing |value| decides.
  const double magnitude = std::fabs(value);
  int k = 0;
  if (!(magnitude < 10)) {
    const int t = ((biased_exponent - 1023) * 19728) >> 16;
    if (t >= kLargestScale) return false;
    k = t == 0 ? 0 : t + (magnitude >= kSecondDivisionFrom[t] ? 1 : 0);
  }
  const int n = k + 1 + decimals;
  if (n >= 18) return false;

  const Uint128 product = Uint128{significand} * kPowersOfTenInteger[17 - k];
  std::uint64_t whole;  // V rounded down; V < 1.6 * 10^18
  if (exponent >= 0) {
    whole = static_cast<std::uint64_t>(product << exponent);
  } else if (exponent > -128) {
    whole = static_cast<std::uint64_t>(product >> -exponent);
  } else {
    whole = 0;
  }
  result.integer_digits = k + 1;
  return RoundHalfUpClearly(whole, 18 - n, result.digits);
}

}  // namespace

std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals) {
  ShortDigits digits;
  if (decimals >= 0 && std::isfinite(value) && ExactShortDigits(value, decimals, digits)) {
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    p = WriteRoundedFixedBody(p, digits.digits, digits.integer_digits, decimals);
    return PadInPlace(out, static_cast<std::size_t>(p - out), width);
  }
  return WriteFixedText(out, Extended{value}, width, decimals);
}

}  // namespace rumbalis
