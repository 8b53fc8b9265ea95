// A route made ready for its calculation pass: every line is checked first, so that a line
// that is not a waypoint is reported before any output, and the route is then read again
// from its start. A regular file is simply read twice; anything else (standard input from a
// pipe or a terminal, a FIFO) is copied while it is checked into an unnamed temporary file,
// which the second pass reads. Either way memory stays bounded by the longest line. When asked,
// the first pass also gathers the box that holds the route's places, for the format that draws
// it.
#pragma once

#include <string_view>

#include "cli/formats/route_extent.h"

namespace rumbalis::cli {

class RouteSource {
 public:
  // `path` "" or "-" is standard input; `with_extent`: gather the extent. Raises InputError
  // when the route cannot be read, and UsageError naming the first line that has fewer than
  // two fields.
  RouteSource(std::string_view path, bool with_extent);
  RouteSource(const RouteSource&) = delete;
  RouteSource& operator=(const RouteSource&) = delete;
  ~RouteSource();

  // Positioned at the start of the route.
  int Descriptor() const { return fd_; }
  // The box of every drawable waypoint of the route, when gathered.
  const RouteExtent& Extent() const { return extent_; }

 private:
  void Prepare();  // checks the lines and leaves fd_ at the start of the route

  int fd_ = -1;
  bool owned_ = false;
  bool with_extent_ = false;
  RouteExtent extent_;
};

}  // namespace rumbalis::cli
