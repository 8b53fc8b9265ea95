// The pieces of a marker line that the map formats carry:
//   Marker ( LON LAT NAMEh 2 )   ->   LON, LAT (without leading blanks) and the index h.
#pragma once

#include <string_view>

namespace rumbalis::cli {

struct MarkerFields {
  std::string_view lon;
  std::string_view lat;
  std::string_view index;  // the digits after the base name
};

// Splits a line made for a marker base name of `name_length` bytes. The name may hold blanks,
// so it is found by its length, not by searching.
MarkerFields SplitMarkerLine(std::string_view line, std::size_t name_length);

// True for a plain decimal text, [-]DIGITS.DIGITS with no superfluous leading zero, which is
// a number in every map format as it stands. Exponent forms ("1.3E+0036"), "+Inf", "-Inf"
// and "Nan" are not.
bool IsPlainDecimal(std::string_view text);

// For a plain decimal text: whether its value lies in [low, high] or, with `high_excluded`,
// in [low, high).
bool IsWithin(std::string_view text, double low, double high, bool high_excluded = false);

}  // namespace rumbalis::cli
