#include "cli/formats/marker_fields.h"

#include <charconv>

namespace rumbalis::cli {
namespace {

constexpr std::string_view kLineStart = "Marker ( ";
constexpr std::string_view kLineEnd = " 2 )";

// Removes the leading blanks of the next text and returns it, up to the next blank. The texts
// are a few characters long: a plain loop beats a library search here.
std::string_view TakeText(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && rest[start] == ' ') ++start;
  std::size_t end = start;
  while (end < rest.size() && rest[end] != ' ') ++end;
  const std::string_view text = rest.substr(start, end - start);
  rest.remove_prefix(end < rest.size() ? end + 1 : end);  // and the one blank after it
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

MarkerFields SplitMarkerLine(std::string_view line, std::size_t name_length) {
  MarkerFields fields;
  std::string_view rest = line.substr(std::min(kLineStart.size(), line.size()));
  fields.lon = TakeText(rest);
  fields.lat = TakeText(rest);
  rest = rest.substr(0, rest.size() - std::min(kLineEnd.size(), rest.size()));
  fields.index = rest.substr(std::min(name_length, rest.size()));
  return fields;
}

bool IsPlainDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  std::size_t point = 0;
  while (point < text.size() && IsDigit(text[point])) ++point;
  if (point == 0 || point + 1 >= text.size() || text[point] != '.') return false;
  if (text[0] == '0' && point != 1) return false;
  for (std::size_t i = point + 1; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
  }
  return true;
}

bool IsWithin(std::string_view text, double low, double high, bool high_excluded) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  return value >= low && (high_excluded ? value < high : value <= high);
}

}  // namespace rumbalis::cli
