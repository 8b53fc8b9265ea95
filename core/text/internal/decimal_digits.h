// The steps of FormatFixedText between the value and its digits: the decimal scale of a value
// and its row of rounded digits.
#pragma once

#include <array>
#include <cstdint>

#include "core/arithmetic/extended_real.h"
#include "core/text/format_text.h"

namespace rumbalis {

// x about Scaled * 10^Exponent, with Scaled in [1, 16) for a nonzero non-negative finite x.
struct DecimalScale {
  std::int32_t Exponent;
  Extended Scaled;
};
DecimalScale NormalizeDecimal(Extended x);

// The digit row c[0..n] of s (0 <= s < 16): c[0] the tens digit, c[1] the units digit, then the
// fraction digits. s is first rounded to a whole multiple of 10^-17; when n < 18 the row is then
// rounded half up at c[n]; from c[19] on every digit is "0". Fills c[0..n], at least c[0..18]
// when n >= 18.
inline constexpr int kMaxDigitIndex = 36 + kMaxDecimals;  // the largest n FormatFixedText asks
using DigitRow = std::array<char, kMaxDigitIndex + 1>;
void MakeDigits(Extended s, int n, DigitRow& c);

}  // namespace rumbalis
