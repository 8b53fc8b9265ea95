/*
 * Turns coordinates and scaled integers into decimal text, doing the digit work on unsigned
 * magnitudes and adding the sign separately.
 */
#include "cli/formats/svg_number.h"

#include <charconv>

namespace rumbalis::cli {
namespace {

void AppendWhole(std::string& out, std::uint64_t value) {
  // Twenty characters hold the largest 64-bit value; no terminator is written, so the returned end
  // pointer bounds the text.
  char digits[20];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::uint64_t Magnitude(std::int64_t value) {
  // Negating after the conversion to unsigned also works for the lowest 64-bit value, whose
  // positive counterpart does not fit the signed type.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::int64_t Hundredths(double value) {
  const double scaled = value * 100;
  const auto whole = static_cast<std::int64_t>(scaled);     // toward zero
  const double rest = scaled - static_cast<double>(whole);  // exact below 2^53
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

void AppendHundredths(std::string& out, std::int64_t hundredths, bool leading_zero) {
  // The sign cannot come from the whole part: -5 has whole part 0 and must still read "-0.05".
  if (hundredths < 0) out += '-';
  const std::uint64_t magnitude = Magnitude(hundredths);
  const std::uint64_t whole = magnitude / 100;
  const auto fraction = static_cast<unsigned>(magnitude % 100);
  if (whole != 0 || fraction == 0 || leading_zero) AppendWhole(out, whole);
  if (fraction == 0) return;
  out += '.';
  out += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
}

std::string PixelText(double value) {
  std::string text;
  AppendHundredths(text, Hundredths(value));
  return text;
}

std::string DecimalText(std::int64_t digits, int exponent) {
  std::string text;
  AppendWhole(text, Magnitude(digits));
  if (exponent >= 0) {
    if (digits != 0) text.append(static_cast<std::size_t>(exponent), '0');
  } else {
    const auto places = static_cast<std::size_t>(-exponent);
    // Padding leaves a digit before the point: (5, -3) becomes "0005", then "0.005".
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, '.');
    // The point stops the trimming, so (500, -2) goes from "5.00" to "5." and then "5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (digits < 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace rumbalis::cli
