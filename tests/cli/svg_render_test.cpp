// rumbalis-cli's pictures as a viewer shows them, rendered by rsvg-convert and decoded by
// QImage: the waypoints' dots lie where the projection puts them, and a forgotten minus sign
// shows at once.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/cli/cli_program.h"
#include "tests/cli/run_program.h"
#include "tests/cli/svg_picture.h"

namespace {

using rumbalis::testing::Distance;
using rumbalis::testing::Pixel;
using rumbalis::testing::ProgramResult;
using rumbalis::testing::ReadSvg;
using rumbalis::testing::RunCliProgram;
using rumbalis::testing::RunProgram;
using rumbalis::testing::SvgPicture;

constexpr double kMapWidth = 800;
constexpr int kWaypointRadius = 6;
const QColor kWaypointFill(0xff, 0x8f, 0x00);

ProgramResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) {
  return RunCliProgram(arguments, input);
}

// The picture at its own size, one pixel per unit.
QImage Render(const std::string& svg) {
  const ProgramResult png = RunProgram(RSVG_CONVERT, {"--format", "png"}, svg);
  EXPECT_EQ(png.ExitStatus, 0) << png.Err;
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.Out.data()),
                                 static_cast<int>(png.Out.size()), "PNG"));
  return image.convertToFormat(QImage::Format_RGB32);
}

bool IsWaypointFill(QRgb pixel) {
  return pixel == kWaypointFill.rgb();
}

// The segments' red and the markers' blue, as against the map's pale ground and grey lines.
bool IsRouteInk(QRgb pixel) {
  return std::abs(qRed(pixel) - qBlue(pixel)) > 80;
}

// The middle of the waypoint-coloured pixels within reach of `near`; a pixel's middle lies
// half a unit in from its corner.
Pixel WaypointFillMiddle(const QImage& image, Pixel near, int* count) {
  double x = 0, y = 0;
  *count = 0;
  const int reach = kWaypointRadius + 3;
  for (int j = static_cast<int>(near.Y) - reach; j <= static_cast<int>(near.Y) + reach; ++j) {
    for (int i = static_cast<int>(near.X) - reach; i <= static_cast<int>(near.X) + reach; ++i) {
      if (!image.valid(i, j) || !IsWaypointFill(image.pixel(i, j))) continue;
      x += i + 0.5, y += j + 0.5;
      ++*count;
    }
  }
  return *count > 0 ? Pixel{x / *count, y / *count} : Pixel{-1, -1};
}

// Where the projection puts a single segment's ends: the segment's middle at the map's, its
// shape that of its kilometres (a degree of longitude shortened by the cosine of the mean
// latitude, in radians by 6.283/360), its longer side spanning the map's matching side but
// for a margin of a tenth of that side at each end.
std::vector<Pixel> ProjectedEnds(double start_lon, double start_lat, double arrival_lon,
                                 double arrival_lat, double map_height) {
  const double cosine = std::cos((start_lat + arrival_lat) / 2 * 6.283 / 360);
  const double east = (arrival_lon - start_lon) * cosine;
  const double north = arrival_lat - start_lat;
  const double margin = 0.1 * std::max(std::abs(east), std::abs(north));
  const double scale = std::min(kMapWidth / (std::abs(east) + 2 * margin),
                                map_height / (std::abs(north) + 2 * margin));
  const Pixel middle = {kMapWidth / 2, map_height / 2};
  return {{middle.X - east * scale / 2, middle.Y + north * scale / 2},
          {middle.X + east * scale / 2, middle.Y - north * scale / 2}};
}

TEST(SvgRenderTest, TheWaypointsDotsAreWhereTheProjectionPutsThem) {
  const ProgramResult result =
      Cli({"--format", "svg", "--", "-58.5", "-34.6", "-58.49", "-34.595"});
  ASSERT_EQ(result.ExitStatus, 0);
  const SvgPicture picture = ReadSvg(result.Out);
  ASSERT_EQ(picture.Waypoints.size(), 2u);
  const QImage image = Render(result.Out);
  ASSERT_EQ(image.width(), static_cast<int>(picture.Width));
  ASSERT_EQ(image.height(), static_cast<int>(picture.Height));

  const std::vector<Pixel> expected =
      ProjectedEnds(-58.5, -34.6, -58.49, -34.595, picture.MapHeight);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(picture.Waypoints[i].Label);
    EXPECT_LE(Distance(picture.Waypoints[i].At, expected[i]), 0.02);
    int count = 0;
    const Pixel middle = WaypointFillMiddle(image, expected[i], &count);
    // The dot's inside, within its outline: most of a disc of radius 5.
    EXPECT_GT(count, 50);
    EXPECT_LE(Distance(middle, expected[i]), 0.5);
  }
  // And nowhere else.
  for (int j = 0; j < static_cast<int>(picture.MapHeight); ++j) {
    for (int i = 0; i < image.width(); ++i) {
      if (!IsWaypointFill(image.pixel(i, j))) continue;
      const Pixel at = {i + 0.5, j + 0.5};
      ASSERT_TRUE(Distance(at, expected[0]) < kWaypointRadius ||
                  Distance(at, expected[1]) < kWaypointRadius)
          << "a waypoint's colour at " << i << ", " << j;
    }
  }
}

// How much of the segment the rendered picture shows in the route's ink, sampled a pixel
// apart over its middle three fifths (the ends lie under the waypoints' dots).
double InkedShare(const QImage& image, Pixel from, Pixel to) {
  const double length = Distance(from, to);
  const int samples = std::max(1, static_cast<int>(0.6 * length));
  int inked = 0;
  for (int k = 0; k < samples; ++k) {
    const double share = 0.2 + 0.6 * (k + 0.5) / samples;
    const int x = static_cast<int>(from.X + share * (to.X - from.X));
    const int y = static_cast<int>(from.Y + share * (to.Y - from.Y));
    bool ink = false;
    for (int dj = -1; dj <= 1; ++dj) {
      for (int di = -1; di <= 1; ++di)
        ink |= image.valid(x + di, y + dj) && IsRouteInk(image.pixel(x + di, y + dj));
    }
    inked += ink;
  }
  return static_cast<double>(inked) / samples;
}

// A walk of three waypoints a kilometre apart, then the same walk with the last longitude's
// minus sign forgotten: that segment now reaches across the prime meridian into the other
// hemisphere, some ten thousand kilometres, and every other segment shrinks to a point.
TEST(SvgRenderTest, AForgottenMinusSignDrawsAFarLongerSegment) {
  struct Drawn {
    double First;  // the segments' lengths, in pixels
    double Second;
  };
  const auto draw = [](const std::string& last_longitude) {
    const std::string route =
        "-58.5 -34.6 Inicio\n-58.49 -34.595 Hito\n" + last_longitude + " -34.6 Fin\n";
    const ProgramResult result = Cli({"--route", "--format", "svg"}, route);
    EXPECT_EQ(result.ExitStatus, 0);
    const SvgPicture picture = ReadSvg(result.Out);
    EXPECT_EQ(picture.Segments.size(), 2u);
    if (picture.Segments.size() != 2) return Drawn{};
    const QImage image = Render(result.Out);
    for (const auto& segment : picture.Segments) {
      if (Distance(segment.From, segment.To) > 2 * kWaypointRadius) {
        EXPECT_GE(InkedShare(image, segment.From, segment.To), 0.95) << last_longitude;
      }
    }
    return Drawn{Distance(picture.Segments[0].From, picture.Segments[0].To),
                 Distance(picture.Segments[1].From, picture.Segments[1].To)};
  };
  const Drawn right = draw("-58.48");
  EXPECT_GT(right.First, 200);
  EXPECT_GT(right.Second / right.First, 0.5);
  EXPECT_LT(right.Second / right.First, 2);
  const Drawn forgotten = draw("58.48");
  EXPECT_GT(forgotten.Second, 0.5 * kMapWidth);
  EXPECT_GT(forgotten.Second / forgotten.First, 1000);
}

}  // namespace
