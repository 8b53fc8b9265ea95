// A route file made ready for its calculation pass: the whole file is read and checked first,
// so that what is wrong with it is reported before any output, and the points it gives are
// kept meanwhile (see RouteSpool) for the calculation, which replays them rather than read the
// file again. A file and standard input (a pipe, a terminal) take the same path, and memory
// stays bounded by the file's longest line or text whatever its length (see the readers in
// routes/). When asked, the first pass also gathers the box that holds the route's places,
// for the format that draws it.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/formats/route_extent.h"
#include "cli/output_buffer.h"
#include "cli/routes/route_spool.h"

namespace rumbalis::cli {

class RouteSource {
 public:
  // `path` "" or "-" is standard input; `with_extent`: gather the extent. Raises InputError
  // when the route cannot be read or is not a route (see ReadRouteFile), has no segment (see
  // RouteTally) or its points cannot be kept, and UsageError naming the first line of a text
  // route that has fewer than two fields.
  RouteSource(std::string_view path, bool with_extent);
  // The route open as `fd`, read from its position on; `fd` stays open.
  RouteSource(int fd, bool with_extent);
  RouteSource(const RouteSource&) = delete;
  RouteSource& operator=(const RouteSource&) = delete;

  // The box of every drawable point of the route, when gathered.
  const RouteExtent& Extent() const { return extent_; }
  // How many geometries the file has that make no route (polygons, say).
  std::uint64_t SkippedGeometries() const { return skipped_; }
  // How many links to other files it has that were not followed (see RouteVisitor).
  std::uint64_t SkippedLinks() const { return skipped_links_; }

  // The second pass: calculates the route's segments into `output` (see RunRoute). Returns
  // false when any segment failed. Once only.
  bool Run(FormatOutput& output, OutputBuffer& out, int err_fd);

  // Instead of Run, for a check of the reading: what the first pass kept for the calculation,
  // in order, and whether the route is made of its lines (else of its loose points).
  void Replay(RouteVisitor& visitor) { spool_.Replay(visitor); }
  bool TakesLines() const { return take_lines_; }

 private:
  void Read(int fd, bool with_extent);

  RouteSpool spool_;
  bool take_lines_ = true;
  RouteExtent extent_;
  std::uint64_t skipped_ = 0;
  std::uint64_t skipped_links_ = 0;
};

}  // namespace rumbalis::cli
