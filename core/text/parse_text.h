// Reading numbers from texts. Neither parse refuses a text: a malformed one yields a value all
// the same and reports where it went wrong. Only the point is a decimal separator and only the
// space character (code 32) is skipped as a blank, whatever the user's regional settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

// The error position: 0 when the whole text was read as a number; otherwise the position
// (counting from 1) of the first character not accepted, or the length of the text plus 1 when
// the text ended where more was required. Positions beyond 2^31 - 1 read 2^31 - 1.
using TextPosition = std::int32_t;

struct RealTextValue {
  Extended Value;
  TextPosition ErrorPosition;
};

struct IntegerTextValue {
  std::int32_t Value;
  TextPosition ErrorPosition;
};

// Blanks, an optional sign, digits with an optional point, an optional exponent ("E" or "e",
// an optional sign, at least one digit). On a malformed text the value is the mantissa digits
// read so far as one whole number, unsigned and unscaled (so "12,5" yields 12). An exponent
// part longer than 15 digits saturates at 10^15, far beyond the +/-5120 at which the value is
// already infinity or zero.
// Raises EOverflow when the value leaves the extended range (more than 4932 mantissa digits,
// or an effective exponent below 5120 with a result above about 1.19e4932).
RealTextValue ParseRealText(std::string_view text);

// A 32-bit integer in decimal, with an optional sign, or in hexadecimal after "$", "x", "X",
// "0x" or "0X". Never raises; see the implementation for the values of malformed texts.
IntegerTextValue ParseIntegerText(std::string_view text);

}  // namespace rumbalis
