// rumbalis-cli --route with CSV as spreadsheets and GDAL write a list of points: the header
// that tells the columns, the separators, quoted fields, byte order marks and line ends; what
// is refused (a decimal comma, rows that do not fit the header); and GDAL's own CSV against the
// same route as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/refused_route.h"
#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult AsTextRoute(const std::string& route) {
  return RunCliProgram({"--route", "--summary"}, route);
}

struct GoodFile {
  std::string Label;
  std::string Csv;
  std::string Text;  // the same route as a text route
};

void PrintTo(const GoodFile& c, std::ostream* os) {
  *os << c.Label;
}

class GoodCsvTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodCsvTest, GivesTheRouteOfTheSameText) {
  const GoodFile& c = GetParam();
  const ProgramResult text = AsTextRoute(c.Text);
  ASSERT_EQ(text.ExitStatus, 0) << text.Err;
  const ProgramResult result = RunCliProgram({"--route", "--summary"}, c.Csv);
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Err, ""));
  EXPECT_TRUE(SameText(result.Out, text.Out));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodCsvTest,
    ::testing::Values(
        // As a spreadsheet saves "CSV UTF-8": a byte order mark, CRLF, names quoted where they
        // hold the separator or a quote, empty rows at the end.
        GoodFile{"Spreadsheet",
                 "\xEF\xBB\xBFName,Longitude,Latitude\r\n\"Inicio, sur\",-58.5,-34.6\r\n"
                 "\"Hito \"\"1\"\"\",-58.49,-34.595\r\n,,\r\n,,\r\n\r\n",
                 "-58.5 -34.6 Inicio, sur\n-58.49 -34.595 Hito \"1\"\n"},
        GoodFile{"Semicolons", "name;lon;lat\nA;-58.5;-34.6\nB;-58.49;-34.595\n",
                 "-58.5 -34.6 A\n-58.49 -34.595 B\n"},
        GoodFile{"TabsLatitudeFirst", "lat\tlng\tname\n-34.6\t-58.5\tA\n-34.595\t-58.49\tB",
                 "-58.5 -34.6 A\n-58.49 -34.595 B\n"},
        GoodFile{"CapitalsWithoutName", "X,Y\n-58.5,-34.6\n-58.49,-34.595\n",
                 "-58.5 -34.6\n-58.49 -34.595\n"},
        // GDAL's X and Y (here in metres) beside the columns it read them from: the columns
        // named in words are the places.
        GoodFile{"XAndYBesideLonAndLat",
                 "X,Y,lon,lat,name\n-6511575,-4106097,-58.5,-34.6,A\n"
                 "-6510462,-4105419,-58.49,-34.595,B\n",
                 "-58.5 -34.6 A\n-58.49 -34.595 B\n"},
        // Blanks at either end of a coordinate do not count; a name keeps its own.
        GoodFile{"Blanks", "name, lon, lat\nA , -58.5 , -34.6\nB  ,\t-58.49,-34.595 \n",
                 "-58.5 -34.6 A \n-58.49 -34.595 B  \n"},
        // GDAL may end the header with a separator that its rows do not have.
        GoodFile{"HeaderWithAnUnnamedColumn", "X,Y,name,\n-58.5,-34.6,A\n-58.49,-34.595,B,\n",
                 "-58.5 -34.6 A\n-58.49 -34.595 B\n"},
        // Every field quoted, as some spreadsheets write them.
        GoodFile{"QuotedCoordinates", "\"lon\",\"lat\"\n\"-58.5\",\"-34.6\"\n-58.49,-34.595\n",
                 "-58.5 -34.6\n-58.49 -34.595\n"}),
    [](const ::testing::TestParamInfo<GoodFile>& info) { return info.param.Label; });

// A row is named by the line where it starts, after a quoted name that runs over two lines.
TEST(CsvRouteTest, AFailingSegmentIsReportedWithItsRowsLine) {
  const ProgramResult text = AsTextRoute("0 0 two lines\n0 1e307 B\n0 0.009 C\n0 0.018 D\n");
  const ProgramResult csv = RunCliProgram(
      {"--route", "--summary"},
      "name,lon,lat\n\"two\nlines\",0,0\nB,0,1e307\n\n\"C\",0,0.009\n\"D\",0,0.018\n");
  EXPECT_EQ(csv.ExitStatus, 1);
  EXPECT_TRUE(SameText(csv.Out, text.Out));
  EXPECT_TRUE(
      SameText(csv.Err, "line 4: Floating point overflow.\nline 6: Floating point overflow.\n"));
}

TEST(CsvRouteTest, ALongNameArrivesWhole) {
  const std::string name(8 << 20, 'n');
  const ProgramResult result =
      RunCliProgram({"--route"}, "lon,lat,name\n0,0,A\n0,0.009,\"" + name + "\"\n");
  EXPECT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
  EXPECT_TRUE(result.Out.starts_with("Marker ( 0.00000 0.00225 " + name + "1 2 )\n"));
}

using BadFile = rumbalis::testing::RefusedRoute;

class BadCsvTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCsvTest, IsOneMessageWithItsPlaceAndNoOutput) {
  rumbalis::testing::ExpectRefused(GetParam());
}

// Rows enough that any output made while reading would show.
const std::string kRows = [] {
  std::string rows;
  for (int i = 0; i < 1000; ++i) rows += "0," + std::to_string(i) + ",P\n";
  return rows;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCsvTest,
    ::testing::Values(
        // A spreadsheet set to Spanish writes decimal commas, and semicolons between fields.
        BadFile{"DecimalComma", "lon;lat;name\n-58.5;-34.6;A\n-58,49;-34,595;B\n",
                "line 3: the \"lon\" field \"-58,49\" is not a number: the decimal separator is "
                "the point, not the comma"},
        // With commas between fields, decimal commas make more fields than the header.
        BadFile{"DecimalCommaBetweenCommas", "lon,lat,name\n" + kRows + "-58,49,-34,595,B\n",
                "line 1002: a row of 5 fields, where the header has 3"},
        BadFile{"FewerFields", "lon,lat,name\n" + kRows + "0,0\n",
                "line 1002: a row of 2 fields, where the header has 3"},
        BadFile{"MoreFieldsThanTheUnnamedColumn", "lon,lat,name,\n0,0,A,,\n",
                "line 2: a row of 5 fields, where the header has 4 (3 named)"},
        BadFile{"EmptyCoordinate", "lon,lat,name\n" + kRows + ",0,A\n",
                "line 1002: the \"lon\" field is empty: a coordinate is a number"},
        BadFile{"Letters", "Longitude,Latitude\n0,0\n0,N34\n",
                "line 3: the \"Latitude\" field \"N34\" is not a number"},
        BadFile{"QuoteInsideAField", "lon,lat,name\n" + kRows + "0,0,Hito \"1\"\n",
                "line 1002, column 10: malformed CSV: a quote where RFC 4180 has none (in a field "
                "that does not start with one, or after a quoted field's closing quote)"},
        BadFile{"QuoteNotClosed", "lon,lat,name\n" + kRows + "0,0,\"Hito\n0,1,B\n",
                "line 1002: malformed CSV: a quoted field without its closing quote"},
        BadFile{"TwoLongitudeColumns", "lon,longitude,lat\n" + kRows,
                "line 1: the header has two longitude columns, \"lon\" and \"longitude\": which "
                "is the route's is not known"},
        BadFile{"TwoNameColumns", "name,lon,lat,Name\n0,0,A,B\n",
                "line 1: the header has two name columns, \"name\" and \"Name\": which is the "
                "route's is not known"},
        BadFile{"LongCoordinate", "lon,lat\n0,0\n" + std::string(1 << 20, '7') + "x,0\n",
                "line 3: the \"lon\" field \"7777777777777777777777777777777777777777...\" is "
                "not a number"},
        // A first line that names no longitude and latitude columns is a text route's.
        BadFile{"NoPlaceColumns", "lon,height\n0,0\n",
                "line 1: a waypoint needs LON LAT [NAME], this line has a single field\n" +
                    std::string("Usage: rumbalis-cli [OPTION]... [--] START_LON START_LAT "
                                "ARRIVAL_LON ARRIVAL_LAT [NAME]\n       rumbalis-cli --route "
                                "[OPTION]... [FILE]\n       rumbalis-cli --help")}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.Label; });

// GDAL's CSV writer, as ogr2ogr runs it on a list of points, against the same route as text.
TEST(GdalCsvTest, ReadsWhatGdalWritesAsTheSameRouteAsText) {
  if (std::string(OGR2OGR).find('/') == std::string::npos) {
    GTEST_SKIP() << "ogr2ogr (Debian's gdal-bin) is not installed";
  }
  const RouteFile source(
      "lon,lat,name\n-58.5,-34.6,\"Inicio, sur\"\n-58.49,-34.595,\"Hito \"\"1\"\"\"\n"
      "-58.48,-34.59,7\n",
      "-csv-source.csv");
  const ProgramResult text =
      AsTextRoute("-58.5 -34.6 Inicio, sur\n-58.49 -34.595 Hito \"1\"\n-58.48 -34.59 7\n");
  const std::vector<std::vector<std::string>> writers = {
      {"-lco", "GEOMETRY=AS_XY"},
      {"-lco", "GEOMETRY=AS_XY", "-select", "name"},
      {"-lco", "GEOMETRY=AS_XYZ", "-lco", "SEPARATOR=SEMICOLON", "-lco", "LINEFORMAT=CRLF", "-lco",
       "STRING_QUOTING=ALWAYS"},
      {"-lco", "GEOMETRY=AS_YX", "-lco", "SEPARATOR=TAB"}};
  const std::string path = ::testing::TempDir() + "gdal-csv-written.csv";
  for (const auto& writer : writers) {
    std::remove(path.c_str());
    std::vector<std::string> arguments = {
        "-f", "CSV", "-oo", "X_POSSIBLE_NAMES=lon", "-oo", "Y_POSSIBLE_NAMES=lat"};
    arguments.insert(arguments.end(), writer.begin(), writer.end());
    arguments.insert(arguments.end(), {path, source.Path()});
    const ProgramResult written = RunProgram(OGR2OGR, arguments);
    ASSERT_EQ(written.ExitStatus, 0) << written.Err;
    const ProgramResult result = RunCliProgram({"--route", path, "--summary"});
    SCOPED_TRACE(writer[1]);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_TRUE(SameText(result.Out, text.Out));
  }
  std::remove(path.c_str());
}

}  // namespace
