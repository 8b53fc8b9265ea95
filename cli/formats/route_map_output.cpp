/*
 * Decides when a chain's waypoints and segments are written and under which name. ShowWaypoint
 * records each waypoint in ends_, and BeginSegment then writes the segment between the last two.
 */
#include "cli/formats/route_map_output.h"

namespace rumbalis::cli {

void RouteMapOutput::BeginChain() {
  ends_.BeginChain();
  chain_start_ = true;
  arrival_waiting_ = false;
}

void RouteMapOutput::ShowWaypoint(const Waypoint& waypoint) {
  const bool held = Holds(waypoint);
  // Recorded even when not held: if B is left out of A, B, C, neither A-B nor B-C is writable.
  ends_.Show(waypoint.Lon, waypoint.Lat, held);
  const bool chain_start = chain_start_;
  // Cleared before the check below, so that an arrival after a left-out start is not named as the
  // start.
  chain_start_ = false;
  if (!held) {
    ++waypoints_left_out_;
    return EndOpenStretch();
  }
  if (route_) return Write(waypoint);
  if (chain_start) return Write({waypoint.Lon, waypoint.Lat, kLoneStartName});
  arrival_waiting_ = true;
}

void RouteMapOutput::BeginSegment(std::string_view marker_name) {
  MapOutput::BeginSegment(marker_name);
  if (arrival_waiting_) {
    arrival_waiting_ = false;
    Write({ends_.ArrivalLon(), ends_.ArrivalLat(), LoneArrivalName(marker_name)});
  }
  if (ends_.Writable()) WriteSegment(ends_, marker_name);
}

void RouteMapOutput::EndChain() {
  EndOpenStretch();
}

void RouteMapOutput::Write(const Waypoint& waypoint) {
  if (!in_stretch_) BeginStretch();
  in_stretch_ = true;
  WriteWaypoint(waypoint);
}

void RouteMapOutput::EndOpenStretch() {
  if (in_stretch_) EndStretch();
  in_stretch_ = false;
}

}  // namespace rumbalis::cli
