/*
 * Checks coordinate texts character by character, without converting them to floating point. The
 * two syntax checks count runs of digits and require that nothing is left over at the end. The
 * globe check runs IsDecimalText first, because Split and CompareMagnitude rely on its syntax,
 * then compares whole digits and fraction with the limits.
 */
#include "cli/formats/coordinate_text.h"

#include <algorithm>

namespace rumbalis::cli {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// A decimal text split into its sign, its whole digits (no leading zeros) and whether its
// fraction has a digit other than 0.
struct Decimal {
  bool Negative = false;
  std::string_view Whole;
  bool Fraction = false;
};

Decimal Split(std::string_view text) {
  Decimal decimal;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    decimal.Negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = std::min(text.find('.'), text.size());
  decimal.Whole = text.substr(0, point);
  // With only zeros, find_first_not_of gives npos and the minimum removes them all, so "000"
  // leaves an empty Whole, which CompareMagnitude counts as 0. "-007.50" gives Negative, Whole "7"
  // and Fraction true.
  decimal.Whole.remove_prefix(std::min(decimal.Whole.find_first_not_of('0'), decimal.Whole.size()));
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  decimal.Fraction = fraction.find_first_not_of('0') != std::string_view::npos;
  return decimal;
}

// |value| compared with a limit of up to three digits: -1 below, 0 equal, 1 above.
int CompareMagnitude(const Decimal& decimal, int limit) {
  // Leading zeros are gone, so four digits mean at least 1000; leaving here also keeps the sum
  // below from overflowing.
  if (decimal.Whole.size() > 3) return 1;
  int whole = 0;
  for (const char digit : decimal.Whole) whole = whole * 10 + (digit - '0');
  if (whole != limit) return whole < limit ? -1 : 1;
  return decimal.Fraction ? 1 : 0;
}

}  // namespace

bool IsDecimalText(std::string_view text) {
  std::size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t whole = CountDigits(text, at);
  at += whole;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = CountDigits(text, at + 1);
    // "5." and ".5" pass; a lone "." has no digit and fails.
    return whole + fraction > 0 && at + 1 + fraction == text.size();
  }
  return whole > 0 && at == text.size();
}

bool IsJsonNumberText(std::string_view text) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t whole = CountDigits(text, at);
  // "0" and "0.5" pass, "05" does not; `at` still stands on the first whole digit here.
  if (whole == 0 || (whole > 1 && text[at] == '0')) return false;
  at += whole;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = CountDigits(text, at + 1);
    if (fraction == 0) return false;
    at += 1 + fraction;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = CountDigits(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

bool IsDecimalPlaceOnTheGlobe(std::string_view lon, std::string_view lat) {
  if (!IsDecimalText(lon) || !IsDecimalText(lat)) return false;
  if (CompareMagnitude(Split(lat), 90) > 0) return false;
  const Decimal longitude = Split(lon);
  const int size = CompareMagnitude(longitude, 180);
  // Magnitude 180 passes only with a minus sign: "-180.0" is in, "180" is out.
  return size < 0 || (size == 0 && longitude.Negative);
}

}  // namespace rumbalis::cli
