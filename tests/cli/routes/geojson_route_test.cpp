// rumbalis-cli --route with GeoJSON as map programs write it: names that are null or numbers,
// numbers of any magnitude, the reference system a "crs" names, RFC 8142 text sequences and
// newline-delimited GeoJSON, GDAL's own output against the same route as text, and files made
// to hurt the reader (deep nesting, long texts, members in an order that makes points wait).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/refused_route.h"
#include "tests/cli/route_file.h"
#include "tests/cli/run_program.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::CliCommand;
using rumbalis::testing::CliRunsOnWindows;
using rumbalis::testing::ProgramResult;
using rumbalis::testing::RouteFile;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

// What the route gives as text routes, one per chain, one after the other.
std::string AsTextRoutes(const std::vector<std::string>& chains) {
  std::string out;
  for (const std::string& chain : chains) {
    const ProgramResult text = RunCliProgram({"--route", "--summary"}, chain);
    EXPECT_EQ(text.ExitStatus, 0) << text.Err;
    out += text.Out;
  }
  return out;
}

struct GoodFile {
  std::string Label;
  std::string Document;
  std::vector<std::string> Chains;  // the same route as text routes
};

void PrintTo(const GoodFile& c, std::ostream* os) {
  *os << c.Label;
}

class GoodGeoJsonTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodGeoJsonTest, GivesTheRouteOfTheSameText) {
  const GoodFile& c = GetParam();
  const ProgramResult result = RunCliProgram({"--route", "--summary"}, c.Document);
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_TRUE(SameText(result.Err, ""));
  EXPECT_TRUE(SameText(result.Out, AsTextRoutes(c.Chains)));
}

std::string LineFeature(const std::string& name, const std::string& coordinates) {
  return R"({"type":"Feature","properties":{"name":)" + name +
         R"(},"geometry":{"type":"LineString","coordinates":)" + coordinates + "}}";
}

std::string WithCrs(const std::string& crs) {
  return R"({"type":"FeatureCollection","crs":)" + crs + R"(,"features":[)" +
         LineFeature("\"A\"", "[[0,0],[0,0.009]]") + "]}";
}

std::string NamedCrs(const std::string& name) {
  return WithCrs(R"({"type":"name","properties":{"name":")" + name + R"("}})");
}

const std::string kNorth = "0 0\n0 0.009 A\n";

INSTANTIATE_TEST_SUITE_P(
    Files, GoodGeoJsonTest,
    ::testing::Values(
        // GDAL writes an empty field as null: a point without a name.
        GoodFile{"NameNull", LineFeature("null", "[[0,0],[0,0.009]]"), {"0 0\n0 0.009\n"}},
        // A number is its text, as written.
        GoodFile{
            "NameNumber", LineFeature("-0.50e1", "[[0,0],[0,0.009]]"), {"0 0\n0 0.009 -0.50e1\n"}},
        // What GDAL writes for EPSG:4326 (the names of WGS 84 longitude and latitude that are
        // read: geojson_crs_test.cpp), and the form of GeoJSON's drafts.
        GoodFile{"CrsOfGdal", NamedCrs("urn:ogc:def:crs:OGC:1.3:CRS84"), {kNorth}},
        GoodFile{
            "CrsOfTheDrafts", WithCrs(R"({"type":"EPSG","properties":{"code":4326}})"), {kNorth}},
        // RFC 8142: a record separator before each text; each text's lines are chains.
        GoodFile{"TextSequence",
                 "\x1E" + LineFeature("\"A\"", "[[0,0],[0,0.009]]") + "\n\x1E" +
                     LineFeature("\"B\"", "[[1,0],[1,0.009]]") + "\n",
                 {kNorth, "1 0\n1 0.009 B\n"}},
        // One text per line, bare geometries among them, lines ended as on Windows.
        GoodFile{"NewlineDelimited",
                 LineFeature("\"A\"", "[[0,0],[0,0.009]]") + "\r\n" +
                     R"({"type":"LineString","coordinates":[[1,0],[1,0.009]]})" + "\r\n\r\n",
                 {kNorth, "1 0\n1 0.009\n"}},
        // Without lines, the points of every text are one chain.
        GoodFile{"PointsOfASequence",
                 "{\"type\":\"Point\",\"coordinates\":[0,0]}\n"
                 "{\"type\":\"Feature\",\"properties\":{\"name\":\"A\"},\"geometry\":"
                 "{\"type\":\"MultiPoint\",\"coordinates\":[[0,0.009]]}}\n",
                 {kNorth}},
        // geojson.io: the properties first, each geometry's type after its coordinates.
        GoodFile{"GeojsonIo",
                 "{\n  \"type\": \"FeatureCollection\",\n  \"features\": [\n    {\n"
                 "      \"type\": \"Feature\",\n      \"properties\": {},\n"
                 "      \"geometry\": {\n        \"coordinates\": [\n"
                 "          [\n            -58.5,\n            -34.6\n          ],\n"
                 "          [\n            -58.49,\n            -34.595\n          ]\n"
                 "        ],\n        \"type\": \"LineString\"\n      },\n      \"id\": 0\n"
                 "    }\n  ]\n}",
                 {"-58.5 -34.6\n-58.49 -34.595\n"}},
        // A UTF-8 byte order mark, as RFC 8259 lets a reader take.
        GoodFile{
            "ByteOrderMark", "\xEF\xBB\xBF" + LineFeature("\"A\"", "[[0,0],[0,0.009]]"), {kNorth}}),
    [](const ::testing::TestParamInfo<GoodFile>& info) { return info.param.Label; });

using BadFile = rumbalis::testing::RefusedRoute;

class BadGeoJsonTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadGeoJsonTest, IsOneMessageWithItsPlaceAndNoOutput) {
  rumbalis::testing::ExpectRefused(GetParam());
}

const std::string kOnlyWgs84 =
    " (the \"crs\"), not in longitude and latitude degrees of WGS 84: only those are read";

// A feature of 1000 positions, so that any output made while reading would show.
const std::string kLongFeature = [] {
  std::string positions = "[0,0]";
  for (int i = 1; i < 1000; ++i) positions += ",[0," + std::to_string(i) + "]";
  return LineFeature("\"A\"", "[" + positions + "]");
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGeoJsonTest,
    ::testing::Values(
        // As `ogr2ogr -t_srs EPSG:3857` writes it: metres, which are no degrees.
        BadFile{"CrsInMetres",
                "{\"type\": \"FeatureCollection\",\n\"crs\": { \"type\": \"name\", \"properties\": "
                "{ \"name\": \"urn:ogc:def:crs:EPSG::3857\" } },\n\"features\": [" +
                    kLongFeature + "]}",
                "line 2, column 8: the coordinates are in the reference system "
                "\"urn:ogc:def:crs:EPSG::3857\"" +
                    kOnlyWgs84},
        BadFile{"CrsOfTheDraftsInMetres", WithCrs(R"({"type":"EPSG","properties":{"code":3857}})"),
                "line 1, column 35: the coordinates are in the reference system \"EPSG:3857\"" +
                    kOnlyWgs84},
        BadFile{"CrsLinked",
                WithCrs(R"({"type":"link","properties":{"href":"http://example.com/crs/42",)"
                        R"("type":"proj4"}})"),
                "line 1, column 35: the coordinates are in a reference system given by the link "
                "\"http://example.com/crs/42\" (the \"crs\"): only longitude and latitude in "
                "degrees of WGS 84 are read"},
        BadFile{"CrsNull", WithCrs("null"),
                "line 1, column 38: the \"crs\" is null, which says that no reference system can "
                "be assumed: only longitude and latitude in degrees of WGS 84 are read"},
        BadFile{"CrsOnAGeometry",
                R"({"type":"Point","crs":{"type":"name","properties":{"name":"EPSG:32721"}},)"
                R"("coordinates":[0,0]})",
                "line 1, column 23: the coordinates are in the reference system \"EPSG:32721\"" +
                    kOnlyWgs84},
        BadFile{"NameTrue", LineFeature("true", "[[0,0],[0,1]]"),
                "line 1, column 43: a \"name\" that is neither a string, a number nor null: true"},
        BadFile{"NameObject", LineFeature("{}", "[[0,0],[0,1]]"),
                "line 1, column 40: a \"name\" that is neither a string, a number nor null: an "
                "object"},
        BadFile{"NumberWithLeadingZero",
                "{\"type\":\"LineString\",\"coordinates\":[[0,0],\n[0,01]]}",
                "line 2, column 4: malformed JSON: \"01\" is not a number"},
        BadFile{"Infinity", "{\"type\":\"Point\",\"coordinates\":[0,-Infinity]}",
                "line 1, column 34: malformed JSON: \"-\" is not a number"},
        BadFile{"NaN", "{\"type\":\"Point\",\"coordinates\":[0,NaN]}",
                "line 1, column 34: malformed JSON: a value expected (a string, a number, an "
                "object, an array, true, false or null)"},
        // A text cut short by the next record separator, as RFC 8142 foresees.
        BadFile{"SequenceTextCutShort",
                "\x1E" + LineFeature("\"A\"", "[[0,0],[0,0.009]]") +
                    "\n\x1E{\"type\":\"Feature\",\"properties\":{\"name\":\"B\n\x1E" +
                    LineFeature("\"C\"", "[[0,0],[0,0.009]]") + "\n",
                "line 2, column 43: malformed JSON: a control character (a line break, say) "
                "inside a string, where JSON writes an escape"},
        BadFile{"SequenceTextCutShortOutsideAString",
                "\x1E{\"type\":\"LineString\",\"coordinates\":[[0,0],[0,1]\n\x1E" + kLongFeature,
                "line 2, column 1: malformed JSON: a text of the sequence cut short by the next "
                "record separator (0x1E)"},
        BadFile{"TwoTextsOnALine", kLongFeature + " " + kLongFeature,
                "line 1, column " + std::to_string(kLongFeature.size() + 2) +
                    ": malformed JSON: more after the JSON text ends, on the same line "
                    "(newline-delimited GeoJSON puts each text on a line of its own)"},
        BadFile{"TwoTextsAfterOneSeparator", "\x1E" + kLongFeature + "\n" + kLongFeature,
                "line 2, column 1: malformed JSON: a second JSON text after one record "
                "separator (0x1E): a text sequence puts one before each text"},
        BadFile{"SeparatorInALineSequence", kLongFeature + "\n\x1E" + kLongFeature,
                "line 2, column 2: malformed JSON: a record separator (0x1E) before a JSON text, "
                "in a sequence whose first text has none"},
        BadFile{"NulAfterTheText", kLongFeature + std::string(1, '\0'),
                "line 1, column " + std::to_string(kLongFeature.size() + 1) +
                    ": malformed JSON: more after the JSON text ends, on the same line "
                    "(newline-delimited GeoJSON puts each text on a line of its own)"},
        // Told from its first bytes, before the JSON reader sees it.
        BadFile{"Utf16", std::string("{\0\"\0t\0y\0p\0e\0\"\0:\0", 16),
                "the route is UTF-16 text that is not XML: a text route, GeoJSON or CSV is read in "
                "UTF-8 (GPX and KML in any encoding); save it as UTF-8"},
        BadFile{"NameNotUtf8", LineFeature("\"\xC3(\"", "[[0,0],[0,1]]"),
                "line 1, column 41: malformed JSON: a string that is not UTF-8"},
        // Messages quote a short excerpt of a long text.
        BadFile{
            "LongNumberWhereAnObjectGoes",
            R"({"type":"Feature","properties":null,"geometry":)" + std::string(1 << 20, '7') + "}",
            "line 1, column 1048623: a GeoJSON member or element that is not what GeoJSON "
            "puts there: the number \"7777777777777777777777777777777777777777...\""},
        BadFile{
            "LongMalformedNumber",
            R"({"type":"Point","coordinates":[0,)" + std::string(1 << 20, '7') + "e]}",
            "line 1, column 34: malformed JSON: \"7777777777777777777777777777777777777777...\" "
            "is not a number"},
        BadFile{"LongType",
                R"({"type":")" + std::string(1 << 20, 'T') + R"(","coordinates":[0,0]})",
                "line 1, column 1048586: a JSON document of an unknown kind: its \"type\" is "
                "\"TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT...\", not a GeoJSON type"},
        BadFile{"LongCrsName", NamedCrs(std::string(1 << 20, 'C')),
                "line 1, column 35: the coordinates are in the reference system "
                "\"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC...\"" +
                    kOnlyWgs84}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.Label; });

// A number beyond the double range is its text, as in a text route: the segments it ends
// fail with the calculation's message, and the route goes on.
TEST(GeoJsonNumbersTest, ANumberOfAnyMagnitudeIsItsText) {
  const ProgramResult text =
      RunCliProgram({"--route", "--summary"}, "0 0 C\n0 1e400 C\n0 0.009 C\n");
  ASSERT_EQ(text.ExitStatus, 1);
  ASSERT_TRUE(
      SameText(text.Err, "line 2: Floating point overflow.\nline 3: Floating point overflow.\n"));
  const ProgramResult geojson = RunCliProgram(
      {"--route", "--summary"}, LineFeature("\"C\"", "[[0,0],\n[0,1e400],\n[0,0.009]]"));
  EXPECT_EQ(geojson.ExitStatus, 1);
  EXPECT_TRUE(SameText(geojson.Out, text.Out));
  EXPECT_TRUE(SameText(geojson.Err, text.Err));
}

// What --format geojson writes reads back to the same segments, a number beyond the double
// range included.
TEST(GeoJsonNumbersTest, WhatGeoJsonFormatWritesReadsBack) {
  const std::string route = "0 0 A\n0 1e99999 B\n0 0.009 C\n0 0.018 D\n";
  const ProgramResult text = RunCliProgram({"--route", "--summary"}, route);
  ASSERT_EQ(text.ExitStatus, 1);
  const ProgramResult written = RunCliProgram({"--route", "--format", "geojson"}, route);
  ASSERT_EQ(written.ExitStatus, 1);
  ASSERT_NE(written.Out.find("1e99999"), std::string::npos);
  const ProgramResult back = RunCliProgram({"--route", "--summary"}, written.Out);
  EXPECT_EQ(back.ExitStatus, 1);
  EXPECT_TRUE(SameText(back.Out, text.Out));
  // The lines are the document's: only the messages' line numbers differ.
  EXPECT_EQ(std::count(back.Err.begin(), back.Err.end(), '\n'), 2) << back.Err;
}

// Members in the orders that make points wait: the properties after the geometry, the type
// after the coordinates. Their points are kept in a spool, not in memory: under a limit of the
// address space that holding them would exceed, the route is read.
TEST(GeoJsonMemoryTest, PointsThatWaitTakeNoMoreMemory) {
#if RUMBALIS_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve far more address space than any limit here";
#endif
  const std::vector<std::string> command = CliCommand();
  if (command.size() != 1 || CliRunsOnWindows()) {
    GTEST_SKIP() << "a limit of the address space is set for a program run natively";
  }
  std::string positions = "[0,0]";
  for (int i = 1; i < 200000; ++i) positions += ",[0,0]";
  const std::vector<std::string> documents = {
      R"({"type":"Feature","geometry":{"type":"LineString","coordinates":[)" + positions +
          R"(]},"properties":{"name":"N"}})",
      R"({"type":"Feature","properties":{"name":"N"},"geometry":{"coordinates":[)" + positions +
          R"(],"type":"LineString"}})"};
  for (const std::string& document : documents) {
    const RouteFile file(document, ".geojson");
    const ProgramResult result =
        RunProgram("/bin/sh", {"-c", "ulimit -v 12000 && exec \"$@\"", "sh", command.front(),
                               "--route", "--format", "csv", file.Path()});
    EXPECT_EQ(result.ExitStatus, 0) << Abridged(result.Err);
    EXPECT_TRUE(SameText(result.Out, "lon,lat,name\n"));
  }
}

// Nested GeometryCollections: read as deep as they may go, refused beyond at once (a million
// deep once took a quarter of an hour).
TEST(GeoJsonNestingTest, NestedCollectionsAreReadOrRefusedAtOnce) {
  const auto nested = [](int depth) {
    std::string document;
    for (int i = 0; i < depth; ++i) document += R"({"type":"GeometryCollection","geometries":[)";
    document += R"({"type":"LineString","coordinates":[[0,0],[0,0.009]]})";
    for (int i = 0; i < depth; ++i) document += "]}";
    return document;
  };
  // Each collection is two levels (its object and its geometries), its line's positions
  // three more.
  const ProgramResult deepest = RunCliProgram({"--route", "--summary"}, nested(126));
  EXPECT_EQ(deepest.ExitStatus, 0) << deepest.Err;
  EXPECT_TRUE(SameText(deepest.Out, AsTextRoutes({"0 0\n0 0.009\n"})));
  const ProgramResult too_deep = RunCliProgram({"--route"}, nested(1000000));
  EXPECT_EQ(too_deep.ExitStatus, 2);
  EXPECT_TRUE(SameText(too_deep.Err,
                       "rumbalis-cli: line 1, column 5505: JSON nested deeper than 256 arrays and "
                       "objects, which no GeoJSON needs\n"));
}

// GDAL's own GeoJSON writers, as ogr2ogr runs them, against the same route as text.
class GdalGeoJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(OGR2OGR).find('/') == std::string::npos) {
      GTEST_SKIP() << "ogr2ogr (Debian's gdal-bin) is not installed";
    }
  }

  // What ogr2ogr writes in `format` with `options` from a CSV of WKT geometries.
  std::string Written(const std::vector<std::string>& options) {
    const RouteFile source(
        "WKT,name\n"
        "\"LINESTRING (-58.5 -34.6,-58.49 -34.595,-58.48 -34.59)\",Costanera\n"
        "\"POINT (-58.4 -34.5)\",Faro\n"
        "\"MULTILINESTRING ((-0.50 0,-0.50 0.009),(1 1,1 1.0045))\",\n",
        "-geojson-source.csv");
    const std::string path = ::testing::TempDir() + "gdal-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::remove(path.c_str());
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"-oo", "KEEP_GEOM_COLUMNS=NO", path, source.Path()});
    const ProgramResult run = RunProgram(OGR2OGR, arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string written;
    if (file == nullptr) return written;
    for (int c; (c = std::fgetc(file)) != EOF;) written += static_cast<char>(c);
    std::fclose(file);
    std::remove(path.c_str());
    return written;
  }
};

TEST_F(GdalGeoJsonTest, ReadsWhatGdalWritesAsTheSameRouteAsText) {
  const std::string expected =
      AsTextRoutes({"-58.5 -34.6\n-58.49 -34.595 Costanera\n-58.48 -34.59 Costanera\n",
                    "-0.50 0\n-0.50 0.009\n", "1 1\n1 1.0045\n"});
  const std::vector<std::vector<std::string>> writers = {{"-f", "GeoJSON", "-a_srs", "EPSG:4326"},
                                                         {"-f", "GeoJSON", "-lco", "RFC7946=YES"},
                                                         {"-f", "GeoJSONSeq", "-lco", "RS=YES"},
                                                         {"-f", "GeoJSONSeq"}};
  for (const auto& writer : writers) {
    const std::string written = Written(writer);
    SCOPED_TRACE(writer[1] + " " + writer.back() + ": " + Abridged(written));
    if (writer[1] == "GeoJSONSeq") {
      EXPECT_EQ(written.starts_with("\x1E"), writer.size() > 2);
    }
    const ProgramResult result = RunCliProgram({"--route", "--summary"}, written);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_TRUE(SameText(result.Out, expected));
  }
}

TEST_F(GdalGeoJsonTest, RefusesWhatGdalWritesInMetres) {
  const std::string written =
      Written({"-f", "GeoJSON", "-s_srs", "EPSG:4326", "-t_srs", "EPSG:3857"});
  const ProgramResult result = RunCliProgram({"--route"}, written);
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_TRUE(SameText(result.Out, ""));
  EXPECT_NE(result.Err.find("the reference system \"urn:ogc:def:crs:EPSG::3857\""),
            std::string::npos)
      << result.Err;
}

}  // namespace
