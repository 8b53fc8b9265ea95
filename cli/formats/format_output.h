// A SegmentOutput that writes one output format for a whole run: one segment, or the
// segments of a route in order, framed by the document's start and end.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/segment/segment_output.h"

namespace rumbalis::cli {

// A place the run passes through, with the coordinate texts that the calculation reads.
struct Waypoint {
  std::string_view Lon;
  std::string_view Lat;
  std::string_view Name;  // a route's waypoint name; empty for a single segment's ends
};

class FormatOutput : public SegmentOutput {
 public:
  virtual void BeginDocument() {}
  // A chain of segments, each from the previous waypoint to the next: a single segment, a
  // text route, or one line of a route file that has several. Chains do not overlap, and no
  // segment joins one chain to the next.
  virtual void BeginChain() {}
  virtual void EndChain() {}
  // Each place the run passes through, in order (valid during the call): a single segment's
  // start and arrival, or every waypoint of a chain. Every waypoint after a chain's first
  // comes just before the segment that arrives at it.
  virtual void ShowWaypoint(const Waypoint& waypoint) { static_cast<void>(waypoint); }
  // Before each segment's calculation, with its marker base name (valid until EndSegment).
  virtual void BeginSegment(std::string_view marker_name) { static_cast<void>(marker_name); }
  // After a calculation that ended normally, or that failed with `error` (the message
  // without its full stop).
  virtual void EndSegment() {}
  virtual void EndSegment(std::string_view error) { static_cast<void>(error); }
  virtual void EndDocument() {}
  // How many markers had no valid form in this format and were left out.
  virtual std::uint64_t LeftOut() const { return 0; }
  // How many waypoints had no valid form in this format's route and were left out, with the
  // segments to and from them.
  virtual std::uint64_t WaypointsLeftOut() const { return 0; }

  void ClearCodeList() override {}
  void ShowDistance(std::string_view) override {}
  void ShowMarkerCount(std::string_view) override {}
  void ShowDirection(std::string_view) override {}
};

}  // namespace rumbalis::cli
