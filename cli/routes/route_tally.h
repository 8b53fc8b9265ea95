// What a route file gave, counted as it is read, so that a file without any segment is
// refused once, whatever its kind, saying what it held instead: nothing, blanks and comments,
// a single point, lines of a single point, and the geometries it skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/routes/route_file.h"

namespace rumbalis::cli {

class RouteTally {
 public:
  void BeginLine();
  void LinePoint(std::uint64_t line);
  void LoosePoint(std::uint64_t line);
  void SkippedGeometry(std::string_view kind);
  void SkippedLink() { ++skipped_links_; }

  // The route is made of the lines, or of the loose points when no line has a point.
  bool TakesLines() const { return HasLinePoints() || loose_points_ == 0; }
  bool HasLinePoints() const { return line_points_ > 0; }
  std::uint64_t SkippedGeometries() const { return skipped_; }
  std::uint64_t SkippedLinks() const { return skipped_links_; }

  // Raises InputError when the route has no segment: the message says what the file of kind
  // `kind` holds (nothing at all when `empty`) and what it skipped.
  void RequireSegment(bool empty, RouteFileKind kind) const;

 private:
  std::string WhatWasSkipped() const;

  // The kinds of geometry skipped, each with its count, in the order met; only the first
  // few are named.
  static constexpr std::size_t kKindsNamed = 8;
  std::vector<std::pair<std::string, std::uint64_t>> skipped_kinds_;
  std::uint64_t skipped_ = 0;
  std::uint64_t skipped_links_ = 0;

  std::uint64_t points_in_line_ = 0;  // of the line begun last
  bool has_segment_line_ = false;     // some line has two points
  std::uint64_t line_points_ = 0;
  std::uint64_t first_line_point_ = 0;  // its line in the file
  std::uint64_t loose_points_ = 0;
  std::uint64_t first_loose_point_ = 0;
};

}  // namespace rumbalis::cli
