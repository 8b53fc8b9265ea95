/*
 * Formats an extended value as fixed-point text, or in exponent form when decimals is negative or
 * the scaled exponent is above 35. Both forms take their digits from MakeDigits, whose row keeps
 * c[0] for a tens digit or a carry, and assemble them in a local body that EmitPadded right-aligns
 * in width. NaN and the infinities are answered first, because the digit code needs a finite
 * value.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "format_text.h"
#include "padded_text.h"

namespace rumbalis {
namespace {

constexpr std::int32_t kLargestFixedExponent = 35;  // 2^120 and above take the exponent form

std::size_t WriteExponentForm(NumberTextBuffer& out, bool negative, DecimalScale scale,
                              int width) {
  // The text is n + 8 characters long: sign, point, E, exponent sign, four exponent digits and n
  // digits. Width 23 gives n = 15; at n = 18 the 26 characters still fit body.
  const int n = std::clamp(std::min(width, kMaxTextWidth) - 8, 2, 18);
  DigitRow c;
  MakeDigits(scale.scaled, n, c);
  const int first = c[0] != '0' ? 0 : 1;
  const std::int32_t exponent = scale.exponent + (first == 0 ? 1 : 0);

  char body[32];
  char* p = body;
  *p++ = negative ? '-' : ' ';
  *p++ = c[first];
  *p++ = '.';
  std::memcpy(p, c.data() + first + 1, static_cast<std::size_t>(n - 1));
  p += n - 1;
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  // Four places with leading zeros: exponent 36 is written as 0036.
  std::int32_t magnitude = exponent < 0 ? -exponent : exponent;
  for (int place = 3; place >= 0; --place) {
    p[place] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  p += 4;
  return EmitPadded(out, body, static_cast<std::size_t>(p - body), width);
}

}  // namespace

std::size_t WriteFixedText(NumberTextBuffer& out, Extended value, int width, int decimals) {
  if (std::isnan(value)) return EmitPadded(out, "Nan", 3, width);
  if (std::isinf(value)) return EmitPadded(out, value > 0 ? "+Inf" : "-Inf", 4, width);

  const bool negative = std::signbit(value);
  const Extended magnitude = std::fabs(value);
  if (decimals < 0) return WriteExponentForm(out, negative, NormalizeDecimal(magnitude), width);
  decimals = std::min(decimals, kMaxDecimals);

  DecimalScale scale{0, magnitude};
  // Values below 10 stay unscaled with exponent 0, so 0.25 with one decimal keeps its leading zero
  // and gives 0.3.
  if (!(magnitude < 10)) {
    scale = NormalizeDecimal(magnitude);
    if (scale.exponent > kLargestFixedExponent) {
      return WriteExponentForm(out, negative, scale, width);
    }
  }

  const int integer_digits = scale.exponent + 1;
  const int n = integer_digits + decimals;
  DigitRow c;
  MakeDigits(scale.scaled, n, c);
  // A carry or a value of 10 or more puts a digit in c[0]; the fraction starts at c[i + 1]
  // either way.
  const int first = c[0] != '0' ? 0 : 1;

  char body[kMaxNumberTextLength];
  char* p = body;
  if (negative) *p++ = '-';
  // 9.96 with one decimal gives the row 100: first is 0, two integer digits are copied, and the
  // text is 10.0.
  const auto integer_length = static_cast<std::size_t>(integer_digits + 1 - first);
  std::memcpy(p, c.data() + first, integer_length);
  p += integer_length;
  if (decimals > 0) {
    *p++ = '.';
    std::memcpy(p, c.data() + integer_digits + 1, static_cast<std::size_t>(decimals));
    p += decimals;
  }
  return EmitPadded(out, body, static_cast<std::size_t>(p - body), width);
}

std::string FormatFixedText(Extended value, int width, int decimals) {
  NumberTextBuffer buffer;
  return std::string(buffer.data(), WriteFixedText(buffer, value, width, decimals));
}

}  // namespace rumbalis
