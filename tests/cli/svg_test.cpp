// rumbalis-cli --format svg read back by an XML reader: every part of the picture where the
// projection puts it, long lists as paths of dots, and what the caption says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/format_readers.h"
#include "tests/cli/run_program.h"
#include "tests/cli/svg_picture.h"
#include "tests/same_text.h"

namespace {

using rumbalis::testing::Distance;
using rumbalis::testing::Pixel;
using rumbalis::testing::ProgramResult;
using rumbalis::testing::ReadSvg;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::SvgPicture;
using rumbalis::testing::ValidateSvg;
using rumbalis::testing_support::Abridged;
using rumbalis::testing_support::SameText;

constexpr double kMapWidth = 800;
// Coordinates are rounded to hundredths of a pixel: two of them differ by a hundredth at most.
constexpr double kRounding = 0.01;
const std::string kFffd = "\xEF\xBF\xBD";  // U+FFFD, the replacement character

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& fields) {
  options.push_back("--");
  options.insert(options.end(), fields.begin(), fields.end());
  return options;
}

ProgramResult Svg(const std::vector<std::string>& fields) {
  return Cli(With({"--format", "svg"}, fields));
}

ProgramResult SvgRoute(const std::string& route) {
  return Cli({"--route", "--format", "svg"}, route);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The title each marker line's marker gets, "NAMEh: LON LAT", for names without blanks.
std::vector<std::string> MarkerTitles(const std::string& lines) {
  std::vector<std::string> titles;
  for (const std::string& line : SplitLines(lines)) {
    std::istringstream fields(line);
    std::string marker, open, lon, lat, name;
    fields >> marker >> open >> lon >> lat >> name;
    titles.push_back(name + ": " + lon + " " + lat);
  }
  return titles;
}

// Valid SVG 1.1, then read back.
SvgPicture ValidPicture(const std::string& document) {
  const ProgramResult validation = ValidateSvg(document);
  EXPECT_EQ(validation.ExitStatus, 0) << Abridged(validation.Err);
  return ReadSvg(document);
}

double Cross(Pixel a, Pixel b) {
  return a.X * b.Y - a.Y * b.X;
}

Pixel Between(Pixel from, Pixel to, double share) {
  return {from.X + share * (to.X - from.X), from.Y + share * (to.Y - from.Y)};
}

// How far `point` lies from the segment between `from` and `to`.
double DistanceFromSegment(Pixel point, Pixel from, Pixel to) {
  const Pixel along = {to.X - from.X, to.Y - from.Y};
  const double length_squared = along.X * along.X + along.Y * along.Y;
  const double share = std::clamp(
      ((point.X - from.X) * along.X + (point.Y - from.Y) * along.Y) / length_squared, 0.0, 1.0);
  return Distance(point, Between(from, to, share));
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct SegmentCase {
  std::string Label;
  std::vector<std::string> Fields;  // START_LON START_LAT ARRIVAL_LON ARRIVAL_LAT NAME
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
  *os << c.Label;
}

class SegmentPictureTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentPictureTest, DrawsTheSegmentAsItsKilometresGo) {
  const std::vector<std::string>& f = GetParam().Fields;
  const ProgramResult result = Svg(f);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Err, ""));
  const SvgPicture picture = ValidPicture(result.Out);
  ASSERT_TRUE(picture.Parsed);
  EXPECT_EQ(picture.Width, kMapWidth);
  EXPECT_GT(picture.Height, picture.MapHeight);  // the caption band below the map

  // The ends, named as the window names them, with their coordinate texts as typed.
  ASSERT_EQ(picture.Waypoints.size(), 2u);
  const auto& start = picture.Waypoints[0];
  const auto& arrival = picture.Waypoints[1];
  EXPECT_EQ(start.Label, "Punto Inicial");
  EXPECT_EQ(start.Title, "Punto Inicial: " + f[0] + " " + f[1]);
  EXPECT_EQ(arrival.Label, "Punto Llegada");
  EXPECT_EQ(arrival.Title, "Punto Llegada: " + f[2] + " " + f[3]);
  ASSERT_EQ(picture.Segments.size(), 1u);
  EXPECT_LE(Distance(picture.Segments[0].From, start.At), kRounding);
  EXPECT_LE(Distance(picture.Segments[0].To, arrival.At), kRounding);

  // Fitted: the segment's middle is the map's, and its longer side spans the map's matching
  // side but for a margin of a tenth of that side at each end (up to the map's height in
  // whole pixels).
  const Pixel middle = Between(start.At, arrival.At, 0.5);
  EXPECT_NEAR(middle.X, kMapWidth / 2, kRounding);
  EXPECT_NEAR(middle.Y, picture.MapHeight / 2, kRounding);
  const Pixel drawn = {arrival.At.X - start.At.X, start.At.Y - arrival.At.Y};  // north up
  EXPECT_NEAR(std::max(std::abs(drawn.X) / kMapWidth, std::abs(drawn.Y) / picture.MapHeight),
              1 / 1.2, 0.0015);

  // Its shape is that of its kilometres: a degree of longitude shortened by the cosine of the
  // mean latitude (in radians by 6.283/360, as the calculation has it).
  const double start_lat = std::stod(f[1]);
  const double arrival_lat = std::stod(f[3]);
  const double cosine = std::cos((start_lat + arrival_lat) / 2 * 6.283 / 360);
  const Pixel kilometres = {(std::stod(f[2]) - std::stod(f[0])) * cosine, arrival_lat - start_lat};
  const double lengths = std::hypot(drawn.X, drawn.Y) * std::hypot(kilometres.X, kilometres.Y);
  EXPECT_NEAR(Cross(drawn, kilometres) / lengths, 0, 1e-4);
  EXPECT_GT(drawn.X * kilometres.X + drawn.Y * kilometres.Y, 0);

  // One marker per marker line, evenly spaced from the start, titled with the line's texts.
  const std::vector<std::string> titles = MarkerTitles(Cli(With({}, f)).Out);
  ASSERT_EQ(picture.Markers.size(), titles.size());
  ASSERT_FALSE(titles.empty());
  for (std::size_t k = 0; k < titles.size(); ++k) {
    const double share = static_cast<double>(k + 1) / static_cast<double>(titles.size() + 1);
    EXPECT_LE(Distance(picture.Markers[k].At, Between(start.At, arrival.At, share)), 2 * kRounding)
        << k;
    EXPECT_EQ(picture.Markers[k].Title, titles[k]);
  }

  // The caption: the three results exactly as --summary shows them.
  const std::vector<std::string> summary = SplitLines(Cli(With({"--summary"}, f)).Out);
  ASSERT_GE(summary.size(), 3u);
  EXPECT_EQ(picture.Caption, std::vector<std::string>(summary.begin(), summary.begin() + 3));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentPictureTest,
    ::testing::Values(SegmentCase{"WorkedExample", {"-58.5", "-34.6", "-58.49", "-34.595", "Hito"}},
                      SegmentCase{"DueNorth", {"0", "0", "0", "0.009", "N"}},
                      SegmentCase{"DueWestAtSixtyNorth", {"10", "60", "9.9", "60", "W"}},
                      // At 60 degrees north a degree of longitude is half a degree of
                      // latitude long: north-east at 45 degrees.
                      SegmentCase{"NorthEastAtSixtyNorth", {"10", "60", "10.02", "60.01", "NE"}},
                      SegmentCase{"SouthAcrossTheEquator", {"30", "0.5", "30.3", "-0.5", "S"}},
                      SegmentCase{"FarSouthWest", {"-70.1", "-54.8", "-70.4", "-55", "SW"}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.Label; });

// A route's waypoints carry their names, read back as XML readers decode them: markup
// escaped, bytes that are not UTF-8 as U+FFFD (and a control character a blank, as in every
// format).
TEST(SvgTest, ARoutesWaypointsCarryTheirNamesAndItsSegmentsJoinThem) {
  struct Waypoint {
    std::string Lon, Lat, Typed, Read;
  };
  const std::vector<Waypoint> waypoints = {
      {"-58.5", "-34.6", "Inicio", "Inicio"},
      {"-58.49", "-34.595", "<b>&\"Hito'</b>", "<b>&\"Hito'</b>"},
      {"-58.485", "-34.602", "N\xFF\x01", "N" + kFffd + " "},
      {"-58.495", "-34.607", "Fin", "Fin"}};
  std::string route = "# a short walk\n";
  for (const Waypoint& w : waypoints) route += w.Lon + " " + w.Lat + " " + w.Typed + "\n";
  const ProgramResult result = SvgRoute(route);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(SameText(result.Err, ""));
  const SvgPicture picture = ValidPicture(result.Out);
  ASSERT_TRUE(picture.Parsed);

  ASSERT_EQ(picture.Waypoints.size(), waypoints.size());
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    const Waypoint& w = waypoints[i];
    EXPECT_EQ(picture.Waypoints[i].Label, w.Read);
    EXPECT_EQ(picture.Waypoints[i].Title, w.Read + ": " + w.Lon + " " + w.Lat);
  }
  ASSERT_EQ(picture.Segments.size(), waypoints.size() - 1);
  for (std::size_t i = 0; i < picture.Segments.size(); ++i) {
    EXPECT_LE(Distance(picture.Segments[i].From, picture.Waypoints[i].At), kRounding) << i;
    EXPECT_LE(Distance(picture.Segments[i].To, picture.Waypoints[i + 1].At), kRounding) << i;
  }
  // The view is fitted to all the waypoints: their box's middle is the map's.
  double west = kMapWidth, east = 0, north = picture.MapHeight, south = 0;
  for (const auto& w : picture.Waypoints) {
    west = std::min(west, w.At.X), east = std::max(east, w.At.X);
    north = std::min(north, w.At.Y), south = std::max(south, w.At.Y);
  }
  EXPECT_NEAR((west + east) / 2, kMapWidth / 2, kRounding);
  EXPECT_NEAR((north + south) / 2, picture.MapHeight / 2, kRounding);

  // Every marker line's marker, in order, each on its own segment.
  const ProgramResult lines = Cli({"--route"}, route);
  ASSERT_EQ(picture.Markers.size(), SplitLines(lines.Out).size());
  std::size_t segment = 0;
  for (const auto& marker : picture.Markers) {
    while (segment < picture.Segments.size() &&
           DistanceFromSegment(marker.At, picture.Segments[segment].From,
                               picture.Segments[segment].To) > kRounding) {
      ++segment;
    }
    ASSERT_LT(segment, picture.Segments.size()) << marker.Title << " lies on no later segment";
  }
  EXPECT_EQ(picture.Markers.front().Title.substr(0, 6), waypoints[1].Read.substr(0, 6));
  EXPECT_EQ(picture.Caption,
            (std::vector<std::string>{"Tramos: 3",
                                      "Marcadores: " + std::to_string(picture.Markers.size())}));
}

// The markers' dots drawn by a path, each where the projection puts it: a continuous run
// along the segment from `first` to `last`, the dots no farther apart than `widest_gap`.
void ExpectDotsAlong(const std::vector<Pixel>& dots, Pixel first, Pixel last, double widest_gap) {
  ASSERT_FALSE(dots.empty());
  EXPECT_LE(Distance(dots.front(), first), kRounding);
  EXPECT_LE(Distance(dots.back(), last), kRounding);
  for (std::size_t k = 0; k < dots.size(); ++k) {
    ASSERT_LE(DistanceFromSegment(dots[k], first, last), kRounding) << "dot " << k;
    if (k > 0) {
      ASSERT_LE(Distance(dots[k], dots[k - 1]), widest_gap) << "dot " << k;
    }
  }
}

TEST(SvgTest, FiveThousandMarkersAreElementsAndMoreArePathsOfDots) {
  // 1250 km along the equator: 4999 markers.
  const SvgPicture fits = ReadSvg(Svg({"0", "0", "11.25", "0", "P"}).Out);
  EXPECT_EQ(fits.Markers.size(), 4999u);
  EXPECT_TRUE(fits.DotPaths.empty());
  EXPECT_EQ(fits.Caption.size(), 3u);

  // 1251 km: 5003 markers, a path of as many dots, each where its element would be.
  const ProgramResult beyond = Svg({"0", "0", "11.26", "0", "P"});
  EXPECT_TRUE(SameText(beyond.Err, ""));
  const SvgPicture dotted = ReadSvg(beyond.Out);
  EXPECT_TRUE(dotted.Markers.empty());
  ASSERT_EQ(dotted.DotPaths.size(), 1u);
  ASSERT_EQ(dotted.Segments.size(), 1u);
  const auto& dots = dotted.DotPaths[0];
  ASSERT_EQ(dots.size(), 5003u);
  const Pixel from = dotted.Segments[0].From;
  const Pixel to = dotted.Segments[0].To;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    ASSERT_LE(Distance(dots[k], Between(from, to, (k + 1) / 5004.0)), 2 * kRounding) << k;
  }
  EXPECT_TRUE(Contains(dotted.Caption,
                       "M\xC3\xA1s de 5000 marcadores: 5003 dibujados como puntos, sin "
                       "t\xC3\xADtulo"))
      << Abridged(beyond.Out.substr(beyond.Out.find("class=\"caption\"")));
}

// The 5000 elements are the document's, not each segment's: a segment that no longer fits
// under them draws its markers as dots, however short it is.
TEST(SvgTest, ARoutesSegmentsShareTheFiveThousandElements) {
  const ProgramResult result = SvgRoute("0 0\n11.25 0 A\n11.25 0.009 B\n11.25 0.018 C\n");
  EXPECT_EQ(result.ExitStatus, 0);
  const SvgPicture picture = ValidPicture(result.Out);
  ASSERT_EQ(picture.Segments.size(), 3u);
  EXPECT_EQ(picture.Markers.size(), 4999u);
  EXPECT_EQ(picture.Markers.back().Title, "A4999: 11.24775 0.00000");
  ASSERT_EQ(picture.DotPaths.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& segment = picture.Segments[i + 1];
    ASSERT_EQ(picture.DotPaths[i].size(), 3u);
    ExpectDotsAlong(picture.DotPaths[i], Between(segment.From, segment.To, 0.25),
                    Between(segment.From, segment.To, 0.75), 1e9);
  }
  EXPECT_TRUE(Contains(picture.Caption, "Marcadores: 5005"));
  EXPECT_TRUE(
      Contains(picture.Caption,
               "M\xC3\xA1s de 5000 marcadores: 6 dibujados como puntos, sin t\xC3\xADtulo"));
}

// The whole meridian, 159,999 markers: those up to the pole are dots, with no gap between
// them; those beyond it have no place on the globe. The file stays small.
TEST(SvgTest, TheWholeMeridianIsAPathOfDotsUpToThePole) {
  const ProgramResult result = Svg({"0", "0", "0", "360", "P"});
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_NE(result.Err.find("warning: 119999 marker(s) left out of the svg output"),
            std::string::npos)
      << Abridged(result.Err);
  EXPECT_LE(result.Out.size(), 3u << 20);
  const SvgPicture picture = ValidPicture(result.Out);
  ASSERT_EQ(picture.Segments.size(), 1u);
  const Pixel start = picture.Segments[0].From;
  const Pixel end = picture.Segments[0].To;
  ASSERT_EQ(picture.DotPaths.size(), 1u);
  // Markers land a few thousandths of a pixel apart: each dot is one hundredth from the last.
  ExpectDotsAlong(picture.DotPaths[0], Between(start, end, 0.00225 / 360),
                  Between(start, end, 0.25), kRounding + 1e-9);
  EXPECT_EQ(picture.Caption,
            (std::vector<std::string>{
                "Distancia recta: 40000.0 Kmtrs", "Cantidad de Marcadores: 160000",
                "Direcci\xC3\xB3n del Comp\xC3\xA1s: 0.0",
                "M\xC3\xA1s de 5000 marcadores: 40000 dibujados como puntos, sin t\xC3\xADtulo",
                "Marcadores fuera del mapa: 119999"}));
}

// What the picture cannot show is said in its caption, and the document stays whole.
struct CaptionCase {
  std::string Label;
  std::vector<std::string> Arguments;
  std::string Route;  // standard input, for --route
  int ExitStatus;
  std::string Err;
  std::size_t Waypoints;
  std::size_t Segments;
  std::size_t Markers;
  std::vector<std::string> Caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.Label;
}

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, SaysWhatThePictureCannotShow) {
  const CaptionCase& c = GetParam();
  const ProgramResult result = Cli(c.Arguments, c.Route);
  EXPECT_EQ(result.ExitStatus, c.ExitStatus);
  EXPECT_TRUE(SameText(result.Err, c.Err));
  const SvgPicture picture = ValidPicture(result.Out);
  ASSERT_TRUE(picture.Parsed);
  EXPECT_EQ(picture.Waypoints.size(), c.Waypoints);
  EXPECT_EQ(picture.Segments.size(), c.Segments);
  EXPECT_EQ(picture.Markers.size(), c.Markers);
  EXPECT_EQ(picture.Caption, c.Caption);
}

const std::string kWarningSix =
    "rumbalis-cli: warning: 6 marker(s) left out of the svg output: their coordinates have no "
    "valid form there (exponent form, infinite, or outside the format's range)\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionTest,
    ::testing::Values(
        // The arrival is beyond a double: the calculation fails and only the start is drawn.
        CaptionCase{"FailedSegment",
                    {"--format", "svg", "0", "0", "1e400", "5"},
                    "",
                    1,
                    "Floating point overflow.\n",
                    1,
                    0,
                    0,
                    {"Error del c\xC3\xA1lculo: Floating point overflow.",
                     "Puntos sin lugar en el mapa: 1"}},
        // 0.009 to 1e307 and back overflow; 1e307 is too far to draw.
        CaptionCase{"FailedSegmentsOfARoute",
                    {"--route", "--format", "svg"},
                    "0 0 A\n0 0.009 B\n0 1e307 C\n0 0.018 D\n0 0.027 E\n",
                    1,
                    "line 3: Floating point overflow.\nline 4: Floating point overflow.\n",
                    4,
                    2,
                    6,
                    {"Tramos: 4", "Marcadores: 6", "Tramos con error: 2",
                     "Puntos sin lugar en el mapa: 1"}},
        // Both ends too far to draw; the map is then the globe, and of the eight markers only
        // the middle one, at 0, 0, lies on it.
        CaptionCase{"EndsTooFarToDraw",
                    {"--format", "svg", "--", "-1e300", "0", "1e300", "0", "P"},
                    "",
                    0,
                    kWarningSix,
                    0,
                    0,
                    1,
                    {"Distancia recta:  2.2E+0302 Kmtrs", "Cantidad de Marcadores:      8",
                     "Direcci\xC3\xB3n del Comp\xC3\xA1s: 90.0", "Marcadores fuera del mapa: 6",
                     "Puntos sin lugar en el mapa: 2"}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.Label; });

TEST(SvgTest, AMarkerBetweenFarEndsIsDrawnOnTheGlobe) {
  const SvgPicture picture = ReadSvg(Svg({"-1e300", "0", "1e300", "0", "P"}).Out);
  ASSERT_EQ(picture.Markers.size(), 1u);
  EXPECT_EQ(picture.Markers[0].Title, "P4: 0.00000 0.00000");
  EXPECT_NEAR(picture.Markers[0].At.X, kMapWidth / 2, kRounding);
  EXPECT_NEAR(picture.Markers[0].At.Y, picture.MapHeight / 2, kRounding);
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The README's pictures are checked in under docs/ and made again by every build: a copy
// that differs from what the program draws now is stale, or was never drawn by it. Refresh
// one with the command the README gives.
TEST(SvgTest, TheReadmePicturesAreWhatTheBuildDraws) {
  for (const char* picture : {"worked-route.svg", "short-route.svg"}) {
    SCOPED_TRACE(picture);
    const std::string built = FileText(std::string(DOCS_BUILT) + "/" + picture);
    EXPECT_TRUE(ReadSvg(built).Parsed);
    EXPECT_TRUE(SameText(FileText(std::string(DOCS_SOURCE) + "/" + picture), built));
  }
}

}  // namespace
