#include <cstddef>

#include "core/text/internal/text_position.h"
#include "core/text/parse_text.h"

namespace rumbalis {

namespace {

// The accumulator's 32 bits read as a signed number, as every failure reports it.
std::int32_t AsSigned(std::uint32_t bits) {
  return static_cast<std::int32_t>(bits);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::uint32_t kLastSafeDecimal = 214748364;  // one more digit may still fit
constexpr std::uint32_t kLastSafeHex = 0x0FFFFFFF;

}  // namespace

// Decimal: any A up to 2147483647 (2147483648 after "-"). Hexadecimal: any 32 bits, read as a
// signed number ($FFFFFFFF is -1). On a failure the value is the accumulator as it stands, as a
// signed 32-bit number and without the sign, except that -2147483649 yields 2147483647.
// A hexadecimal prefix with nothing after it yields 0 at the length plus 1.
IntegerTextValue ParseIntegerText(std::string_view text) {
  const std::size_t length = text.size();
  if (length == 0) return {0, 1};

  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  bool hexadecimal = false;
  if (i < length) {
    const char c = text[i];
    if (c == '-' || c == '+') {
      negative = c == '-';
      ++i;
    } else if (c == '$' || c == 'x' || c == 'X') {
      hexadecimal = true;
      ++i;
    } else if (c == '0' && i + 1 < length && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      hexadecimal = true;
      i += 2;
    }
  }
  if (i == length) return {0, PositionAt(length)};

  std::uint32_t accumulator = 0;
  if (hexadecimal) {
    for (; i < length; ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0 || accumulator > kLastSafeHex) return {AsSigned(accumulator), PositionAt(i)};
      accumulator = accumulator * 16 + static_cast<std::uint32_t>(digit);
    }
    return {AsSigned(accumulator), 0};
  }

  for (; i < length; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9' || accumulator > kLastSafeDecimal) {
      return {AsSigned(accumulator), PositionAt(i)};
    }
    accumulator = accumulator * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (!negative) {
    if (accumulator <= 2147483647u) return {AsSigned(accumulator), 0};
    return {AsSigned(accumulator), PositionAt(length)};
  }
  if (accumulator <= 2147483648u) return {AsSigned(0u - accumulator), 0};
  return {AsSigned(0u - accumulator), PositionAt(length)};  // -2147483649 wraps to 2147483647
}

}  // namespace rumbalis
