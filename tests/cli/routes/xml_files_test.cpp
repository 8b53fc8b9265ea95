// rumbalis-cli --route with GPX, KML and KMZ files as map programs write them: GDAL's own
// writers' files against the same route as text, Google Earth's recorded tracks, the
// single-byte encodings against the C library's iconv, UTF-16 from a file and a pipe, and a
// route without a segment, whatever the kind of its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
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

// The four points that make-gdal-fixtures.sh gives GDAL, as a text route: named as each
// format names its points (a GPX track's points have no name; a KML placemark's take its).
std::string TextRoute(const std::string& name) {
  const std::string suffix = name.empty() ? "\n" : " " + name + "\n";
  return "-58.5 -34.6" + suffix + "-58.49 -34.595" + suffix + "-58.48 -34.59" + suffix +
         "-58.4725 -34.5875" + suffix;
}

struct GdalFile {
  std::string File;
  std::string Name;
};

void ExpectTheSameRouteAsText(const GdalFile& c) {
  const ProgramResult text = Cli({"--route", "--summary"}, TextRoute(c.Name));
  ASSERT_EQ(text.ExitStatus, 0) << text.Err;
  ASSERT_NE(text.Out.find("Marker ("), std::string::npos);
  const ProgramResult from_file = Cli({"--route", Fixture(c.File), "--summary"});
  EXPECT_EQ(from_file.ExitStatus, 0) << from_file.Err;
  EXPECT_TRUE(SameText(from_file.Err, ""));
  EXPECT_TRUE(SameText(from_file.Out, text.Out));
  const ProgramResult from_pipe = Cli({"--route", "--summary"}, ReadFile(Fixture(c.File)));
  EXPECT_TRUE(SameText(from_pipe.Out, text.Out));
}

// Each of GDAL's writers' files, from a file and a pipe. (The cases of a table run in one
// test: each test is a process of its own.)
TEST(XmlFilesTest, GdalsFilesGiveTheSameRouteAsText) {
  for (const GdalFile& c :
       {GdalFile{"gdal-route.gpx", ""}, GdalFile{"gdal-route.kml", "Costanera"},
        GdalFile{"libkml-route.kml", "Costanera"}, GdalFile{"libkml-route.kmz", "Costanera"}}) {
    SCOPED_TRACE(c.File);
    ExpectTheSameRouteAsText(c);
  }
}

// A recorded track as Google Earth saves it: a gx:MultiTrack of two gx:Tracks, each a chain
// of its own, named after the Placemark; GDAL reads the same two lines.
TEST(XmlFilesTest, GoogleEarthsTracksAreLines) {
  const std::string lines =
      "<kml><Placemark><name>Paseo por la costa</name><MultiGeometry><LineString><coordinates>"
      "-58.5,-34.6 -58.49,-34.595 -58.48,-34.59</coordinates></LineString><LineString>"
      "<coordinates>-0.50,0.000 -0.50,0.009</coordinates></LineString></MultiGeometry>"
      "</Placemark></kml>";
  const ProgramResult expected = Cli({"--route", "--summary"}, lines);
  ASSERT_EQ(expected.ExitStatus, 0) << expected.Err;
  const ProgramResult tracks = Cli({"--route", Fixture("google-earth-tracks.kml"), "--summary"});
  EXPECT_EQ(tracks.ExitStatus, 0) << tracks.Err;
  EXPECT_TRUE(SameText(tracks.Out, expected.Out));

  if (std::string(OGRINFO).find('/') == std::string::npos) {
    GTEST_SKIP() << "ogrinfo (Debian's gdal-bin) is not installed";
  }
  const ProgramResult gdal =
      RunProgram(OGRINFO, {"-ro", "-al", "-q", Fixture("google-earth-tracks.kml")});
  EXPECT_NE(gdal.Out.find("MULTILINESTRING Z ((-58.5 -34.6 12.4,-58.49 -34.595 13.1,-58.48 "
                          "-34.59 12.9),(-0.5 0.0 0,-0.5 0.009 0))"),
            std::string::npos)
      << gdal.Out;
}

// The first marker line of a GPX route whose arrival's name is `name`, in `encoding`.
ProgramResult NamedIn(const std::string& encoding, const std::string& name) {
  return Cli({"--route"}, "<?xml version='1.0' encoding='" + encoding +
                              "'?>\n<gpx><rte><rtept lat='0' lon='0'/><rtept lat='0.009' "
                              "lon='0'><name>" +
                              name + "</name></rtept></rte></gpx>");
}

std::string FirstMarkerName(const std::string& lines) {
  const std::string start = "Marker ( 0.00000 0.00225 ";
  if (!lines.starts_with(start)) return "(no marker: " + Abridged(lines) + ")";
  const std::size_t end = lines.find("1 2 )\n");
  return lines.substr(start.size(), end - start.size());
}

// Every byte of ISO-8859-15 and windows-1252 against the C library's tables, by iconv: the
// same characters; a byte that windows-1252 leaves undefined is refused by both.
TEST(XmlFilesTest, SingleByteEncodingsGiveWhatIconvGives) {
  for (const std::string encoding : {"ISO-8859-15", "windows-1252"}) {
    std::string bytes;
    for (int byte = 0xA0; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    if (encoding == "windows-1252") {
      for (int byte = 0x80; byte <= 0x9F; ++byte) {
        const std::string alone(1, static_cast<char>(byte));
        if (RunProgram(ICONV, {"-f", encoding, "-t", "UTF-8"}, alone).ExitStatus != 0) {
          const ProgramResult refused = NamedIn(encoding, alone);
          EXPECT_EQ(refused.ExitStatus, 2) << byte;
          EXPECT_NE(refused.Err.find("is no character in windows-1252"), std::string::npos)
              << refused.Err;
          continue;
        }
        bytes += alone;
      }
    }
    const ProgramResult iconv = RunProgram(ICONV, {"-f", encoding, "-t", "UTF-8"}, bytes);
    ASSERT_EQ(iconv.ExitStatus, 0) << iconv.Err;
    const ProgramResult ours = NamedIn(encoding, bytes);
    EXPECT_EQ(ours.ExitStatus, 0) << ours.Err;
    EXPECT_EQ(FirstMarkerName(ours.Out), iconv.Out) << encoding;
  }
}

std::string Utf16(const std::string& ascii, bool big_endian) {
  std::string bytes;
  for (const char c : ascii) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

// A UTF-16 document is XML, from a file or a pipe, with a byte order mark or without one (then
// either with its declaration or after blanks); UTF-16 that is not XML is refused.
TEST(XmlFilesTest, Utf16IsReadAsXml) {
  const std::string gpx =
      "<gpx><rte><rtept lat='-34.6' lon='-58.5'/><rtept lat='-34.595' lon='-58.49'><name>Hito"
      "</name></rtept></rte></gpx>";
  const ProgramResult expected = Cli({"--route"}, gpx);
  ASSERT_NE(expected.Out.find("Hito1"), std::string::npos);
  const std::vector<std::string> documents = {
      "\xFF\xFE" + Utf16(gpx, false), "\xFE\xFF" + Utf16(gpx, true),
      Utf16("<?xml version='1.0' encoding='UTF-16'?>" + gpx, true),
      Utf16("<?xml version='1.0'?>\n" + gpx, false), Utf16("\r\n  " + gpx, true)};
  for (const std::string& document : documents) {
    const RouteFile file(document, ".gpx");
    for (const ProgramResult& result :
         {Cli({"--route", file.Path()}), Cli({"--route"}, document)}) {
      EXPECT_EQ(result.ExitStatus, 0) << result.Err;
      EXPECT_TRUE(SameText(result.Out, expected.Out));
    }
  }
  const ProgramResult text = Cli({"--route"}, "\xFF\xFE" + Utf16("0 0\r\n0 1 P\r\n", false));
  EXPECT_EQ(text.ExitStatus, 2);
  EXPECT_TRUE(SameText(text.Out, ""));
  EXPECT_TRUE(SameText(text.Err,
                       "rumbalis-cli: the route is UTF-16 text that is not XML: a text route, "
                       "GeoJSON or CSV is read in UTF-8 (GPX and KML in any encoding); save it "
                       "as UTF-8\n"));
}

// More blanks before the document than a pipe's first read holds: still a GPX.
TEST(XmlFilesTest, BlanksBeforeTheDocumentChangeNothing) {
  const std::string gpx =
      "<gpx><rte><rtept lat='-34.6 ' lon='-58.5'/><rtept lat='-34.595 ' lon='-58.49'/></rte>"
      "</gpx>";
  const ProgramResult expected = Cli({"--", "-58.5", "-34.6", "-58.49", "-34.595", ""});
  for (const std::size_t blanks : {std::size_t{0}, std::size_t{65536}, std::size_t{300000}}) {
    const ProgramResult result = Cli({"--route"}, std::string(blanks, '\n') + gpx);
    EXPECT_EQ(result.ExitStatus, 0) << blanks << ": " << result.Err;
    EXPECT_TRUE(SameText(result.Out, expected.Out)) << blanks;
  }
}

// Whatever its kind, a file that gives no segment is refused, saying what it holds.
TEST(XmlFilesTest, AFileWithoutASegmentIsRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<gpx><rte><rtept lat='1' lon='2'/></rte><wpt lat='3' lon='4'/></gpx>",
       "its only point is at line 1"},
      {"<gpx>\n<wpt lat='3' lon='4'/></gpx>", "its only point is at line 2"},
      {"<kml><Placemark><MultiGeometry><Polygon/><Polygon/><Point><coordinates>1,2"
       "</coordinates></Point></MultiGeometry></Placemark></kml>",
       "its only point is at line 1; it skipped 2 Polygon (only lines and points make a route)"},
      {"<kml><Placemark><LineString><coordinates>1,2</coordinates></LineString><LineString>"
       "<coordinates>3,4</coordinates></LineString><Model/></Placemark></kml>",
       "each of its 2 lines holds a single point; it skipped 1 Model (only lines and points "
       "make a route)"},
      {"<gpx><metadata><name>empty</name></metadata></gpx>", "the file holds no point"}};
  for (const auto& [file, what] : cases) {
    const ProgramResult result = Cli({"--route", "--format", "kml"}, file);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_TRUE(SameText(result.Out, ""));
    EXPECT_TRUE(SameText(result.Err, "rumbalis-cli: the route has no segment: " + what + "\n"))
        << file;
  }
}

}  // namespace
