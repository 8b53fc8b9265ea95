// SVG 1.1: a picture of the route, to see at a glance what thousands of marker lines cannot
// show, such as a forgotten minus sign that puts a waypoint in the wrong hemisphere. The map
// (map_view.h) is fitted to the run's extent before the first element is written; then each
// segment's line, its markers and its waypoints follow as the calculation makes them, and the
// caption closes the document. Memory stays bounded by the longest input line.
//
// Up to kMostMarkerElements markers in a document are each an element of their own, with a
// title (a browser's tooltip) of its name and coordinate texts; a segment whose markers no
// longer fit under that number draws them as one path of dots instead, and the caption says
// how many were drawn so. A marker without a place on the map (one whose texts have no form
// on the globe, or that lies beyond the map) is left out and counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/formats/drawable_place.h"
#include "cli/formats/map_output.h"
#include "cli/formats/map_view.h"
#include "cli/formats/route_extent.h"
#include "cli/formats/svg_dot_path.h"
#include "cli/formats/svg_text_elements.h"
#include "cli/output_buffer.h"
#include "core/segment/segment_values.h"

namespace rumbalis::cli {

inline constexpr std::uint64_t kMostMarkerElements = 5000;

class SvgOutput : public MapOutput {
 public:
  // `extent` holds every drawable place of the run; `route` tells a route's waypoints, labelled
  // with their names, from a single segment's start and arrival, labelled as the window calls
  // them. `read` are the values the calculation reads the segments' texts into: the places
  // are taken from there, so that no coordinate is read twice for the picture.
  SvgOutput(OutputBuffer& out, const RouteExtent& extent, bool route, const SegmentValues& read);

  void BeginDocument() override;
  void ShowWaypoint(const Waypoint& waypoint) override;
  void EndChain() override;
  void EndSegment() override;
  void EndSegment(std::string_view error) override;
  void EndDocument() override;

  void ClearCodeList() override;
  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override;
  void AddCodeLine(const CodeLine& line) override;

 private:
  // A waypoint is drawn once every segment through it is: on top of their lines and markers.
  // Its place is known once a calculation has read its texts; one that no calculation read
  // (a route's only waypoint, or a segment that failed on its texts) is read when drawn.
  struct HeldWaypoint {
    std::string Lon;
    std::string Lat;
    bool Placed = false;
    std::optional<Place> At;
    std::string Label;
    std::string Title;
  };

  void SetMarkerName(std::string_view marker_name) override;
  bool Accepts(const CodeLine& line) const override { return IsOnTheGlobe(line); }

  HeldWaypoint Hold(const Waypoint& waypoint);
  void PassArrival();
  void Draw(HeldWaypoint& waypoint);
  void DrawSegment(const std::optional<Place>& from, const std::optional<Place>& to);
  void FinishSegment();
  void WriteCaption();

  OutputBuffer& out_;
  const bool route_;
  const SegmentValues& read_;
  const MapView view_;
  SvgTextElements elements_;
  SvgDotPath dots_;

  std::optional<HeldWaypoint> start_;    // of the coming or current segment, not yet drawn
  std::optional<HeldWaypoint> arrival_;  // of the current segment, not yet drawn
  std::uint64_t waypoints_ = 0;
  std::uint64_t waypoints_not_drawn_ = 0;

  std::string marker_name_;  // the segment's, fit for XML
  std::string title_;        // a marker's title, reused
  bool as_elements_ = true;  // this segment's markers, else a path of dots
  std::uint64_t elements_left_ = kMostMarkerElements;

  std::uint64_t segments_ = 0;
  std::uint64_t failed_segments_ = 0;
  std::uint64_t markers_ = 0;  // every marker line made
  std::uint64_t dotted_markers_ = 0;

  // A single segment's results and error, for the caption; empty until made.
  std::string distance_;
  std::string marker_count_;
  std::string direction_;
  std::string error_;
};

}  // namespace rumbalis::cli
