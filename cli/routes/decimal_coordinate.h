// A coordinate as GPX, KML and CSV write one: a number as XML Schema's decimal and double types
// write it, with the blanks at either end (space, tab, carriage return, line feed) not part of
// it. An optional sign, then digits with an optional point and digits, or a point and digits,
// then an optional exponent: "+5", ".5", "5." and "1E2" are numbers; "", "-34,6", "abc", "NaN"
// and "INF" are not (infinities and NaN have no place on the globe).
#pragma once

#include <string_view>

#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

// Whether `text` is such a number, as it stands (no blanks).
bool IsDecimalNumber(std::string_view text);

// `text` without the blanks at its ends, when it is such a number; otherwise raises
// RouteFileError at `at`, saying that `what` ("the lat attribute", say) is empty, or not a
// number, or written with a decimal comma.
std::string_view DecimalCoordinate(std::string_view text, FilePosition at, std::string_view what);

}  // namespace rumbalis::cli
