// Whether a waypoint's coordinate texts, as the user wrote them, can stand in a map format as
// they are: the route is written with the very texts the calculation read, so that it reads
// back to the same segments.
#pragma once

#include <string_view>

namespace rumbalis::cli {

// [+-]DIGITS[.DIGITS], .DIGITS or DIGITS.: a decimal of XML Schema, as GPX and KML take one.
bool IsDecimalText(std::string_view text);

// A JSON number: -?(0|[1-9]DIGITS)(.DIGITS)?([eE][+-]?DIGITS)?
bool IsJsonNumberText(std::string_view text);

// Both decimals (IsDecimalText), the latitude from -90 to 90 and the longitude from -180 up to
// 180 (excluded), worked out on the digits, never through a double.
bool IsDecimalPlaceOnTheGlobe(std::string_view lon, std::string_view lat);

}  // namespace rumbalis::cli
