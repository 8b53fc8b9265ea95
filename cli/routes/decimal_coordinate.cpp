/*
 * Checks the form of a coordinate's text in one left-to-right scan and converts nothing, so the
 * digits reach the caller exactly as the file writes them. The result is a view into the caller's
 * own text and lives no longer than it. Only a text that fails is looked at again, to word the
 * error.
 */
#include "cli/routes/decimal_coordinate.h"

#include <string>

#include "cli/routes/text_form.h"

namespace rumbalis::cli {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips the digits at `i`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t first = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - first;
}

// The number a spreadsheet set to a Spanish or German locale writes: one decimal comma where
// the point should be.
bool HasDecimalComma(std::string_view text) {
  const std::size_t comma = text.find(',');
  // A second comma, or a point on either side, rules the hint out: "1,234.5" gets the plain
  // message, while "-34,6" becomes "-34.6" and passes.
  if (comma == std::string_view::npos || text.find_first_of(",.", comma + 1) != text.npos ||
      text.substr(0, comma).find('.') != text.npos) {
    return false;
  }
  std::string with_point(text);
  with_point[comma] = '.';
  return IsDecimalNumber(with_point);
}

}  // namespace

bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += SkipDigits(text, i);
  }
  // Digits on both sides of the point count together, so "." and "+" fail here with 0.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (SkipDigits(text, i) == 0) return false;
  }
  // Leftover text fails: "12abc" stops at 2 of 5.
  return i == text.size();
}

std::string_view DecimalCoordinate(std::string_view text, FilePosition at, std::string_view what) {
  const std::string_view number = WithoutBlanksAtEnds(text);
  if (number.empty()) {
    throw RouteFileError(at, std::string(what) + " is empty: a coordinate is a number");
  }
  if (IsDecimalNumber(number)) return number;
  std::string message = std::string(what) + " " + Quoted(number) + " is not a number";
  if (HasDecimalComma(number)) message += ": the decimal separator is the point, not the comma";
  throw RouteFileError(at, message);
}

}  // namespace rumbalis::cli
