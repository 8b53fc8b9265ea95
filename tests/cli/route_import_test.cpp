// rumbalis-cli --route with the files that map programs write, GPX, KML and GeoJSON: which
// points make the route and in which order, each line a chain of its own; names; what is wrong
// with a file, reported before any output; hostile files; what rumbalis-cli writes read back
// to the same segments; and GDAL's ogrinfo, an independent reader, on the same files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/refused_route.h"
#include "tests/cli/route_file.h"
#include "tests/cli/route_fixtures.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::Fixture;
using rumbalis::testing::ProgramResult;
using rumbalis::testing::ReadFile;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

struct Segment {
  std::string StartLon, StartLat, ArrivalLon, ArrivalLat, Name;
};

// What single-segment runs give for the segments, one after the other.
std::string SeparateRuns(const std::vector<Segment>& segments) {
  std::string out;
  for (const Segment& s : segments) {
    const ProgramResult single =
        Cli({"--summary", "--", s.StartLon, s.StartLat, s.ArrivalLon, s.ArrivalLat, s.Name});
    EXPECT_EQ(single.ExitStatus, 0);
    out += single.Out;
  }
  return out;
}

const char kSkippedWarning[] =
    "rumbalis-cli: warning: 1 of the route file's geometries skipped (polygons and others): only "
    "lines "
    "and points make a route\n";

struct FixtureCase {
  std::string File;
  std::vector<Segment> Segments;  // of its chains, in order
  std::string Err;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
  *os << c.File;
}

class FixtureTest : public ::testing::TestWithParam<FixtureCase> {};

// Each chain's segments, with the texts and names as the file writes them, and no segment
// from one chain's end to the next one's start (those would give hundreds of markers).
TEST_P(FixtureTest, GivesTheSegmentsOfItsLinesInOrder) {
  const FixtureCase& c = GetParam();
  const std::string expected = SeparateRuns(c.Segments);
  const ProgramResult from_file = Cli({"--route", Fixture(c.File), "--summary"});
  EXPECT_EQ(from_file.ExitStatus, 0);
  EXPECT_TRUE(SameText(from_file.Err, c.Err));
  EXPECT_TRUE(SameText(from_file.Out, expected));
  // Through a pipe the file is kept in a temporary copy for the second pass: the same.
  const ProgramResult from_pipe = Cli({"--route", "-", "--summary"}, ReadFile(Fixture(c.File)));
  EXPECT_TRUE(SameText(from_pipe.Out, expected));
}

// "Costanera" and "Sur" on two lines, indented: the line break a blank, the indent kept.
const std::string kCostanera = "Costanera         Sur";

INSTANTIATE_TEST_SUITE_P(
    Files, FixtureTest,
    ::testing::Values(
        // The route, then the track's two segments; the waypoint is not taken.
        FixtureCase{"device-track.gpx",
                    {{"-58.5", "-34.6", "-58.49", "-34.595", "Hito"},
                     {"-0.50", "0.000", "-0.50", "0.009", " Norte & Sur"},
                     {"1", "1", "1", "1.0045", "<Cdata>"}},
                    ""},
        // Both LineStrings of the MultiGeometry, the altitude left aside; the Point is not
        // taken and the Polygon is skipped.
        FixtureCase{"styled-multigeometry.kml",
                    {{"-58.5", "-34.6", "-58.49", "-34.595", kCostanera},
                     {"-58.49", "-34.595", "-58.48", "-34.59", kCostanera},
                     {"0", "0", "0", "0.0045", kCostanera}},
                    kSkippedWarning},
        // The LineString (its name after its geometry), each line of the MultiLineString (its
        // type after its coordinates) and the GeometryCollection's LineString.
        FixtureCase{"mixed.geojson",
                    {{"-58.5", "-34.6", "-58.49", "-34.595", "Hito"},
                     {"-0.50", "0", "-0.50", "0.009", "Dos"},
                     {"1", "1", "1.0", "1.0045", "Dos"},
                     {"2", "2", "2", "2.009", "Colecci\xC3\xB3n"}},
                    kSkippedWarning}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
      std::string name = info.param.File;
      return name.substr(name.find('.') + 1);
    });

// The README's example: a GPS device's track.
TEST(RouteImportTest, TheReadmeExampleGivesItsMarkerLines) {
  const ProgramResult result = Cli({"--route", std::string(DOCS_SOURCE) + "/ride.gpx"});
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Out,
                       "Marker ( -58.49750 -34.59875 Hito1 2 )\n"
                       "Marker ( -58.49500 -34.59750 Hito2 2 )\n"
                       "Marker ( -58.49250 -34.59625 Hito3 2 )\n"));
}

// Files without lines: their loose points, in order, are one chain.
TEST(RouteImportTest, AFileWithoutLinesGivesItsPointsAsOneChain) {
  const std::vector<Segment> expected = {{"0", "0", "0", "0.009", "B"},
                                         {"0", "0.009", "0", "0.018", "C"}};
  const std::vector<std::string> files = {
      "<gpx><wpt lat='0' lon='0'><name>A</name></wpt><wpt lat='0.009' lon='0'><name>B</name>"
      "</wpt><wpt lat='0.018' lon='0'><name>C</name></wpt></gpx>",
      "<kml><Document><Placemark><name>A</name><Point><coordinates>0,0</coordinates></Point>"
      "</Placemark><Placemark><name>B</name><Point><coordinates>0,0.009,5</coordinates>"
      "</Point></Placemark><Placemark><name>C</name><Point><coordinates>0,0.018</coordinates>"
      "</Point></Placemark></Document></kml>",
      R"({"type":"FeatureCollection","features":[)"
      R"({"type":"Feature","geometry":{"type":"Point","coordinates":[0,0]},"properties":{}},)"
      R"({"type":"Feature","properties":{"name":"B"},"geometry":{"type":"Point",)"
      R"("coordinates":[0,0.009,7]}},{"type":"Feature","properties":{"name":"C"},)"
      R"("geometry":{"type":"MultiPoint","coordinates":[[0,0.018]]}}]})"};
  const std::string expected_out = SeparateRuns(expected);
  for (const std::string& file : files) {
    const ProgramResult result = Cli({"--route", "--summary"}, file);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_TRUE(SameText(result.Out, expected_out)) << file;
  }
}

// Texts are the file's own, never numbers made again: "-0" is not "0". A GPX coordinate is an
// xsd:decimal: the blanks at its ends (a line feed as a reference too) are not part of it,
// and a sign, a point at either end of the digits are its own.
TEST(RouteImportTest, CoordinateTextsReachTheCalculationAsWritten) {
  EXPECT_TRUE(SameText(
      Cli({"--route", "--summary"}, R"({"type":"LineString","coordinates":[[-0,-0.0],[12,5]]})")
          .Out,
      SeparateRuns({{"-0", "-0.0", "12", "5", ""}})));
  EXPECT_TRUE(SameText(Cli({"--route", "--summary"},
                           "<gpx><rte><rtept lon='-0' lat='-0.0'/><rtept lon=' +12.50' "
                           "lat='5.&#10;'><name>N</name></rtept></rte></gpx>")
                           .Out,
                       SeparateRuns({{"-0", "-0.0", "+12.50", "5.", "N"}})));
}

using BadFile = rumbalis::testing::RefusedRoute;

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsOneMessageWithItsPlaceAndNoOutput) {
  rumbalis::testing::ExpectRefused(GetParam());
}

// A route long enough that any output made while reading would show.
std::string ManyRoutePoints() {
  std::string points;
  for (int i = 0; i < 2000; ++i) points += "<rtept lat='0' lon='" + std::to_string(i) + "'/>";
  return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFile{"MalformedXml", "<gpx>\n<rte>" + ManyRoutePoints() + "\n</gpx>",
                "line 3, column 3: malformed XML: mismatched tag"},
        BadFile{"MissingLat", "<gpx><rte>" + ManyRoutePoints() + "\n <rtept lon='1'/></rte></gpx>",
                "line 2, column 2: a <rtept> without its lat attribute"},
        BadFile{"MissingLon", "<gpx>\n<wpt lat='1'/></gpx>",
                "line 2, column 1: a <wpt> without its lon attribute"},
        BadFile{"UnknownXml", "<?xml version='1.0'?>\n<html/>",
                "line 2, column 1: an XML document of an unknown kind: its root element is "
                "<html>, neither <gpx> nor <kml>"},
        BadFile{"GpxWithoutPoints", "<gpx><trk><trkseg/></trk></gpx>",
                "the route has no segment: the file holds no point"},
        BadFile{"EntityDeclared",
                "<!DOCTYPE gpx [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>\n"
                "<gpx><wpt lat='0' lon='0'><name>&b;</name></wpt></gpx>",
                "line 1, column 27: the document declares the entity \"a\": only XML's own "
                "entities and character references are read"},
        BadFile{"EntityUndeclared", "<gpx><wpt lat='0' lon='0'><name>&nbsp;</name></wpt></gpx>",
                "line 1, column 33: malformed XML: undefined entity"},
        BadFile{"KmlTuple",
                "<kml><Placemark><LineString><coordinates>1,2\n 3 </coordinates>"
                "</LineString></Placemark></kml>",
                "line 2: a coordinate tuple is lon,lat or lon,lat,alt, not \"3\""},
        BadFile{"KmlPointTwice",
                "<kml><Placemark>\n<Point><coordinates>1,2 3,4</coordinates></Point>"
                "</Placemark></kml>",
                "line 2, column 1: a <Point> holds one coordinate tuple, this one holds 2"},
        BadFile{"KmlPointWithout", "<kml><Placemark><Point/></Placemark></kml>",
                "line 1, column 17: a <Point> without <coordinates>"},
        BadFile{"KmlWithoutPoints",
                "<kml><Document><Placemark><Polygon/></Placemark></Document></kml>",
                "the route has no segment: the file holds no point; it skipped 1 Polygon (only "
                "lines and points make a route)"},
        BadFile{"Kmz", std::string("PK\x03\x04\x14\0\0\0", 8) + "doc.kml",
                "the route begins as a zip archive but is none: its directory is missing or "
                "damaged"},
        BadFile{"MalformedJson", "{\"type\":\"Point\",\n\"coordinates\":[1,2}",
                "line 2, column 19: malformed JSON: a comma or a ']' expected after the array's "
                "element"},
        BadFile{"CoordinateTrue", "{\"type\":\"LineString\",\"coordinates\":[[0,0],\n[1,true]]}",
                "line 2, column 7: a coordinate that is not a number: true"},
        BadFile{"CoordinateString", "{\"type\":\"Point\",\"coordinates\":[\"1\",2]}",
                "line 1, column 34: a coordinate that is not a number: the string \"1\""},
        BadFile{"PositionShort", "{\"type\":\"MultiPoint\",\"coordinates\":[[0,0],\n [1]]}",
                "line 2, column 2: a position without its two numbers, longitude and latitude"},
        BadFile{"CoordinatesMissing",
                "\n {\"type\":\"Feature\",\"geometry\":{\"type\":\"LineString\"}}",
                "line 2, column 31: a LineString without \"coordinates\""},
        BadFile{"CoordinatesNested", "{\"type\":\"LineString\",\"coordinates\":[[[0,0]]]}",
                "line 1, column 38: a LineString's coordinates are an array of positions, "
                "[[lon, lat], ...]"},
        BadFile{"NameNotString",
                "{\"type\":\"Feature\",\"properties\":{\"name\":true},\"geometry\":null}",
                "line 1, column 43: a \"name\" that is neither a string, a number nor null: true"},
        BadFile{"JsonArray", "[{\"type\":\"Point\",\"coordinates\":[0,0]}]",
                "line 1, column 1: a JSON document of an unknown kind: its root is an array, "
                "not a GeoJSON object"},
        BadFile{"JsonUnknownType", "{\"type\":\"Topology\",\"objects\":{}}",
                "line 1, column 18: a JSON document of an unknown kind: its \"type\" is "
                "\"Topology\", not a GeoJSON type"},
        BadFile{"JsonWithoutType", "{\"coordinates\":[0,0]}",
                "line 1, column 1: a JSON object without a GeoJSON \"type\""}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.Label; });

// A segment that fails is named by the line where its arrival point's element or position
// starts, and the route goes on.
TEST(RouteImportTest, AFailingSegmentIsReportedWithItsArrivalsLine) {
  const std::vector<std::string> files = {
      "<gpx><rte>\n<rtept lat='0' lon='0'/>\n<rtept\n lat='1e307' lon='0'/>\n"
      "<rtept lat='0.009' lon='0'><name>E</name></rtept></rte></gpx>",
      "<kml><Placemark><name>E</name><LineString><coordinates>0,0\n\n0,1e307\n 0,0.009"
      "</coordinates></LineString></Placemark></kml>",
      "{\"type\":\"Feature\",\"properties\":{\"name\":\"E\"},\"geometry\":{\"type\":"
      "\"LineString\",\"coordinates\":[[0,0],\n\n[0,1e307],\n[0,0.009]]}}"};
  const std::vector<std::string> failing_lines = {"3", "3", "3"};
  const std::vector<std::string> next_lines = {"5", "4", "4"};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const ProgramResult result = Cli({"--route"}, files[i]);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_TRUE(SameText(result.Err, "line " + failing_lines[i] +
                                         ": Floating point overflow.\nline " + next_lines[i] +
                                         ": Floating point overflow.\n"))
        << files[i];
  }
}

// What rumbalis-cli writes, read back, gives the same segments: the route of a file of two
// chains, names that begin or end with blanks or hold markup, and a single segment.
TEST(RouteImportTest, WhatRumbalisWritesReadsBackToTheSameSegments) {
  const RouteFile text_route(
      "-58.5 -34.6  lead\n-58.49 -34.595 Hito  2 \n-58.48 -34.59 a<&>\"'\tb\n"
      "-58.48 -34.585 \xC3\xB1"
      "and\xC3\xBA\n");
  struct Source {
    std::vector<std::string> Arguments;
  };
  const std::vector<Source> sources = {{{"--route", Fixture("device-track.gpx")}},
                                       {{"--route", Fixture("mixed.geojson")}},
                                       {{"--route", text_route.Path()}},
                                       {{"--", "-58.5", "-34.6", "-58.49", "-34.595", " Hito "}}};
  for (const Source& source : sources) {
    std::vector<std::string> lines = source.Arguments;
    lines.insert(lines.begin(), "--summary");
    const ProgramResult original = Cli(lines);
    ASSERT_NE(original.Out.find("Marker ("), std::string::npos);
    for (const std::string format : {"gpx", "geojson", "kml"}) {
      std::vector<std::string> arguments = source.Arguments;
      arguments.insert(arguments.begin(), {"--format", format});
      const ProgramResult written = Cli(arguments);
      ASSERT_EQ(written.ExitStatus, 0) << written.Err;
      const RouteFile copy(written.Out, "-written." + format);
      const ProgramResult back = Cli({"--route", copy.Path(), "--summary"});
      EXPECT_EQ(back.ExitStatus, 0) << format << ": " << back.Err;
      EXPECT_TRUE(SameText(back.Out, original.Out)) << format << " " << source.Arguments[1];
    }
  }
}

// Files made to hurt the reader end cleanly: deep nesting (refused in XML and JSON, which a real
// file never nests so deep), a long name, many points.
TEST(RouteImportTest, DeepNestingEndsCleanly) {
  constexpr int kDepth = 100000;
  std::string xml = "<gpx>";
  for (int i = 0; i < kDepth; ++i) xml += "<a>";
  for (int i = 0; i < kDepth; ++i) xml += "</a>";
  xml += "<wpt lat='0' lon='0'/></gpx>";
  const ProgramResult deep_xml = Cli({"--route"}, xml);
  EXPECT_EQ(deep_xml.ExitStatus, 2);
  EXPECT_TRUE(SameText(deep_xml.Err,
                       "rumbalis-cli: line 1, column 3003: XML nested more than 1000 elements "
                       "deep: no GPX or KML document comes near\n"));

  // JSON nested deeper than any GeoJSON needs is refused where it goes too deep, a foreign
  // member's value as the coordinates.
  for (const std::string member : {"deep", "coordinates"}) {
    const std::string json = "{\"type\":\"LineString\",\"coordinates\":[[0,0],[0,1]],\n\"" +
                             member + "\":" + std::string(kDepth, '[') + std::string(kDepth, ']') +
                             "}";
    const ProgramResult deep_json = Cli({"--route"}, json);
    EXPECT_EQ(deep_json.ExitStatus, 2);
    EXPECT_TRUE(SameText(deep_json.Err,
                         "rumbalis-cli: line 2, column " + std::to_string(member.size() + 259) +
                             ": JSON nested deeper than 256 arrays and objects, which no GeoJSON "
                             "needs\n"));
  }
}

// A name's control characters, as they stand or as references, are blanks: a file cannot
// forge marker lines of its own.
TEST(RouteImportTest, ANameCannotStartALineOfItsOwn) {
  const RouteFile gpx(
      "<gpx><rte><rtept lat=\"-34.6\" lon=\"-58.5\"/><rtept lat=\"-34.595\" lon=\"-58.49\">"
      "<name>H&#10;Marker ( 1 1 X 2 )&#13;&#9;&#x85;</name></rtept></rte></gpx>",
      ".gpx");
  const RouteFile text("-58.5 -34.6\n-58.49 -34.595 H\x0bMarker\t( 1 1 X 2 )\r\n");
  const auto markers = [](const std::string& name) {
    return "Marker ( -58.49750 -34.59875 " + name + "1 2 )\n" + "Marker ( -58.49500 -34.59750 " +
           name + "2 2 )\n" + "Marker ( -58.49250 -34.59625 " + name + "3 2 )\n";
  };
  const ProgramResult from_gpx = Cli({"--route", gpx.Path()});
  EXPECT_EQ(from_gpx.ExitStatus, 0) << from_gpx.Err;
  EXPECT_EQ(from_gpx.Out, markers("H Marker ( 1 1 X 2 )   "));
  const ProgramResult from_text = Cli({"--route", text.Path()});
  EXPECT_EQ(from_text.ExitStatus, 0) << from_text.Err;
  EXPECT_EQ(from_text.Out, markers("H Marker ( 1 1 X 2 )"));
}

TEST(RouteImportTest, ALongNameArrivesWhole) {
  const std::string name(8 << 20, 'n');
  const std::string expected = "Marker ( 0.00000 0.00225 " + name + "1 2 )\n";
  for (const std::string& file :
       {"<gpx><rte><rtept lat='0' lon='0'/><rtept lat='0.009' lon='0'><name>" + name +
            "</name></rtept></rte></gpx>",
        R"({"type":"Feature","properties":{"name":")" + name +
            R"("},"geometry":{"type":"LineString","coordinates":[[0,0],[0,0.009]]}})"}) {
    const ProgramResult result = Cli({"--route"}, file);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out.size(), 3 * expected.size());
    EXPECT_TRUE(result.Out.starts_with(expected));
  }
}

// A million waypoints beside a route of one segment without markers: read, checked and left
// aside (a route file's lines come first), in the memory of one.
TEST(RouteImportTest, AMillionPointsAreRead) {
  std::string gpx = "<gpx>";
  for (int i = 0; i < 1000000; ++i) gpx += "<wpt lat='0' lon='0'/>";
  gpx += "<rte><rtept lat='0' lon='0'/><rtept lat='0' lon='0'/></rte></gpx>";
  const RouteFile file(gpx);
  const ProgramResult result = Cli({"--route", file.Path()});
  EXPECT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
  EXPECT_TRUE(SameText(result.Out, ""));
}

// GDAL's reader of GPX, KML and GeoJSON, where it is installed.
ProgramResult OgrInfo(const std::string& path) {
  return RunProgram(OGRINFO, {"-ro", "-al", "-q", path});
}

bool HasOgrInfo() {
  return std::string(OGRINFO).find('/') != std::string::npos;
}

// The geometries that ogrinfo prints, each as its well-known text's first word and numbers.
struct Geometry {
  std::string Type;
  std::vector<double> Numbers;
};

std::vector<Geometry> OgrGeometries(const std::string& text) {
  std::vector<Geometry> geometries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  ")) continue;
    Geometry geometry;
    geometry.Type = line.substr(2, line.find(' ', 2) - 2);
    if (geometry.Type.size() < 2 ||
        geometry.Type.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
      continue;  // a field, not a geometry
    }
    for (char& c : line) {
      if (c == '(' || c == ')' || c == ',') c = ' ';
    }
    std::istringstream words(line.substr(line.find(' ', 2)));
    for (std::string word; words >> word;) {
      char* end = nullptr;
      const double value = std::strtod(word.c_str(), &end);
      if (*end == '\0') geometry.Numbers.push_back(value);
    }
    geometries.push_back(geometry);
  }
  return geometries;
}

// The fixtures are what GDAL reads too: the lines we take are its lines.
TEST(OgrInfoTest, ReadsTheFixturesLinesAsWeDo) {
  if (!HasOgrInfo()) GTEST_SKIP() << "ogrinfo (Debian's gdal-bin) is not installed";
  const ProgramResult kml = OgrInfo(Fixture("styled-multigeometry.kml"));
  ASSERT_EQ(kml.ExitStatus, 0) << kml.Err;
  const auto kml_geometries = OgrGeometries(kml.Out);
  ASSERT_EQ(kml_geometries.size(), 2u) << kml.Out;
  EXPECT_EQ(kml_geometries[0].Type, "GEOMETRYCOLLECTION");
  EXPECT_EQ(kml_geometries[0].Numbers,
            (std::vector<double>{-58.5, -34.6, 10, -58.49, -34.595, 12, -58.48, -34.59, 11, -58.5,
                                 -34.6, 0, 0, 0, 0, 0, 0.0045, 0}));
  EXPECT_EQ(kml_geometries[1].Type, "POLYGON");

  const ProgramResult geojson = OgrInfo(Fixture("mixed.geojson"));
  ASSERT_EQ(geojson.ExitStatus, 0) << geojson.Err;
  std::vector<std::string> types;
  for (const Geometry& geometry : OgrGeometries(geojson.Out)) types.push_back(geometry.Type);
  EXPECT_EQ(types, (std::vector<std::string>{"LINESTRING", "POLYGON", "POINT", "MULTILINESTRING",
                                             "GEOMETRYCOLLECTION"}));

  const ProgramResult gpx = OgrInfo(Fixture("device-track.gpx"));
  ASSERT_EQ(gpx.ExitStatus, 0) << gpx.Err;
  bool found_track = false;
  for (const Geometry& geometry : OgrGeometries(gpx.Out)) {
    if (geometry.Type != "MULTILINESTRING") continue;
    found_track = true;
    EXPECT_EQ(geometry.Numbers, (std::vector<double>{-0.5, 0, -0.5, 0.009, 1, 1, 1, 1.0045}));
  }
  EXPECT_TRUE(found_track) << gpx.Out;
}

// Our KML as GDAL reads it: every waypoint, segment and marker, with the marker lines' values.
TEST(OgrInfoTest, ReadsOurKml) {
  if (!HasOgrInfo()) GTEST_SKIP() << "ogrinfo (Debian's gdal-bin) is not installed";
  const std::vector<std::string> segment = {"--", "-58.5", "-34.6", "-58.49", "-34.595", "Hito"};
  std::vector<std::string> arguments = segment;
  arguments.insert(arguments.begin(), {"--format", "kml"});
  const RouteFile kml(Cli(arguments).Out, ".kml");  // GDAL tells KML by its file name
  const ProgramResult read = OgrInfo(kml.Path());
  ASSERT_EQ(read.ExitStatus, 0) << read.Err;
  const auto geometries = OgrGeometries(read.Out);
  ASSERT_EQ(geometries.size(), 6u) << read.Out;
  EXPECT_EQ(geometries[2].Type, "LINESTRING");
  EXPECT_EQ(geometries[2].Numbers, (std::vector<double>{-58.5, -34.6, -58.49, -34.595}));
  EXPECT_EQ(geometries[3].Type, "POINT");
  EXPECT_EQ(geometries[3].Numbers, (std::vector<double>{-58.4975, -34.59875}));
  EXPECT_EQ(geometries[5].Numbers, (std::vector<double>{-58.4925, -34.59625}));
  EXPECT_NE(read.Out.find("Name (String) = Hito3"), std::string::npos);
}

}  // namespace
