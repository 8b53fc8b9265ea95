#include "cli/formats/map_view.h"

#include <algorithm>

#include "core/arithmetic/checked_arithmetic.h"

namespace rumbalis::cli {
namespace {

// As in the calculation: a degree of latitude is 40000/360 km, and degrees become radians by
// 6.283/360 (6.283 is the factor used, not 2 pi).
constexpr double kKilometresPerDegree = 40000.0 / 360;
constexpr double kRadiansPerTurn = 6.283;
constexpr double kDegreesPerTurn = 360;

// Half the side of the smallest view, in degrees of latitude (some 55 m): a route of one
// place, or of places a hair apart, still gets a map around it.
constexpr double kSmallestMargin = 0.0005;
constexpr double kMarginShare = 0.1;

// The cosine of the mean latitude, by its size: beyond the poles, where only a mistake puts
// a route, the calculation's cosine turns negative, which shortens the kilometres alike. The
// floor keeps the longitudes of a route at the very pole apart. Core's cosine gives the same
// digits on every processor.
constexpr double kLeastShortening = 1e-6;

double LongitudeShortening(double mean_latitude) {
  const auto cosine =
      static_cast<double>(Cos(Extended{mean_latitude * kRadiansPerTurn / kDegreesPerTurn}));
  return std::max(cosine < 0 ? -cosine : cosine, kLeastShortening);
}

}  // namespace

MapView::MapView(const RouteExtent& given) {
  RouteExtent extent = given;
  if (extent.IsEmpty()) {
    extent.Add(Place{-180, -90});
    extent.Add(Place{180, 90});
  }
  middle_lon_ = (extent.West() + extent.East()) / 2;
  middle_lat_ = (extent.South() + extent.North()) / 2;
  const double shortening = LongitudeShortening(middle_lat_);
  // The route's sides in degrees of latitude, which are as long as kilometres say.
  const double across = (extent.East() - extent.West()) * shortening;
  const double along = extent.North() - extent.South();
  const double margin = std::max(std::max(across, along) * kMarginShare, kSmallestMargin);
  const double view_across = across + 2 * margin;
  const double view_along = along + 2 * margin;
  // Whole pixels, so that the map ends where the caption begins.
  const double wanted = std::min(std::max(kWidth * view_along / view_across, kLowest), kHighest);
  height_ = static_cast<double>(static_cast<int>(wanted + 0.5));
  pixels_per_lat_ = std::min(kWidth / view_across, height_ / view_along);
  pixels_per_lon_ = pixels_per_lat_ * shortening;
}

double MapView::PixelsPerKilometre() const {
  return pixels_per_lat_ / kKilometresPerDegree;
}

}  // namespace rumbalis::cli
