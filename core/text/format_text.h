// Writing numbers as texts: the exact shape of every number the user sees or copies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

inline constexpr int kMaxTextWidth = 255;  // a larger width counts as 255
inline constexpr int kMaxDecimals = 216;   // more decimals count as 216
// The longest text either formatter makes: a sign, 37 digits, the point and 216 decimals.
inline constexpr std::size_t kMaxNumberTextLength = 255;

using NumberTextBuffer = std::array<char, kMaxNumberTextLength>;

// value with `decimals` digits after the point, blanks in front up to `width`. A magnitude of
// 2^120 or more, or a negative `decimals`, gives the exponent form (" 1.3E+0036"). Digits are
// rounded twice: to a multiple of 10^-17 of the leading digits, then half away from zero at the
// last digit shown, and at most 19 significant digits appear. NaN gives "Nan", infinities
// "+Inf" and "-Inf". Never raises.
std::string FormatFixedText(Extended value, int width, int decimals);
// The same into a buffer; returns the length written, and writes nothing beyond it. `out` has
// room for 255 characters.
std::size_t WriteFixedText(NumberTextBuffer& out, Extended value, int width, int decimals);
std::size_t WriteFixedText(char* out, Extended value, int width, int decimals);
// The same text for a value stored as a double, several times faster: whole-number arithmetic
// gives the digits wherever it provably agrees with the extended-precision route above.
std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals);
// The same, telling whether the text is a plain decimal number, [-]DIGITS.DIGITS with no
// blank, no exponent and no superfluous leading zero.
std::size_t WriteStoredFixedText(char* out, double value, int width, int decimals, bool& plain);

// The decimal digits of value, "-" in front when negative, blanks in front up to `width`.
std::string FormatIntegerText(std::int64_t value, int width);
std::size_t WriteIntegerText(NumberTextBuffer& out, std::int64_t value, int width);
std::size_t WriteIntegerText(char* out, std::int64_t value, int width);

}  // namespace rumbalis
