/*
 * Writes an extended real as padded text in fixed or exponent form. WriteFixedText settles NaN and
 * infinities first, then turns to the exponent form for negative decimals or a decimal exponent
 * above 35. Fixed text of fewer than 18 digits is made from one rounded integer, longer text from
 * a DigitRow. The text is built at the start of the buffer and padded there last.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text/format_text.h"
#include "core/text/internal/decimal_digits.h"
#include "core/text/internal/digit_rounding.h"
#include "core/text/internal/padded_text.h"

namespace rumbalis {
namespace {

constexpr std::int32_t kLargestFixedExponent = 35;  // 2^120 and above take the exponent form

// The width sets the precision: 15 gives n = 7 significant digits, and sign, point and exponent
// fill the other 8 places.
std::size_t WriteExponentForm(char* out, bool negative, DecimalScale scale, int width) {
  // Clamped first: width - 8 would overflow for the most negative widths.
  const int n = std::clamp(std::clamp(width, 0, kMaxTextWidth) - 8, 2, 18);
  DigitRow c;
  MakeDigits(scale.Scaled, n, c);
  // c[0] is '0' unless rounding carried: 9.99 at two digits gives 100, so the mantissa starts at
  // c[0] and the exponent rises by one.
  const int first = c[0] != '0' ? 0 : 1;
  const std::int32_t exponent = scale.Exponent + (first == 0 ? 1 : 0);

  char* p = out;
  *p++ = negative ? '-' : ' ';
  *p++ = c[first];
  *p++ = '.';
  std::memcpy(p, c.data() + first + 1, static_cast<std::size_t>(n - 1));
  p += n - 1;
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  WriteLowDigits(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), 4, p + 4);
  p += 4;
  return PadInPlace(out, static_cast<std::size_t>(p - out), width);
}

// The digits from c[first] on: integer_length digits, then the point and `decimals` digits.
char* WriteFixedBody(char* p, const DigitRow& c, int first, std::size_t integer_length,
                     int decimals) {
  std::memcpy(p, c.data() + first, integer_length);
  p += integer_length;
  if (decimals > 0) {
    *p++ = '.';
    std::memcpy(p, c.data() + first + integer_length, static_cast<std::size_t>(decimals));
    p += decimals;
  }
  return p;
}

}  // namespace

std::size_t WriteFixedText(char* out, Extended value, int width, int decimals) {
  if (IsNaN(value)) return EmitPadded(out, "Nan", 3, width);
  if (IsInf(value)) return EmitPadded(out, value > 0 ? "+Inf" : "-Inf", 4, width);

  // Taken before rounding, so -0.001 at two decimals gives -0.00.
  const bool negative = value.SignBit();  // negative zero included
  const Extended magnitude = Abs(value);
  if (decimals < 0) return WriteExponentForm(out, negative, NormalizeDecimal(magnitude), width);
  decimals = std::min(decimals, kMaxDecimals);

  // Below 10 the value is used unscaled with exponent 0, so 0.05 keeps its leading zero.
  DecimalScale scale{0, magnitude};
  if (!(magnitude < 10)) {
    scale = NormalizeDecimal(magnitude);
    if (scale.Exponent > kLargestFixedExponent) {
      return WriteExponentForm(out, negative, scale, width);
    }
  }

  char* p = out;
  if (negative) *p++ = '-';
  // For 123.456 at two decimals the exponent is 2, so n = 3 + 2 and the rounded digits are 12346.
  const int integer_digits = scale.Exponent + 1;
  const int n = integer_digits + decimals;
  if (n < 18) {
    // Fewer than 18 digits after c[0], the common case: the rounded digits fit one integer.
    p = WriteRoundedFixedBody(p, RoundedDigits(WholeUnits(scale.Scaled), n), integer_digits,
                              decimals);
  } else {
    DigitRow c;
    MakeDigits(scale.Scaled, n, c);
    const int first = c[0] != '0' ? 0 : 1;
    p = WriteFixedBody(p, c, first, static_cast<std::size_t>(integer_digits + 1 - first), decimals);
  }
  return PadInPlace(out, static_cast<std::size_t>(p - out), width);
}

std::size_t WriteFixedText(NumberTextBuffer& out, Extended value, int width, int decimals) {
  return WriteFixedText(out.data(), value, width, decimals);
}

std::string FormatFixedText(Extended value, int width, int decimals) {
  NumberTextBuffer buffer;
  // Argument order does not matter: data() yields only an address, and the string copies after the
  // buffer is filled.
  return std::string(buffer.data(), WriteFixedText(buffer, value, width, decimals));
}

}  // namespace rumbalis
