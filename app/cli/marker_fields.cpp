/*
 * Takes a marker line apart into its texts and tests whether a coordinate text suits the map
 * formats. MapOutput splits each line first and then applies the tests to the pieces.
 */
#include "marker_fields.h"

#include <charconv>

namespace rumbalis::cli {
namespace {

constexpr std::string_view kLineStart = "Marker ( ";
constexpr std::string_view kLineEnd = " 2 )";

// Removes the leading blanks of the next text and returns it, up to the next blank.
std::string_view TakeText(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
  const std::string_view text = rest.substr(0, rest.find(' '));
  rest.remove_prefix(text.size());
  // Further blanks stay, because they belong to a name that starts with blanks and count in its
  // length.
  if (!rest.empty()) rest.remove_prefix(1);  // the one blank after it
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// The name may hold blanks, so its length, not a search, finds the index. With length 4, "Marker (
// -58.49750 -34.59875 Hito1 2 )" leaves "Hito1" and then index "1".
MarkerFields SplitMarkerLine(std::string_view line, std::size_t name_length) {
  MarkerFields fields;
  // The min calls keep substr in range when a line is shorter than expected.
  std::string_view rest = line.substr(std::min(kLineStart.size(), line.size()));
  fields.lon = TakeText(rest);
  fields.lat = TakeText(rest);
  rest = rest.substr(0, rest.size() - std::min(kLineEnd.size(), rest.size()));
  fields.index = rest.substr(std::min(name_length, rest.size()));
  return fields;
}

// Accepts "-58.49750" and "0.5", but not "", "5", ".5", "5.", "05.1" or "1.5E2".
bool IsPlainDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == 0 || point == std::string_view::npos || point + 1 == text.size()) return false;
  if (text[0] == '0' && point != 1) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != point && !IsDigit(text[i])) return false;
  }
  return true;
}

bool IsWithin(std::string_view text, double low, double high, bool high_excluded) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits a double, or the answer is no.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  return value >= low && (high_excluded ? value < high : value <= high);
}

}  // namespace rumbalis::cli
