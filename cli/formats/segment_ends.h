// The last two waypoints of a chain as a format that writes segments keeps them: the coming
// segment's start and arrival, with their texts as written and whether the format can hold
// them.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

class SegmentEnds {
 public:
  void BeginChain() { shown_ = 0; }
  // The next waypoint of the chain; `valid`: its texts have a form in the format.
  void Show(std::string_view lon, std::string_view lat, bool valid) {
    lon_[0].swap(lon_[1]);
    lat_[0].swap(lat_[1]);
    valid_[0] = valid_[1];
    lon_[1].assign(lon);
    lat_[1].assign(lat);
    valid_[1] = valid;
    if (shown_ < 2) ++shown_;
  }
  // Both ends are shown and valid: the segment can be written.
  bool Writable() const { return shown_ == 2 && valid_[0] && valid_[1]; }

  const std::string& StartLon() const { return lon_[0]; }
  const std::string& StartLat() const { return lat_[0]; }
  const std::string& ArrivalLon() const { return lon_[1]; }
  const std::string& ArrivalLat() const { return lat_[1]; }

 private:
  std::string lon_[2];  // [1] is the last one shown
  std::string lat_[2];
  bool valid_[2] = {false, false};
  int shown_ = 0;  // waypoints of the chain shown, up to 2
};

}  // namespace rumbalis::cli
