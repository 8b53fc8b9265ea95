// The smallest box of longitudes and latitudes that holds every drawable place of a run, known
// before anything is drawn: the route's first pass gathers it, line by line, in constant
// memory. The markers lie on straight lines between consecutive waypoints, so the box holds
// them too.
#pragma once

#include <string_view>

#include "cli/formats/drawable_place.h"

namespace rumbalis::cli {

class RouteExtent {
 public:
  // Widens the box to the place the calculation reads from these texts, when it is drawable.
  void Add(std::string_view lon, std::string_view lat);
  void Add(const Place& place);

  // True until a drawable place is added; the bounds are then meaningless.
  bool IsEmpty() const { return empty_; }
  double West() const { return west_; }
  double East() const { return east_; }
  double South() const { return south_; }
  double North() const { return north_; }

 private:
  bool empty_ = true;
  double west_ = 0;
  double east_ = 0;
  double south_ = 0;
  double north_ = 0;
};

}  // namespace rumbalis::cli
