/*
 * Counts a route's points and skipped geometries as they are met, and turns the counts into a
 * single InputError when they make no segment. BeginLine has to come before a line's points, since
 * LinePoint counts within the line begun last. RequireSegment judges the totals, so it belongs
 * after the reading, and it ends its message with WhatWasSkipped.
 */
#include "cli/routes/route_tally.h"

#include "cli/cli_errors.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

void RouteTally::BeginLine() {
  points_in_line_ = 0;
}

void RouteTally::LinePoint(std::uint64_t line) {
  if (line_points_++ == 0) first_line_point_ = line;
  // Stays set once a line reaches two points: lines of 1, 3 and 1 points still make a route.
  if (++points_in_line_ >= 2) has_segment_line_ = true;
}

void RouteTally::LoosePoint(std::uint64_t line) {
  if (loose_points_++ == 0) first_loose_point_ = line;
}

void RouteTally::SkippedGeometry(std::string_view kind) {
  ++skipped_;
  // The kind is the file's text, named as a message quotes one: short, and on one line.
  const std::string named = Excerpt(kind);
  for (auto& [name, count] : skipped_kinds_) {
    if (name == named) {
      ++count;
      return;
    }
  }
  // A ninth kind is left out of the list but already counted in skipped_, so the list stays short
  // whatever the file holds.
  if (skipped_kinds_.size() < kKindsNamed) skipped_kinds_.emplace_back(named, 1);
}

std::string RouteTally::WhatWasSkipped() const {
  std::string what;
  if (skipped_ > 0) {
    what += "; it skipped ";
    std::uint64_t named = 0;
    for (const auto& [name, count] : skipped_kinds_) {
      if (named > 0) what += ", ";
      what += std::to_string(count) + " " + name;
      named += count;
    }
    // With 12 skipped, 9 of them of listed kinds, this adds " and 3 more".
    if (named < skipped_) what += " and " + std::to_string(skipped_ - named) + " more";
    what += " (only lines and points make a route)";
  }
  if (skipped_links_ > 0) {
    what += "; it did not follow " + std::to_string(skipped_links_) +
            " NetworkLink(s) (only the files inside a KMZ are read)";
  }
  return what;
}

void RouteTally::RequireSegment(bool empty, RouteFileKind kind) const {
  // Once a line has a point, loose points no longer count: a line of one point beside five loose
  // ones is refused.
  if (TakesLines() ? has_segment_line_ : loose_points_ >= 2) return;
  std::string what = "the route has no segment: ";
  const std::uint64_t points = TakesLines() ? line_points_ : loose_points_;
  if (empty) {
    what += "the file is empty";
  } else if (points == 0 && kind == RouteFileKind::kText) {
    what += "it holds no waypoint, only blank lines and comments";
  } else if (points == 0) {
    what += "the file holds no point";
  } else if (points == 1) {
    what += "its only point is at line " +
            std::to_string(TakesLines() ? first_line_point_ : first_loose_point_);
  } else {
    // Two loose points would have returned above, so these are line points, at most one to a line:
    // their count is also the count of lines holding one.
    what += "each of its " + std::to_string(points) + " lines holds a single point";
  }
  throw InputError(what + WhatWasSkipped());
}

}  // namespace rumbalis::cli
