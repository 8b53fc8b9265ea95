/*
 * Copies what a reading or a calculation hands over into strings of its own, checking the order of
 * the calls on the way. Waypoints and markers share one list, and a segment keeps its markers as
 * indices into it. A segment needs two waypoints shown since BeginChain, and code lines need a
 * segment begun.
 */
#include "fuzz/route_records.h"

#include "cli/formats/map_output.h"
#include "fuzz/fuzz_check.h"

namespace rumbalis::fuzz {

void RecordedPoints::LoosePoint(const cli::RoutePoint& point) {
  RecordedRoute::LoosePoint(point);
  loose.push_back({std::string(point.Lon), std::string(point.Lat), std::string(point.Name)});
}

// Markers stored in between leave both indices alone: after waypoints at 0 and 1 and markers at 2
// to 9, the next waypoint is 10 and the previous one 1.
void RecordedRun::ShowWaypoint(const cli::Waypoint& waypoint) {
  previous_waypoint_ = last_waypoint_;
  last_waypoint_ = places.size();
  places.push_back(
      {std::string(waypoint.Lon), std::string(waypoint.Lat), std::string(waypoint.Name), {}});
}

void RecordedRun::BeginSegment(std::string_view marker_name) {
  // A segment runs from the chain's waypoint before the last one shown to the last.
  FUZZ_CHECK(last_waypoint_ > chain_start_ && !places[last_waypoint_].Marker &&
             !places[previous_waypoint_].Marker && previous_waypoint_ >= chain_start_);
  FUZZ_CHECK(marker_name == places[last_waypoint_].Name);
  segments.push_back(
      {places[previous_waypoint_], places[last_waypoint_], std::string(marker_name), {}, {}});
}

void RecordedRun::ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) {
  // The sum runs over the whole run, not one segment: with a limit of 65536, 1000 lines of 60
  // bytes pass, and 100 more throw.
  marker_bytes_ += std::uint64_t{count} * first_line_length;
  if (marker_bytes_ > most_marker_bytes_) throw TooManyMarkers();
}

void RecordedRun::AddCodeLine(const CodeLine& line) {
  Segment& segment = segments.back();
  FUZZ_CHECK(line.Name == segment.MarkerName);
  // Taken before the push below, the size is this marker's own index.
  segment.Markers.push_back(places.size());
  Place marker{std::string(line.Lon),
               std::string(line.Lat),
               std::string(line.Name),
               std::string(line.Index),
               true,
               cli::IsOnTheGlobe(line),
               line.PlainCoordinates};
  places.push_back(std::move(marker));
}

}  // namespace rumbalis::fuzz
