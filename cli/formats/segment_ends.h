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
  // The next waypoint of the chain; `valid`: its texts have a form in the format. Its texts
  // are written over the start's, and the arrival becomes the start: no text is moved.
  void Show(std::string_view lon, std::string_view lat, bool valid) {
    arrival_ ^= 1;
    lon_[arrival_].assign(lon);
    lat_[arrival_].assign(lat);
    valid_[arrival_] = valid;
    if (shown_ < 2) ++shown_;
  }
  // Both ends are shown and valid: the segment can be written.
  bool Writable() const { return shown_ == 2 && valid_[0] && valid_[1]; }

  const std::string& StartLon() const { return lon_[arrival_ ^ 1]; }
  const std::string& StartLat() const { return lat_[arrival_ ^ 1]; }
  const std::string& ArrivalLon() const { return lon_[arrival_]; }
  const std::string& ArrivalLat() const { return lat_[arrival_]; }

 private:
  std::string lon_[2];
  std::string lat_[2];
  bool valid_[2] = {false, false};
  int arrival_ = 0;  // the index of the last waypoint shown; the other is the one before
  int shown_ = 0;    // waypoints of the chain shown, up to 2
};

}  // namespace rumbalis::cli
