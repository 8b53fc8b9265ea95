// Number texts of the picture, the same on every processor: whole numbers go through
// std::to_chars, and a drawing coordinate is first rounded to hundredths of a pixel with
// nothing but IEEE operations, which round alike everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace rumbalis::cli {

// `value` in hundredths, rounded half away from zero. |value| stays below 10^15.
std::int64_t Hundredths(double value);

// "12.34", "-0.5", "3": hundredths as a decimal without trailing zeros. Without the leading
// zero, a fraction reads ".5" or "-.05", as SVG path data allows.
void AppendHundredths(std::string& out, std::int64_t hundredths, bool leading_zero = true);

// A pixel coordinate rounded to hundredths, as a text.
std::string PixelText(double value);

// digits * 10^exponent as a plain decimal without trailing zeros: (-58495, -3) is "-58.495",
// (5, 2) is "500".
std::string DecimalText(std::int64_t digits, int exponent);

}  // namespace rumbalis::cli
