// Builds the marker lines of one segment, one index at a time:
//   Marker ( LON LAT NAMEh 2 )
// A piece that is the same as in the line before stays in place: along a meridian every
// longitude text is the same, and then only the latitude and the index are written anew.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/arithmetic/extended_real.h"
#include "core/segment/segment_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis {

struct MarkerPosition {
  double Lon;  // MarkerLon, degrees
  double Lat;  // MarkerLat, degrees
};

class MarkerLineBuilder {
 public:
  // Takes the start, the differences, the count and the name from `values`; the name must
  // outlive the builder.
  explicit MarkerLineBuilder(const SegmentValues& values);

  // Marker h lies h / MarkerCount of the way from the start, separately in longitude and
  // latitude, each computed at extended precision and stored as a double.
  MarkerPosition PositionOf(std::uint32_t h) const;
  // The positions of markers first, first + 1, ... into `positions`, computed together: with
  // no text work in between, the processor overlaps the divisions of successive markers.
  void PositionsFrom(std::uint32_t first, std::span<MarkerPosition> positions) const;

  // The line of marker h at `position`, its PositionOf(h); valid until the next Build.
  CodeLine Build(std::uint32_t h, MarkerPosition position);
  CodeLine Build(std::uint32_t h) { return Build(h, PositionOf(h)); }

  // No line is longer than this.
  std::size_t LongestLine() const { return line_.size(); }

 private:
  // One coordinate's start and difference, as doubles and as extended reals.
  struct Axis {
    explicit Axis(double start, double delta)
        : StartDegrees(start), DeltaDegrees(delta), Start(start), Delta(delta) {}
    double StartDegrees;
    double DeltaDegrees;
    Extended Start;
    Extended Delta;
  };
  double Coordinate(const Axis& axis, Extended index) const;

  Axis lon_axis_;
  Axis lat_axis_;
  ExtendedDivisor divisor_;  // MarkerCount
  std::string_view name_;
  std::string line_;
  char* longitude_start_;
  char* latitude_start_ = nullptr;
  char* name_start_ = nullptr;
  char* index_start_ = nullptr;
  char* index_end_ = nullptr;
  bool first_ = true;
  bool lon_plain_ = false;
  bool lat_plain_ = false;
  double lon_ = 0;
  double lat_ = 0;
  std::uint32_t index_ = 0;
};

}  // namespace rumbalis
