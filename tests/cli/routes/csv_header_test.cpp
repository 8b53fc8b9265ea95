// Which first lines are the header of a CSV route, with which separator, and which columns
// they give.
#include "cli/routes/csv_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

struct FirstLine {
  std::string Start;  // a file's first bytes
  char Separator;     // '\0': not a CSV header
};

void PrintTo(const FirstLine& line, std::ostream* os) {
  *os << ::testing::PrintToString(line.Start);
}

class CsvHeaderLines : public ::testing::TestWithParam<FirstLine> {};

TEST_P(CsvHeaderLines, TellTheirSeparator) {
  EXPECT_EQ(CsvSeparatorOf(GetParam().Start), GetParam().Separator);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvHeaderLines,
    ::testing::Values(FirstLine{"lon,lat\n0,0\n", ','}, FirstLine{"X,Y,name\r\n", ','},
                      FirstLine{"name;Longitude;Latitude\n1;2;3", ';'},
                      FirstLine{"lat\tlng\n", '\t'}, FirstLine{"\"lon\",\"lat\"", ','},
                      FirstLine{"Name, LONG , Lat", ','}, FirstLine{"x;\"a,b\";y\n", ';'},
                      // The separator is the one with which the fields name the columns.
                      FirstLine{"lon;lat,name\n", '\0'}, FirstLine{"lon,lat;x,y", ','},
                      FirstLine{"x;y;a,b", ';'},
                      // A text route's first line, or a header without both columns.
                      FirstLine{"-58.5 -34.6 lon,lat\n", '\0'}, FirstLine{"lon lat\n", '\0'},
                      FirstLine{"# lon,lat\n", '\0'}, FirstLine{"lon,height\n", '\0'},
                      FirstLine{"longitud,latitud\n", '\0'}, FirstLine{"\nlon,lat\n", '\0'},
                      FirstLine{"lon,\"lat\n", '\0'}, FirstLine{"", '\0'}));

CsvColumns ColumnsOf(const std::vector<std::string>& fields) {
  CsvHeader header;
  for (const std::string& field : fields) header.Add(field);
  return header.Columns(1);
}

TEST(CsvColumns, TakeTheColumnsNamedInWordsBeforeXAndY) {
  const CsvColumns columns = ColumnsOf({"X", "Y", " lon", "lat", "Name", ""});
  EXPECT_EQ(columns.Count, 6u);
  EXPECT_EQ(columns.Named, 5u);
  EXPECT_EQ(columns.Lon, 2u);
  EXPECT_EQ(columns.Lat, 3u);
  EXPECT_EQ(columns.Name, 4u);
  EXPECT_EQ(columns.LonHeader, "lon");
  EXPECT_EQ(ColumnsOf({"y", "x"}).Lon, 1u);
  EXPECT_FALSE(ColumnsOf({"y", "x"}).Name.has_value());
}

TEST(CsvColumns, RefuseTwoOfAKindOrNone) {
  for (const std::vector<std::string>& header : {std::vector<std::string>{"lon", "lng", "lat"},
                                                 {"x", "X", "lat"},
                                                 {"lon", "y", "Y"},
                                                 {"name", "lon", "lat", "NAME"},
                                                 {"lon", "height"}}) {
    EXPECT_THROW(ColumnsOf(header), InputError) << ::testing::PrintToString(header);
  }
}

}  // namespace
}  // namespace rumbalis::cli
