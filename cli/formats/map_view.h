// The picture's map: a plain equirectangular view, x longitude and y latitude, north up, fitted
// to the route's places with a margin. A degree of longitude is shortened by the cosine of the
// mean latitude, as the calculation shortens it, so that a kilometre is equally long in every
// direction and the route's shape is the one its kilometres give.
#pragma once

#include "cli/formats/route_extent.h"

namespace rumbalis::cli {

struct PixelPoint {
  double X;  // pixels from the map's left edge
  double Y;  // pixels from the map's top edge
};

class MapView {
 public:
  static constexpr double kWidth = 800;  // pixels
  static constexpr double kLowest = 400;
  static constexpr double kHighest = 800;

  // Fits the view to `extent`: its middle in the middle of the map, and a margin of a tenth of
  // its larger side all round. An empty extent gives the whole globe.
  explicit MapView(const RouteExtent& extent);

  double Width() const { return kWidth; }
  double Height() const { return height_; }  // whole pixels, kLowest to kHighest

  double X(double lon) const { return kWidth / 2 + (lon - middle_lon_) * pixels_per_lon_; }
  double Y(double lat) const { return height_ / 2 - (lat - middle_lat_) * pixels_per_lat_; }
  PixelPoint Project(double lon, double lat) const { return {X(lon), Y(lat)}; }
  bool Contains(PixelPoint point) const {
    return point.X >= 0 && point.X <= kWidth && point.Y >= 0 && point.Y <= height_;
  }

  double PixelsPerDegreeOfLongitude() const { return pixels_per_lon_; }
  double PixelsPerDegreeOfLatitude() const { return pixels_per_lat_; }
  double PixelsPerKilometre() const;

  // The degrees at the map's edges.
  double West() const { return middle_lon_ - kWidth / 2 / pixels_per_lon_; }
  double East() const { return middle_lon_ + kWidth / 2 / pixels_per_lon_; }
  double South() const { return middle_lat_ - height_ / 2 / pixels_per_lat_; }
  double North() const { return middle_lat_ + height_ / 2 / pixels_per_lat_; }

 private:
  double middle_lon_ = 0;
  double middle_lat_ = 0;
  double height_ = kLowest;
  double pixels_per_lon_ = 1;
  double pixels_per_lat_ = 1;
};

}  // namespace rumbalis::cli
