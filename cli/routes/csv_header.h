// The header row of a CSV route, which tells a CSV file from a text route: fields that name
// (in any case, blanks at either end not counting) a longitude column, "lon", "lng", "long",
// "longitude" or "x", and a latitude column, "lat", "latitude" or "y", and perhaps a "name"
// column, separated by commas, semicolons or tabs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// A header row told field by field as it is read, keeping only what tells its columns, so
// that a header of any number of fields takes the same memory.
class CsvHeader {
 public:
  void Add(std::string_view field);

  // Whether it has a longitude and a latitude column.
  bool NamesThePlace() const;
  // Its columns. A column that names the place in words ("lon", "latitude") comes before "x"
  // or "y", as GDAL writes its X and Y beside the columns it read them from. Raises
  // RouteFileError (at line `line`) when the header has no longitude or latitude column, or
  // two of the same kind that neither comes before.
  CsvColumns Columns(std::uint64_t line) const;

 private:
  // The fields that name a column of one kind: the first two of them.
  struct Found {
    std::size_t Count = 0;
    std::array<std::size_t, 2> At{};
    std::array<std::string, 2> Header;
  };
  const Found* OneOf(std::size_t in_words, std::size_t letter, std::string_view kind,
                     std::uint64_t line) const;

  std::array<Found, 6> found_;  // by the kind of column
  std::size_t count_ = 0;
  std::size_t named_ = 0;
};

}  // namespace rumbalis::cli
