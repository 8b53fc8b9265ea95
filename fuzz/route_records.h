// What the route fuzzer compares: what a route file's reading kept for the calculation, and
// what the calculation made of it, written down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formats/format_output.h"
#include "cli/routes/route_points.h"
#include "tests/cli/routes/recorded_route.h"

namespace rumbalis::fuzz {

// The points a reading kept, written down as the readers' tests write them, and its loose
// points.
class RecordedPoints : public testing::RecordedRoute {
 public:
  void LoosePoint(const cli::RoutePoint& point) override;

  struct Point {
    std::string Lon, Lat, Name;
  };
  std::vector<Point> loose;
};

// Raised when a run would list more marker lines than one input may take time for.
struct TooManyMarkers {};

// A run of the calculation, as a format receives it: the places it passes through in order
// (the waypoints shown and the markers made), and each segment with its ends, its markers and
// its error.
class RecordedRun : public cli::FormatOutput {
 public:
  // The most bytes of marker lines in a run: a format writes each marker's name whole.
  static constexpr std::uint64_t kMostMarkerBytes = 1 << 16;

  // `most_marker_bytes`: more raises TooManyMarkers.
  explicit RecordedRun(std::uint64_t most_marker_bytes = kMostMarkerBytes)
      : most_marker_bytes_(most_marker_bytes) {}

  struct Place {
    std::string Lon, Lat, Name;  // a marker's base name, which its index follows
    std::string Index;           // a marker's
    bool Marker = false;
    bool OnTheGlobe = false;  // a marker's: see cli::IsOnTheGlobe
    bool Plain = false;       // a marker's: both texts plain decimals
  };
  struct Segment {
    Place Start, Arrival;
    std::string MarkerName;
    std::vector<std::size_t> Markers;  // their places
    std::string Error;                 // empty when the calculation ended normally
  };

  void BeginChain() override { chain_start_ = places.size(); }
  void ShowWaypoint(const cli::Waypoint& waypoint) override;
  void BeginSegment(std::string_view marker_name) override;
  void EndSegment(std::string_view error) override { segments.back().Error = error; }
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override;
  void AddCodeLine(const CodeLine& line) override;

  std::vector<Place> places;
  std::vector<Segment> segments;

 private:
  std::size_t chain_start_ = 0;
  std::size_t last_waypoint_ = 0;
  std::size_t previous_waypoint_ = 0;
  std::uint64_t most_marker_bytes_;
  std::uint64_t marker_bytes_ = 0;
};

}  // namespace rumbalis::fuzz
