// rumbalis-cli --format: every format carries the marker lines' digits, and each map format
// is read back by a real reader of that format.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/format_readers.h"
#include "tests/cli/run_program.h"
#include "tests/cli/svg_picture.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::ReadCsv;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::ValidateGpx;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

ProgramResult Segment(const std::string& format, const std::vector<std::string>& fields) {
  std::vector<std::string> arguments = {"--format", format, "--"};
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  return Cli(arguments);
}

const std::vector<std::string> kHito = {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"};

struct FormatCase {
  std::string Format;
  std::string Document;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.Format;
}

class WorkedExampleTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WorkedExampleTest, CarriesTheDigitsOfTheMarkerLines) {
  const ProgramResult result = Segment(GetParam().Format, kHito);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Err, ""));
  EXPECT_TRUE(SameText(result.Out, GetParam().Document));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WorkedExampleTest,
    ::testing::Values(
        FormatCase{"lines",
                   "Marker ( -58.49750 -34.59875 Hito1 2 )\n"
                   "Marker ( -58.49500 -34.59750 Hito2 2 )\n"
                   "Marker ( -58.49250 -34.59625 Hito3 2 )\n"},
        FormatCase{"json", R"j({"distance":"   1.1","count":"     4","direction":"63.4","lines":[)j"
                           R"j("Marker ( -58.49750 -34.59875 Hito1 2 )",)j"
                           R"j("Marker ( -58.49500 -34.59750 Hito2 2 )",)j"
                           R"j("Marker ( -58.49250 -34.59625 Hito3 2 )"]})j"
                           "\n"},
        FormatCase{"csv",
                   "lon,lat,name\n"
                   "-58.49750,-34.59875,Hito1\n"
                   "-58.49500,-34.59750,Hito2\n"
                   "-58.49250,-34.59625,Hito3\n"},
        FormatCase{
            "gpx",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" "
            "creator=\"rumbalis-cli\">\n"
            " <wpt lat=\"-34.59875\" lon=\"-58.49750\">\n  <name>Hito1</name>\n </wpt>\n"
            " <wpt lat=\"-34.59750\" lon=\"-58.49500\">\n  <name>Hito2</name>\n </wpt>\n"
            " <wpt lat=\"-34.59625\" lon=\"-58.49250\">\n  <name>Hito3</name>\n </wpt>\n"
            // The segment as a route: its start, and its arrival named as its markers.
            " <rte>\n"
            "  <rtept lat=\"-34.6\" lon=\"-58.5\">\n   <name>Punto Inicial</name>\n  </rtept>\n"
            "  <rtept lat=\"-34.595\" lon=\"-58.49\">\n   <name>Hito</name>\n  </rtept>\n"
            " </rte>\n"
            "</gpx>\n"},
        FormatCase{"geojson", R"({"type":"FeatureCollection","features":[)"
                              "\n"
                              R"({"type":"Feature","properties":{"name":"Hito","kind":"segment"},)"
                              R"("geometry":{"type":"LineString","coordinates":)"
                              R"([[-58.5,-34.6],[-58.49,-34.595]]}},)"
                              "\n"
                              R"({"type":"Feature","geometry":{"type":"Point","coordinates":)"
                              R"([-58.49750,-34.59875]},"properties":{"name":"Hito1"}},)"
                              "\n"
                              R"({"type":"Feature","geometry":{"type":"Point","coordinates":)"
                              R"([-58.49500,-34.59750]},"properties":{"name":"Hito2"}},)"
                              "\n"
                              R"({"type":"Feature","geometry":{"type":"Point","coordinates":)"
                              R"([-58.49250,-34.59625]},"properties":{"name":"Hito3"}})"
                              "\n]}\n"},
        FormatCase{
            "kml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n"
            "<name>rumbalis-cli</name>\n"
            "<Style id=\"waypoint\"><IconStyle><scale>1.2</scale></IconStyle></Style>\n"
            "<Style id=\"segment\"><LineStyle><color>ff0000ff</color><width>2</width>"
            "</LineStyle></Style>\n"
            "<Placemark><name>Punto Inicial</name><styleUrl>#waypoint</styleUrl><Point>"
            "<coordinates>-58.5,-34.6</coordinates></Point></Placemark>\n"
            "<Placemark><name>Punto Llegada</name><styleUrl>#waypoint</styleUrl><Point>"
            "<coordinates>-58.49,-34.595</coordinates></Point></Placemark>\n"
            "<Placemark><name>Hito</name><styleUrl>#segment</styleUrl><LineString>"
            "<coordinates>-58.5,-34.6 -58.49,-34.595</coordinates></LineString></Placemark>\n"
            "<Placemark><name>Hito1</name><Point><coordinates>-58.49750,-34.59875"
            "</coordinates></Point></Placemark>\n"
            "<Placemark><name>Hito2</name><Point><coordinates>-58.49500,-34.59750"
            "</coordinates></Point></Placemark>\n"
            "<Placemark><name>Hito3</name><Point><coordinates>-58.49250,-34.59625"
            "</coordinates></Point></Placemark>\n"
            "</Document>\n</kml>\n"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.Format; });

// Names that a writer must escape, quote or repair: CSV delimiters, XML markup, blanks at
// both ends or at the start alone, a control character, and bytes that are not UTF-8 (a lone
// byte, an overlong form, an encoded surrogate), each with the UTF-8 text that the documents
// hold for it.
struct AwkwardName {
  std::string Name;
  std::string Utf8;
};

// A Windows program receives its arguments in UTF-16: bytes that are not UTF-8 cannot reach it
// as typed, and are replaced by whatever starts it, before the program sees them. (The names of
// route files reach it as bytes, and are held to the same texts on every system.)
bool ReachesTheProgramAsTyped(const AwkwardName& name) {
  return name.Name == name.Utf8 || !rumbalis::testing::CliRunsOnWindows();
}

const std::string kFffd = "\xEF\xBF\xBD";  // U+FFFD, the replacement character
const std::vector<AwkwardName> kAwkwardNames = {{"a,b", "a,b"},
                                                {"say \"hi\"", "say \"hi\""},
                                                {" edge ", " edge "},
                                                {" lead", " lead"},
                                                {"<&>'", "<&>'"},
                                                {"tab\there", "tab\there"},
                                                {"ctl\x01", "ctl\x01"},
                                                {"N\xFF", "N" + kFffd},
                                                {"\xC0\x80", kFffd + kFffd},
                                                {"\xED\xA0\x80", kFffd + kFffd + kFffd},
                                                {"\xC3\xB1"
                                                 "and\xC3\xBA",
                                                 "\xC3\xB1"
                                                 "and\xC3\xBA"}};

TEST(FormatTest, CsvReadsBackAsTheMarkerNames) {
  for (const AwkwardName& awkward : kAwkwardNames) {
    if (!ReachesTheProgramAsTyped(awkward)) continue;
    const auto& [name, utf8] = awkward;
    for (const bool crlf : {false, true}) {
      std::vector<std::string> arguments = {"--format", "csv", "0", "0", "0", "0.0090", name};
      if (crlf) arguments.insert(arguments.begin(), "--crlf");
      const ProgramResult result = Cli(arguments);
      ASSERT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
      const auto rows = ReadCsv(result.Out);
      ASSERT_EQ(rows.size(), 4u) << Abridged(result.Out);
      EXPECT_EQ(rows[0], (std::vector<std::string>{"lon", "lat", "name"}));
      EXPECT_EQ(rows[3], (std::vector<std::string>{"0.00000", "0.00675", utf8 + "3"}));
    }
  }
}

TEST(FormatTest, GpxIsValidWhateverTheNames) {
  for (const auto& [name, utf8] : kAwkwardNames) {
    const ProgramResult result = Segment("gpx", {"10", "20", "10", "20.0090", name});
    ASSERT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
    const ProgramResult validation = ValidateGpx(result.Out);
    EXPECT_EQ(validation.ExitStatus, 0) << Abridged(validation.Err) << "\n" << Abridged(result.Out);
    EXPECT_NE(result.Out.find("<wpt lat=\"20.00675\" lon=\"10.00000\">"), std::string::npos);
  }
  // A control character, which XML does not allow even escaped, becomes U+FFFD.
  EXPECT_NE(Segment("gpx", {"0", "0", "0", "0.0090", "a\x01"}).Out.find("<name>a" + kFffd + "1<"),
            std::string::npos);
  // A route whose only segment fails, and whose arrival has no place in GPX, is still a
  // document.
  EXPECT_EQ(ValidateGpx(Cli({"--route", "--format", "gpx"}, "0 0\n0 1e307\n").Out).ExitStatus, 0);
}

TEST(FormatTest, GeoJsonReadsBackWithTheMarkerLinesValues) {
  for (const AwkwardName& awkward : kAwkwardNames) {
    if (!ReachesTheProgramAsTyped(awkward)) continue;
    const auto& [name, utf8] = awkward;
    const ProgramResult result = Segment("geojson", {"-58.5", "-34.6", "-58.49", "-34.595", name});
    ASSERT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
    const auto document = nlohmann::json::parse(result.Out);
    EXPECT_EQ(document["type"], "FeatureCollection");
    const auto& features = document["features"];
    ASSERT_EQ(features.size(), 4u);  // the segment, then its markers
    EXPECT_EQ(features[0]["properties"]["name"], utf8);
    const auto& last = features[3];
    EXPECT_EQ(last["type"], "Feature");
    EXPECT_EQ(last["geometry"]["type"], "Point");
    EXPECT_EQ(last["geometry"]["coordinates"], nlohmann::json::parse("[-58.49250,-34.59625]"));
    EXPECT_EQ(last["properties"]["name"], utf8 + "3");
  }
}

struct LeftOutCase {
  std::string Name;
  std::vector<std::string> Fields;
  std::string Format;
  std::size_t Kept;
  std::string WarningCount;  // empty: no warning
};

void PrintTo(const LeftOutCase& c, std::ostream* os) {
  *os << c.Name;
}

class LeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST_P(LeftOutTest, MarkersWithoutAMapFormAreLeftOutWithOneWarning) {
  const LeftOutCase& c = GetParam();
  const ProgramResult result = Segment(c.Format, c.Fields);
  EXPECT_EQ(result.ExitStatus, 0);
  const std::size_t kept = c.Format == "csv"   ? Count(result.Out, "\n") - 1
                           : c.Format == "gpx" ? Count(result.Out, "<wpt ")
                           : c.Format == "svg"
                               ? rumbalis::testing::ReadSvg(result.Out).Markers.size()
                           : c.Format == "kml" ? Count(result.Out, "</name><Point>")
                                               : Count(result.Out, "\"Point\"");
  EXPECT_EQ(kept, c.Kept);
  if (c.WarningCount.empty()) {
    EXPECT_TRUE(SameText(result.Err, ""));
  } else {
    // Waypoints outside the format's range are left out with a warning of their own.
    EXPECT_EQ(Count(result.Err, "marker(s) left out"), 1u) << Abridged(result.Err);
    EXPECT_NE(result.Err.find("warning: " + c.WarningCount + " marker(s) left out"),
              std::string::npos)
        << Abridged(result.Err);
  }
  // What is kept is still a document of its format.
  if (c.Format == "gpx") {
    EXPECT_EQ(ValidateGpx(result.Out).ExitStatus, 0);
  }
  if (c.Format == "geojson") {
    EXPECT_TRUE(nlohmann::json::accept(result.Out));
  }
  if (c.Format == "svg") {
    EXPECT_EQ(rumbalis::testing::ValidateSvg(result.Out).ExitStatus, 0);
  }
}

// 1e300 to -1e300 at the pole: 27 markers, every longitude but the middle one's (0.00000) in
// exponent form (" 9.3E+0299"); every latitude above 90.
const std::vector<std::string> kExponentLongitudes = {"1e300", "90", "-1e300", "90.009", "P"};
// Across the antimeridian: longitudes 179.99250 to 180.00750; GPX stops before 180.
const std::vector<std::string> kAcross180 = {"179.99", "0", "180.01", "0", "P"};
// North across the pole: latitudes 89.99700, 90.00000 and 90.00300; GPX stops at 90.
const std::vector<std::string> kAcrossThePole = {"0", "89.994", "0", "90.006", "P"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOutTest,
    ::testing::Values(LeftOutCase{"ExponentCsv", kExponentLongitudes, "csv", 1, "26"},
                      LeftOutCase{"ExponentGpx", kExponentLongitudes, "gpx", 0, "27"},
                      LeftOutCase{"ExponentGeoJson", kExponentLongitudes, "geojson", 1, "26"},
                      LeftOutCase{"Across180Csv", kAcross180, "csv", 7, ""},
                      LeftOutCase{"Across180Gpx", kAcross180, "gpx", 3, "4"},
                      LeftOutCase{"Across180GeoJson", kAcross180, "geojson", 7, ""},
                      LeftOutCase{"AcrossThePoleGpx", kAcrossThePole, "gpx", 2, "1"},
                      // svg leaves out what gpx does: the map shows the globe.
                      LeftOutCase{"ExponentSvg", kExponentLongitudes, "svg", 0, "27"},
                      LeftOutCase{"Across180Svg", kAcross180, "svg", 3, "4"},
                      LeftOutCase{"AcrossThePoleSvg", kAcrossThePole, "svg", 2, "1"},
                      // kml as gpx, its markers on the globe.
                      LeftOutCase{"ExponentKml", kExponentLongitudes, "kml", 0, "27"},
                      LeftOutCase{"Across180Kml", kAcross180, "kml", 3, "4"},
                      LeftOutCase{"AcrossThePoleKml", kAcrossThePole, "kml", 2, "1"}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return info.param.Name; });

TEST(FormatTest, OptionsThatDoNotFitTheFormatAreUsageErrors) {
  for (const auto& arguments :
       {std::vector<std::string>{"--format", "csv", "--summary", "1", "2", "3", "4"},
        std::vector<std::string>{"--format", "gpx", "--crlf", "1", "2", "3", "4"},
        std::vector<std::string>{"--format", "shp", "1", "2", "3", "4"},
        std::vector<std::string>{"1", "2", "3", "4", "--format"},
        std::vector<std::string>{"--route", "a.txt", "b.txt"}}) {
    const ProgramResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 2) << arguments[1];
    EXPECT_TRUE(SameText(result.Out, ""));
    EXPECT_NE(result.Err.find("Usage: rumbalis-cli"), std::string::npos);
  }
}

// The fields of marker lines "Marker ( LON LAT NAMEh 2 )" for a name without blanks.
std::vector<std::vector<std::string>> FieldsOfLines(const std::string& lines) {
  std::vector<std::vector<std::string>> fields;
  std::istringstream stream(lines);
  std::string marker, open, lon, lat, name;
  while (stream >> marker >> open >> lon >> lat >> name) {
    fields.push_back({lon, lat, name});
    stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return fields;
}

// A list long enough to be made by two threads reaches every format whole and in order.
TEST(FormatTest, LongListsCarryEveryMarkerInOrder) {
  const std::vector<std::string> meridian = {"0", "0", "0", "360", "Hito"};
  const auto expected = FieldsOfLines(Segment("lines", meridian).Out);
  ASSERT_EQ(expected.size(), 159999u);

  const ProgramResult csv = Segment("csv", meridian);
  EXPECT_EQ(csv.ExitStatus, 0);
  auto rows = ReadCsv(csv.Out);
  ASSERT_FALSE(rows.empty());
  rows.erase(rows.begin());  // the header
  EXPECT_TRUE(rows == expected);

  // kml: one marker placemark per line (the waypoints' and the segment's have a style), up to
  // the pole: the 40,000 markers on the globe.
  const ProgramResult kml = Segment("kml", meridian);
  EXPECT_EQ(kml.ExitStatus, 0);
  std::vector<std::vector<std::string>> placemarks;
  std::istringstream kml_lines(kml.Out);
  const std::string name_start = "<Placemark><name>";
  const std::string point_start = "</name><Point><coordinates>";
  for (std::string line; std::getline(kml_lines, line);) {
    const std::size_t point = line.find(point_start);
    if (!line.starts_with(name_start) || point == std::string::npos) continue;
    const std::size_t lon = point + point_start.size();
    const std::size_t comma = line.find(',', lon);
    const std::size_t end = line.find('<', comma);
    placemarks.push_back({line.substr(lon, comma - lon), line.substr(comma + 1, end - comma - 1),
                          line.substr(name_start.size(), point - name_start.size())});
  }
  EXPECT_TRUE(placemarks == decltype(placemarks)(expected.begin(), expected.begin() + 40000));

  // One feature per line, each with the lines' own number texts.
  const ProgramResult geojson = Segment("geojson", meridian);
  EXPECT_EQ(geojson.ExitStatus, 0);
  EXPECT_TRUE(nlohmann::json::accept(geojson.Out));
  std::istringstream document(geojson.Out);
  std::string line;
  std::getline(document, line);  // the collection's start
  std::getline(document, line);  // the segment
  EXPECT_NE(line.find(R"("type":"LineString")"), std::string::npos);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(std::getline(document, line));
    const auto& fields = expected[i];
    ASSERT_EQ(line, R"({"type":"Feature","geometry":{"type":"Point","coordinates":[)" + fields[0] +
                        "," + fields[1] + R"(]},"properties":{"name":")" + fields[2] + "\"}}" +
                        (i + 1 < expected.size() ? "," : ""))
        << i;
  }
}

// A waypoint that a format's route cannot hold is left out with the segments to and from it,
// and nothing else is: the route written reads back to the other segments, each with its own
// ends and name, its chain split there and never joined across it. gpx and kml hold no
// exponent ("1e-3"), geojson no plus sign ("+0").
TEST(FormatTest, AWaypointLeftOutOfARouteTakesOnlyTheSegmentsToAndFromIt) {
  struct Waypoint {
    std::string Lon, Lat, Name;
  };
  const std::vector<Waypoint> route = {
      {"0", "0", "A"},     {"0", "0.009", "B"},  {"1e-3", "0.018", "C"}, {"0", "0.027", "D"},
      {"0", "0.036", "E"}, {"+0", "0.045", "F"}, {"0", "0.054", "G"}};
  std::string route_text;
  for (const Waypoint& w : route) route_text += w.Lon + " " + w.Lat + " " + w.Name + "\n";
  // The segments that arrive at the waypoints `arrivals` (indices), as single segments.
  const auto separate_runs = [&](const std::vector<std::size_t>& arrivals) {
    std::string out;
    for (const std::size_t i : arrivals) {
      const Waypoint& from = route[i - 1];
      const Waypoint& to = route[i];
      out += Cli({"--summary", "--", from.Lon, from.Lat, to.Lon, to.Lat, to.Name}).Out;
    }
    return out;
  };
  const struct {
    std::string Format;
    std::vector<std::size_t> Kept;  // the arrivals of the segments kept
  } cases[] = {{"gpx", {1, 4, 5, 6}}, {"kml", {1, 4, 5, 6}}, {"geojson", {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Format);
    const ProgramResult written = Cli({"--route", "--format", c.Format}, route_text);
    EXPECT_EQ(written.ExitStatus, 0);
    EXPECT_TRUE(SameText(written.Err, "rumbalis-cli: warning: 1 waypoint(s) left out of the " +
                                          c.Format +
                                          " route, with the segments to and from them: their "
                                          "coordinate texts have no valid form there\n"));
    const ProgramResult back = Cli({"--route", "--summary"}, written.Out);
    EXPECT_EQ(back.ExitStatus, 0) << Abridged(back.Err);
    const std::string expected = separate_runs(c.Kept);
    ASSERT_NE(expected.find("Marker ("), std::string::npos);
    EXPECT_TRUE(SameText(back.Out, expected));
  }
}

}  // namespace
