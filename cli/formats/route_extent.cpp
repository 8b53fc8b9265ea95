/*
 * Grows a bounding box place by place; texts without a drawable place leave it unchanged.
 */
#include "cli/formats/route_extent.h"

namespace rumbalis::cli {

void RouteExtent::Add(std::string_view lon, std::string_view lat) {
  if (const auto place = DrawablePlace(lon, lat)) Add(*place);
}

void RouteExtent::Add(const Place& place) {
  // Comparing the first place with the initial zeros would keep 0,0 inside every box.
  if (empty_) {
    west_ = east_ = place.Lon;
    south_ = north_ = place.Lat;
    empty_ = false;
    return;
  }
  if (place.Lon < west_) west_ = place.Lon;
  if (place.Lon > east_) east_ = place.Lon;
  if (place.Lat < south_) south_ = place.Lat;
  if (place.Lat > north_) north_ = place.Lat;
}

}  // namespace rumbalis::cli
