// The header row of a CSV route, which tells a CSV file from a text route: fields that name
// (in any case, blanks at either end not counting) a longitude column, "lon", "lng", "long",
// "longitude" or "x", and a latitude column, "lat", "latitude" or "y", and perhaps a "name"
// column, separated by commas, semicolons or tabs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rumbalis::cli {

// The separator with which the first line of `start` (a file's first bytes, after its byte
// order mark) is such a header: ',', ';' or '\t', tried in that order; '\0' when it is none.
char CsvSeparatorOf(std::string_view start);

struct CsvColumns {
  std::size_t Count = 0;  // of the header's fields
  // Of them, up to the last one that names its column: GDAL may end a header with a separator
  // that its rows do not have.
  std::size_t Named = 0;
  std::size_t Lon = 0;
  std::size_t Lat = 0;
  std::optional<std::size_t> Name;
  std::string LonHeader;  // as the header writes them
  std::string LatHeader;
};

// The columns of a header row. A column that names the place in words ("lon", "latitude")
// comes before "x" or "y", as GDAL writes its X and Y beside the columns it read them from.
// Raises RouteFileError (at line `line`) when the header has no longitude or latitude column,
// or two of the same kind that neither comes before.
CsvColumns CsvColumnsOf(const std::vector<std::string>& header, std::size_t line);

}  // namespace rumbalis::cli
