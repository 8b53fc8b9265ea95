// CSV with a header row (see csv_header.h), as spreadsheets and GDAL write a list of points:
// one line of its rows, in row order, each row a point, its coordinates the texts of its
// longitude and latitude fields (blanks at either end not counting, see decimal_coordinate.h),
// its name its name field, as written. Fields as RFC 4180 writes them, with a UTF-8 byte order
// mark or without, lines ended by a line feed or a carriage return and a line feed; a row of
// blank fields only (an empty line, say) is no point.
#pragma once

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

// `separator`: the header's, as CsvSeparatorOf tells it from the file's first line. Raises
// InputError (see route_file_error.h) for malformed CSV, a row with more or fewer fields than
// the header, or a coordinate that is empty or not a number.
void ReadCsvRoute(char separator, ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
