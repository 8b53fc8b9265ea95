#include "cli/formats/map_output.h"

#include <algorithm>

namespace rumbalis::cli {
namespace {

// The whole degrees of a plain decimal text, [-]DIGITS.DIGITS, as far as they matter here:
// anything from 1000 on reads 1000.
int WholeDegrees(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::string_view whole = text.substr(0, text.find('.'));
  if (whole.size() > 3) return 1000;
  int degrees = 0;
  for (const char digit : whole) degrees = degrees * 10 + (digit - '0');
  return degrees;
}

bool HasFraction(std::string_view text) {
  const std::string_view fraction = text.substr(text.find('.') + 1);
  return std::any_of(fraction.begin(), fraction.end(), [](char c) { return c != '0'; });
}

// |value| <= limit for a plain decimal text: its whole degrees below the limit, or equal to
// it with a fraction of zeros. The texts are the formatter's, digit for digit, so the check
// is exact where a reading into a double could round across the limit.
bool AtMost(std::string_view text, int limit) {
  const int whole = WholeDegrees(text);
  return whole < limit || (whole == limit && !HasFraction(text));
}

}  // namespace

bool IsOnTheGlobe(const CodeLine& line) {
  if (!line.PlainCoordinates || !AtMost(line.Lat, 90)) return false;
  return line.Lon.starts_with('-') ? AtMost(line.Lon, 180) : WholeDegrees(line.Lon) < 180;
}

}  // namespace rumbalis::cli
