// The route that a map format writes beside its markers (gpx, kml, geojson): each waypoint
// whose coordinate texts, as written, have a form in the format, and each segment between two
// such waypoints of a chain, with those very texts, so that the route reads back to the same
// segments. A waypoint without such a form is left out and counted, with the segments to and
// from it. This base keeps the segments' ends and names the waypoints; a format says only how
// it writes a waypoint and a segment.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/formats/lone_segment_names.h"
#include "cli/formats/map_output.h"
#include "cli/formats/segment_ends.h"

namespace rumbalis::cli {

class RouteMapOutput : public MapOutput {
 public:
  void BeginChain() final;
  void ShowWaypoint(const Waypoint& waypoint) final;
  void BeginSegment(std::string_view marker_name) final;
  void EndChain() final;
  std::uint64_t WaypointsLeftOut() const final { return waypoints_left_out_; }

 protected:
  // `route`: the waypoints are a route's, with their own names; else a single segment's
  // start and arrival.
  explicit RouteMapOutput(bool route) : route_(route) {}

  // Whether the waypoint's coordinate texts, as written, have a form in this format.
  virtual bool Holds(const Waypoint& waypoint) const = 0;
  // Each waypoint held, in the chain's order, with the name it is shown by: a route's own,
  // else "Punto Inicial" for the start and LoneArrivalName for the arrival. A route's waypoint
  // comes as it is shown; a single segment's arrival as its segment begins, after
  // SetMarkerName and ahead of WriteSegment, as its name may be the segment's.
  virtual void WriteWaypoint(const Waypoint& waypoint) = 0;
  // Each segment whose start and arrival are both held, as it begins: after SetMarkerName,
  // ahead of its markers.
  virtual void WriteSegment(const SegmentEnds& ends, std::string_view marker_name) = 0;
  // The waypoints that a chain writes one after another, with none left out between them,
  // make a stretch: a waypoint left out ends one, and the next waypoint written begins
  // another. These come around the WriteWaypoint calls of each stretch.
  virtual void BeginStretch() {}
  virtual void EndStretch() {}
  // A single segment's arrival, by default as the window calls it.
  virtual std::string_view LoneArrivalName(std::string_view /*marker_name*/) const {
    return kLoneArrivalName;
  }

 private:
  void Write(const Waypoint& waypoint);
  void EndOpenStretch();

  const bool route_;
  SegmentEnds ends_;
  bool chain_start_ = false;      // the next waypoint shown is its chain's first
  bool arrival_waiting_ = false;  // a single segment's arrival, held, not yet written
  bool in_stretch_ = false;
  std::uint64_t waypoints_left_out_ = 0;
};

}  // namespace rumbalis::cli
