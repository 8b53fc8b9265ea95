// rumbalis-cli --route under hostile input: binary junk, a directory, a megabyte line, a
// hundred thousand waypoints, names that the formats must escape or repair, a reader that
// goes away and a full disk. Every document is read back by a real reader of its format.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/format_readers.h"
#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/cli/svg_picture.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::ProgramResult;
using rumbalis::testing::ProgramSetup;
using rumbalis::testing::ReadCsv;
using rumbalis::testing::ReadSvg;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing::ValidateGpx;
using rumbalis::testing::ValidateSvg;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const ProgramSetup& setup = {}) {
  return RunCliProgram(arguments, setup);
}

ProgramResult RouteFromInput(const std::string& format, const std::string& route) {
  ProgramSetup setup;
  setup.Input = route;
  return Cli({"--route", "--format", format}, setup);
}

const std::vector<std::string> kFormats = {"lines", "json", "csv", "gpx", "geojson", "kml", "svg"};

// A marker as a document gives it back: its point, and its name (the segment's name followed
// by the marker's index).
struct Marker {
  double Lon = 0;
  double Lat = 0;
  std::string Name;
  bool operator==(const Marker&) const = default;
};

void PrintTo(const Marker& marker, std::ostream* os) {
  *os << marker.Lon << " " << marker.Lat << " " << ::testing::PrintToString(marker.Name);
}

// "Marker ( LON LAT NAME 2 )": the name is whatever lies between the latitude's blank and the
// end, blanks and all.
Marker FromMarkerLine(std::string_view line) {
  constexpr std::string_view kStart = "Marker ( ";
  constexpr std::string_view kEnd = " 2 )";
  if (!line.starts_with(kStart) || !line.ends_with(kEnd)) {
    ADD_FAILURE() << "not a marker line: " << ::testing::PrintToString(std::string(line));
    return {};
  }
  std::string_view rest = line.substr(kStart.size(), line.size() - kStart.size() - kEnd.size());
  const auto take_number = [&rest] {
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const std::string text(rest.substr(0, rest.find(' ')));
    rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    return std::stod(text);
  };
  Marker marker;
  marker.Lon = take_number();
  marker.Lat = take_number();
  marker.Name = rest;
  return marker;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<Marker> LinesMarkers(const std::string& text) {
  std::vector<Marker> markers;
  for (const std::string& line : SplitLines(text)) markers.push_back(FromMarkerLine(line));
  return markers;
}

// JSON Lines: one object per segment, its marker lines in "lines" (absent after an error).
std::vector<Marker> JsonMarkers(const std::string& text) {
  std::vector<Marker> markers;
  for (const std::string& line : SplitLines(text)) {
    const auto object = nlohmann::json::parse(line);
    for (const auto& marker_line : object.value("lines", nlohmann::json::array())) {
      markers.push_back(FromMarkerLine(marker_line.get<std::string>()));
    }
  }
  return markers;
}

std::vector<Marker> CsvMarkers(const std::string& text) {
  const auto rows = ReadCsv(text);
  std::vector<Marker> markers;
  if (rows.empty() || rows[0] != std::vector<std::string>{"lon", "lat", "name"}) {
    ADD_FAILURE() << "no CSV header";
    return markers;
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row.size() != 3) {
      ADD_FAILURE() << "row " << i << " has " << row.size() << " fields";
      continue;
    }
    markers.push_back({std::stod(row[0]), std::stod(row[1]), row[2]});
  }
  return markers;
}

std::vector<Marker> GeoJsonMarkers(const std::string& text) {
  const auto document = nlohmann::json::parse(text);
  EXPECT_EQ(document["type"], "FeatureCollection");
  std::vector<Marker> markers;
  for (const auto& feature : document["features"]) {
    if (feature["geometry"]["type"] != "Point") continue;  // a segment
    const auto& coordinates = feature["geometry"]["coordinates"];
    markers.push_back({coordinates[0].get<double>(), coordinates[1].get<double>(),
                       feature["properties"]["name"].get<std::string>()});
  }
  return markers;
}

// The markers of a KML document, read by pugixml: the Point placemarks without a style (the
// waypoints have "#waypoint").
std::vector<Marker> KmlMarkers(const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  EXPECT_TRUE(parsed) << parsed.description();
  std::vector<Marker> markers;
  for (const pugi::xml_node placemark : document.child("kml").child("Document").children()) {
    if (std::string_view(placemark.name()) != "Placemark" || placemark.child("styleUrl")) continue;
    const std::string coordinates = placemark.child("Point").child_value("coordinates");
    const std::size_t comma = coordinates.find(',');
    markers.push_back({std::stod(coordinates.substr(0, comma)),
                       std::stod(coordinates.substr(comma + 1)), placemark.child_value("name")});
  }
  return markers;
}

std::string XPath(const std::string& document, const std::string& expression) {
  const ProgramResult result = RunProgram(XMLLINT, {"--xpath", expression, "-"}, document);
  EXPECT_EQ(result.ExitStatus, 0) << expression << ": " << Abridged(result.Err);
  return result.Out;
}

std::size_t GpxWaypointCount(const std::string& document) {
  return std::stoul(XPath(document, "count(//*[local-name()='wpt'])"));
}

// The k-th waypoint (from 1), its name read as the XML reader decodes it.
Marker GpxMarker(const std::string& document, std::size_t k) {
  const std::string waypoint = "//*[local-name()='wpt'][" + std::to_string(k) + "]";
  std::string text = XPath(document, "concat(" + waypoint + "/@lon, ' ', " + waypoint +
                                         "/@lat, ' ', " + waypoint + "/*[local-name()='name'])");
  if (text.ends_with('\n')) text.pop_back();  // xmllint ends what it prints with a line feed
  std::istringstream fields(text);
  Marker marker;
  fields >> marker.Lon >> marker.Lat;
  fields.get();  // the blank before the name
  std::getline(fields, marker.Name, '\0');
  return marker;
}

// Valid by the schema first; then each waypoint read back (one xmllint run per waypoint, so
// only for short documents).
std::vector<Marker> GpxMarkers(const std::string& document) {
  const ProgramResult validation = ValidateGpx(document);
  EXPECT_EQ(validation.ExitStatus, 0) << Abridged(validation.Err);
  std::vector<Marker> markers;
  if (validation.ExitStatus != 0) return markers;
  const std::size_t count = GpxWaypointCount(document);
  for (std::size_t k = 1; k <= count; ++k) markers.push_back(GpxMarker(document, k));
  return markers;
}

// The markers drawn as elements, each from its title "NAMEh: LON LAT".
std::vector<Marker> SvgElementMarkers(const std::string& document) {
  std::vector<Marker> markers;
  for (const auto& marker : ReadSvg(document).Markers) {
    const std::string& title = marker.Title;
    const std::size_t lat = title.rfind(' ');
    const std::size_t lon = title.rfind(' ', lat - 1);
    if (lat == std::string::npos || lon == std::string::npos || lon < 1 ||
        title.substr(lon - 1, 2) != ": ") {
      ADD_FAILURE() << "not a marker's title: " << Abridged(title);
      continue;
    }
    markers.push_back({std::stod(title.substr(lon + 1)), std::stod(title.substr(lat + 1)),
                       title.substr(0, lon - 1)});
  }
  return markers;
}

// Valid by the SVG 1.1 DTD first.
std::vector<Marker> SvgMarkers(const std::string& document) {
  const ProgramResult validation = ValidateSvg(document);
  EXPECT_EQ(validation.ExitStatus, 0) << Abridged(validation.Err);
  return SvgElementMarkers(document);
}

std::vector<Marker> ReadMarkers(const std::string& format, const std::string& document) {
  if (format == "json") return JsonMarkers(document);
  if (format == "csv") return CsvMarkers(document);
  if (format == "gpx") return GpxMarkers(document);
  if (format == "geojson") return GeoJsonMarkers(document);
  if (format == "svg") return SvgMarkers(document);
  if (format == "kml") return KmlMarkers(document);
  return LinesMarkers(document);
}

// Compares long lists without printing them whole: the count, then the first difference.
void ExpectMarkers(const std::vector<Marker>& actual, const std::vector<Marker>& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    if (actual[i] != expected[i]) {
      EXPECT_EQ(actual[i], expected[i]) << "marker " << i;
      return;
    }
  }
}

// A route on the prime meridian, back and forth between latitudes 0 and 0.009 (a kilometre):
// every segment gives three markers, a quarter of a kilometre apart. `names` are the
// waypoints' names in order; the first names no segment.
std::string BackAndForthRoute(const std::vector<std::string>& names,
                              const std::string& line_end = "\n") {
  std::string route;
  for (std::size_t k = 0; k < names.size(); ++k) {
    route += std::string("0 ") + (k % 2 == 0 ? "0.000" : "0.009");
    if (!names[k].empty()) route += " " + names[k];
    route += line_end;
  }
  return route;
}

// The markers of that route, with each segment's name as the format writes it.
std::vector<Marker> BackAndForthMarkers(const std::vector<std::string>& names) {
  constexpr double kLatitudes[] = {0.00225, 0.00450, 0.00675};
  std::vector<Marker> markers;
  for (std::size_t k = 1; k < names.size(); ++k) {
    const bool north = k % 2 == 1;
    for (int i = 0; i < 3; ++i) {
      markers.push_back({0, kLatitudes[north ? i : 2 - i], names[k] + std::to_string(i + 1)});
    }
  }
  return markers;
}

// 100,000 waypoints through a pipe, in lines of 17 bytes ended by a carriage return and a line
// feed, the last one with no line end at all. As 17 is odd, some line's carriage return falls
// on the last byte of a read of any power-of-two size up to 64 KiB, its line feed in the next.
TEST(HostileRouteTest, AHundredThousandWaypointsInEveryFormat) {
  constexpr int kWaypoints = 100000;
  std::vector<std::string> names;
  for (int k = 0; k < kWaypoints; ++k) {
    const std::string digits = std::to_string(k);
    names.push_back("W" + std::string(6 - digits.size(), '0') + digits);
  }
  std::string route = BackAndForthRoute(names, "\r\n");
  route.resize(route.size() - 2);
  ASSERT_EQ(route.size(), 17u * kWaypoints - 2);
  const std::vector<Marker> expected = BackAndForthMarkers(names);
  ASSERT_EQ(expected.size(), 3u * (kWaypoints - 1));

  for (const std::string& format : kFormats) {
    SCOPED_TRACE(format);
    const ProgramResult result = RouteFromInput(format, route);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_TRUE(SameText(result.Err, ""));
    if (format == "json") {
      EXPECT_EQ(SplitLines(result.Out).size(), kWaypoints - 1u);  // one object per segment
    }
    if (format == "svg") {
      // Elements for the segments that fit in the first 5000 markers, dots for the rest.
      // Too long to validate in good time: read as XML only.
      const std::vector<Marker> drawn(expected.begin(), expected.begin() + 4998);
      ExpectMarkers(SvgElementMarkers(result.Out), drawn);
      EXPECT_NE(result.Out.find(": 294999 dibujados como puntos"), std::string::npos);
      continue;
    }
    if (format != "gpx") {
      ExpectMarkers(ReadMarkers(format, result.Out), expected);
      continue;
    }
    // Too many waypoints to read one by one: valid, counted, and the last one read back.
    const ProgramResult validation = ValidateGpx(result.Out);
    EXPECT_EQ(validation.ExitStatus, 0) << Abridged(validation.Err);
    EXPECT_EQ(GpxWaypointCount(result.Out), expected.size());
    EXPECT_EQ(GpxMarker(result.Out, expected.size()), expected.back());
  }
}

struct HostileName {
  const char* Label;
  std::string Typed;  // as written in the route
  std::string Lines;  // as the lines format holds it: control characters as blanks
  std::string Utf8;   // as json, csv and geojson hold it: bytes that are not UTF-8 as U+FFFD
  std::string Xml;    // as gpx holds it: also characters that XML does not allow as U+FFFD
};

const std::string kFffd = "\xEF\xBF\xBD";  // U+FFFD, the replacement character

// Each name the arrival of one segment of the same route, so that a format must also set
// each segment's name afresh. A route line cannot hold a line feed, and a carriage return at
// its end is part of the line end; one inside a name is a blank, as every control character
// in a name that comes from a file is.
const std::vector<HostileName> kHostileNames = {
    {"Comma", "a,b", "a,b", "a,b", "a,b"},
    {"Quotes", "say \"hi\", 'x'", "say \"hi\", 'x'", "say \"hi\", 'x'", "say \"hi\", 'x'"},
    {"Markup", "<&>\"'</name>", "<&>\"'</name>", "<&>\"'</name>", "<&>\"'</name>"},
    {"Entity", "&amp;&#13;", "&amp;&#13;", "&amp;&#13;", "&amp;&#13;"},
    {"CarriageReturn", "a\rb", "a b", "a b", "a b"},
    {"NulAndStrayByte", std::string("N\0\xFFme", 5), "N \xFFme", "N " + kFffd + "me",
     "N " + kFffd + "me"},
    {"CutShort", "A\xC3", "A\xC3", "A" + kFffd, "A" + kFffd},
    {"OverlongAndSurrogate", "\xC0\xAF\xED\xA0\x80", "\xC0\xAF\xED\xA0\x80",
     kFffd + kFffd + kFffd + kFffd + kFffd, kFffd + kFffd + kFffd + kFffd + kFffd},
    {"Controls", "ctl\x01\x1B[0m\x7F\xC2\x85", "ctl  [0m  ", "ctl  [0m  ", "ctl  [0m  "},
    {"TabAndTrailingBlank", "tab\there ", "tab here ", "tab here ", "tab here "},
    {"NotACharacterInXml", "\u00F1and\u00FA\uFFFF", "\u00F1and\u00FA\uFFFF",
     "\u00F1and\u00FA\uFFFF", "\u00F1and\u00FA\uFFFD"},
    {"ReversedByteOrderMark", "\uFFFE at the start", "\uFFFE at the start", "\uFFFE at the start",
     "\uFFFD at the start"},
    {"LooksLikeAComment", "#not a comment", "#not a comment", "#not a comment", "#not a comment"},
    {"Empty", "", "", "", ""},
};

std::vector<std::string> NamesAsWritten(std::string HostileName::*form) {
  std::vector<std::string> names = {"start"};
  for (const HostileName& name : kHostileNames) names.push_back(name.*form);
  return names;
}

class HostileNamesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HostileNamesTest, StayValidAndReadBackAsTheirText) {
  const std::string& format = GetParam();
  const bool xml = format == "gpx" || format == "kml" || format == "svg";
  std::string HostileName::*form = format == "lines" ? &HostileName::Lines
                                   : xml             ? &HostileName::Xml
                                                     : &HostileName::Utf8;
  const ProgramResult result =
      RouteFromInput(format, BackAndForthRoute(NamesAsWritten(&HostileName::Typed)));
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Err, ""));
  const std::vector<Marker> markers = ReadMarkers(format, result.Out);
  std::vector<Marker> expected = BackAndForthMarkers(NamesAsWritten(form));
  ASSERT_EQ(markers.size(), expected.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    EXPECT_EQ(markers[i], expected[i]) << kHostileNames[i / 3].Label;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostileNamesTest, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// A line of a megabyte, nearly all of it a name that every format must escape, read from a
// file: each document carries it whole.
TEST(HostileRouteTest, AMegabyteNameInEveryFormat) {
  std::string name;
  while (name.size() < (1u << 20)) name += "a<&\"', \xC3\xA9";
  const std::vector<std::string> names = {"", name};
  const RouteFile file(BackAndForthRoute(names));
  const std::vector<Marker> expected = BackAndForthMarkers(names);
  for (const std::string& format : kFormats) {
    SCOPED_TRACE(format);
    const ProgramResult result = Cli({"--route", file.Path(), "--format", format});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_TRUE(SameText(result.Err, ""));
    const std::vector<Marker> markers = ReadMarkers(format, result.Out);
    ASSERT_EQ(markers.size(), expected.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
      EXPECT_TRUE(markers[i] == expected[i]) << "marker " << i;  // a megabyte is not printed
    }
  }
}

// A route that fails at lines 4 and 5 (0.009 to 1e307 overflows, and so does 1e307 to
// 0.018): the markers of the segments around the failures, a document that is still valid,
// and the failing lines named on standard error.
TEST(HostileRouteTest, FailingSegmentsInTheMiddleLeaveValidDocuments) {
  const char route[] =
      "# line 1\n"
      "0 0 A\n"
      "0 0.009 B\n"
      "0 1e307 C\n"
      "0 0.018 D\n"
      "0 0.027 E\n";
  const std::vector<Marker> expected = {{0, 0.00225, "B1"}, {0, 0.0045, "B2"}, {0, 0.00675, "B3"},
                                        {0, 0.02025, "E1"}, {0, 0.0225, "E2"}, {0, 0.02475, "E3"}};
  for (const char* format : {"json", "csv", "gpx", "geojson", "kml", "svg"}) {
    SCOPED_TRACE(format);
    const ProgramResult result = RouteFromInput(format, route);
    EXPECT_EQ(result.ExitStatus, 1);
    // gpx's and kml's routes cannot hold 1e307, a waypoint left out with a warning after the
    // errors.
    const std::string name(format);
    const std::string left_out =
        name == "gpx" || name == "kml"
            ? "rumbalis-cli: warning: 1 waypoint(s) left out of the " + name +
                  " route, with the segments to and from them: their coordinate texts have no "
                  "valid form there\n"
            : "";
    EXPECT_TRUE(SameText(result.Err,
                         "line 4: Floating point overflow.\nline 5: Floating point "
                         "overflow.\n" +
                             left_out));
    EXPECT_EQ(ReadMarkers(format, result.Out), expected);
  }
}

// The named line is one a route cannot have: a single field.
void ExpectSingleFieldLineNamed(const ProgramResult& result, const std::string& route) {
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_TRUE(SameText(result.Out, ""));
  const std::string prefix = "rumbalis-cli: line ";
  ASSERT_TRUE(result.Err.starts_with(prefix)) << Abridged(result.Err);
  const std::size_t number = std::stoul(result.Err.substr(prefix.size()));
  EXPECT_NE(result.Err.find("Usage: rumbalis-cli"), std::string::npos);
  std::istringstream lines(route);
  std::string line;
  for (std::size_t i = 0; i < number; ++i) ASSERT_TRUE(std::getline(lines, line)) << number;
  if (line.ends_with('\r')) line.pop_back();
  const std::size_t start = line.find_first_not_of(" \t");
  ASSERT_NE(start, std::string::npos) << "line " << number << " is blank";
  line = line.substr(start, line.find_last_not_of(" \t") + 1 - start);
  EXPECT_NE(line.front(), '#');
  EXPECT_EQ(line.find_first_of(" \t"), std::string::npos) << "line " << number << " has fields";
}

// Bytes of every value, NULs among them, as a file and through a pipe.
TEST(HostileRouteTest, BinaryJunkIsAUsageErrorNamingALineWithASingleField) {
  std::mt19937 generator(6);  // fixed: the same junk on every run
  std::string random_bytes;
  while (random_bytes.size() < (1u << 16)) random_bytes += static_cast<char>(generator());
  std::string every_byte = "0 0 start\n";
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  }
  const std::vector<std::string> junk = {random_bytes, std::string(1000, '\0'), every_byte,
                                         "0 0\n0 0.009 B\n" + std::string(3, '\0') + "\r\n"};
  for (const std::string& route : junk) {
    const RouteFile file(route);
    ExpectSingleFieldLineNamed(Cli({"--route", file.Path()}), route);
    for (const std::string& format : kFormats) {
      SCOPED_TRACE(format);
      ExpectSingleFieldLineNamed(RouteFromInput(format, route), route);
    }
  }
}

TEST(HostileRouteTest, ADirectoryIsNotARoute) {
  std::string folder = ::testing::TempDir();
  if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  for (const std::string& format : kFormats) {
    SCOPED_TRACE(format);
    const ProgramResult result = Cli({"--route", folder, "--format", format});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_TRUE(SameText(result.Out, ""));
    EXPECT_TRUE(SameText(result.Err,
                         "rumbalis-cli: cannot open the route " + folder + ": Is a directory\n"));
  }
}

// A reader that takes a few bytes of a route's megabytes and goes away.
TEST(HostileRouteTest, AReaderThatGoesAwayEndsEveryFormatQuietly) {
  std::vector<std::string> names(100000, "P");
  const std::string route = BackAndForthRoute(names);
  for (const bool sigpipe_ignored : {false, true}) {
    for (const std::string& format : kFormats) {
      SCOPED_TRACE(format + (sigpipe_ignored ? " SIGPIPE ignored" : ""));
      ProgramSetup setup;
      setup.Input = route;
      setup.OutputLimit = 16;
      setup.SigpipeIgnored = sigpipe_ignored;
      const ProgramResult result = Cli({"--route", "--format", format}, setup);
      // Ended by SIGPIPE as a pipe's writer is, or a quiet exit; never a crash or a message.
      EXPECT_TRUE(result.ExitStatus == 128 + SIGPIPE || result.ExitStatus == 0)
          << result.ExitStatus;
      EXPECT_TRUE(SameText(result.Err, ""));
      EXPECT_GE(result.Out.size(), 16u);
    }
  }
}

TEST(HostileRouteTest, AFullDiskIsReportedOnceWithStatusThree) {
  ProgramSetup setup;
  setup.Input = BackAndForthRoute({"A", "B", "C"});
  setup.OutputPath = "/dev/full";
  for (const std::string& format : kFormats) {
    SCOPED_TRACE(format);
    const ProgramResult result = Cli({"--route", "--format", format}, setup);
    EXPECT_EQ(result.ExitStatus, 3);
    EXPECT_TRUE(
        SameText(result.Err, "rumbalis-cli: cannot write the output: No space left on device\n"));
  }
}

}  // namespace
