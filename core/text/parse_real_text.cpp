#include <algorithm>
#include <cstddef>
#include <limits>

#include "core/arithmetic/checked_arithmetic.h"
#include "core/text/internal/scale_by_power_of_ten.h"
#include "core/text/internal/text_position.h"
#include "core/text/parse_text.h"

namespace rumbalis {
namespace {

// Exponent digits beyond this add nothing: any effective exponent of 5120 or more is already
// infinity, and the fraction digits of any text a machine can hold are far fewer.
constexpr std::int64_t kExponentSaturation = 1'000'000'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

RealTextValue ParseRealText(std::string_view text) {
  const std::size_t length = text.size();
  if (length == 0) return {0, 1};

  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == length) return {0, PositionAt(length)};

  // The mantissa digits, integer and fraction alike, accumulate into one whole number.
  Extended digits = 0;
  const auto take_digit = [&digits](char c) { digits = Add(Mul(digits, 10), c - '0'); };
  while (i < length && IsDigit(text[i])) take_digit(text[i++]);
  std::int64_t fraction_digits = 0;
  if (i < length && text[i] == '.') {
    ++i;
    while (i < length && IsDigit(text[i])) {
      take_digit(text[i++]);
      ++fraction_digits;
    }
  }

  std::int64_t exponent = 0;
  if (i < length && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative_exponent = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    if (i == length) return {digits, PositionAt(length)};
    if (!IsDigit(text[i])) return {digits, PositionAt(i)};
    while (i < length && IsDigit(text[i])) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentSaturation);
      ++i;
    }
    if (negative_exponent) exponent = -exponent;
  }
  if (i < length) return {digits, PositionAt(i)};

  const std::int64_t effective =
      std::clamp<std::int64_t>(exponent - fraction_digits, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max());
  const Extended magnitude = ScaleByPowerOfTen(digits, static_cast<std::int32_t>(effective));
  return {negative ? -magnitude : magnitude, 0};
}

}  // namespace rumbalis
